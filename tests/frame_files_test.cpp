// A frame asks the file system nothing once its scene has had its first frame: every scene of the
// table, entered in a game of 1982 and in one of 2004, runs a few frames after its first, counted
// by the platform's tally of its calls to the file system on behalf of the game's files.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "clock/clock.h"
#include "engine/scene_ids.h"
#include "engine/scene_table_types.h"
#include "engine/scene_values.h"
#include "engine/uses_from_above.h"
#include "platform/kept_files.h"
#include "platform/platform.h"
#include "state/missions.h"
#include "state/save_file.h"
#include "tests/support/game_start.h"
#include "tests/support/game_suite.h"

namespace {

constexpr int kFramesAfterTheFirst = 4;

class FrameFilesTest : public support::PackGameSuite {
 protected:
  // The free game of the new game played on in whole days up to day 100 of `year`, with money
  // enough to last: the rivals have brought out their games of those years.
  static void PlayOnTo(int32_t year) {
    g_mission = 0;
    g_money = 100000000;
    while ((g_year < year || g_dayOfYear < 100) && g_sceneId != SceneGameOver && g_sceneId != SceneEnd) {
      RunDayChange();
    }
  }
  static const char* NameOf(int32_t sceneId) {
    const SceneRow* row = FindSceneRow(sceneId);
    return row ? row->name : "no scene";
  }
};

TEST_F(FrameFilesTest, NoFrameAfterItsScenesFirstAsksTheFileSystem) {
  int count = 0;
  const SceneRow* rows = SceneTable(&count);
  for (const int32_t year : {1982, 2004}) {
    ASSERT_TRUE(support::PutStateBack(support::NewGameState()));
    PlayOnTo(year);
    ASSERT_EQ(g_year, year);
    ASSERT_EQ(g_sceneId, SceneStreetView) << "the game ended before " << year;
    const std::vector<uint8_t> state = BuildSaveImage(true);
    int quietFrames = 0;
    for (int i = 0; i < count; ++i) {
      ASSERT_TRUE(support::PutStateBack(state));
      g_hour = 10;  // no day change in these frames
      g_sceneId = rows[i].id;
      support::RunGameFrames(1, 300, 60);
      for (int frame = 2; frame <= 1 + kFramesAfterTheFirst; ++frame) {
        // A frame of a scene the first frame led on to is that scene's first.
        const bool firstFrame = g_sceneLoaded == 0;
        const int32_t scene = g_sceneId;
        const int64_t before = GameFileSystemCalls();
        support::RunGameFrames(1, 300, 60);
        if (firstFrame) continue;
        ++quietFrames;
        EXPECT_EQ(GameFileSystemCalls() - before, 0)
            << rows[i].name << " (then " << NameOf(scene) << ") in " << year << ", frame " << frame;
      }
    }
    // The frames counted are most of them: nearly every scene stays where it was entered.
    EXPECT_GT(quietFrames, count * kFramesAfterTheFirst / 2) << year;
  }
}

// The count sees the disk: an opening of a text not yet kept asks it, a second opening does not,
// and the copies go when the folders are set again.
TEST_F(FrameFilesTest, TheCountSeesAFirstReadingAndNoneOfAKeptText) {
  ForgetFileCopies();
  int64_t before = GameFileSystemCalls();
  FILE* first = OpenGameFileForReading("text\\spiele.txt");
  ASSERT_NE(first, nullptr);
  std::fclose(first);
  EXPECT_GT(GameFileSystemCalls(), before);
  before = GameFileSystemCalls();
  FILE* again = OpenGameFileForReading("text\\spiele.txt");
  ASSERT_NE(again, nullptr);
  std::fclose(again);
  EXPECT_EQ(GameFileSystemCalls(), before);
  ClearGameFileFolders();
  FILE* afterClear = OpenGameFileForReading("text\\spiele.txt");
  ASSERT_NE(afterClear, nullptr);
  std::fclose(afterClear);
  EXPECT_GT(GameFileSystemCalls(), before);
}

}  // namespace
