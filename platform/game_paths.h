#pragma once

// The platform layer's own helpers for the names of the game's files.
#include <string>

// `name` in the folder `dir` ("" for the working folder).
std::string JoinPath(const std::string& dir, const std::string& name);
// Whether two names are the same without regard to case.
bool SameName(const std::string& a, const std::string& b);
// Whether a game file name is taken in the data pack's folder (which does not change under a
// running game), not in the working folder or the folder its saved games moved to.
bool GameFileInPack(const char* gameFileName);
