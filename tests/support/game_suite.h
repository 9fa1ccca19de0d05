#pragma once

// A gtest suite that plays the game started in the process (game_start.h) in a working folder of
// the data pack of its own, with the town's figures and no saves; every test starts from a new
// game's state in the street. For the test programs, which name the pack's folder in
// VANTORIC_DATA_DIR.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "platform/kept_files.h"
#include "platform/platform.h"
#include "tests/support/folders.h"
#include "tests/support/game_start.h"

namespace support {

class PackGameSuite : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::string error;
    folder_ = StartGameInPackFolder(VANTORIC_DATA_DIR, SaveFolder::TownFiguresOnly, &error);
    ASSERT_FALSE(folder_.empty()) << error;
  }
  // The game keeps its pictures in memory; the folder goes at the end of the suite.
  static void TearDownTestSuite() {
    if (folder_.empty()) return;
    if (chdir("/") == 0) RemoveFolder(folder_);
    ForgetFileCopies();
    folder_.clear();
  }
  // A suite's own SetUp calls this first and stops on its failure (HasFatalFailure).
  void SetUp() override { ASSERT_TRUE(PutStateBack(NewGameState())); }

 private:
  static inline std::string folder_;
};

}  // namespace support
