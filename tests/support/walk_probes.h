#pragma once

// What a walk of tests/scripts/ can look at in the state of a frame (a probe, by its name), what it
// can start from (a saved game, by its name), how a value shown is held against the one wanted, and
// where a save file the walk wrote differs from the one it keeps.
#include <functional>
#include <string>

namespace support {

// The probe a walk names, "NAME" or "NAME:I:J" for a cell of a table; empty when there is none.
std::function<std::string()> FindProbe(const std::string& name);
// The probe read from the mission file after the run rather than from a frame's dump.
extern const char kFileProbe[];

// The value shown meets the one wanted: the same text, or for a number ">N" above N, "<N" below N
// and "A..B" from A to B.
bool Meets(const std::string& shown, const std::string& wanted);

// Save slot 1 of the pack working folder `dir` holds the saved game `name` (walk_saves.cpp); false
// when there is none of that name.
bool HasSavedGame(const std::string& name);
void WriteSavedGame(const std::string& name, const std::string& dir);

// Where the save file `got` differs from `wanted`, both slot files (1..5) or both autosaves: how
// many bytes differ and the first values they belong to, named by their rows of the save-block
// table with the first differing byte's place in the file; empty when the two are the same.
std::string SaveFileDifference(const std::string& got, const std::string& wanted);

}  // namespace support
