# The flags Debian builds its packages with, for every target of a build without the sanitizers
# (build/, which the package is made of, with its tests and benchmarks, so that they run the code
# the player gets):
# - the hardening: what dpkg-buildflags gives with all its hardening features on (the stack
#   protector, FORTIFY, the format checks, RELRO with BIND_NOW), less its optimisation, debug and
#   path flags, which the build type and the map below set; and those of the list below that it
#   leaves out (Debian 12's dpkg has neither the stack clash nor the control-flow protection; and
#   without dpkg, all), the code generation's only where the compiler takes them (the control-flow
#   protection is x86's);
# - the source and build folders mapped to fixed names in everything the compiler writes (the
#   debug information, __FILE__ in the assertions' messages, std::source_location), so that a
#   build in another folder makes the same program.
# The checked build (VANTORIC_LIBRARY_CHECKS) adds FORTIFY's level 3 and libstdc++'s assertions.
option(VANTORIC_HARDENING "Build with Debian's hardening flags (from dpkg-buildflags where it is installed)" ON)
option(VANTORIC_LIBRARY_CHECKS "Build with _FORTIFY_SOURCE=3 and _GLIBCXX_ASSERTIONS" OFF)

include(CheckCXXCompilerFlag)
include(CheckLinkerFlag)

# The flags of one of dpkg-buildflags' variables that are neither optimisation, nor debug
# information, nor a path map.
function(vantoric_dpkg_flags variable out)
  set(flags)
  if(VANTORIC_DPKG_BUILDFLAGS)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                            ${VANTORIC_DPKG_BUILDFLAGS} --get ${variable}
                    OUTPUT_VARIABLE text OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed)
    if(NOT failed)
      separate_arguments(all UNIX_COMMAND "${text}")
      foreach(flag IN LISTS all)
        if(NOT flag MATCHES "^-(O|g)|^-f(file|debug|macro)-prefix-map=")
          list(APPEND flags ${flag})
        endif()
      endforeach()
    endif()
  endif()
  set(${out} ${flags} PARENT_SCOPE)
endfunction()

if(VANTORIC_HARDENING AND NOT VANTORIC_SANITIZE)
  find_program(VANTORIC_DPKG_BUILDFLAGS dpkg-buildflags)
  vantoric_dpkg_flags(CPPFLAGS cppflags)
  vantoric_dpkg_flags(CXXFLAGS cxxflags)
  vantoric_dpkg_flags(CFLAGS cflags)
  vantoric_dpkg_flags(LDFLAGS ldflags)
  set(compile ${cppflags} ${cxxflags})
  # What Debian's hardening is, each with the pattern of the flags that already give it.
  set(wanted "-fstack-protector-strong|^-fstack-protector" "-D_FORTIFY_SOURCE=2|^-D_FORTIFY_SOURCE"
             "-fstack-clash-protection|^-fstack-clash-protection" "-fcf-protection|^-fcf-protection"
             "-Wformat|^-Wformat$" "-Werror=format-security|^-Werror=format-security")
  foreach(entry IN LISTS wanted)
    string(REPLACE "|" ";" entry "${entry}")
    list(GET entry 0 flag)
    list(GET entry 1 pattern)
    set(given ${compile})
    list(FILTER given INCLUDE REGEX "${pattern}")
    if(given)
      continue()
    endif()
    # The code generation's flags only where the compiler has them; the warnings and the define
    # every compiler takes.
    if(flag MATCHES "^-f")
      string(MAKE_C_IDENTIFIER "VANTORIC_TAKES${flag}" takes)
      check_cxx_compiler_flag(${flag} ${takes})
      if(NOT ${takes})
        continue()
      endif()
    endif()
    list(APPEND cppflags ${flag})
  endforeach()
  foreach(flag IN ITEMS -Wl,-z,relro -Wl,-z,now)
    if(NOT flag IN_LIST ldflags)
      string(MAKE_C_IDENTIFIER "VANTORIC_LINKS${flag}" takes)
      check_linker_flag(CXX ${flag} ${takes})
      if(${takes})
        list(APPEND ldflags ${flag})
      endif()
    endif()
  endforeach()
  foreach(flag IN LISTS cppflags)
    add_compile_options(${flag})
  endforeach()
  foreach(flag IN LISTS cxxflags)
    add_compile_options($<$<COMPILE_LANGUAGE:CXX>:${flag}>)
  endforeach()
  foreach(flag IN LISTS cflags)
    add_compile_options($<$<COMPILE_LANGUAGE:C>:${flag}>)
  endforeach()
  add_link_options(${ldflags})
  list(JOIN cppflags " " shown_cpp)
  list(JOIN cxxflags " " shown_cxx)
  list(JOIN ldflags " " shown_ld)
  message(STATUS "Hardening: ${shown_cpp} ${shown_cxx} ${shown_ld}")
endif()
if(NOT VANTORIC_SANITIZE)
  add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}=. -ffile-prefix-map=${CMAKE_BINARY_DIR}=./build)
endif()

if(VANTORIC_LIBRARY_CHECKS)
  add_compile_options(-U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=3 -D_GLIBCXX_ASSERTIONS)
endif()
