#pragma once

// The contracts of the readers of the game's own files, each checked on one input: the input
// becomes the file, the reader runs, and what it took (or that it refused) is checked against the
// bytes. No data pack and no frames: the fast programs run only these, the play programs run them
// and then play from what was read. Both kinds read their inputs alike, so they share seed files.
#include <cstddef>
#include <cstdint>

namespace fuzz {

// Save games: the input edits a save of a new game or of one forty days on, or is the file as it
// stands (first byte the slot, second the form). True when the slot was loaded.
bool CheckSaveGameLoad(const uint8_t* data, size_t size);
// The games those edits start from are made on first use, by days of the game; a program that
// puts the state back before each input makes them first, so that the first input starts as the
// others do.
void MakeSaveGameBases();
// Slot names: the first byte picks the slot, the rest is its name file and the front of the
// autosave, whose first eight bytes are the date the load screen shows.
void CheckSlotNameRead(const uint8_t* data, size_t size);
// The mission file: the won missions as far as the file reaches, and which missions they open.
void CheckMissionFileRead(const uint8_t* data, size_t size);
// The town's figures: every record whose look has a sheet is taken as far as the file reaches;
// any other is refused alone and parked off the street.
void CheckTownFiguresRead(const uint8_t* data, size_t size);
// Sounds: the WAV reader finds the sample data as far as the file holds it; the input stays in
// kWaveInputFile.
constexpr char kWaveInputFile[] = "fuzz\\input.wav";
void CheckWaveRead(const uint8_t* data, size_t size);

}  // namespace fuzz
