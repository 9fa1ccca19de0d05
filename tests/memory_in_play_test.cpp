// Memory that runs out in play: whatever allocation a frame of any scene cannot have ends the game
// with one line and the box that say so and where the player's game is, never with an abort.
#include <gtest/gtest.h>

#include <cstdint>
#include <regex>
#include <string>

#ifdef VANTORIC_CHECKED_BUILD
#include <sanitizer/lsan_interface.h>
#endif

#include "engine/scene_ids.h"
#include "engine/scene_table_types.h"
#include "engine/scene_values.h"
#include "engine/startup.h"
#include "engine/uses_from_above.h"
#include "platform/headless.h"
#include "state/save_file.h"
#include "state/uses_from_above.h"
#include "tests/support/allocation_hook.h"
#include "tests/support/game_suite.h"

namespace {

class MemoryInPlayTest : public support::PackGameSuite {};

// The first frame of every scene, as a scene is entered (its pictures loaded), with one of its
// allocations failing, each in turn: the frame ends the game, saying in one line on stderr and in
// the box what it could not have and where the game was last saved, or goes on where its code
// does without what it asked for, saying nothing. Among the failures is a picture's, named.
TEST_F(MemoryInPlayTest, AnAllocationThatFailsInAnySceneEndsTheGameSayingSo) {
#ifdef VANTORIC_CHECKED_BUILD
  // A frame that memory ends leaves what it held (an open text file, a surface's drawing context)
  // to the program's end, where the game ends too; this test goes on to the next frame, and the
  // leak checker is told that what its frames leave is meant.
  const __lsan::ScopedDisabler framesLeftAsTheyStood;
#endif
  // The game of the slot it was saved into last; the new-game screen starts a game of its own.
  const auto saveIntoSlot2 = [] {
    g_year = 1990;
    g_dayOfYear = 64;
    return SaveSlotWithName(2);
  };
  const std::string where = "; the game of 04.03.1990 is in slot 2";
  const std::regex line("not enough memory to go on: [^\n;]+" + where + "\n");
  const std::regex lineOfANewGame("not enough memory to go on: [^\n;]+(" + where + "|; this game is not saved yet)\n");

  int count = 0;
  const SceneRow* rows = SceneTable(&count);
  int ended = 0, pictures = 0;
  for (int i = 0; i < count; ++i) {
    SCOPED_TRACE(rows[i].name);
    ASSERT_TRUE(saveIntoSlot2());
    EXPECT_STREQ(SavedGameNote(), where.substr(2).c_str());
    int allowed = 0;
    for (;; ++allowed) {
      ASSERT_LT(allowed, 100000) << "the frame never ends";
      ASSERT_TRUE(support::PutStateBack(support::NewGameState()));
      g_sceneId = rows[i].id;
      const size_t boxes = GetHeadlessControl()->MessageBoxTexts().size();
      testing::internal::CaptureStderr();
      support::FailAllocationAfter(allowed);
      const bool ran = RunFrameWithinMemory();
      const bool failed = support::AllocationFailed();
      support::FailAllocationAfter(-1);
      const std::string said = testing::internal::GetCapturedStderr();
      if (!failed) {
        EXPECT_TRUE(ran);
        break;
      }
      if (ran) {
        EXPECT_EQ(said.find("not enough memory"), std::string::npos) << said;
        continue;
      }
      ++ended;
      pictures += said.find("the picture Grafik\\") != std::string::npos;
      ASSERT_TRUE(std::regex_match(said, rows[i].id == SceneNewGame ? lineOfANewGame : line))
          << "allocation " << allowed << ": " << said;
      ASSERT_EQ(GetHeadlessControl()->MessageBoxTexts().size(), boxes + 1);
      EXPECT_EQ(GetHeadlessControl()->MessageBoxTexts().back() + "\n", said);
    }
    EXPECT_GT(allowed, 0) << "the frame allocates nothing";
  }
  EXPECT_GT(ended, count);
  EXPECT_GT(pictures, 0);
}

}  // namespace
