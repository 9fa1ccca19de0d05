#pragma once

// Reading a run of lines of a text file in one opening, for the bank's panels and its statement.
#include <cstdint>

#include "engine/text.h"

// Lines first..first+count-1 of a text file, read in one opening; lines past the end are empty.
template <int N>
void ReadLines(const char* file, int32_t first, char (&lines)[N][kTextLineBytes]) {
  OpenTextFile(file);
  SkipTextLines(first);
  for (auto& line : lines) ReadTextLine(line);
  CloseTextFile();
}
