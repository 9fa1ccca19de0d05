#pragma once

// Where the game's own program (the SDL one) keeps its files: the data pack wherever it lies, and
// the player's save folder under the XDG data folder. The headless runner, the tests and the fuzz
// programs take none of this: they work in the folder they are given.
#include <cstdio>
#include <string>
#include <vector>

// The folder the program runs from (that of /proc/self/exe); empty when it cannot be told.
std::string ProgramFolder();

// Whether a folder holds a data pack (its manifest).
bool IsDataPack(const std::string& folder);

// The places the pack is looked for, in order: the folder VANTORIC_PACK_DIR names (when it is set,
// the only place), the build tree's pack beside the program (`data/`), the installed share folder
// seen from the program's folder, and the share folder the program was built to be installed in.
std::vector<std::string> PackPlaces(const char* packVariable, const std::string& programFolder);
// The first of the places that holds a pack; empty when none does.
std::string FindDataPack(const std::vector<std::string>& places);

// The player's save folder: VANTORIC_SAVE_DIR when set, else $XDG_DATA_HOME/vantoric/save when
// XDG_DATA_HOME is an absolute path, else $HOME/.local/share/vantoric/save (the home folder of
// the user's account where HOME is not set). Empty when there is no home folder to be found.
std::string PlayerSaveFolder(const char* saveVariable, const char* xdgDataHome, const char* home);

// Makes a folder and the folders above it that are missing (the new ones only the user's); false
// when it is not a folder afterwards.
bool MakeFolders(const std::string& folder);

// The player's files of a save folder, in the groups that go together: each slot's save and name,
// and the won missions. The town's figures there belong to the pack.
std::vector<std::vector<std::string>> PlayerFileGroups();

// What a copy of the player's files from their old place did.
struct PlayerFilesCopy {
  std::vector<std::string> copied;  // names copied into the new folder
  std::vector<std::string> kept;    // names the new folder already held, left as they were
  std::vector<std::string> failed;  // names that could not be copied
  bool ran = false;                 // false: done before (or nothing to copy), nothing looked at
};
// The name of the note the copy leaves in the new folder, so that it runs once.
extern const char kOldPlaceCopyNote[];
// Copies the player's files of `oldFolder` into `newFolder` once: never over a file of the same
// name (a slot's save and its name go together: a slot the new folder holds either of is left
// alone), each file whole into a temporary file first and given the old file's time. The copy
// leaves a note in the new folder; with the note there, or no player's file in the old folder,
// nothing happens. What was done is told on `log` (nothing when nothing ran).
PlayerFilesCopy CopyOldPlayerFiles(const std::string& oldFolder, const std::string& newFolder, FILE* log);

// The whole set-up of the game's own program: finds the pack, makes the player's save folder,
// locks it for the run (LockGameFolder), copies the files of the old place (the build tree's
// pack's save folder) once and points the game's file names there. False, with what went wrong
// on `log` and in a message box, when there is no pack, no save folder, or another game holds it.
bool SetUpPlayerFiles(FILE* log);
