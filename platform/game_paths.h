#pragma once

// The platform layer's own helpers for the names of the game's files.
#include <string>

// Counts one call of the platform to the file system on behalf of the game's files (a look-up, an
// opening, a listing of a folder or a read), for GameFileSystemCalls.
void CountFileSystemCall();

// `name` in the folder `dir` ("" for the working folder).
std::string JoinPath(const std::string& dir, const std::string& name);
// Whether two names are the same without regard to case.
bool SameName(const std::string& a, const std::string& b);
