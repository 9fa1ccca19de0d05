// Save games: the loader of the six slots. The input edits a save the game itself wrote (or, in its
// raw form, is the file as it stands). A file is taken whole or refused whole: refused, the state is
// as before; taken, the state is the file and holds no value outside the ranges the game indexes
// with, and the game then runs frames and a day change from it without reading or writing outside
// anything.
#include <cstring>
#include <string>
#include <vector>

#include "clock/clock.h"
#include "engine/frame.h"
#include "fuzz/support.h"
#include "platform/platform.h"
#include "state/newgame.h"
#include "state/savegame.h"
#include "street/street.h"

namespace {

// A game forty days after its start in the street, as the autosave would hold it.
const std::vector<uint8_t>& GameInProgress() {
  static const std::vector<uint8_t> state = [] {
    fuzz::ResetToStartState();
    ResetGameState();
    g_sceneId = SceneStreetView;
    for (int day = 0; day < 40; ++day) RunDayChange();
    return BuildSaveImage(true);
  }();
  return state;
}

// The file the input describes: its first byte picks the slot; the second the raw file (the rest
// of the input as it stands) or edits (an offset of three bytes, a length of 1..8 and the bytes)
// over the file of the start state or of a game in progress.
std::vector<uint8_t> FileOf(fuzz::InputReader& in, int slot) {
  const bool autosave = slot == kAutosaveSlot;
  const uint8_t form = in.Byte();
  if ((form & 0xF0) == 0xF0) return std::vector<uint8_t>(in.Rest(), in.Rest() + in.Left());
  const std::vector<uint8_t>& base = form & 1 ? GameInProgress() : fuzz::StartState();
  std::vector<uint8_t> file(base.begin() + (autosave ? 0 : 8), base.end());
  while (in.Left() >= 4) {
    const uint32_t offset = (in.Byte() | in.Byte() << 8 | in.Byte() << 16) % file.size();
    const int length = 1 + in.Byte() % 8;
    for (int i = 0; i < length && offset + i < file.size(); ++i) file[offset + i] = in.Byte();
  }
  return file;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) { return fuzz::Initialize(argc, argv, true); }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::StartLikeTheGame();
  GameInProgress();
  fuzz::ResetToStartState();

  fuzz::InputReader in(data, size);
  const int slot = 1 + in.Byte() % kSaveSlotCount;
  const bool autosave = slot == kAutosaveSlot;
  const std::vector<uint8_t> file = FileOf(in, slot);
  const std::string name = "save\\save" + std::to_string(slot) + ".dat";
  fuzz::WriteGameFile(name.c_str(), file);

  const std::vector<uint8_t> before = BuildSaveImage(true);
  if (!LoadGameSlot(slot)) {
    FUZZ_CHECK(BuildSaveImage(true) == before);
    return 0;
  }
  FUZZ_CHECK(file.size() == (autosave ? kAutosaveFileBytes : kSaveFileBytes));
  FUZZ_CHECK(BuildSaveImage(autosave) == file);
  FUZZ_CHECK(FindStateValueOutOfRange().empty());
  FUZZ_CHECK(g_walkStep == (g_framesPerClockStep == kFastFramesPerClockStep ? kFastWalkStep : kNormalWalkStep));

  // The game goes on from the loaded state: its scene, a day change, and its scene again.
  g_sceneLoaded = 0;
  fuzz::RunGameFrames(2);
  RunDayChange();
  fuzz::RunGameFrames(2, 400, 300);
  return 0;
}
