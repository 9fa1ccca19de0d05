// The job centre on the generated data pack: a held page button asks for the paper sound every
// frame and pages on its release.
#include <gtest/gtest.h>

#include "engine/frame.h"
#include "engine/input.h"
#include "engine/scene_ids.h"
#include "engine/scene_values.h"
#include "engine/sound.h"
#include "engine/uses_from_above.h"
#include "state/records.h"
#include "tests/support/game_suite.h"
#include "tests/support/scene_mouse.h"

namespace {

PersonRecord& Person(int32_t group, int32_t index) { return PersonsOfGroup(group)[index]; }

// No person is listed or employed but those a test names.
void ClearStaff() {
  for (int32_t g = StaffGroupA; g <= StaffGroupC; ++g) {
    for (int32_t i = 1; i <= 100; ++i) {
      Person(g, i).jobMarketRoll = 0;
      Person(g, i).employed = 0;
    }
  }
}

class StaffPackTest : public support::PackGameSuite, protected support::SceneMouse<RunFrame> {
 protected:
};

bool PaperPlays() {
  uint32_t status = 0;
  GetSoundBufferStatus(g_soundBuffers[SoundPaper], &status);
  return (status & kSoundStatusPlaying) != 0;
}

TEST_F(StaffPackTest, AHeldPageButtonAsksForThePaperSoundEveryFrameAndPagesOnItsRelease) {
  ClearStaff();
  for (int32_t i : {5, 17, 80}) Person(StaffGroupB, i).jobMarketRoll = 1;
  g_soundEffectsOn = 1;
  ASSERT_NE(g_soundBuffers[SoundPaper], nullptr);
  g_sceneId = SceneJobCentre;
  g_sceneLoaded = 0;
  Point({5, 5});
  RunFrame();
  Tap(support::ControlSpot(SceneJobCentre, "the applicants' counter"));
  Tap({330, 80});
  ASSERT_EQ(g_sceneTab, StaffGroupB);
  for (int frame = 0; frame < 25; ++frame) {
    StopSoundSlot(SoundPaper);
    HoldDown({595, 465}, 1);
    EXPECT_TRUE(PaperPlays()) << frame;
    EXPECT_EQ(g_scenePage, 0);
  }
  Release();
  EXPECT_EQ(g_scenePage, 1);
  StopSoundSlot(SoundPaper);
  HoldDown({400, 300}, 3);  // beside the buttons: silent
  EXPECT_FALSE(PaperPlays());
  Release();
}

}  // namespace
