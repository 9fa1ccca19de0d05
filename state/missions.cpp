#include "state/missions.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "engine/colours.h"
#include "engine/controls.h"
#include "engine/frame.h"
#include "engine/input.h"
#include "engine/pointer.h"
#include "engine/scene_ids.h"
#include "engine/scene_values.h"
#include "engine/scratch.h"
#include "engine/sound.h"
#include "engine/surfaces.h"
#include "engine/text.h"
#include "engine/textblock.h"
#include "generated/text_lines/hints.h"
#include "state/genres.h"
#include "state/mission_rules.h"
#include "state/newgame.h"
#include "state/records.h"
#include "state/small_files.h"
#include "state/uses_from_above.h"

int32_t g_mission = 0;
int32_t g_freePlay = 0;
int32_t g_startCapital = 0;
int32_t g_missionDone[kMissionFlagCount] = {};

// "paperfortunes", typed without Shift.
const int32_t kHiddenCompanyName[kHiddenNameLength] = {'P', 'A', 'P', 'E', 'R', 'F', 'O', 'R', 'T', 'U', 'N', 'E', 'S'};

namespace {

// ---------------------------------------------------------------------------------------------
// The missions' start values

// Researched items of row 0 that a mission starts with: genres from entry 10 and the first tasks of
// the three task tabs from entries 25, 45 and 55, each run up to its last entry.
constexpr int32_t kFirstResearchedEntry[4] = {10, 25, 45, 55};

bool IsMission(int32_t mission) { return mission >= 0 && mission <= kLastMission; }

// The start values of the chosen mission over what the new-game reset left; the researched items
// have just been emptied.
void ApplyMissionSetup() {
  if (!IsMission(g_mission)) return;
  const MissionSetup& setup = kMissionSetups[static_cast<size_t>(g_mission)];
  if (g_difficulty >= 0 && g_difficulty <= 2) g_money = setup.money[g_difficulty];
  for (int k = 0; k < 4; ++k) {
    for (int32_t entry = kFirstResearchedEntry[k]; entry <= setup.lastResearched[k]; ++entry) {
      g_researchedItems[0][entry] = 1;
    }
  }
  g_year = setup.startYear;
  int32_t* const histories[3] = {g_playerShareHistory, g_rival1ShareHistory, g_rival2ShareHistory};
  for (int owner = 0; owner < 3; ++owner) {
    g_marketShares[owner] = setup.shares[owner];
    histories[owner][35] = setup.shares[owner];
  }
  g_cupboardKinds[0][0] = setup.cupboardLicence != 0 ? ItemLicence - kGridKindOffset : 0;
  g_cupboardValues[0][0] = setup.cupboardLicence;
}

// ---------------------------------------------------------------------------------------------
// The screen's table: its two sheets, the regions it draws, and its controls

enum MissionPicture : int32_t {
  kBackground,
  kBriefingPressed,
  kStartPressed,
  kBackPressed,
  kBriefingPanel,
  kChosenRing,
  // The lock of missions 2..14, shown while the mission before is not won.
  kLock2,
  kLock14 = kLock2 + 12,
  kMissionTooltip,
};
constexpr SceneSheet kMissionSheets[] = {
    {SurfaceSceneBackground, "Grafik\\missionen.bmp", kNoColorKey},
    {SurfaceSceneButtons, "Grafik\\missionen B1.bmp", kKeyMagenta},
};
constexpr SheetRegion kMissionRegions[] = {
    {kBackground, "mission select", SurfaceSceneBackground, {0, 0, 800, 600}, BlitOpaque},
    {kBriefingPressed, "briefing button pressed", SurfaceSceneButtons, {0, 0, 44, 47}, BlitOpaque},
    {kStartPressed, "start button pressed", SurfaceSceneButtons, {45, 0, 88, 47}, BlitOpaque},
    {kBackPressed, "back button pressed", SurfaceSceneButtons, {89, 0, 135, 47}, BlitOpaque},
    {kBriefingPanel, "briefing panel", SurfaceSceneButtons, {183, 0, 648, 273}, BlitOpaque},
    {kChosenRing, "chosen mission's ring", SurfaceSceneButtons, {137, 0, 182, 45}, BlitKeyed},
    {kLock2 + 0, "lock of mission 2", SurfaceSceneButtons, {0, 49, 45, 94}, BlitKeyed},
    {kLock2 + 1, "lock of mission 3", SurfaceSceneButtons, {47, 49, 91, 94}, BlitKeyed},
    {kLock2 + 2, "lock of mission 4", SurfaceSceneButtons, {92, 49, 137, 94}, BlitKeyed},
    {kLock2 + 3, "lock of mission 5", SurfaceSceneButtons, {47, 141, 91, 186}, BlitKeyed},
    {kLock2 + 4, "lock of mission 6", SurfaceSceneButtons, {0, 141, 45, 186}, BlitKeyed},
    {kLock2 + 5, "lock of mission 7", SurfaceSceneButtons, {92, 95, 137, 140}, BlitKeyed},
    {kLock2 + 6, "lock of mission 8", SurfaceSceneButtons, {47, 95, 91, 140}, BlitKeyed},
    {kLock2 + 7, "lock of mission 9", SurfaceSceneButtons, {0, 95, 45, 140}, BlitKeyed},
    {kLock2 + 8, "lock of mission 10", SurfaceSceneButtons, {92, 141, 137, 186}, BlitKeyed},
    {kLock2 + 9, "lock of mission 11", SurfaceSceneButtons, {0, 187, 45, 232}, BlitKeyed},
    {kLock2 + 10, "lock of mission 12", SurfaceSceneButtons, {47, 187, 91, 232}, BlitKeyed},
    {kLock2 + 11, "lock of mission 13", SurfaceSceneButtons, {92, 187, 137, 232}, BlitKeyed},
    {kLock2 + 12, "lock of mission 14", SurfaceSceneButtons, {0, 233, 45, 278}, BlitKeyed},
    {kMissionTooltip, "mission tooltip", SurfaceCommon, {133, 481, 317, 500}, BlitKeyed},
};
static_assert(RegionsInOrder(kMissionRegions));

void Draw(MissionPicture picture, int32_t x, int32_t y) { DrawRegion(kMissionRegions[picture], x, y); }

// A mission's button: where the pointer hits it and where its ring or lock is drawn. Three rows of
// five, the middle row running right to left.
struct MissionButton {
  HitArea area;
  int32_t placeX, placeY;
};
constexpr MissionButton kMissionButtons[kMissionCount] = {
    {HitArea{XRange{198, 246}, YRange{233, 281}}, 200, 235}, {HitArea{XRange{287, 335}, YRange{233, 281}}, 289, 235},
    {HitArea{XRange{377, 425}, YRange{233, 281}}, 379, 235}, {HitArea{XRange{467, 515}, YRange{233, 281}}, 469, 235},
    {HitArea{XRange{557, 605}, YRange{233, 281}}, 559, 235}, {HitArea{XRange{557, 605}, YRange{293, 341}}, 559, 295},
    {HitArea{XRange{467, 515}, YRange{293, 341}}, 469, 295}, {HitArea{XRange{377, 425}, YRange{293, 341}}, 379, 295},
    {HitArea{XRange{287, 335}, YRange{293, 341}}, 289, 295}, {HitArea{XRange{198, 246}, YRange{293, 341}}, 200, 295},
    {HitArea{XRange{198, 246}, YRange{353, 401}}, 200, 355}, {HitArea{XRange{287, 335}, YRange{353, 401}}, 289, 355},
    {HitArea{XRange{377, 425}, YRange{353, 401}}, 379, 355}, {HitArea{XRange{467, 515}, YRange{353, 401}}, 469, 355},
    {HitArea{XRange{557, 605}, YRange{353, 401}}, 559, 355},
};

// The buttons' hints stand level with the row of buttons and left of it, clear of every button.
constexpr int32_t kRowHintRight = 490, kRowHintY = 440;
// The tiles' names end there too, in their wider bubble.
constexpr int32_t kTileHintX =
    kRowHintRight - (kMissionRegions[kMissionTooltip].source.right - kMissionRegions[kMissionTooltip].source.left);
constexpr PictureButton kBriefingButton{HitArea{XRange{540, 575}, YRange{420, 455}}, 537, 416,
                                        &kMissionRegions[kBriefingPressed]};
constexpr PictureButton kBackButton{HitArea{XRange{500, 535}, YRange{420, 455}}, 494, 416,
                                    &kMissionRegions[kBackPressed]};
// The start button of the list, which is the way back on the briefing.
constexpr PictureButton kStartButton{HitArea{XRange{580, 615}, YRange{420, 455}}, 579, 413,
                                     &kMissionRegions[kStartPressed]};
// The buttons' places; the start button is the way back on the briefing.
enum RowPlace : int32_t { kBriefingPlace, kBackPlace, kStartPlace, kCloseBriefingPlace };
constexpr int32_t kRowHintX = kRowHintRight - kTooltipBubbleWidth;
constexpr HintPlace kRowHints[] = {
    HintPlace{kBriefingButton.area, kLineHintReadBriefing, HintSide::AtHelpPoint, kRowHintX, kRowHintY},
    HintPlace{kBackButton.area, kLineHintBack, HintSide::AtHelpPoint, kRowHintX, kRowHintY},
    HintPlace{kStartButton.area, kLineHintGoOn, HintSide::AtHelpPoint, kRowHintX, kRowHintY},
    HintPlace{kStartButton.area, kLineHintBack, HintSide::AtHelpPoint, kRowHintX, kRowHintY},
};

void DrawHeading(int32_t line) {
  const TextLinePlacement heading[] = {{line, 182, 211}};
  DrawTextFileLines("text\\neuesspiel.txt", g_fontArial20Bold, heading, 1);
}

// The ten lines of the chosen mission's briefing, white only.
void DrawBriefingLines() {
  constexpr int kBriefingLines = kMissionBriefingLines;
  OpenTextFile("text\\missionen.txt");
  SkipTextLines(MissionBriefingFirstLine(g_mission));
  for (int k = 0; k < kBriefingLines; ++k) ReadTextLine(g_textLines[k]);
  const MissionFields fields = MissionBriefingFields(g_mission);
  size_t field = 0;
  for (int k = 0; k < kBriefingLines; ++k) FillTextFields(g_textLines[k], fields.Fields(), field);
  {
    TextBlock text(kWhite, g_fontArial16);
    for (int k = 0; k < kBriefingLines; ++k) text.Line(185, 245 + 15 * k, g_textLines[k]);
  }
  CloseTextFile();
}

void RunMissionButtons() {
  for (int32_t n = 0; n < kMissionCount; ++n) {
    const MissionButton& button = kMissionButtons[n];
    if (!PointerIn(button.area)) continue;
    // The mission's name stands where the buttons' hints do, under the tiles, so that it covers
    // none of the missions beside or below the one pointed at.
    Draw(kMissionTooltip, kTileHintX, kRowHintY);
    OpenTextAtLine("text\\missionen.txt", n + 1, g_textLines[0]);
    ShowTooltipAt(kTileHintX, kRowHintY);
    if (g_leftClick == 1 && MissionOpen(n)) {
      g_leftClick = 0;
      g_mission = n;
      PlayClickSound();
    }
  }
}

bool HiddenModeName() {
  for (int i = 0; i < kHiddenNameLength; ++i) {
    if (g_companyName[i] != kHiddenCompanyName[i]) return false;
  }
  return true;
}

void StartMission() {
  SwitchScene(SceneStreetView);
  PlayClickSound();
  g_startCapital = g_money;
  if (HiddenModeName() && g_companyLogo == kLastCompanyLogo) g_money = kHiddenModeMoney;
}

void RunMissionList() {
  for (int32_t n = 2; n < kMissionCount; ++n) {
    if (!MissionOpen(n)) {
      const MissionButton& button = kMissionButtons[n];
      Draw(static_cast<MissionPicture>(kLock2 + n - 2), button.placeX, button.placeY);
    }
  }
  if (IsMission(g_mission)) {
    const MissionButton& chosen = kMissionButtons[g_mission];
    Draw(kChosenRing, chosen.placeX, chosen.placeY);
  }
  ApplyMissionSetup();
  RunMissionButtons();

  if (HeldPicture(kBriefingButton)) {
    if (g_leftClick == 2) {
      PlayClickSound();
      g_leftClick = 0;
      g_scratchA = 1;
    }
    ShowPlaceHint(kRowHints[kBriefingPlace]);
  }
  if (HeldPicture(kBackButton)) {
    if (g_leftClick == 2) {
      SwitchScene(SceneNewGame);
      PlayClickSound();
    }
    ShowPlaceHint(kRowHints[kBackPlace]);
  }
  if (HeldPicture(kStartButton)) {
    if (g_leftClick == 2) StartMission();
    ShowPlaceHint(kRowHints[kStartPlace]);
  }
}

void RunBriefing() {
  Draw(kBriefingPanel, 168, 199);
  DrawHeading(8);
  if (IsMission(g_mission)) DrawBriefingLines();
  if (HeldPicture(kStartButton)) {
    if (g_leftClick == 2) {
      g_leftClick = 0;
      g_rightClick = 0;
      g_scratchA = 0;
      PlayClickSound();
    }
    ShowPlaceHint(kRowHints[kCloseBriefingPlace]);
  }
  if (g_rightClick == 1) {
    g_leftClick = 0;
    g_rightClick = 0;
    g_scratchA = 0;
  }
}

}  // namespace

const SceneLayout kMissionSelectLayout{"Mission select", kMissionSheets, kMissionRegions, {}, {}, kRowHints};

bool MissionOpen(int32_t mission) {
  if (mission == 0 || mission == 1) return true;
  return mission >= 2 && mission <= kLastMission && g_missionDone[mission - 2] != 0;
}

void RunMissionSelectScene() {
  if (g_sceneLoaded == 0) {
    EnterScene(kMissionSelectLayout);
    g_mission = 0;
    g_scratchA = 0;
  }
  Draw(kBackground, 0, 0);
  std::memset(g_researchedItems, 0, sizeof g_researchedItems);
  DrawHeading(7);
  if (g_scratchA == 0) {
    RunMissionList();
  } else {
    RunBriefing();
  }
}

// ---------------------------------------------------------------------------------------------
// The monthly check

namespace {

// A finished game of the player that meets a condition on its own.
template <typename Condition>
bool PlayerGameWhere(Condition condition) {
  for (int i = 0; i < kGameSlotCount; ++i) {
    const GameRecord& game = g_games[i];
    if (game.owner == OwnerPlayer && game.stage == GameStageFinished && condition(game)) return true;
  }
  return false;
}

// The sums are taken in 64 bits: cash, savings and a loan near the 32-bit limits, or a price
// times millions of units, must not wrap into a false result.
int64_t CashAndSavings() { return int64_t{g_money} + g_savings; }

int64_t GameProfit(const GameRecord& game) {
  const int64_t costs = int64_t{game.wageCost[0]} + game.wageCost[1] + game.wageCost[2] + game.productionCost +
                        game.extrasCost + game.levelOptionsCost + game.marketingSpend;
  return int64_t{game.price} * game.unitsSold - costs;
}

bool SoldAtLeast(int32_t units) {
  return PlayerGameWhere([units](const GameRecord& g) { return g.unitsSold >= units; });
}

// A finished game of the player, rated as the goal asks and counted its days after the finish, that
// also meets a condition of its own.
template <typename Condition>
bool RatedGameWhere(const MissionGoalRule& goal, Condition also) {
  return PlayerGameWhere([&goal, &also](const GameRecord& g) {
    return g.daysFinished >= kGoalFinishedDays && g.rating >= goal.rating && also(g);
  });
}

// Whether the goal of each mission is met, by the figures of its rule.
using GoalTest = bool (*)(const MissionGoalRule&);
constexpr GoalTest kGoalTests[kMissionCount] = {
    nullptr,
    [](const MissionGoalRule& goal) { return CashAndSavings() - g_loan >= goal.amount; },
    [](const MissionGoalRule& goal) { return RatedGameWhere(goal, [](const GameRecord&) { return true; }); },
    [](const MissionGoalRule& goal) { return SoldAtLeast(goal.amount); },
    [](const MissionGoalRule& goal) { return CashAndSavings() >= goal.amount; },
    [](const MissionGoalRule& goal) { return MarketShare(0) >= goal.amount; },
    [](const MissionGoalRule& goal) { return SoldAtLeast(goal.amount); },
    [](const MissionGoalRule& goal) {
      return RatedGameWhere(goal, [](const GameRecord& g) { return g.genre >= Genre3DAction; });
    },
    [](const MissionGoalRule&) { return g_awardGoalFlags[3] == 1; },
    [](const MissionGoalRule& goal) { return SoldAtLeast(goal.amount); },
    [](const MissionGoalRule& goal) {
      return RatedGameWhere(goal, [&goal](const GameRecord& g) {
        return g.scoreA >= goal.rating && g.scoreB >= goal.rating && g.scoreC >= goal.rating && g.licenceId >= 82;
      });
    },
    [](const MissionGoalRule& goal) { return MarketShare(0) >= goal.amount; },
    [](const MissionGoalRule& goal) {
      return PlayerGameWhere(
          [&goal](const GameRecord& g) { return g.daysFinished >= kGoalFinishedDays && GameProfit(g) >= goal.amount; });
    },
    [](const MissionGoalRule& goal) {
      return PlayerGameWhere(
          [&goal](const GameRecord& g) { return g.unitsSold >= goal.amount && g.genre >= GenreRealTimeStrategy; });
    },
    [](const MissionGoalRule&) {
      return g_awardGoalFlags[0] == 1 && g_awardGoalFlags[1] == 1 && g_awardGoalFlags[2] == 1;
    },
};

bool DeadlineHasCome(const MissionGoalRule& goal) {
  return g_year == goal.deadlineYear && (!goal.deadlineAfterDay2 || g_dayOfYear > 2);
}

// The game leaves for the end or game-over screen. Whatever could hold the next scenes' clicks is
// closed first, so that a month statement or letter open at this month start cannot leave the
// screens after it deaf to the left button.
void EndGameAt(int32_t scene) {
  CloseClickBlockers();
  SwitchScene(scene);
}

}  // namespace

bool MissionGoalMet(int32_t mission) {
  if (mission < 1 || mission > kLastMission) return false;
  return kGoalTests[mission](kMissionGoalRules[mission]);
}

void CheckMissionGoal() {
  if (g_freePlay != 0) return;
  if (g_year == kFinalYear) EndGameAt(SceneEnd);
  if (g_mission < 1 || g_mission > kLastMission) return;
  if (MissionGoalMet(g_mission)) {
    g_returnScene = g_sceneId;
    EndGameAt(SceneEnd);
    g_missionDone[g_mission - 1] = 1;
    WriteMissionFile();
  } else if (DeadlineHasCome(kMissionGoalRules[g_mission])) {
    EndGameAt(SceneGameOver);
  }
}

// ---------------------------------------------------------------------------------------------
// The fields of the missions' texts

namespace {

void Add(MissionFields& fields, TextField field) {
  if (fields.count < std::size(fields.fields)) fields.fields[fields.count++] = field;
}

// The goal's figures and its deadline; the free game's end and its money limit.
void AddGoal(MissionFields& fields, int32_t mission) {
  const MissionGoalRule& goal = kMissionGoalRules[static_cast<size_t>(mission)];
  switch (goal.target) {
    case GoalTarget::None: break;
    case GoalTarget::Money: Add(fields, MoneyField(goal.amount)); break;
    case GoalTarget::Copies: Add(fields, CountField(goal.amount)); break;
    case GoalTarget::Share: Add(fields, HalfPercentField(goal.amount)); break;
  }
  if (goal.rating > 0) Add(fields, DigitsField(goal.rating));
  if (goal.waitsFinishedDays) Add(fields, DigitsField(kGoalFinishedDays));
  Add(fields, DigitsField(goal.deadlineYear));
  if (goal.deadlineAfterDay2) Add(fields, DigitsField(goal.deadlineYear));
  if (mission == 0) Add(fields, MoneyField(kMoneyLimit));
}

}  // namespace

MissionFields MissionBriefingFields(int32_t mission) {
  MissionFields fields;
  if (!IsMission(mission)) return fields;
  const MissionSetup& setup = kMissionSetups[static_cast<size_t>(mission)];
  Add(fields, DigitsField(setup.startYear));
  for (const int32_t money : setup.money) Add(fields, MoneyField(money));
  if (!std::equal(std::begin(setup.shares), std::end(setup.shares), std::begin(kUsualStartShares))) {
    for (const int32_t share : setup.shares) Add(fields, HalfPercentField(share));
  }
  AddGoal(fields, mission);
  return fields;
}

MissionFields MissionGoalNoteFields(int32_t mission) {
  MissionFields fields;
  if (IsMission(mission)) AddGoal(fields, mission);
  return fields;
}
