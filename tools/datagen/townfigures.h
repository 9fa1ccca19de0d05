// The town's walking figures at the start of a new game: save\Personen.dat,
// 101 figure records as the game lays them out (state/records.h).
#pragma once

#include <string>

// The file's bytes; the same on every run.
std::string TownFigureBytes();
