// Save games played on: the loader's contract as savegame checks it, then, from a file taken, a
// frame of the loaded game's scene, a day change over it and a frame of the scene the day leaves it
// in, drawn from scenes made ready once (no sheet is loaded for an input), without reading or
// writing outside anything. The busy games of the seeds put a project in each of its states in the
// development room, production in the hall, research in the laboratory and a licence auction in
// progress on the screen. savegame_entry enters the loaded scene as the game does. Every input
// starts from the state after start-up. 930 to 960 inputs a second of one core in the checked
// build, below a thousand for the load and its contract, about half of the time: a save file of
// half a megabyte written, read, checked and compared with the state; the two frames and the day a
// third. Over a corpus the fuzzer kept, a frame less before or after the day reaches fewer edges.
#include "clock/clock.h"
#include "engine/input.h"
#include "engine/scene_values.h"
#include "fuzz/contracts.h"
#include "fuzz/support.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) { return fuzz::Initialize(argc, argv, true); }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::StartLikeTheGame();
  fuzz::MakeSaveGameBases();
  fuzz::ResetToStartState();
  if (!fuzz::CheckSaveGameLoad(data, size)) return 0;
  // As on entering a scene, no click is pending.
  g_leftClick = 0;
  g_rightClick = 0;
  fuzz::RunPreparedFrame(g_sceneId, 400, 300);
  RunDayChange();
  fuzz::RunPreparedFrame(g_sceneId, 400, 300);
  return 0;
}
