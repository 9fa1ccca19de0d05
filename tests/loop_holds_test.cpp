#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "engine/scratch.h"

namespace {

using Callee = void (*)(int32_t step);

// A list paged as the game's lists are: the steps counted in g_loopI, the cells of each step in
// g_loopJ, the rows drawn summed in g_scratchC; the callee runs in every cell.
int32_t PageList(Callee callee) {
  g_scratchC = 0;
  for (g_loopI = 0; g_loopI < 4; ++g_loopI) {
    LOOP_HOLDS(g_loopI);
    if (g_loopI == 1) continue;
    for (g_loopJ = 0; g_loopJ < 2; ++g_loopJ) {
      LOOP_HOLDS(g_loopJ);
      ++g_scratchC;
      LOOP_HOLDS(g_scratchC);
      callee(g_loopI);
    }
  }
  return g_scratchC;
}

// Leaves the loop at step 2 by a break or a return.
int32_t LeaveAtStepTwo(bool byReturn) {
  for (g_loopI = 0; g_loopI < 4; ++g_loopI) {
    LOOP_HOLDS(g_loopI);
    if (g_loopI < 2) continue;
    if (byReturn) return g_loopI;
    break;
  }
  return g_loopI;
}

void NothingWritten(int32_t) {}

// A helper on step 2 that counts in the shared index itself, as a drawing helper or a letter's
// slow-down would.
void CountsInTheIndexOnStepTwo(int32_t step) {
  if (step != 2) return;
  for (g_loopI = 0; g_loopI < 7; ++g_loopI) {}
}

void WritesTheCellOnStepTwo(int32_t step) {
  if (step == 2) g_loopJ = 9;
}

void WritesTheRowsOnStepTwo(int32_t step) {
  if (step == 2) g_scratchC = 0;
}

// Writes the index and puts it back: the loop goes on as it would have, so no hold fires.
void WritesTheIndexBack(int32_t) {
  const int32_t kept = g_loopI;
  g_loopI = -1;
  g_loopI = kept;
}

bool HoldsBuiltIn() {
#ifdef VANTORIC_LOOP_HOLDS
  return true;
#else
  return false;
#endif
}

}  // namespace

// A callee that changes a value its loop holds ends the program, naming the hold's line, the value,
// what the loop had left in it and what the callee made of it.
TEST(LoopHolds, ACalleeThatWritesAHeldValueEndsTheProgramNamingTheLoopAndTheValue) {
  if (!HoldsBuiltIn()) {
#ifdef VANTORIC_CHECKED_BUILD
    FAIL() << "the checked build compiles the loops without their holds (VANTORIC_LOOP_HOLDS)";
#else
    GTEST_SKIP() << "the loops' holds are compiled into the checked build only (build-asan/, scripts/build-checked)";
#endif
  }
  const struct {
    const char* what;
    Callee callee;
    const char* says;
  } cases[] = {
      {"the step's index", CountsInTheIndexOnStepTwo,
       R"(loop_holds_test\.cpp:[0-9]+: the loop holds g_loopI, which changed during the step: 2 became 7)"},
      {"an inner loop's cell", WritesTheCellOnStepTwo,
       R"(loop_holds_test\.cpp:[0-9]+: the loop holds g_loopJ, which changed during the step: 0 became 9)"},
      {"a sum", WritesTheRowsOnStepTwo,
       R"(loop_holds_test\.cpp:[0-9]+: the loop holds g_scratchC, which changed during the step: 3 became 0)"},
  };
  for (const auto& c : cases) {
    EXPECT_DEATH(PageList(c.callee), c.says) << c.what;
  }
}

// The loop's own steps, a continue, a break, a return and a value written and put back hold; what
// the loops leave in the shared values is what they leave without the holds.
TEST(LoopHolds, TheLoopsOwnStepsAndExitsPassAndLeaveTheValuesAsTheyWere) {
  EXPECT_EQ(PageList(NothingWritten), 6);
  EXPECT_EQ(g_loopI, 4);
  EXPECT_EQ(g_loopJ, 2);
  EXPECT_EQ(PageList(WritesTheIndexBack), 6);
  EXPECT_EQ(LeaveAtStepTwo(false), 2);
  EXPECT_EQ(LeaveAtStepTwo(true), 2);
  EXPECT_EQ(g_loopI, 2);
}

// Every loop of the game that counts in a shared value opens its body with its hold, so that the
// checked build checks it.
TEST(LoopHolds, EveryLoopThatCountsInASharedValueHoldsIt) {
  const std::filesystem::path root = VANTORIC_SOURCE_DIR;
  const std::regex counts(R"(for \((g_loop[A-Z]|g_scratch[A-Z]) =)");
  int loops = 0;
  for (const char* folder : {"platform", "engine", "state", "clock", "street", "dialogs", "office", "concept",
                             "development", "rating", "testing", "market", "rivals", "research", "app"}) {
    for (const auto& entry : std::filesystem::directory_iterator(root / folder)) {
      const std::string ext = entry.path().extension().string();
      if (ext != ".cpp" && ext != ".h") continue;
      std::ifstream file(entry.path());
      std::string line, next;
      for (int number = 1; std::getline(file, line); ++number) {
        std::smatch m;
        if (!std::regex_search(line, m, counts)) continue;
        ++loops;
        std::getline(file, next);
        EXPECT_NE(next.find("LOOP_HOLDS(" + m[1].str() + ");"), std::string::npos)
            << entry.path().lexically_relative(root).string() << ":" << number << " counts in " << m[1]
            << ", and its body does not open with LOOP_HOLDS(" << m[1] << ")";
        ++number;
      }
    }
  }
  EXPECT_GT(loops, 0) << "no loop found: the pattern no longer matches the sources";
}
