#pragma once

// A fixture of the tests that play the game in this process on the generated data pack: the suite
// runs in a working folder of its own holding the pack and the town's figures, with the game
// started once; every test begins from the new game's state.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "tests/support/folders.h"
#include "tests/support/game_start.h"

namespace test {

class PackGameTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::string error;
    folder_ = support::MakePackWorkingFolder(VANTORIC_DATA_DIR, support::SaveFolder::TownFiguresOnly, &error);
    ASSERT_FALSE(folder_.empty()) << error;
    ASSERT_EQ(chdir(folder_.c_str()), 0);
    ASSERT_TRUE(support::StartGameInProcess());
  }
  static void TearDownTestSuite() {
    if (chdir("/") == 0) support::RemoveFolder(folder_);
  }
  void SetUp() override { ASSERT_TRUE(support::PutStateBack(support::NewGameState())); }
  static inline std::string folder_;
};

}  // namespace test
