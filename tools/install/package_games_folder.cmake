# Run by cpack on the packages' staging folders before it makes the .debs: Debian keeps the
# programs of its games section in /usr/games, so the game moves there from the install's bin
# folder and its desktop entry starts it there; and the program loses the compiler's notes
# (.comment), as Debian's dh_strip leaves a program. (The game finds its pack from either folder:
# ../share/vantoric.) The game's part stages in a folder of its own, named after it.
set(root "${CPACK_TEMPORARY_DIRECTORY}/game${CPACK_PACKAGING_INSTALL_PREFIX}")
set(entry "${root}/share/applications/org.vantoric.Vantoric.desktop")
if(NOT EXISTS "${root}/bin/vantoric" OR NOT EXISTS "${entry}")
  message(FATAL_ERROR "The package's staging folder ${root} holds no bin/vantoric or no desktop entry")
endif()
file(MAKE_DIRECTORY "${root}/games")
file(RENAME "${root}/bin/vantoric" "${root}/games/vantoric")
file(GLOB left "${root}/bin/*")
if(NOT left)
  file(REMOVE_RECURSE "${root}/bin")
endif()
if(NOT CPACK_VANTORIC_OBJCOPY)
  message(FATAL_ERROR "No objcopy to take the compiler's notes out of the program")
endif()
execute_process(COMMAND "${CPACK_VANTORIC_OBJCOPY}" --remove-section=.comment "${root}/games/vantoric"
                RESULT_VARIABLE stripped)
if(NOT stripped EQUAL 0)
  message(FATAL_ERROR "objcopy could not take .comment out of ${root}/games/vantoric")
endif()
file(READ "${entry}" text)
set(old "\nExec=${CPACK_PACKAGING_INSTALL_PREFIX}/bin/vantoric\n")
string(FIND "${text}" "${old}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "The desktop entry ${entry} does not start ${CPACK_PACKAGING_INSTALL_PREFIX}/bin/vantoric")
endif()
string(REPLACE "${old}" "\nExec=${CPACK_PACKAGING_INSTALL_PREFIX}/games/vantoric\n" text "${text}")
file(WRITE "${entry}" "${text}")
