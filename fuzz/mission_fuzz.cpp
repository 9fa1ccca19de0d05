// The mission file: the won missions, read by the title screen and shown by mission select. The
// file gives the flags as far as it reaches; any flag values open and draw the missions without
// reading or writing outside anything.
#include <cstring>

#include "engine/frame.h"
#include "fuzz/support.h"
#include "state/missions.h"
#include "state/savegame.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) { return fuzz::Initialize(argc, argv, true); }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::StartLikeTheGame();
  fuzz::ResetToStartState();
  fuzz::WriteGameFile("save\\Missionen.dat", data, size);

  for (int32_t& flag : g_missionDone) flag = 7;
  int32_t before[kMissionFlagCount];
  std::memcpy(before, g_missionDone, sizeof before);
  FUZZ_CHECK(ReadMissionFile());
  const size_t taken = std::min(size, kMissionFileBytes);
  FUZZ_CHECK(std::memcmp(g_missionDone, data, taken) == 0);
  FUZZ_CHECK(std::memcmp(reinterpret_cast<uint8_t*>(g_missionDone) + taken,
                         reinterpret_cast<uint8_t*>(before) + taken, kMissionFileBytes - taken) == 0);
  FUZZ_CHECK(MissionOpen(1));
  for (int32_t mission = 2; mission <= kLastMission; ++mission) {
    FUZZ_CHECK(MissionOpen(mission) == (g_missionDone[mission - 2] != 0));
  }

  // The title reads the file again on its first frame; mission select shows every mission with the
  // pointer over the screen.
  g_sceneId = SceneTitle;
  g_sceneLoaded = 0;
  fuzz::RunGameFrames(1);
  FUZZ_CHECK(std::memcmp(g_missionDone, data, taken) == 0);
  g_sceneId = SceneMissionSelect;
  g_sceneLoaded = 0;
  fuzz::InputReader in(data, size);
  for (int i = 0; i < 8; ++i) fuzz::RunGameFrames(1, in.Byte() * 800 / 256, in.Byte() * 600 / 256);
  return 0;
}
