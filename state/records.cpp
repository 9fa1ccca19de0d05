#include "state/records.h"

#include <cstring>

#include "development/development.h"
#include "engine/surfaces.h"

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

void ReserveProjectGameRecord() {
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

bool IsApplicant(const PersonRecord& person) { return person.jobMarketRoll == 1 && person.employed == 0; }

bool HasScheduledWork(const PersonRecord& person) { return person.schedule[0] > 0; }

int32_t FigureLookSurface(int32_t look) {
  if (look == 0) return SurfaceFigures1;
  if (look >= 1 && look <= 9) return SurfaceFigures2 + (look - 1);
  if (look >= 10 && look <= 14) return SurfaceFigures11 + (look - 10);
  if (look == kAlienLook) return SurfaceAlien;
  return 0;
}
