// Every test starts from the game state the program starts with: the persisted blocks are
// snapshotted before the first test and put back before each one, so tests that zero or fill the
// state cannot change what a later test in the same process sees.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "state/save_blocks.h"

namespace {

class StartStateRestorer : public ::testing::EmptyTestEventListener {
 public:
  StartStateRestorer() {
    const SaveBlock* blocks = SaveBlockTable();
    for (int i = 0; i < kSaveBlockCount; ++i) {
      const auto* bytes = static_cast<const uint8_t*>(blocks[i].address);
      snapshot_.emplace_back(bytes, bytes + blocks[i].bytes);
    }
  }
  void OnTestStart(const ::testing::TestInfo&) override {
    const SaveBlock* blocks = SaveBlockTable();
    for (int i = 0; i < kSaveBlockCount; ++i) std::memcpy(blocks[i].address, snapshot_[i].data(), snapshot_[i].size());
  }

 private:
  std::vector<std::vector<uint8_t>> snapshot_;
};

const bool g_registered = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new StartStateRestorer);
  return true;
}();

}  // namespace
