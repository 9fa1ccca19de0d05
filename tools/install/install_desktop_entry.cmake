# Installs the desktop entry with its Exec line naming the installed program by its whole path, so
# that the menu starts the game whatever PATH the desktop session has (a ~/.local/bin that did not
# exist at the login is on no PATH). Set by the install code before it: VANTORIC_DESKTOP_SOURCE (the
# entry as written, Exec=vantoric), VANTORIC_BIN_DESTINATION and VANTORIC_APPLICATIONS_DESTINATION
# (below the install prefix, or whole paths).
foreach(name BIN APPLICATIONS)
  set(folder "${VANTORIC_${name}_DESTINATION}")
  if(NOT IS_ABSOLUTE "${folder}")
    set(folder "${CMAKE_INSTALL_PREFIX}/${folder}")
  endif()
  set(${name}_FOLDER "${folder}")
endforeach()
set(program "${BIN_FOLDER}/vantoric")
# The entry's rules: a path with a space or another reserved character goes in double quotes, with
# a backslash before each '"', '`', '$' and '\' in it; then, as in every value of the entry, each
# backslash is written twice.
if(program MATCHES "[ \t\"'\\\\><~|&;$*?#()`]")
  string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" quoted "${program}")
  string(REPLACE "\\" "\\\\" quoted "${quoted}")
  set(program "\"${quoted}\"")
endif()
file(READ "${VANTORIC_DESKTOP_SOURCE}" entry)
string(REGEX MATCH "\nExec=[^\n]*" exec "${entry}")
if(NOT exec)
  message(FATAL_ERROR "${VANTORIC_DESKTOP_SOURCE} has no Exec line")
endif()
string(REPLACE "${exec}" "\nExec=${program}" entry "${entry}")
get_filename_component(name "${VANTORIC_DESKTOP_SOURCE}" NAME)
set(installed "${APPLICATIONS_FOLDER}/${name}")
message(STATUS "Installing: $ENV{DESTDIR}${installed}")
file(WRITE "$ENV{DESTDIR}${installed}" "${entry}")
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${installed}")
