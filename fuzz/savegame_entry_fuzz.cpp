// Save games entered: the loader's contract as savegame checks it, then, from a file taken, the
// loaded game's scene entered as the game enters a scene (its sheets loaded, and what its first
// frame sets up from the game: the development room reserves its project's record), two frames of
// it, a day change and two frames again, without reading or writing outside anything. Every input
// starts from the game's state after start-up. Loading the sheets for each input makes it the slow
// one of the save programs: 250 to 290 inputs a second of one core in the checked build (about a
// tenth of that on a busy machine). Each picture is decoded once and kept, and a sheet takes the
// pixels of its picture's copy instead of copying them again, but every sheet entered is a fresh
// block of up to a megabyte, which the checked build maps anew and fills: four tenths of the time.
// savegame_play draws the loaded game without entering.
#include "clock/clock.h"
#include "engine/scene_values.h"
#include "fuzz/contracts.h"
#include "fuzz/support.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) { return fuzz::Initialize(argc, argv, true); }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::StartLikeTheGame();
  fuzz::MakeSaveGameBases();
  fuzz::ResetToStartState();
  if (!fuzz::CheckSaveGameLoad(data, size)) return 0;
  g_sceneLoaded = 0;
  support::RunGameFrames(2);
  RunDayChange();
  support::RunGameFrames(2, 400, 300);
  return 0;
}
