# Writes the walks WALKS of the folder DIR into OUT as the source of the guide's won way: a table of
# their names and texts (app/guide.h, GuideWalk), in the order given.
# cmake -DDIR=... -DOUT=... -DWALKS="a.txt|b.txt" -P embed_walks.cmake
string(REPLACE "|" ";" WALKS "${WALKS}")
set(text "// Made by app/embed_walks.cmake from the walks of tests/scripts/: do not edit.\n")
string(APPEND text "#include \"app/guide.h\"\n\nconst GuideWalk kMissionWonWalks[] = {\n")
set(count 0)
foreach(walk IN LISTS WALKS)
  file(READ "${DIR}/${walk}" content)
  if(content MATCHES "\\)walk\"")
    message(FATAL_ERROR "${walk} holds the end of the raw string that embeds it")
  endif()
  string(APPEND text "    {\"${walk}\", R\"walk(${content})walk\"},\n")
  math(EXPR count "${count} + 1")
endforeach()
string(APPEND text "};\nconst size_t kMissionWonWalkCount = ${count};\n")
# Only a change is written, so that what depends on it is not built again for nothing.
set(old "")
if(EXISTS "${OUT}")
  file(READ "${OUT}" old)
endif()
if(NOT old STREQUAL text)
  file(WRITE "${OUT}" "${text}")
endif()
