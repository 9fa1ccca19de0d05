#pragma once

// The game's own program's command line: without arguments the game starts; --help and --version
// print the program's text (kUsageText: what the game is, the files it uses and the variables that
// move them; the man page vantoric(6) holds the same) and end the program with 0; any other
// argument is refused with the text on stderr and 2.
#include <cstdio>

extern const char kUsageText[];

// The program's exit code when the command line ends it (0 or 2, with what it printed), else -1:
// the game starts.
int AnswerCommandLine(int argc, const char* const* argv, FILE* out, FILE* err);
