#pragma once

// Lines of the game's text files, read from a stream opened by OpenGameFileForReading.
#include <cstdint>
#include <cstdio>

// Reads a line of a text file as fgets reads it (at most bytes - 1 characters, up to and including
// the line break), except that a CR right before the LF is dropped, so files with either line end
// read alike; the line ends in a NUL. Returns the characters read (0 at the end of the file).
int32_t ReadTextFileLine(FILE* file, char* buffer, int32_t bytes);
// Skips `count` reads of ReadTextFileLine (of the same width), stopping after one that met the
// end of the file, and returns how many were made; the stream ends where those reads leave it,
// with the same end-of-file mark. A reading of a copy in memory that stands at a line's start
// goes there at once, by the copy's index of where its lines start.
int32_t SkipTextFileLines(FILE* file, int32_t count, int32_t bytes);
