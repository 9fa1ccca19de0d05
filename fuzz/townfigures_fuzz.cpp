// The town's figures: the file a new game reads the street's people from. A file with a figure
// look outside the looks is not taken; a file taken gives the figures as far as it reaches, and a
// new game then runs its street and its days with them without reading or writing outside
// anything.
#include <cstring>

#include "clock/clock.h"
#include "engine/frame.h"
#include "fuzz/support.h"
#include "state/newgame.h"
#include "state/records.h"
#include "state/savegame.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) { return fuzz::Initialize(argc, argv, true); }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::StartLikeTheGame();
  fuzz::ResetToStartState();
  fuzz::WriteGameFile("save\\Personen.dat", data, size);

  FigureRecord before[kFigureRecordCount];
  std::memcpy(before, g_figures, sizeof before);
  const bool taken = ReadTownFigures();
  const size_t held = std::min(size, kTownFiguresFileBytes);
  if (!taken) {
    FUZZ_CHECK(std::memcmp(g_figures, before, sizeof before) == 0);
    return 0;
  }
  FUZZ_CHECK(std::memcmp(g_figures, data, held) == 0);
  FUZZ_CHECK(std::memcmp(reinterpret_cast<uint8_t*>(g_figures) + held, reinterpret_cast<uint8_t*>(before) + held,
                         sizeof before - held) == 0);
  for (const FigureRecord& figure : g_figures) FUZZ_CHECK(figure.look >= 0 && figure.look <= kAlienLook);

  // A new game with these figures: its street, a few days and the street again.
  ResetGameState();
  g_sceneId = SceneStreetView;
  g_sceneLoaded = 0;
  fuzz::RunGameFrames(3, 400, 300);
  for (int day = 0; day < 3; ++day) RunDayChange();
  fuzz::RunGameFrames(3, 100, 200);
  return 0;
}
