# Installs the data pack: every file its manifest lists, and the manifest, never anything else of
# the pack's folder (the build tree's save folder may still hold a player's files from before they
# moved to the XDG data folder). Set by the install code before it: VANTORIC_PACK_SOURCE (the pack
# in the build tree) and VANTORIC_PACK_DESTINATION (below the install prefix).
set(manifest "${VANTORIC_PACK_SOURCE}/datapack.manifest")
if(NOT EXISTS "${manifest}")
  message(FATAL_ERROR "No data pack in ${VANTORIC_PACK_SOURCE}: build the target datapack first")
endif()
file(STRINGS "${manifest}" entries REGEX "^[0-9]+ [0-9a-f]+ .")
list(LENGTH entries count)
if(count EQUAL 0)
  message(FATAL_ERROR "The manifest ${manifest} lists no file")
endif()
foreach(entry IN LISTS entries)
  string(REGEX REPLACE "^[0-9]+ [0-9a-f]+ " "" path "${entry}")
  get_filename_component(folder "${path}" DIRECTORY)
  file(INSTALL "${VANTORIC_PACK_SOURCE}/${path}"
       DESTINATION "${CMAKE_INSTALL_PREFIX}/${VANTORIC_PACK_DESTINATION}/${folder}")
endforeach()
file(INSTALL "${manifest}" DESTINATION "${CMAKE_INSTALL_PREFIX}/${VANTORIC_PACK_DESTINATION}")
