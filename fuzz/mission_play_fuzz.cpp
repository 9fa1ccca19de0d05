// The mission file on the screens: the reader's contract as mission checks it; then the title
// reads the file again on its first frame, and mission select shows every mission with the
// pointer over the screen, for any flag values, without reading or writing outside anything.
#include <algorithm>
#include <cstring>

#include "engine/frame.h"
#include "fuzz/contracts.h"
#include "fuzz/support.h"
#include "state/missions.h"
#include "state/small_files.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) { return fuzz::Initialize(argc, argv, true); }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::StartLikeTheGame();
  fuzz::ResetToStartState();
  fuzz::CheckMissionFileRead(data, size);
  g_sceneId = SceneTitle;
  g_sceneLoaded = 0;
  support::RunGameFrames(1);
  FUZZ_CHECK(std::memcmp(g_missionDone, data, std::min(size, kMissionFileBytes)) == 0);
  g_sceneId = SceneMissionSelect;
  g_sceneLoaded = 0;
  fuzz::InputReader in(data, size);
  for (int i = 0; i < 8; ++i) support::RunGameFrames(1, in.Byte() * 800 / 256, in.Byte() * 600 / 256);
  return 0;
}
