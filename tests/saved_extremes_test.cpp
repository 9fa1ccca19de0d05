// Every value a save holds, at the ends of what the load takes, one kind at a time (a single value,
// every element of an array, or the same field of every record of a record array) and then every
// kind at once, in a game with something going on everywhere: days and a month start of the clock,
// and frames of the scenes, every panel and page of those that have them. The checked build's
// UndefinedBehaviorSanitizer (its check of signed overflow among them) ends the run at the first
// value that overflows the arithmetic that reads it; the plain build has no such check, and the
// test is skipped there. Each kind alone is shown in one of the scenes in turn; with
// VANTORIC_EXTREMES=all in every one (a long run: about half an hour in a build with the overflow
// check alone). One test for each value, so that the four run side by side.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "clock/clock.h"
#include "clock/uses_from_above.h"
#include "concept/concept.h"
#include "development/development.h"
#include "engine/scene_ids.h"
#include "engine/scene_values.h"
#include "engine/uses_from_above.h"
#include "research/research.h"
#include "state/records.h"
#include "state/save_blocks.h"
#include "state/save_file.h"
#include "tests/support/game_suite.h"
#include "tests/support/running_project.h"
#include "tests/support/test_support.h"

namespace {

// A kind of saved value: the int32 at `offset` of every record of `stride` bytes in a block.
struct ValueKind {
  const SaveBlock* block;
  int32_t stride;
  int32_t offset;
  std::string Name() const { return std::string(block->name) + "+" + std::to_string(offset); }
  void Set(int32_t value) const {
    auto* bytes = static_cast<uint8_t*>(block->address);
    for (int32_t at = offset; at + 4 <= block->bytes; at += stride) std::memcpy(bytes + at, &value, 4);
  }
};

int32_t RecordBytesOf(const std::string& name) {
  if (name == "g_games") return sizeof(GameRecord);
  if (name == "g_concepts") return sizeof(ConceptRecord);
  if (name == "g_figures") return sizeof(FigureRecord);
  if (name == "g_groupAPersons" || name == "g_groupBPersons" || name == "g_groupCPersons") return sizeof(PersonRecord);
  if (name == "g_mailbox") return sizeof(MailEntry);
  if (name == "g_productionLines") return sizeof(ProductionLineRecord);
  if (name == "g_conceptPlans") return sizeof(PlanRecord);
  if (name == "g_salePopups") return sizeof(SalePopupRecord);
  if (name == "g_rivals") return sizeof(RivalRecord);
  if (name == "g_packagingBox") return sizeof(PackagingBoxRecord);
  if (name == "g_activePlan") return sizeof(PlanRecord);
  return 4;  // an array of single values, or a single value
}

std::vector<ValueKind> EveryKind() {
  std::vector<ValueKind> kinds;
  const SaveBlock* blocks = SaveBlockTable();
  for (int b = kAutosaveHeaderBlocks; b < kSaveBlockCount; ++b) {
    const int32_t stride = RecordBytesOf(blocks[b].name);
    for (int32_t offset = 0; offset < stride && offset < blocks[b].bytes; offset += 4) {
      kinds.push_back({&blocks[b], stride, offset});
    }
  }
  return kinds;
}

class SavedExtremesTest : public support::PackGameSuite, public ::testing::WithParamInterface<int32_t> {
 protected:
  // Every case's month start writes the autosave and puts it on the disk, thousands of synced
  // writes that would take minutes: the suite's folder is in memory where the system has a folder
  // there, and a sync costs nothing.
  static void SetUpTestSuite() {
    const char* tmp = std::getenv("TMPDIR");
    const std::string before = tmp != nullptr ? tmp : "";
    const bool inMemory = access("/dev/shm", W_OK) == 0;
    if (inMemory) setenv("TMPDIR", "/dev/shm", 1);
    support::PackGameSuite::SetUpTestSuite();
    if (!inMemory) return;
    if (tmp != nullptr) {
      setenv("TMPDIR", before.c_str(), 1);
    } else {
      unsetenv("TMPDIR");
    }
  }
};

TEST_P(SavedExtremesTest, NoValueALoadTakesOverflowsTheGame) {
  const char* mode = std::getenv("VANTORIC_EXTREMES");
#ifndef VANTORIC_CHECKED_BUILD
  if (mode == nullptr) GTEST_SKIP() << "only the checked build catches an overflow";
#endif
  const bool everyScene = mode != nullptr && std::string(mode) == "all";
  // The game: mission 1 won, with a game on sale, a project at work and research running.
  const std::string saved = support::ReadFile(VANTORIC_SOURCE_DIR "/tests/scripts/saves/mission1_won.sav");
  ASSERT_TRUE(support::PutStateBack(std::vector<uint8_t>(saved.begin(), saved.end())));
  support::SetUpRunningProject(0);
  g_concepts[0].finished = 1;
  g_concepts[0].levelOptions[1] = 1;
  g_concepts[0].extras[2] = 1;
  g_researchItems[0] = 11;
  g_researchActive[0] = 1;
  g_researchDailyRates[0] = 500;
  g_researchRemaining[0] = 20000;
  ASSERT_EQ(FindStateValueOutOfRange(), "");
  const std::vector<uint8_t> base = BuildSaveImage(true);

  // Every scene of the game, each panel or page of those that have them, and the street with its
  // popups; each set up after the scene's first frame, which sets up the scene from the game.
  struct View {
    int32_t scene;
    std::function<void()> setUp;
  };
  std::vector<View> views;
  const auto panels = [&](int32_t scene, int32_t count) {
    for (int32_t p = 0; p < count; ++p) views.push_back({scene, [p] { g_scenePanel = p; }});
  };
  for (const int32_t scene :
       {SceneOffice,     SceneCharts,         SceneMagazine,       SceneProductionHall,  SceneSabotage,
        SceneMachines,   SceneGameShop,       SceneCupboard,       SceneGameTesting,     SceneAllTimeCharts,
        SceneMarketing,  SceneJobCentre,      SceneMagazineReview, ScenePersonnelOffice, ScenePackaging,
        SceneAssortment, SceneLicenceAuction, SceneSurvey,         SceneWarehouse,       SceneMarketShare,
        SceneMissionGoal}) {
    views.push_back({scene, [] {}});
  }
  panels(SceneBank, 9);
  panels(SceneResearch, 5);
  panels(SceneDevelopment, 4);
  panels(SceneLaptop, 4);
  for (int32_t page = 0; page <= kLastConceptPage; ++page) {
    views.push_back({SceneConcept, [page] {
                       g_editedConcept = 0;
                       g_conceptPage = page;
                     }});
  }
  views.push_back({SceneStreetView, [] {
                     g_showClosedStatement = 1;
                     g_showRunningStatement = 1;
                   }});
  views.push_back({SceneStreetView, [] { g_showBankOverview = 1; }});
  // Plays a change of the game: two days and a month start (its statement, autosave and market),
  // then `scenes` of the scenes in turn, each entered from the game as the change leaves it. False
  // when the load would refuse the change.
  size_t nextView = 0;
  const auto play = [&](const std::function<void()>& change, size_t scenes) {
    EXPECT_TRUE(support::PutStateBack(base));
    change();
    if (!FindStateValueOutOfRange().empty()) return false;
    for (int day = 0; day < 2; ++day) RunDayChange();
    g_dayOfYear = 31;
    RunDayChange();
    for (size_t shown = 0; shown < scenes; ++shown) {
      const View& view = views[nextView++ % views.size()];
      EXPECT_TRUE(support::PutStateBack(base));
      g_sceneId = view.scene;
      g_returnScene = view.scene;
      change();
      if (!FindStateValueOutOfRange().empty()) continue;
      support::RunGameFrames(1, 400, 300);
      if (g_sceneId != view.scene) continue;
      view.setUp();
      change();
      if (!FindStateValueOutOfRange().empty()) continue;
      support::RunGameFrames(2, 400, 300);
    }
    return true;
  };

  const int32_t value = GetParam();
  const std::vector<ValueKind> kinds = EveryKind();
  int cases = 0, refused = 0;
  // Each kind alone. A sanitizer's report ends the program: the value it met is the last named.
  std::vector<const ValueKind*> taken;
  for (const ValueKind& kind : kinds) {
    std::fprintf(stderr, "%s = %d\n", kind.Name().c_str(), value);
    if (!play([&] { kind.Set(value); }, everyScene ? views.size() : 1)) {
      ++refused;
      continue;
    }
    ++cases;
    taken.push_back(&kind);
  }
  // And every kind the load takes alone, all at once as far as the load takes them together (a
  // value may decide what another may be), so that values multiplied together meet.
  ASSERT_TRUE(support::PutStateBack(base));
  std::vector<const ValueKind*> together;
  for (const ValueKind* kind : taken) {
    auto* bytes = static_cast<uint8_t*>(kind->block->address);
    const std::vector<uint8_t> before(bytes, bytes + kind->block->bytes);
    kind->Set(value);
    if (FindStateValueOutOfRange().empty()) {
      together.push_back(kind);
    } else {
      std::copy(before.begin(), before.end(), bytes);
    }
  }
  std::fprintf(stderr, "%zu kinds together = %d\n", together.size(), value);
  EXPECT_TRUE(play(
      [&] {
        for (const ValueKind* kind : together) kind->Set(value);
      },
      views.size()));
  std::printf("%zu kinds of saved values, %d taken alone, %d refused by the load, %zu together\n", kinds.size(), cases,
              refused, together.size());
  EXPECT_GT(cases, static_cast<int>(kinds.size()) / 2);
  EXPECT_GT(together.size(), taken.size() / 2);
}

std::string ValueName(const ::testing::TestParamInfo<int32_t>& info) {
  switch (info.param) {
    case std::numeric_limits<int32_t>::max(): return "Top";
    case std::numeric_limits<int32_t>::min(): return "Bottom";
    default: return info.param < 0 ? "Minus" + std::to_string(-info.param) : std::to_string(info.param);
  }
}

// The ends of the 32-bit range, and large values on either side that sums and products of a few
// of them overflow.
INSTANTIATE_TEST_SUITE_P(Values, SavedExtremesTest,
                         ::testing::Values(std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::min(),
                                           10000000, -10000000),
                         ValueName);

}  // namespace
