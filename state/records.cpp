#include "state/records.h"

#include <cstring>

#include "engine/pointer.h"
#include "engine/surfaces.h"
#include "engine/uses_from_above.h"
#include "generated/letters/last_letter.h"
#include "state/genres.h"
#include "state/range_check.h"
#include "state/small_files.h"
#include "state/uses_from_above.h"

GameRecord g_games[kGameRecordCount] = {};
PersonRecord g_groupAPersons[kPersonRecordCount] = {};
PersonRecord g_groupBPersons[kPersonRecordCount] = {};
PersonRecord g_groupCPersons[kPersonRecordCount] = {};
FigureRecord g_figures[kFigureRecordCount] = {};
ConceptRecord g_concepts[kConceptRecordCount] = {};
PlanRecord g_conceptPlans[kConceptRecordCount] = {};
PlanRecord g_activePlan = {};
MailEntry g_mailbox[kMailEntryCount] = {};
ProductionLineRecord g_productionLines[kProductionLineCount] = {};
RivalRecord g_rivals[2] = {};
SalePopupRecord g_salePopups[kSalePopupCount] = {};
PackagingBoxRecord g_packagingBox = {};
RainDropRecord g_rainDrops[kRainDropCount] = {};
StaffCostRecord g_staffCostTotals[3] = {};

int32_t g_cupboardKinds[kCupboardSize][kCupboardSize] = {};
int32_t g_cupboardValues[kCupboardSize][kCupboardSize] = {};
int32_t g_inventoryKinds[3][2] = {};
int32_t g_inventoryValues[3][2] = {};
int32_t g_rivalTitleUsed[16][51] = {};
int32_t g_researchedItems[3][301] = {};
int32_t g_playerShareHistory[36] = {};
int32_t g_rival1ShareHistory[36] = {};
int32_t g_rival2ShareHistory[36] = {};
int32_t g_surveyCounts[15] = {};
int32_t g_playerName[kNameLength] = {};
int32_t g_companyName[kNameLength] = {};

void ReserveProjectRecord() {
  for (int32_t i = 0; i < kGameSlotCount; ++i) {
    if (g_games[i].occupied == 0) {
      g_currentGame = i;
      return;
    }
  }
}

int32_t TakeRivalGameRecord() {
  for (int32_t i = 0; i < kGameSlotCount; ++i) {
    if (g_games[i].occupied == 0 && i != g_currentGame) {
      g_games[i].occupied = 1;
      g_games[i].stage = GameStageFinished;
      return i;
    }
  }
  return -1;
}

void ClearGameRecord(int32_t index) {
  if (index < 0 || index >= kGameSlotCount) return;
  std::memset(&g_games[index], 0, sizeof(GameRecord));
}

PersonRecord* PersonsOfGroup(int32_t group) {
  switch (group) {
    case StaffGroupA: return g_groupAPersons;
    case StaffGroupB: return g_groupBPersons;
    case StaffGroupC: return g_groupCPersons;
    default: return nullptr;
  }
}

bool IsListedPlayerGame(const GameRecord& game) { return game.owner == OwnerPlayer && game.inAssortment == 1; }
bool IsSoldOut(const GameRecord& game) { return IsListedPlayerGame(game) && game.stock == 0; }

bool IsApplicant(const PersonRecord& person) { return person.jobMarketRoll == 1 && person.employed == 0; }

bool HasScheduledWork(const PersonRecord& person) { return person.schedule[0] > 0; }

int32_t FigureLookSurface(int32_t look) {
  if (look == 0) return SurfaceFigures1;
  if (look >= 1 && look <= 9) return SurfaceFigures2 + (look - 1);
  if (look >= 10 && look <= 14) return SurfaceFigures11 + (look - 10);
  if (look == kAlienLook) return SurfaceAlien;
  return 0;
}

bool FinishedGameLook(int32_t game, int32_t* platform, int32_t* boxVariant) {
  if (game < 0 || game >= kGameRecordCount) return false;
  *platform = g_games[game].platform;
  *boxVariant = g_games[game].boxVariant;
  return true;
}

void TogglePlayerLook() {
  FigureRecord& player = g_figures[kPlayerFigure];
  player.look = player.look == kAlienLook ? kAlienLook - 1 : kAlienLook;
}

int32_t* TextEntryTargetCodes(int32_t target) {
  switch (target) {
    case 2: return g_companyName;
    case 3:
      // The concept being designed; a value from a damaged save outside the records takes nothing.
      if (g_editedConcept < 0 || g_editedConcept >= kConceptRecordCount) return nullptr;
      return g_concepts[g_editedConcept].title;
    case 4:
    case 5:
    case 6:
    case 7:
    case 8: return g_saveSlotNames[target - 4];
    default: return nullptr;
  }
}

// ---------------------------------------------------------------------------------------------
// What a load accepts

namespace {

constexpr int32_t kLastGenre = GenreInteractiveMovie;
constexpr int32_t kLastPlatform = 2;
constexpr int32_t kLastScreenshot = 25;
constexpr int32_t kLastRivalTitle = 50;  // rival 1 names its games 1..25, rival 2 26..50
constexpr int32_t kLastGameIndex = kGameSlotCount - 1;
constexpr int32_t kLastConceptIndex = kConceptRecordCount - 1;  // 31 = no concept

// A plan or schedule cell: empty, a task, a finished task (task + 100) or the shift mark. Written
// without branches, so that a sweep over many cells has none either.
bool IsTaskCell(int32_t v) {
  const auto u = static_cast<uint32_t>(v);
  return (u <= static_cast<uint32_t>(kLastTaskId)) |
         (u - static_cast<uint32_t>(kTaskDoneOffset + 1) < static_cast<uint32_t>(kLastTaskId)) | (v == kRemovalMark);
}

// Whether every cell holds what it may: a load checks some fifteen thousand plan, schedule and
// feature cells, nearly always sound, so each record's cells are swept in one pass without
// branches first, and gone through one by one (to name the first that fails) only when that finds
// one that does not hold. The checked build's checks of each cell's address (its alignment, an
// overflow) would keep the sweep from taking four cells at a time; the cells are those of a record
// the caller names, read as far as it says.
template <typename Accepts>
#if defined(__clang__)
__attribute__((no_sanitize("undefined")))
#endif
bool AllCellsHold(const int32_t* cells, int count, Accepts accepts) {
  bool all = true;
  for (int c = 0; c < count; ++c) all &= accepts(cells[c]);
  return all;
}

// A grid cell (the cupboard, the status bar's cells, the discard box's saved slot) holds kind - 56
// of an item the grids take. The stored value is taken in 64 bits: a damaged one may lie at the
// ends of the range.
bool IsGridKind(int32_t stored) {
  if (stored == 0) return true;
  const int64_t kind = int64_t{stored} + kGridKindOffset;
  if (kind < ItemLicence || kind > ItemProduct) return false;
  return IsItemKind(static_cast<int32_t>(kind)) && GridTakesItem(static_cast<int32_t>(kind));
}

// The value that goes with an item of a kind whose value is read as an index.
void CheckItemValue(RangeCheck* check, const ValueName& name, int32_t kind, int32_t value) {
  switch (kind) {
    case ItemLicence: check->InRange(name, value, 1, kLastLicenceId); break;
    case ItemConcept: check->InRange(name, value, 0, kLastConceptIndex); break;
    case ItemFinishedGame:
    case ItemPackagedGame:
    case ItemProduct: check->InRange(name, value, 0, kLastGameIndex); break;
    default: break;
  }
}

void CheckPlan(RangeCheck* check, const char* name, int index, const PlanRecord& plan) {
  if (AllCellsHold(plan.cells, kPlanCellCount, IsTaskCell)) return;
  for (int c = 0; c < kPlanCellCount; ++c) {
    check->Expect(IsTaskCell(plan.cells[c]), {name, index, "cells", c}, plan.cells[c]);
  }
}

void CheckPersons(RangeCheck* check, const char* name, const PersonRecord* persons) {
  for (int i = kFirstPerson; i <= kLastPerson; ++i) {
    if (AllCellsHold(persons[i].schedule, 30, IsTaskCell)) continue;
    for (int c = 0; c < 30; ++c) {
      check->Expect(IsTaskCell(persons[i].schedule[c]), {name, i, "schedule", c}, persons[i].schedule[c]);
    }
  }
}

void CheckGrid(RangeCheck* check, const char* kindsName, const int32_t* kinds, const int32_t* values, int cells) {
  for (int i = 0; i < cells; ++i) {
    const bool known = IsGridKind(kinds[i]);
    check->Expect(known, {kindsName, i}, kinds[i]);
    if (known && kinds[i] != 0)
      CheckItemValue(check, {kindsName, i, nullptr, -1, " value"}, kinds[i] + kGridKindOffset, values[i]);
  }
}

}  // namespace

void CheckGameRecords(RangeCheck* check) {
  for (int i = 0; i < kGameSlotCount; ++i) {
    const GameRecord& game = g_games[i];
    check->InRange({"g_games", i, "genre"}, game.genre, 0, kLastGenre);
    for (int32_t sub : game.subGenres) check->InRange({"g_games", i, "subGenres"}, sub, 0, kLastGenre);
    check->InRange({"g_games", i, "owner"}, game.owner, OwnerNone, OwnerRival2);
    check->InRange({"g_games", i, "licenceId"}, game.licenceId, 0, kLastLicenceId);
    check->InRange({"g_games", i, "platform"}, game.platform, 0, kLastPlatform);
    check->InRange({"g_games", i, "screenshotIndex"}, game.screenshotIndex, 0, kLastScreenshot);
    check->InRange({"g_games", i, "rivalTitleIndex"}, game.rivalTitleIndex, 0, kLastRivalTitle);
    // Switches, 1 when chosen; the daily cost multiplies by them.
    for (int32_t option : game.levelOptions) check->InRange({"g_games", i, "levelOptions"}, option, 0, 1);
  }
}

void CheckConceptRecords(RangeCheck* check) {
  for (int i = 0; i < kConceptRecordCount; ++i) {
    const ConceptRecord& record = g_concepts[i];
    check->InRange({"g_concepts", i, "genre"}, record.genre, 0, kLastGenre);
    for (int32_t sub : record.subGenres) check->InRange({"g_concepts", i, "subGenres"}, sub, 0, kLastGenre);
    check->InRange({"g_concepts", i, "licenceId"}, record.licenceId, 0, kLastLicenceId);
    check->InRange({"g_concepts", i, "platform"}, record.platform, 0, kLastPlatform);
    for (int32_t option : record.levelOptions) check->InRange({"g_concepts", i, "levelOptions"}, option, 0, 1);
    static_assert(TaskFree == 0);
    const auto isTaskState = [](int32_t v) { return static_cast<uint32_t>(v) <= static_cast<uint32_t>(TaskExcluded); };
    if (AllCellsHold(record.taskStates, 41, isTaskState)) continue;
    for (int t = 0; t < 41; ++t) {
      check->InRange({"g_concepts", i, "taskStates", t}, record.taskStates[t], TaskFree, TaskExcluded);
    }
  }
}

void CheckConceptPlans(RangeCheck* check) {
  for (int i = 0; i < kConceptRecordCount; ++i) CheckPlan(check, "g_conceptPlans", i, g_conceptPlans[i]);
}

void CheckActivePlan(RangeCheck* check) { CheckPlan(check, "g_activePlan", -1, g_activePlan); }

void CheckGroupAPersons(RangeCheck* check) { CheckPersons(check, "g_groupAPersons", g_groupAPersons); }
void CheckGroupBPersons(RangeCheck* check) { CheckPersons(check, "g_groupBPersons", g_groupBPersons); }
void CheckGroupCPersons(RangeCheck* check) { CheckPersons(check, "g_groupCPersons", g_groupCPersons); }

void CheckMailbox(RangeCheck* check) {
  for (int i = 0; i < kMailEntryCount; ++i) {
    check->InRange({"g_mailbox", i, "letterId"}, g_mailbox[i].letterId, 0, kLastLetterId);
  }
}

void CheckProductionLines(RangeCheck* check) {
  for (int i = 0; i < kProductionLineCount; ++i) {
    check->InRange({"g_productionLines", i, "gameIndex"}, g_productionLines[i].gameIndex, 0, kLastGameIndex);
  }
}

void CheckPackagingBox(RangeCheck* check) {
  check->InRange({"g_packagingBox", -1, "gameIndex"}, g_packagingBox.gameIndex, 0, kLastGameIndex);
  for (int i = 0; i < 10; ++i) {
    const int32_t kind = g_packagingBox.items[i].kind;
    check->Expect(kind == 0 || kind == ItemFinishedGame || (kind >= 100 && kind <= 107),
                  {"g_packagingBox.items", i, "kind"}, kind);
  }
}

void CheckFigures(RangeCheck* check) {
  for (int i = 0; i < kFigureRecordCount; ++i) {
    check->InRange({"g_figures", i, "look"}, g_figures[i].look, 0, kAlienLook);
  }
}

void CheckCupboard(RangeCheck* check) {
  CheckGrid(check, "g_cupboardKinds", &g_cupboardKinds[0][0], &g_cupboardValues[0][0], kCupboardSize * kCupboardSize);
}

void CheckInventory(RangeCheck* check) {
  CheckGrid(check, "g_inventoryKinds", &g_inventoryKinds[0][0], &g_inventoryValues[0][0], 6);
}

void CheckDiscardBoxFirstSlot(RangeCheck* check) {
  CheckGrid(check, "g_discardBoxFirstKind", &g_discardBoxFirstKind, &g_discardBoxFirstValue, 1);
}

void CheckCarriedItemValue(RangeCheck* check) {
  CheckItemValue(check, "g_carriedItemValue", g_carriedItem, g_carriedItemValue);
}
