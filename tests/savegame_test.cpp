#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "clock/bank.h"
#include "clock/clock.h"
#include "clock/events.h"
#include "clock/statements.h"
#include "concept/concept.h"
#include "development/development.h"
#include "dialogs/dialogs.h"
#include "engine/input.h"
#include "engine/pointer.h"
#include "engine/scene_ids.h"
#include "engine/scene_table_types.h"
#include "engine/scene_values.h"
#include "engine/startup.h"
#include "generated/letters/last_letter.h"
#include "generated/text_lines/sonstiges.h"
#include "market/market.h"
#include "platform/platform.h"
#include "platform/save_folder.h"
#include "research/research.h"
#include "rivals/rivals.h"
#include "state/missions.h"
#include "state/newgame.h"
#include "state/save_blocks.h"
#include "state/save_file.h"
#include "state/save_screens.h"
#include "state/small_files.h"
#include "street/street.h"
#include "tests/support/test_support.h"

namespace {

namespace fs = std::filesystem;

// Byte offset of a value in a slot 1..5 file, found through the block table; -1 when the table
// has no block at that address.
long FileOffsetOf(const void* address) {
  const SaveBlock* blocks = SaveBlockTable();
  long offset = 0;
  for (int i = kAutosaveHeaderBlocks; i < kSaveBlockCount; ++i) {
    if (blocks[i].address == address) return offset;
    offset += blocks[i].bytes;
  }
  return -1;
}

// Every persisted block zero, and a scene the state can be in.
void ZeroState() {
  const SaveBlock* blocks = SaveBlockTable();
  for (int i = 0; i < kSaveBlockCount; ++i) std::memset(blocks[i].address, 0, blocks[i].bytes);
  g_sceneId = SceneOffice;
}

// Every word of every block a different value, then the values that are indexed with brought
// into their ranges (still varied).
void FillDistinct(uint32_t seed) {
  const SaveBlock* blocks = SaveBlockTable();
  uint32_t word = seed;
  for (int i = 0; i < kSaveBlockCount; ++i) {
    auto* p = static_cast<int32_t*>(blocks[i].address);
    for (int k = 0; k < blocks[i].bytes / 4; ++k) p[k] = static_cast<int32_t>(word += 2654435761u);
  }
  g_sceneId = SceneStreetView;
  g_returnScene = SceneBank;
  g_openDialog = DialogModalLock;
  g_textEntryTarget = 5;
  g_textEntryCursor = 7;
  g_openLetter = kLastLetterId;
  g_currentGame = 300;
  g_editedConcept = kNoConcept;
  g_projectConcept = 12;
  g_projectState = ProjectFinished;
  g_staffTab = 2;
  g_developmentDurationMode = DurationUntilDone;
  g_featureTab = 2;
  g_conceptPage = 3;
  g_selectedProductionLine = 2;
  g_mission = 9;
  g_difficulty = 2;
  g_companyLogo = 12;
  g_carriedItem = ItemPackagedGame;
  g_carriedItemValue = 299;
  g_reviewedGame = 281;
  for (int k = 0; k < 5; ++k) {
    g_unitsChartTop[k] = 300 - k;
    g_revenueChartTop[k] = 7 * k;
  }
  for (int k = 0; k < 4; ++k) g_researchItems[k] = 10 + k * 18;
  for (int c = 0; c < kCupboardSize; ++c) {
    for (int r = 0; r < kCupboardSize; ++r) {
      g_cupboardKinds[c][r] = 0;
      g_cupboardValues[c][r] = c * 100 + r;  // beside an empty cell the value is never read
    }
  }
  g_cupboardKinds[0][0] = ItemLicence - kGridKindOffset;
  g_cupboardValues[0][0] = 82;
  g_cupboardKinds[4][5] = ItemProduct - kGridKindOffset;
  g_cupboardValues[4][5] = 17;
  g_discardBoxFirstKind = ItemConcept - kGridKindOffset;
  g_discardBoxFirstValue = 30;
  for (int c = 0; c < 3; ++c) {
    for (int r = 0; r < 2; ++r) {
      g_inventoryKinds[c][r] = ItemSabotageDelay - kGridKindOffset + r;
      g_inventoryValues[c][r] = c;
    }
  }
  for (int i = 0; i < kGameSlotCount; ++i) {
    GameRecord& g = g_games[i];
    g.genre = i % 16;
    g.subGenres[0] = (i + 3) % 16;
    g.subGenres[1] = (i + 7) % 16;
    g.owner = i % 4;
    g.licenceId = i % 117;
    g.platform = i % 3;
    g.screenshotIndex = i % 26;
    g.rivalTitleIndex = i % 51;
    for (int k = 0; k < 3; ++k) g.levelOptions[k] = (i + k) % 2;
  }
  for (int i = 0; i < kConceptRecordCount; ++i) {
    ConceptRecord& c = g_concepts[i];
    c.genre = i % 16;
    c.subGenres[0] = (i + 1) % 16;
    c.subGenres[1] = (i + 2) % 16;
    c.licenceId = i * 3;
    c.platform = i % 3;
    for (int k = 0; k < 3; ++k) c.levelOptions[k] = (i + k) % 2;
    for (int t = 0; t < 41; ++t) c.taskStates[t] = (i + t) % 3;
    for (int k = 0; k < kPlanCellCount; ++k) g_conceptPlans[i].cells[k] = (i + k) % 43;
  }
  for (int k = 0; k < kPlanCellCount; ++k) g_activePlan.cells[k] = k < 40 ? 101 + k % 42 : (k % 2) * 999;
  for (PersonRecord* group : {g_groupAPersons, g_groupBPersons, g_groupCPersons}) {
    for (int i = kFirstPerson; i <= kLastPerson; ++i) {
      for (int c = 0; c < 30; ++c) group[i].schedule[c] = (i + c) % 3 == 0 ? 0 : 101 + (i + c) % 42;
    }
  }
  for (int i = 0; i < kMailEntryCount; ++i) g_mailbox[i].letterId = i % (kLastLetterId + 1);
  for (int i = 0; i < kProductionLineCount; ++i) g_productionLines[i].gameIndex = 100 * i + 5;
  for (int i = 0; i < kFigureRecordCount; ++i) g_figures[i].look = i % 16;
  g_warehouseSelection = 301;
  g_depositMonths = 9;
  g_liftDoorLower = 37;
  g_liftDoorUpper = 69;
  g_cameraX = 1234;
  g_pointerAnimFrame = 43;
  g_auctionLicence = 116;
  g_awardYear = 1997;
  g_packagingBox.gameIndex = 42;
  for (int i = 0; i < 10; ++i) g_packagingBox.items[i].kind = i == 0 ? ItemFinishedGame : i == 9 ? 0 : 99 + i;
}

class SaveGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char cwd[4096];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    oldDir_ = cwd;
    ASSERT_EQ(::mkdir((dir_ + "/save").c_str(), 0755), 0);
    ASSERT_EQ(chdir(dir_.c_str()), 0);
    ZeroState();
  }
  void TearDown() override {
    SetGameFileWriteFault(-1);
    ASSERT_EQ(chdir(oldDir_.c_str()), 0);
  }
  std::string SavePath(const std::string& name) const { return dir_ + "/save/" + name; }
  std::string SaveFile(const std::string& name) const { return support::ReadFile(SavePath(name)); }
  std::set<std::string> FolderNames() const {
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(SavePath(""))) {
      names.insert(entry.path().filename().string());
    }
    return names;
  }
  static bool Exists(const std::string& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0;
  }
  // A save into slot 1 over an earlier one, stopped between its two renames: the old save kept
  // aside, the new save and name in their temporary files. The old pair, the new save and name.
  struct CutCommit {
    std::pair<std::string, std::string> before;
    std::vector<uint8_t> image;
    std::string newName;
  };
  CutCommit CutSlot1BetweenItsRenames() {
    CutCommit cut;
    FillDistinct(5);
    for (int k = 0; k < kNameLength; ++k) g_saveSlotNames[0][k] = 70 + k;
    EXPECT_TRUE(SaveSlotWithName(1));
    cut.before = {SaveFile("save1.dat"), SaveFile("name1.dat")};
    FillDistinct(6);
    for (int k = 0; k < kNameLength; ++k) g_saveSlotNames[0][k] = 40 + k;
    cut.image = BuildSaveImage(false);
    cut.newName.assign(reinterpret_cast<const char*>(g_saveSlotNames[0]), kSlotNameFileBytes);
    for (int step = 0;; ++step) {
      if (step == 100) {
        ADD_FAILURE() << "the commit never stands between its renames";
        break;
      }
      support::WriteFile(SavePath("save1.dat"), cut.before.first);
      support::WriteFile(SavePath("name1.dat"), cut.before.second);
      for (int k = 0; k < kNameLength; ++k) g_saveSlotNames[0][k] = 40 + k;
      SetGameFileStepFault(step, true);
      SaveSlotWithName(1);
      SetGameFileStepFault(-1, false);
      if (!Exists(SavePath("save1.dat")) && Exists(SavePath("save1.dat.old"))) break;
      QuietRecovery();
    }
    return cut;
  }
  // The start-up's recovery, its words kept off the test's output.
  static std::vector<std::string> QuietRecovery() {
    testing::internal::CaptureStderr();
    std::vector<std::string> kept = RecoverGameFiles("save", SaveFolderFiles());
    testing::internal::GetCapturedStderr();
    return kept;
  }

  const support::TempFolder folder_{support::FilesOnly{}};
  const std::string dir_ = folder_.path();
  std::string oldDir_;
};

TEST(SaveBlocks, TotalsAndNoOverlap) {
  const SaveBlock* blocks = SaveBlockTable();
  size_t total = 0;
  for (int i = 0; i < kSaveBlockCount; ++i) {
    ASSERT_NE(blocks[i].address, nullptr) << i;
    ASSERT_GT(blocks[i].bytes, 0) << i;
    total += blocks[i].bytes;
  }
  EXPECT_EQ(total, kAutosaveFileBytes);
  EXPECT_EQ(total - blocks[0].bytes - blocks[1].bytes, kSaveFileBytes);
  // No byte of the state is written twice.
  for (int i = 0; i < kSaveBlockCount; ++i) {
    const auto* a = static_cast<const char*>(blocks[i].address);
    for (int j = i + 1; j < kSaveBlockCount; ++j) {
      const auto* b = static_cast<const char*>(blocks[j].address);
      EXPECT_TRUE(a + blocks[i].bytes <= b || b + blocks[j].bytes <= a) << "blocks " << i + 1 << " and " << j + 1;
    }
  }
}

// Known values at their places in a slot 1..5 file.
TEST(SaveBlocks, OffsetsOfKnownValues) {
  const struct {
    const char* name;
    const void* address;
    long offset;
  } cases[] = {
      {"g_freePlay", &g_freePlay, 0},
      {"g_staffUnhappyNotices[2]", &g_staffUnhappyNotices[2], 72},
      {"g_previousStatement.accounts[0]", &g_previousStatement.accounts[0], 100},
      {"g_previousStatement.year", &g_previousStatement.year, 248},
      {"g_statementBeforePrevious.dayOfYear", &g_statementBeforePrevious.dayOfYear, 260},
      {"g_hour", &g_hour, 392},
      {"g_playerShareHistory", g_playerShareHistory, 500},
      {"g_staffCostTotals[1].salarySum", &g_staffCostTotals[1].salarySum, 1000},
      {"g_researchItems[0]", &g_researchItems[0], 1204},
      {"g_researchRemaining[0]", &g_researchRemaining[0], 1220},
      {"g_researchItems[1]", &g_researchItems[1], 1224},
      {"g_researchRemaining[3]", &g_researchRemaining[3], 1280},
      {"g_loan", &g_loan, 1284},
      {"g_framesPerClockStep", &g_framesPerClockStep, 1300},
      {"g_year", &g_year, 1328},
      {"g_currentGame", &g_currentGame, 1336},
      {"g_carriedItem", &g_carriedItem, 1392},
      {"g_awardGoalFlags[0]", &g_awardGoalFlags[0], 1536},
      {"g_awardGoalFlags[3]", &g_awardGoalFlags[3], 1548},
      {"g_awardYear", &g_awardYear, 1552},
      {"g_reserved18", &g_reserved18, 1572},
      {"g_openDialog", &g_openDialog, 1596},
      {"g_sceneId", &g_sceneId, 1624},
      {"g_money", &g_money, 1644},
      {"g_textEntryCursor", &g_textEntryCursor, 1792},
      {"g_cupboardKinds", g_cupboardKinds, 1796},
      {"g_games", g_games, 12748},
      {"g_conceptPlans", g_conceptPlans, 281072},
      {"g_concepts", g_concepts, 307124},
      {"g_companyName", g_companyName, 321672},
      {"g_figures", g_figures, 321772},
      {"g_groupCPersons", g_groupCPersons, 435744},
      {"g_rivals", g_rivals, 472464},
  };
  for (const auto& c : cases) EXPECT_EQ(FileOffsetOf(c.address), c.offset) << c.name;
}

// Every name of a slot's save makes the whole save the save screen makes: the slot's file and its
// name file, replacing both; the other names of the load read the slot back.
TEST_F(SaveGameTest, EveryNameOfTheSaveWritesTheSaveAndItsName) {
  const struct {
    const char* name;
    int slot;
    std::function<bool()> save;
  } cases[] = {
      {"SaveGameSlot(2)", 2, [] { return SaveGameSlot(2); }},
      {"SaveGameSlot(6)", 6, [] { return SaveGameSlot(6); }},
      {"WriteSlotNameFile(4)", 4, [] { return WriteSlotNameFile(4); }},
      {"SaveGameSlot1()", 1, [] { return SaveGameSlot1(), true; }},
      {"SaveGameSlot5()", 5, [] { return SaveGameSlot5(), true; }},
  };
  uint32_t seed = 20;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    support::WriteFile(SavePath("save" + std::to_string(c.slot) + ".dat"), "an older save");
    support::WriteFile(SavePath("name" + std::to_string(c.slot) + ".dat"), "an older name");
    FillDistinct(++seed);
    for (int k = 0; k < kNameLength; ++k) g_saveSlotNames[c.slot - 1][k] = 70 + k + c.slot;
    const std::vector<int32_t> name(g_saveSlotNames[c.slot - 1], g_saveSlotNames[c.slot - 1] + kNameLength);
    ASSERT_TRUE(c.save());
    const std::vector<uint8_t> state = BuildSaveImage(c.slot == kAutosaveSlot);
    const std::string save = SaveFile("save" + std::to_string(c.slot) + ".dat");
    ASSERT_EQ(save.size(), state.size());
    EXPECT_EQ(std::memcmp(save.data(), state.data(), state.size()), 0);
    const std::string nameFile = SaveFile("name" + std::to_string(c.slot) + ".dat");
    ASSERT_EQ(nameFile.size(), kSlotNameFileBytes);
    EXPECT_EQ(std::memcmp(nameFile.data(), name.data(), kSlotNameFileBytes), 0);
  }
  // The numbered loads read their slot: slot 5 holds the state of the last case.
  const std::vector<uint8_t> last = BuildSaveImage(false);
  FillDistinct(99);
  LoadGameSlot5();
  EXPECT_EQ(BuildSaveImage(false), last);
}

// Saving and loading restores every block bit for bit, work values and unused records included;
// the autosave carries the date in front.
TEST_F(SaveGameTest, RoundTripIsBitExact) {
  FillDistinct(1);
  g_year = 1994;
  g_dayOfYear = 245;
  ASSERT_EQ(FindStateValueOutOfRange(), "");
  const std::vector<uint8_t> saved = BuildSaveImage(false);
  ASSERT_TRUE(SaveGameSlot(3));
  ASSERT_TRUE(SaveGameSlot(6));
  const std::string file3 = SaveFile("save3.dat");
  const std::string file6 = SaveFile("save6.dat");
  ASSERT_EQ(file3.size(), kSaveFileBytes);
  ASSERT_EQ(file6.size(), kAutosaveFileBytes);
  EXPECT_EQ(std::memcmp(file3.data(), saved.data(), saved.size()), 0);
  EXPECT_EQ(file6.substr(8), file3);
  const int32_t date[2] = {1994, 245};
  EXPECT_EQ(std::memcmp(file6.data(), date, 8), 0);

  ZeroState();
  g_showBankOverview = 1;  // not saved: a load closes them
  g_pinBoardLine = 18;
  ASSERT_TRUE(LoadGameSlot(3));
  EXPECT_EQ(BuildSaveImage(false), saved);
  EXPECT_EQ(g_showBankOverview, 0);
  EXPECT_EQ(g_pinBoardLine, 0);

  ZeroState();
  ASSERT_TRUE(LoadGameSlot(6));
  EXPECT_EQ(BuildSaveImage(false), saved);
  EXPECT_EQ(g_autosaveYear, 1994);
  EXPECT_EQ(g_autosaveDay, 245);
}

// A file that is missing, short, long, of the other slot kind or holds an index out of range is
// not taken at all: every value stays as it was, the unsaved walking step too.
TEST_F(SaveGameTest, BadFilesLeaveTheStateUnchanged) {
  FillDistinct(2);
  ASSERT_EQ(FindStateValueOutOfRange(), "");
  const std::vector<uint8_t> good = BuildSaveImage(false);
  const std::string goodFile(good.begin(), good.end());
  g_currentGame = 301;
  const std::vector<uint8_t> bad = BuildSaveImage(false);
  const std::string outOfRange(bad.begin(), bad.end());
  const struct {
    const char* what;
    bool present;
    std::string bytes;
  } cases[] = {
      {"missing", false, ""},
      {"empty", true, ""},
      {"short by one byte", true, goodFile.substr(0, goodFile.size() - 1)},
      {"only the first blocks", true, goodFile.substr(0, 2000)},
      {"long by one byte", true, goodFile + "x"},
      {"in the autosave's format", true, std::string(8, '\0') + goodFile},
      {"with an index out of range", true, outOfRange},
  };
  for (const auto& c : cases) {
    ::unlink(SavePath("save1.dat").c_str());
    if (c.present) support::WriteFile(SavePath("save1.dat"), c.bytes);
    FillDistinct(3);
    g_walkStep = 7;
    const std::vector<uint8_t> before = BuildSaveImage(true);
    EXPECT_FALSE(LoadGameSlot(1)) << c.what;
    EXPECT_EQ(BuildSaveImage(true), before) << c.what;
    EXPECT_EQ(g_walkStep, 7) << c.what;
  }
  // The same good file loads.
  support::WriteFile(SavePath("save1.dat"), goodFile);
  EXPECT_TRUE(LoadGameSlot(1));
  EXPECT_EQ(BuildSaveImage(false), good);
}

// The values that are indexed with, and those that arithmetic reads within the range their rule
// gives them (switches that multiply a cost, counters and positions that are stepped): the ends of
// each range load, one step outside is refused. The ranges include the "none" values (concept 31,
// scene 0 to return to, the modal lock).
TEST_F(SaveGameTest, IndexRangesOfALoad) {
  struct Case {
    const char* name;
    int32_t* value;
    std::vector<int32_t> valid;
    std::vector<int32_t> invalid;
    std::function<void()> setUp;
  };
  std::vector<int32_t> scenes;
  int sceneCount = 0;
  const SceneRow* rows = SceneTable(&sceneCount);
  for (int i = 0; i < sceneCount; ++i) scenes.push_back(rows[i].id);
  const std::vector<int32_t> taskCells = {0, 1, 42, 101, 142, 999};
  const std::vector<int32_t> badTaskCells = {-1, 43, 100, 143, 998, 1000};
  const Case cases[] = {
      {"g_sceneId", &g_sceneId, scenes, {0, 9, 33, 51, 999, 5279, -1}, nullptr},
      {"g_returnScene", &g_returnScene, {0, SceneTitle, SceneBank, SceneStart}, {-1, 9, 1001}, nullptr},
      {"g_openDialog",
       &g_openDialog,
       {0, 1, 6, 8, 9, 11, 20, 23, 26, 29, 40, DialogModalLock},
       {-1, 7, 10, 21, 22, 24, 25, 27, 28, 41, 999, 1001},
       nullptr},
      {"g_textEntryTarget", &g_textEntryTarget, {0, 8}, {-1, 9}, nullptr},
      {"g_textEntryCursor", &g_textEntryCursor, {0, 20}, {-1, 21}, nullptr},
      {"g_openLetter", &g_openLetter, {0, kLastLetterId}, {-1, kLastLetterId + 1}, nullptr},
      {"g_currentGame", &g_currentGame, {0, 300}, {-1, 301}, nullptr},
      {"g_editedConcept", &g_editedConcept, {0, 30, kNoConcept}, {-1, 32}, nullptr},
      {"g_projectConcept", &g_projectConcept, {0, 31}, {-1, 32}, nullptr},
      {"g_projectState", &g_projectState, {0, 5}, {-1, 6}, nullptr},
      {"g_staffTab", &g_staffTab, {0, 2}, {-1, 3}, nullptr},
      {"g_developmentDurationMode", &g_developmentDurationMode, {0, 1}, {-1, 2}, nullptr},
      {"g_selectedProductionLine", &g_selectedProductionLine, {0, 2}, {-1, 3}, nullptr},
      {"g_mission", &g_mission, {0, 14}, {-1, 15}, nullptr},
      {"g_difficulty", &g_difficulty, {0, 2}, {-1, 3}, nullptr},
      {"g_companyLogo", &g_companyLogo, {0, 12}, {-1, 13}, nullptr},
      {"g_carriedItem",
       &g_carriedItem,
       {0, 1, 15, 16, 56, 58, 59, 60, 62, 67, 100, 101, 108},
       {-1, 68, 99, 109},
       nullptr},
      {"licence in the hand", &g_carriedItemValue, {1, 116}, {0, 117}, [] { g_carriedItem = ItemLicence; }},
      {"concept in the hand", &g_carriedItemValue, {0, 31}, {-1, 32}, [] { g_carriedItem = ItemConcept; }},
      {"game in the hand", &g_carriedItemValue, {0, 300}, {-1, 301}, [] { g_carriedItem = ItemProduct; }},
      {"base block in the hand", &g_carriedItemValue, {-5, 135}, {}, [] { g_carriedItem = ItemBaseBlock; }},
      // A research slot holds no item or one of the items 10..65, roots included.
      {"g_researchItems[2]", &g_researchItems[2], {0, 10, 25, 65}, {-1, 1, 9, 66, 300, 301}, nullptr},
      {"g_cupboardKinds[4][5]",
       &g_cupboardKinds[4][5],
       {0, 2, 4, 11, 44},
       {-1, -56, 3, 12, 43, 45, INT32_MAX, INT32_MIN},
       nullptr},
      {"g_cupboardKinds[30][30]", &g_cupboardKinds[30][30], {0, 44}, {45}, nullptr},
      {"licence in the cupboard", &g_cupboardValues[1][2], {1, 116}, {0, 117}, [] { g_cupboardKinds[1][2] = 1; }},
      {"game in the cupboard", &g_cupboardValues[1][2], {0, 300}, {-1, 301}, [] { g_cupboardKinds[1][2] = 4; }},
      {"g_discardBoxFirstKind", &g_discardBoxFirstKind, {0, 2, 4, 11, 44}, {-1, 3, 12, 43, 45, INT32_MIN}, nullptr},
      {"concept in the discard box", &g_discardBoxFirstValue, {0, 31}, {-1, 32}, [] { g_discardBoxFirstKind = 2; }},
      {"g_inventoryKinds[2][1]", &g_inventoryKinds[2][1], {0, 2, 4, 11, 44}, {-1, 3, 12, 45, INT32_MAX}, nullptr},
      {"licence in the inventory", &g_inventoryValues[2][1], {1, 116}, {0, 117}, [] { g_inventoryKinds[2][1] = 1; }},
      {"game in the inventory", &g_inventoryValues[0][1], {0, 300}, {-1, 301}, [] { g_inventoryKinds[0][1] = 5; }},
      {"g_games[300].genre", &g_games[300].genre, {0, 15}, {-1, 16}, nullptr},
      {"g_games[0].subGenres[1]", &g_games[0].subGenres[1], {0, 15}, {-1, 16}, nullptr},
      {"g_games[5].owner", &g_games[5].owner, {0, 3}, {-1, 4}, nullptr},
      {"g_games[5].licenceId", &g_games[5].licenceId, {0, 116}, {-1, 117}, nullptr},
      {"g_games[5].platform", &g_games[5].platform, {0, 2}, {-1, 3}, nullptr},
      {"g_games[5].screenshotIndex", &g_games[5].screenshotIndex, {0, 25}, {-1, 26}, nullptr},
      {"g_games[7].rivalTitleIndex", &g_games[7].rivalTitleIndex, {0, 50}, {-1, 51}, nullptr},
      {"g_auctionLicence", &g_auctionLicence, {0, 116}, {-1, 117}, nullptr},
      {"g_awardYear", &g_awardYear, {0, 1982, INT32_MAX}, {-1, INT32_MIN}, nullptr},
      {"g_games[301].genre, never used", &g_games[301].genre, {-7, 99}, {}, nullptr},
      {"g_concepts[31].genre", &g_concepts[31].genre, {0, 15}, {-1, 16}, nullptr},
      {"g_concepts[0].subGenres[0]", &g_concepts[0].subGenres[0], {0, 15}, {-1, 16}, nullptr},
      {"g_concepts[3].licenceId", &g_concepts[3].licenceId, {0, 116}, {-1, 117}, nullptr},
      {"g_concepts[3].platform", &g_concepts[3].platform, {0, 2}, {-1, 3}, nullptr},
      {"g_concepts[30].taskStates[40]", &g_concepts[30].taskStates[40], {0, 2}, {-1, 3}, nullptr},
      {"g_concepts[0].taskStates[0]", &g_concepts[0].taskStates[0], {0, 2}, {-1, 3}, nullptr},
      {"g_featureTab", &g_featureTab, {0, 2}, {-1, 3}, nullptr},
      {"g_conceptPage", &g_conceptPage, {0, 3}, {-1, 4}, nullptr},
      {"g_conceptPlans[31].cells[134]", &g_conceptPlans[31].cells[134], taskCells, badTaskCells, nullptr},
      {"g_conceptPlans[0].reservedTail[0]", &g_conceptPlans[0].reservedTail[0], {12345}, {}, nullptr},
      {"g_activePlan.cells[0]", &g_activePlan.cells[0], taskCells, badTaskCells, nullptr},
      {"g_groupBPersons[100].schedule[29]", &g_groupBPersons[100].schedule[29], taskCells, badTaskCells, nullptr},
      {"g_groupAPersons[0].schedule[0], never used", &g_groupAPersons[0].schedule[0], {5000}, {}, nullptr},
      {"g_mailbox[189].letterId", &g_mailbox[189].letterId, {0, kLastLetterId}, {-1, kLastLetterId + 1}, nullptr},
      {"g_productionLines[2].gameIndex", &g_productionLines[2].gameIndex, {0, 300}, {-1, 301}, nullptr},
      {"g_figures[100].look", &g_figures[100].look, {0, 15}, {-1, 16}, nullptr},
      {"g_warehouseSelection", &g_warehouseSelection, {0, 301}, {-1, 302}, nullptr},
      // A game of the shop or the agency, or one of their values of none.
      {"g_selectedGame", &g_selectedGame, {0, 300, 1000, 1100, INT32_MAX}, {-1, 301, 999, INT32_MIN}, nullptr},
      {"g_packagingBox.gameIndex", &g_packagingBox.gameIndex, {0, 300}, {-1, 301}, nullptr},
      {"g_reviewedGame", &g_reviewedGame, {0, 300}, {-1, 301}, nullptr},
      {"g_unitsChartTop[0]", &g_unitsChartTop[0], {0, 300}, {-1, 301}, nullptr},
      {"g_revenueChartTop[4]", &g_revenueChartTop[4], {0, 300}, {-1, 301, INT32_MIN}, nullptr},
      {"g_games[7].levelOptions[2]", &g_games[7].levelOptions[2], {0, 1}, {-1, 2, 10000000}, nullptr},
      {"g_concepts[3].levelOptions[0]", &g_concepts[3].levelOptions[0], {0, 1}, {-1, 2, 10000000}, nullptr},
      {"g_depositMonths", &g_depositMonths, {0, 3, 12}, {-1, 13, INT32_MAX}, nullptr},
      {"g_liftDoorLower", &g_liftDoorLower, {0, 69}, {-1, 70, INT32_MIN}, nullptr},
      {"g_liftDoorUpper", &g_liftDoorUpper, {0, 69}, {-1, 70}, nullptr},
      {"g_cameraX", &g_cameraX, {0, 64, 2272}, {-1, 2273, INT32_MIN}, nullptr},
      {"g_pointerAnimFrame", &g_pointerAnimFrame, {0, 43}, {-1, 44, INT32_MAX}, nullptr},
      {"g_packagingBox.items[9].kind",
       &g_packagingBox.items[9].kind,
       {0, 60, 100, 107},
       {-1, 59, 61, 99, 108},
       nullptr},
  };
  for (const Case& c : cases) {
    for (const bool shouldLoad : {true, false}) {
      for (const int32_t v : shouldLoad ? c.valid : c.invalid) {
        ZeroState();
        if (c.setUp) c.setUp();
        *c.value = v;
        const std::vector<uint8_t> file = BuildSaveImage(false);
        FillDistinct(4);
        const std::vector<uint8_t> before = BuildSaveImage(false);
        EXPECT_EQ(ApplySaveImage(file.data(), file.size(), false), shouldLoad) << c.name << " = " << v;
        EXPECT_EQ(BuildSaveImage(false), shouldLoad ? file : before) << c.name << " = " << v;
      }
    }
  }
}

// A refused load names the first value that fails in the order the check goes through them, also
// where several cells of one record fail and where the only bad cell is the record's last.
TEST_F(SaveGameTest, TheFirstBadCellIsNamed) {
  struct Case {
    std::vector<std::pair<int32_t*, int32_t>> bad;
    const char* named;
  };
  const Case cases[] = {
      {{{&g_groupBPersons[7].schedule[3], 43},
        {&g_groupBPersons[7].schedule[1], 100},
        {&g_groupBPersons[9].schedule[0], -1}},
       "g_groupBPersons[7].schedule[1] = 100"},
      {{{&g_groupCPersons[100].schedule[29], 998}}, "g_groupCPersons[100].schedule[29] = 998"},
      {{{&g_conceptPlans[4].cells[134], 143}, {&g_conceptPlans[5].cells[0], -7}}, "g_conceptPlans[4].cells[134] = 143"},
      {{{&g_activePlan.cells[60], 1000}}, "g_activePlan.cells[60] = 1000"},
      {{{&g_concepts[2].taskStates[40], 3}, {&g_concepts[2].taskStates[39], -1}}, "g_concepts[2].taskStates[39] = -1"},
  };
  for (const Case& c : cases) {
    ZeroState();
    EXPECT_EQ(FindStateValueOutOfRange(), "");
    for (const auto& [value, bad] : c.bad) *value = bad;
    EXPECT_EQ(FindStateValueOutOfRange(), c.named);
  }
}

// The state at program start (before any new game) and a state at play saved by the headless
// runner both load again.
TEST_F(SaveGameTest, StatesTheGameWritesLoadAgain) {
  ZeroState();
  g_sceneId = SceneStart;
  EXPECT_EQ(FindStateValueOutOfRange(), "");

  const support::TempFolder dataFolder{support::FilesOnly{}};
  const std::string& data = dataFolder.path();
  support::WriteFixtureDataDir(data);
  const std::string dump = dir_ + "/dump.dat";
  const support::RunResult r = support::RunHeadless({"--data", data, "--frames", "4", "--dump-state", "3=" + dump});
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  const std::string bytes = support::ReadFile(dump);
  ASSERT_EQ(bytes.size(), kSaveFileBytes);
  int32_t sceneId = 0;
  int32_t width = 0;
  std::memcpy(&sceneId, bytes.data() + FileOffsetOf(&g_sceneId), 4);
  std::memcpy(&width, bytes.data() + FileOffsetOf(&g_displayWidth), 4);
  EXPECT_EQ(sceneId, SceneStart);
  EXPECT_EQ(width, 800);
  EXPECT_TRUE(ApplySaveImage(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), false));
  // The dump does not go through the save folder.
  EXPECT_FALSE(GameFileExists("save\\save1.dat"));
  struct stat st;
  EXPECT_NE(::stat((data + "/save/save1.dat").c_str(), &st), 0);
  EXPECT_NE(support::RunHeadless({"--data", data, "--dump-state", "dump.dat"}).exitCode, 0);
}

// A write that fails part way keeps the previous file whole and leaves no partial file behind;
// the same holds for the slot names and the mission file.
TEST_F(SaveGameTest, InterruptedWriteKeepsThePreviousFile) {
  FillDistinct(5);
  ASSERT_TRUE(SaveGameSlot(2));
  g_saveSlotNames[1][0] = 40;
  ASSERT_TRUE(WriteSlotNameFile(2));
  g_missionDone[3] = 1;
  ASSERT_TRUE(WriteMissionFile());
  const std::string save = SaveFile("save2.dat");
  const std::string name = SaveFile("name2.dat");
  const std::string missions = SaveFile("missionen.dat");

  FillDistinct(6);
  g_saveSlotNames[1][0] = 41;
  g_missionDone[4] = 1;
  for (const long long fault : {0LL, 1LL, 59LL, 200000LL}) {
    SetGameFileWriteFault(fault);
    EXPECT_FALSE(SaveGameSlot(2)) << fault;
    if (fault < static_cast<long long>(kMissionFileBytes)) {
      EXPECT_FALSE(WriteSlotNameFile(2)) << fault;
      EXPECT_FALSE(WriteMissionFile()) << fault;
    }
    EXPECT_EQ(SaveFile("save2.dat"), save) << fault;
    EXPECT_EQ(SaveFile("name2.dat"), name) << fault;
    EXPECT_EQ(SaveFile("missionen.dat"), missions) << fault;
  }
  struct stat st;
  EXPECT_NE(::stat(SavePath("save2.dat.tmp").c_str(), &st), 0);
  SetGameFileWriteFault(-1);
  EXPECT_TRUE(SaveGameSlot(2));
  EXPECT_NE(SaveFile("save2.dat"), save);
}

// A save that fails names its cause: on the screen, after the notice's line, and in one line on
// stderr in the system's words; no save is left in the slot, and the next save goes through.
TEST_F(SaveGameTest, AFailedSaveNamesItsCause) {
  fs::create_directory_symlink(fs::path(VANTORIC_DATA_DIR) / "text", dir_ + "/text");
  rlimit files{};
  ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &files), 0);
  const auto noMoreFiles = [&files] {
    // The next descriptor the system would give is the first beyond the limit.
    const int next = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    ASSERT_GE(next, 0);
    ::close(next);
    rlimit fewer = files;
    fewer.rlim_cur = static_cast<rlim_t>(next);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &fewer), 0);
  };
  const std::string place = SavePath("save3.dat");
  const struct {
    const char* what;
    std::function<void()> arrange, undo;
    int32_t cause;
    const char* notice;
    const char* said;
  } cases[] = {
      {"a full disk", [] { SetGameFileWriteFault(0); }, [] { SetGameFileWriteFault(-1); }, kLineSaveCauseDiskFull,
       "The game could not be saved. The disk is full.", "save3.dat.tmp could not be written: the disk is full"},
      {"too many open files", noMoreFiles, [&files] { ::setrlimit(RLIMIT_NOFILE, &files); }, kLineSaveCauseTooManyFiles,
       "The game could not be saved. Too many files are open.",
       "save3.dat.tmp could not be written: too many files are open"},
      {"a fault of the disk", [] { SetGameFileStepFault(0, false); }, [] { SetGameFileStepFault(-1, false); },
       kLineSaveCauseFault, "The game could not be saved. The disk refused the write.",
       "save3.dat.tmp could not be written: the disk reported a fault"},
      {"a folder in the save's place", [&place] { fs::create_directory(place); }, [&place] { fs::remove(place); },
       kLineSaveCauseInTheWay, "The game could not be saved. Something in the save folder stands in the way.",
       "a folder stands in the place of save3.dat"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    g_failureNoticeFrames = 0;
    testing::internal::CaptureStderr();
    c.arrange();
    const bool saved = SaveSlotWithName(3);
    c.undo();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(saved);
    EXPECT_GT(g_failureNoticeFrames, 0);
    EXPECT_EQ(g_failureNoticeLine, kLineSaveFailed);
    EXPECT_EQ(g_failureNoticeCause, c.cause);
    EXPECT_EQ(FailureNoticeText(), c.notice);
    EXPECT_EQ(said, std::string("vantoric: the game could not be saved in slot 3: ") + c.said + "\n");
    EXPECT_EQ(FolderNames(), (std::set<std::string>{})) << "a failed save leaves nothing behind";
  }
  EXPECT_TRUE(SaveSlotWithName(3));
  EXPECT_EQ(GameFileWriteFailure(), "");
  EXPECT_EQ(FolderNames(), (std::set<std::string>{"name3.dat", "save3.dat"}));
}

// A save and its slot's name are one commit. A write that fails at any of its steps leaves the
// pair as it was, unless the pair was whole in place by then; a program that stops at any step
// leaves, once the next start-up has recovered the folder, either the old pair or the new one,
// never a mix. Nothing else is left in the folder after that start.
TEST_F(SaveGameTest, SaveAndNameAreOneCommit) {
  for (const int slot : {2, kAutosaveSlot}) {
    const std::string save = "save" + std::to_string(slot) + ".dat";
    const std::string name = "name" + std::to_string(slot) + ".dat";
    fs::remove_all(SavePath(""));
    fs::create_directory(SavePath(""));
    FillDistinct(5);
    for (int k = 0; k < kNameLength; ++k) g_saveSlotNames[slot - 1][k] = 70 + k;
    ASSERT_TRUE(SaveSlotWithName(slot));
    const std::pair<std::string, std::string> before{SaveFile(save), SaveFile(name)};

    FillDistinct(6);
    g_autosaveYear = g_year;  // as the autosave will set them
    g_autosaveDay = g_dayOfYear;
    for (int k = 0; k < kNameLength; ++k) g_saveSlotNames[slot - 1][k] = 40 + k;
    const std::vector<uint8_t> image = BuildSaveImage(slot == kAutosaveSlot);
    const std::pair<std::string, std::string> after{
        std::string(image.begin(), image.end()),
        std::string(reinterpret_cast<const char*>(g_saveSlotNames[slot - 1]), kSlotNameFileBytes)};
    ASSERT_NE(before.first, after.first);
    ASSERT_NE(before.second, after.second);

    for (const bool crash : {false, true}) {
      int oldPairs = 0, newPairs = 0;
      int step = 0;
      for (;; ++step) {
        ASSERT_LT(step, 100) << "the commit never succeeds";
        SCOPED_TRACE("slot " + std::to_string(slot) + (crash ? ", stopped" : ", failed") + " at step " +
                     std::to_string(step));
        support::WriteFile(SavePath(save), before.first);
        support::WriteFile(SavePath(name), before.second);
        g_failureNoticeLine = 0;
        for (int k = 0; k < kNameLength; ++k) g_saveSlotNames[slot - 1][k] = 40 + k;
        SetGameFileStepFault(step, crash);
        const bool saved = SaveSlotWithName(slot);
        const bool faulted = SetGameFileStepFault(-1, false) > step;
        EXPECT_EQ(g_failureNoticeLine, saved ? 0 : kLineSaveFailed);
        // A save that failed leaves the slot's row with the name its file holds, the old one.
        if (!saved && !crash) {
          EXPECT_EQ(std::string(reinterpret_cast<const char*>(g_saveSlotNames[slot - 1]), kSlotNameFileBytes),
                    before.second);
        }
        QuietRecovery();
        const std::pair<std::string, std::string> pair{SaveFile(save), SaveFile(name)};
        EXPECT_EQ(FolderNames(), (std::set<std::string>{save, name}));
        if (saved) {
          EXPECT_TRUE(pair == after);
        } else {
          EXPECT_TRUE(pair == before || (crash && pair == after));
        }
        if (!faulted) break;
        oldPairs += pair == before;
        newPairs += pair == after;
      }
      // Two files, a journal and the renames: many steps, each of which was made to fail.
      EXPECT_GE(step, 12);
      EXPECT_EQ(oldPairs + newPairs, step);
      if (crash) {
        EXPECT_GT(newPairs, 0);  // a stop after the journal is finished at start-up
      }
    }
  }
}

// A commit cut short, then a start-up whose recovery fails at any one of its steps, or stops there:
// every file that may hold the game is kept, so that the start after it finds the slot whole, the
// new pair wherever the commit had got as far as its journal and the old pair otherwise. A failed
// step is told in one line on stderr naming what was kept.
TEST_F(SaveGameTest, EveryFailingStepOfTheRecoveryLeavesAWholeGame) {
  const std::string save = "save2.dat", name = "name2.dat";
  FillDistinct(5);
  for (int k = 0; k < kNameLength; ++k) g_saveSlotNames[1][k] = 70 + k;
  ASSERT_TRUE(SaveSlotWithName(2));
  const std::pair<std::string, std::string> before{SaveFile(save), SaveFile(name)};
  FillDistinct(6);
  for (int k = 0; k < kNameLength; ++k) g_saveSlotNames[1][k] = 40 + k;
  const std::vector<uint8_t> image = BuildSaveImage(false);
  const std::pair<std::string, std::string> after{
      std::string(image.begin(), image.end()),
      std::string(reinterpret_cast<const char*>(g_saveSlotNames[1]), kSlotNameFileBytes)};
  // The commit stopped at `step`: false when it got past its last step and saved.
  const auto commitStoppedAt = [&](int step) {
    support::WriteFile(SavePath(save), before.first);
    support::WriteFile(SavePath(name), before.second);
    // A save that fails takes the slot's name back from its file.
    for (int k = 0; k < kNameLength; ++k) g_saveSlotNames[1][k] = 40 + k;
    SetGameFileStepFault(step, true);
    const bool saved = SaveSlotWithName(2);
    SetGameFileStepFault(-1, false);
    return !saved;
  };

  int journalled = 0, failedRecoveries = 0;
  for (int commitStep = 0; commitStoppedAt(commitStep); ++commitStep) {
    ASSERT_LT(commitStep, 100);
    const bool whole = Exists(SavePath("commit.journal"));
    journalled += whole;
    // The folder as the commit left it, put back before each start.
    std::map<std::string, std::string> left;
    for (const std::string& file : FolderNames()) left[file] = SaveFile(file);
    for (const bool stop : {false, true}) {
      for (int step = 0;; ++step) {
        ASSERT_LT(step, 100);
        SCOPED_TRACE("commit stopped at step " + std::to_string(commitStep) + ", recovery " +
                     (stop ? "stopped" : "failed") + " at step " + std::to_string(step));
        fs::remove_all(SavePath(""));
        fs::create_directory(SavePath(""));
        for (const auto& [file, bytes] : left) support::WriteFile(SavePath(file), bytes);
        SetGameFileStepFault(step, stop);
        testing::internal::CaptureStderr();
        const std::vector<std::string> kept = RecoverGameFiles("save", SaveFolderFiles());
        const std::string said = testing::internal::GetCapturedStderr();
        const bool faulted = SetGameFileStepFault(-1, false) > step;
        // The new game is still there, in its place or in its temporary file.
        if (whole) {
          EXPECT_TRUE(SaveFile(save) == after.first || SaveFile(save + ".tmp") == after.first);
        }
        if (!stop) {
          EXPECT_EQ(said.empty(), kept.empty()) << said;
          EXPECT_TRUE(said.empty() || (said.starts_with("vantoric: ") && said.find('\n') == said.size() - 1)) << said;
          for (const std::string& file : kept) {
            EXPECT_TRUE(Exists(SavePath(file))) << file;
            EXPECT_NE(said.find(" " + file), std::string::npos) << file << " in " << said;
          }
        }
        QuietRecovery();
        EXPECT_TRUE((std::pair{SaveFile(save), SaveFile(name)} == (whole ? after : before)));
        EXPECT_EQ(FolderNames(), (std::set<std::string>{save, name}));
        if (!faulted) break;
        failedRecoveries += !kept.empty();
      }
    }
  }
  EXPECT_GT(journalled, 3);
  EXPECT_GT(failedRecoveries, journalled);
}

// A commit stopped between its two renames, and then a folder put where the save goes: the start
// cannot finish the commit and keeps both games, the new one in its temporary file and the old
// one kept aside with its name, says so once, and the load screen shows the slot as it is. Saves
// into other slots meanwhile carry the unfinished commit in their journals; once the folder is
// gone the next start finishes it.
TEST_F(SaveGameTest, ASaveCutShortThatCannotBeFinishedIsKeptUntilItCan) {
  const CutCommit cut = CutSlot1BetweenItsRenames();
  if (HasFailure()) return;
  const auto& [before, image, newName] = cut;
  ASSERT_EQ(::mkdir(SavePath("save1.dat").c_str(), 0755), 0);
  support::WriteFile(SavePath("save1.dat/inside"), "the player's");
  const std::vector<std::string> keptFiles{"save1.dat.tmp", "save1.dat.old", "name1.dat.tmp", "commit.journal"};
  for (int start = 0; start < 2; ++start) {
    SCOPED_TRACE("start " + std::to_string(start));
    testing::internal::CaptureStderr();
    EXPECT_EQ(RecoverGameFiles("save", SaveFolderFiles()), keptFiles);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said,
              "vantoric: a save cut short could not be finished or cleared at start-up in the save folder save "
              "(save1.dat.tmp could not become save1.dat: Is a directory); kept as they are: save1.dat.tmp "
              "save1.dat.old name1.dat.tmp commit.journal; tried again at the next start\n");
    EXPECT_EQ(SaveFile("save1.dat.tmp"), std::string(image.begin(), image.end()));
    EXPECT_EQ(SaveFile("save1.dat.old"), before.first);
    EXPECT_EQ(SaveFile("name1.dat"), before.second);
    EXPECT_EQ(SaveFile("name1.dat.tmp"), newName);
    EXPECT_EQ(SaveFile("save1.dat/inside"), "the player's");
    // The slot as it is: its old name, and no game that loads.
    EXPECT_TRUE(ReadSlotNameFile(1));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(g_saveSlotNames[0]), kSlotNameFileBytes), before.second);
    EXPECT_FALSE(LoadGameSlot(1));
    // The autosave and a save into slot 3 go through, and the unfinished commit stays pending.
    for (const int slot : {kAutosaveSlot, 3}) EXPECT_TRUE(SaveSlotWithName(slot)) << slot;
    EXPECT_EQ(SaveFile("commit.journal"), "save1.dat\nname1.dat\nend\n");
  }
  ASSERT_EQ(std::remove(SavePath("save1.dat/inside").c_str()), 0);
  ASSERT_EQ(::rmdir(SavePath("save1.dat").c_str()), 0);
  // A save into that slot before the next start would write over the new game's temporary file:
  // it is refused, and the start finishes the commit as it stands.
  FillDistinct(7);
  EXPECT_FALSE(SaveSlotWithName(1));
  testing::internal::CaptureStderr();
  EXPECT_TRUE(RecoverGameFiles("save", SaveFolderFiles()).empty());
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(FolderNames(),
            (std::set<std::string>{"save1.dat", "name1.dat", "save3.dat", "name3.dat", "save6.dat", "name6.dat"}));
  EXPECT_EQ(SaveFile("save1.dat"), std::string(image.begin(), image.end()));
  EXPECT_EQ(SaveFile("name1.dat"), newName);
}

// A commit stopped between its two renames, and then a FIFO or a folder put where its journal
// stands: whether a commit is pending there cannot be told, so the start keeps every file that may
// hold the game (the new save and name in their temporary files, the old save kept aside) and the
// thing in the journal's place, says so once, and does so again at every start while it is there.
// A save of a slot, which would need a journal of its own, is refused meanwhile.
TEST_F(SaveGameTest, AJournalThatIsNotAFileKeepsTheSaveItMayHold) {
  const struct {
    const char* what;
    std::function<void(const std::string&)> put;
  } kinds[] = {{"a FIFO", [](const std::string& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); }},
               {"a folder", [](const std::string& at) {
                  ASSERT_EQ(::mkdir(at.c_str(), 0755), 0);
                  support::WriteFile(at + "/inside", "the player's");
                }}};
  for (const auto& kind : kinds) {
    SCOPED_TRACE(kind.what);
    fs::remove_all(SavePath(""));
    fs::create_directory(SavePath(""));
    const CutCommit cut = CutSlot1BetweenItsRenames();
    if (HasFailure()) return;
    const auto& [before, image, newName] = cut;
    ASSERT_EQ(std::remove(SavePath("commit.journal").c_str()), 0);
    kind.put(SavePath("commit.journal"));
    const std::vector<std::string> keptFiles{"commit.journal", "save1.dat.tmp", "save1.dat.old", "name1.dat.tmp"};
    for (int start = 0; start < 2; ++start) {
      SCOPED_TRACE("start " + std::to_string(start));
      testing::internal::CaptureStderr();
      std::vector<std::string> kept = RecoverGameFiles("save", SaveFolderFiles());
      const std::string said = testing::internal::GetCapturedStderr();
      std::sort(kept.begin(), kept.end());
      std::vector<std::string> expected = keptFiles;
      std::sort(expected.begin(), expected.end());
      EXPECT_EQ(kept, expected);
      EXPECT_TRUE(
          said.starts_with("vantoric: a save cut short could not be finished or cleared at start-up in the "
                           "save folder save (commit.journal is not a regular file); kept as they are: "))
          << said;
      EXPECT_EQ(said.find('\n'), said.size() - 1) << said;
      for (const std::string& file : keptFiles) EXPECT_NE(said.find(" " + file), std::string::npos) << file;
      EXPECT_EQ(SaveFile("save1.dat.tmp"), std::string(image.begin(), image.end()));
      EXPECT_EQ(SaveFile("name1.dat.tmp"), newName);
      EXPECT_EQ(SaveFile("save1.dat.old"), before.first);
      EXPECT_EQ(SaveFile("name1.dat"), before.second);
      EXPECT_TRUE(Exists(SavePath("commit.journal")));
      EXPECT_FALSE(SaveSlotWithName(3));
      EXPECT_FALSE(Exists(SavePath("save3.dat")));
    }
    fs::remove_all(SavePath("commit.journal"));
  }
}

// A file written alone (the won missions) whose write fails at any step, or stops there, is the
// old file or the new one, never gone; the same for a first write, which leaves no file or the new.
TEST_F(SaveGameTest, AFileWrittenAloneIsNeverLostAtAnyStep) {
  for (const bool first : {false, true}) {
    for (const bool crash : {false, true}) {
      for (int step = 0;; ++step) {
        ASSERT_LT(step, 100);
        SCOPED_TRACE(std::string(first ? "first write" : "rewrite") + (crash ? ", stopped" : ", failed") + " at step " +
                     std::to_string(step));
        std::remove(SavePath("missionen.dat").c_str());
        g_missionDone[0] = 1;
        g_missionDone[1] = 0;
        if (!first) {
          ASSERT_TRUE(WriteMissionFile());
        }
        const std::string old = SaveFile("missionen.dat");
        g_missionDone[1] = 1;
        SetGameFileStepFault(step, crash);
        const bool written = WriteMissionFile();
        const bool faulted = SetGameFileStepFault(-1, false) > step;
        QuietRecovery();
        const std::string now = SaveFile("missionen.dat");
        g_missionDone[1] = 0;
        ASSERT_TRUE(ReadMissionFile() || (first && !written && now.empty()));
        EXPECT_TRUE(now == old || g_missionDone[1] == 1);
        if (written) {
          EXPECT_EQ(g_missionDone[1], 1);
        }
        EXPECT_EQ(FolderNames(),
                  first && now.empty() ? std::set<std::string>{} : std::set<std::string>{"missionen.dat"});
        if (!faulted) break;
      }
    }
  }
}

// Start-up finishes a commit whose journal is whole and removes every temporary and kept-aside
// file; a temporary file is never read as a save.
TEST_F(SaveGameTest, StartUpRecoversTheSaveFolder) {
  const std::vector<uint8_t> zero = BuildSaveImage(false);
  FillDistinct(8);
  const std::vector<uint8_t> other = BuildSaveImage(false);
  support::WriteFile(SavePath("save3.dat.tmp"), std::string(other.begin(), other.end()));
  EXPECT_FALSE(LoadGameSlot(3));
  support::WriteFile(SavePath("save3.dat"), std::string(zero.begin(), zero.end()));
  ASSERT_TRUE(LoadGameSlot(3));
  EXPECT_EQ(BuildSaveImage(false), zero);

  const struct {
    const char* journal;  // nullptr: none
    bool finished;        // the temporary files went into place (and what the commit kept aside went)
  } cases[] = {{nullptr, false},
               {"save3.dat\nname3.dat\nend\n", true},
               {"save3.dat\nname3.dat\n", false},
               {"save3.dat\nname3.dat\nend\nextra\n", false},
               {"../save3.dat\nend\n", false},
               {"save3.dat\nmy backup\nend\n", false}};  // a name that is none of the game's
  for (const auto& c : cases) {
    SCOPED_TRACE(c.journal ? c.journal : "no journal");
    support::WriteFile(SavePath("save3.dat"), "old save");
    support::WriteFile(SavePath("name3.dat.old"), "old name");
    support::WriteFile(SavePath("save3.dat.tmp"), "new save");
    support::WriteFile(SavePath("name3.dat.tmp"), "new name");
    support::WriteFile(SavePath("my backup.tmp"), "the player's");
    if (c.journal) support::WriteFile(SavePath("commit.journal"), c.journal);
    RecoverGameFiles("save", SaveFolderFiles());
    EXPECT_EQ(SaveFile("save3.dat"), c.finished ? "new save" : "old save");
    EXPECT_EQ(SaveFile("name3.dat"), c.finished ? "new name" : "");
    EXPECT_EQ(SaveFile("name3.dat.old"), c.finished ? "" : "old name");
    EXPECT_EQ(SaveFile("my backup.tmp"), "the player's");
    EXPECT_EQ(SaveFile("my backup"), "");
    for (const char* left : {"save3.dat.tmp", "name3.dat.tmp", "commit.journal"}) {
      struct stat st;
      EXPECT_NE(::stat(SavePath(left).c_str(), &st), 0) << left;
    }
    std::remove(SavePath("name3.dat").c_str());
    std::remove(SavePath("name3.dat.old").c_str());
  }

  // The program does so as it starts.
  const support::TempFolder dataFolder{support::FilesOnly{}};
  const std::string& data = dataFolder.path();
  support::WriteFixtureDataDir(data);
  support::WriteFile(data + "/save/save1.dat.tmp", std::string(other.begin(), other.end()));
  // The player's own backups, kept beside the saves by hand.
  support::WriteFile(data + "/save/save1.dat.old", "the player's backup");
  support::WriteFile(data + "/save/my backup.old", "another");
  const support::RunResult r = support::RunHeadless({"--data", data, "--frames", "2"});
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  struct stat st;
  EXPECT_NE(::stat((data + "/save/save1.dat.tmp").c_str(), &st), 0);
  EXPECT_EQ(support::ReadFile(data + "/save/save1.dat.old"), "the player's backup");
  EXPECT_EQ(support::ReadFile(data + "/save/my backup.old"), "another");
}

// A folder standing where a slot's save goes: the save is refused with the notice, and the folder
// stays where it is, under its name; the load of the slot is refused too.
TEST_F(SaveGameTest, AFolderInASlotsPlaceIsLeftAsItIs) {
  for (const char* in : {"save2.dat", "name2.dat"}) {
    SCOPED_TRACE(in);
    ASSERT_EQ(::mkdir(SavePath(in).c_str(), 0755), 0);
    support::WriteFile(SavePath(in) + "/inside", "kept");
    g_failureNoticeLine = 0;
    EXPECT_FALSE(SaveSlotWithName(2));
    EXPECT_EQ(g_failureNoticeLine, kLineSaveFailed);
    EXPECT_FALSE(LoadGameSlot(2));
    EXPECT_EQ(support::ReadFile(SavePath(in) + "/inside"), "kept");
    struct stat st;
    for (const char* gone : {"save2.dat.old", "name2.dat.old", "save2.dat.tmp", "name2.dat.tmp", "commit.journal"}) {
      EXPECT_NE(::stat(SavePath(gone).c_str(), &st), 0) << gone;
    }
    std::remove((SavePath(in) + "/inside").c_str());
    ASSERT_EQ(::rmdir(SavePath(in).c_str()), 0);
    std::remove(SavePath("save2.dat").c_str());
    std::remove(SavePath("name2.dat").c_str());
  }
}

// Without the save folder nothing can be opened: writes report failure, reads change nothing.
TEST_F(SaveGameTest, MissingSaveFolder) {
  ASSERT_EQ(::rmdir(SavePath("").c_str()), 0);
  FillDistinct(7);
  g_autosaveYear = g_year;  // an autosave takes the date before it opens its file
  g_autosaveDay = g_dayOfYear;
  const std::vector<uint8_t> before = BuildSaveImage(true);
  for (int slot = 1; slot <= kSaveSlotCount; ++slot) {
    EXPECT_FALSE(SaveGameSlot(slot)) << slot;
    EXPECT_FALSE(WriteSlotNameFile(slot)) << slot;
    EXPECT_FALSE(LoadGameSlot(slot)) << slot;
    EXPECT_FALSE(ReadSlotNameFile(slot)) << slot;
  }
  EXPECT_FALSE(WriteMissionFile());
  EXPECT_FALSE(ReadMissionFile());
  EXPECT_FALSE(ReadAutosaveDate());
  EXPECT_FALSE(ReadTownFigures());
  EXPECT_EQ(BuildSaveImage(true), before);
  struct stat st;
  EXPECT_NE(::stat(SavePath("").c_str(), &st), 0);
}

// Only the speed is saved; after a load the walking step follows it.
TEST_F(SaveGameTest, WalkingStepFollowsTheLoadedSpeed) {
  const struct {
    int32_t framesPerClockStep;
    int32_t walkStep;
  } cases[] = {
      {kFastFramesPerClockStep, kFastWalkStep}, {kNormalFramesPerClockStep, kNormalWalkStep}, {5, kNormalWalkStep}};
  for (const auto& c : cases) {
    g_framesPerClockStep = c.framesPerClockStep;
    ASSERT_TRUE(SaveGameSlot(4));
    g_framesPerClockStep = 99;
    g_walkStep = c.walkStep == kFastWalkStep ? kNormalWalkStep : kFastWalkStep;
    ASSERT_TRUE(LoadGameSlot(4));
    EXPECT_EQ(g_walkStep, c.walkStep) << c.framesPerClockStep;
  }
}

// The award goal flags travel in four reserved words; a file with zeros there clears them.
TEST_F(SaveGameTest, AwardGoalFlagsSurviveSaveAndLoad) {
  const int32_t flags[4] = {1, 0, 1, 1};
  std::memcpy(g_awardGoalFlags, flags, sizeof flags);
  ASSERT_TRUE(SaveGameSlot(5));
  const std::string file = SaveFile("save5.dat");
  EXPECT_EQ(std::memcmp(file.data() + 1536, flags, sizeof flags), 0);
  std::memset(g_awardGoalFlags, 0, sizeof g_awardGoalFlags);
  ASSERT_TRUE(LoadGameSlot(5));
  EXPECT_EQ(std::memcmp(g_awardGoalFlags, flags, sizeof flags), 0);

  std::string older = file;
  std::memset(&older[1536], 0, 16);
  support::WriteFile(SavePath("save5.dat"), older);
  ASSERT_TRUE(LoadGameSlot(5));
  for (int32_t flag : g_awardGoalFlags) EXPECT_EQ(flag, 0);
}

// The year whose awards are due travels in the reserved word after the flags: the autosave written
// in the day change that ends a year shows that year's awards when it is loaded.
TEST_F(SaveGameTest, TheYearEndAutosaveKeepsTheAwardsDue) {
  g_year = 1990;
  g_dayOfYear = 366;
  RunDayChange();
  ASSERT_EQ(g_awardYear, 1990);
  const std::string file = SaveFile("save6.dat");
  ASSERT_EQ(file.size(), kAutosaveFileBytes);
  const int32_t year = 1990;
  EXPECT_EQ(std::memcmp(file.data() + 8 + 1552, &year, 4), 0);
  g_awardYear = 0;
  ASSERT_TRUE(LoadGameSlot(6));
  EXPECT_EQ(g_awardYear, 1990);
}

// Name files are 100 bytes; a missing one leaves the buffer, a short one fills what it holds.
// The autosave's date is read alone from the front of its file.
TEST_F(SaveGameTest, SlotNamesAndAutosaveDate) {
  for (int k = 0; k < kNameLength; ++k) g_saveSlotNames[3][k] = 65 + k;
  ASSERT_TRUE(WriteSlotNameFile(4));
  const std::string file = SaveFile("name4.dat");
  ASSERT_EQ(file.size(), kSlotNameFileBytes);
  EXPECT_EQ(std::memcmp(file.data(), g_saveSlotNames[3], kSlotNameFileBytes), 0);

  std::memset(g_saveSlotNames, 0, sizeof g_saveSlotNames);
  ASSERT_TRUE(ReadSlotNameFile(4));
  EXPECT_EQ(g_saveSlotNames[3][24], 65 + 24);
  g_saveSlotNames[4][0] = 7;
  EXPECT_FALSE(ReadSlotNameFile(5));
  EXPECT_EQ(g_saveSlotNames[4][0], 7);
  support::WriteFile(SavePath("name5.dat"), std::string("\x09\0\0\0\x0a\0", 6));
  g_saveSlotNames[4][1] = 8;
  g_saveSlotNames[4][2] = 9;
  ASSERT_TRUE(ReadSlotNameFile(5));
  EXPECT_EQ(g_saveSlotNames[4][0], 9);
  EXPECT_EQ(g_saveSlotNames[4][1] & 0xFFFF, 10);
  EXPECT_EQ(g_saveSlotNames[4][2], 9);

  g_autosaveYear = 1;
  EXPECT_FALSE(ReadAutosaveDate());
  EXPECT_EQ(g_autosaveYear, 1);
  g_year = 1999;
  g_dayOfYear = 336;
  ASSERT_TRUE(SaveGameSlot(6));
  g_autosaveYear = g_autosaveDay = 0;
  ASSERT_TRUE(ReadAutosaveDate());
  EXPECT_EQ(g_autosaveYear, 1999);
  EXPECT_EQ(g_autosaveDay, 336);
}

// The mission file is read and written under both spellings of its name, as one file.
TEST_F(SaveGameTest, MissionFileUnderBothSpellings) {
  std::string flags(kMissionFileBytes, '\0');
  flags[4 * 7] = 1;
  support::WriteFile(SavePath("Missionen.dat"), flags);
  ASSERT_TRUE(ReadMissionFile());
  EXPECT_EQ(g_missionDone[7], 1);
  g_missionDone[2] = 1;
  ASSERT_TRUE(WriteMissionFile());
  flags[4 * 2] = 1;
  EXPECT_EQ(SaveFile("Missionen.dat"), flags);
  struct stat st;
  EXPECT_NE(::stat(SavePath("missionen.dat").c_str(), &st), 0);
}

// The town figures fill the figure array as far as the file reaches; a record with a look that
// has no sheet is refused alone and parked off the street, the others load.
TEST_F(SaveGameTest, TownFigures) {
  std::vector<FigureRecord> town(kFigureRecordCount);
  for (int i = 0; i < kFigureRecordCount; ++i) {
    town[i].x = 32 * i;
    town[i].targetX = 32 * i + 1;
    town[i].y = town[i].targetY = 384;
    town[i].stepInterval = 2;
    town[i].look = i % 16;
  }
  std::string bytes(reinterpret_cast<const char*>(town.data()), kTownFiguresFileBytes);
  support::WriteFile(SavePath("Personen.dat"), bytes);
  ASSERT_TRUE(ReadTownFigures());
  EXPECT_EQ(std::memcmp(g_figures, town.data(), kTownFiguresFileBytes), 0);

  std::memset(g_figures, 0, sizeof g_figures);
  g_figures[2].x = -100;
  support::WriteFile(SavePath("Personen.dat"), bytes.substr(0, 2 * sizeof(FigureRecord)));
  ASSERT_TRUE(ReadTownFigures());
  EXPECT_EQ(g_figures[1].x, 32);
  EXPECT_EQ(g_figures[2].x, -100);

  // Looks just outside the sheets, in the player, a pedestrian, a spare figure and the player's
  // mirror: those records alone are refused and parked, keeping what they held.
  const int refusedRecords[] = {0, 5, 70, 100};
  const int32_t badLooks[] = {99, -1, 16, INT32_MIN};
  for (int k = 0; k < 4; ++k) town[refusedRecords[k]].look = badLooks[k];
  auto resetFigures = [] {
    for (FigureRecord& figure : g_figures) {
      figure = FigureRecord{};
      figure.stepInterval = 7;
      figure.look = 3;
    }
  };
  bytes.assign(reinterpret_cast<const char*>(town.data()), kTownFiguresFileBytes);
  resetFigures();
  support::WriteFile(SavePath("Personen.dat"), bytes);
  ASSERT_TRUE(ReadTownFigures());
  for (int i = 0; i < kFigureRecordCount; ++i) {
    const bool refused = std::find(std::begin(refusedRecords), std::end(refusedRecords), i) != std::end(refusedRecords);
    SCOPED_TRACE(i);
    if (refused) {
      EXPECT_EQ(g_figures[i].x, -100);
      EXPECT_EQ(g_figures[i].y, -100);
      EXPECT_EQ(g_figures[i].targetX, -100);
      EXPECT_EQ(g_figures[i].targetY, -100);
      EXPECT_EQ(g_figures[i].look, 3);
      EXPECT_EQ(g_figures[i].stepInterval, 7);
    } else {
      EXPECT_EQ(std::memcmp(&g_figures[i], &town[i], sizeof(FigureRecord)), 0);
    }
  }

  // A file that ends inside record 5: its bad look counts once the file reaches it.
  const size_t lookOffset = 5 * sizeof(FigureRecord) + offsetof(FigureRecord, look);
  for (const size_t end : {lookOffset, lookOffset + 4}) {
    resetFigures();
    support::WriteFile(SavePath("Personen.dat"), bytes.substr(0, end));
    ASSERT_TRUE(ReadTownFigures());
    EXPECT_EQ(g_figures[4].x, 32 * 4) << end;
    EXPECT_EQ(g_figures[5].x, end > lookOffset ? -100 : 32 * 5) << end;
    EXPECT_EQ(g_figures[5].look, 3) << end;
  }
}

}  // namespace
