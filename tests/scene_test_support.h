#pragma once

// Helpers of the scene tests. WorkingFolder: a fresh temporary folder with an empty save/ in it as the working folder of a test, so that the
// game's files (town figures, mission file, saves) are read and written there; the folder before
// is restored when the object goes.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "engine/frame.h"
#include "engine/input.h"
#include "tests/test_support.h"

namespace test {

class WorkingFolder {
 public:
  WorkingFolder() {
    char cwd[4096];
    if (getcwd(cwd, sizeof cwd)) before_ = cwd;
    path_ = MakeTempDir();
    EXPECT_EQ(::mkdir((path_ + "/save").c_str(), 0755), 0);
    EXPECT_EQ(chdir(path_.c_str()), 0);
  }
  ~WorkingFolder() { EXPECT_EQ(chdir(before_.c_str()), 0); }
  WorkingFolder(const WorkingFolder&) = delete;
  WorkingFolder& operator=(const WorkingFolder&) = delete;

  const std::string& path() const { return path_; }

 private:
  std::string before_;
  std::string path_;
};

// The pointer at (x, y) with the left button in a state (1 pressed, 2 released), then one frame.
inline void LeftButtonFrame(int32_t x, int32_t y, int32_t state) {
  g_mouseX = x;
  g_mouseY = y;
  g_leftClick = state;
  RunFrame();
}

}  // namespace test
