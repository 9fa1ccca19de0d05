#include "clock/event_days.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "clock/calendar.h"
#include "clock/clock.h"
#include "clock/events.h"
#include "clock/game_record_days.h"
#include "clock/letters.h"
#include "clock/shares.h"
#include "clock/statements.h"
#include "clock/uses_from_above.h"
#include "engine/random.h"
#include "generated/letters/auction_won.h"
#include "generated/letters/caught_in_back_room.h"
#include "generated/letters/event_a.h"
#include "generated/letters/event_b.h"
#include "generated/letters/game_finished.h"
#include "generated/letters/new_magazine.h"
#include "generated/letters/new_month.h"
#include "generated/letters/outbid.h"
#include "generated/letters/production_line_done.h"
#include "generated/letters/research_done.h"
#include "generated/letters/sold_out.h"
#include "generated/letters/staff_quit.h"
#include "generated/letters/staff_unhappy.h"
#include "generated/letters/stock_low.h"
#include "generated/letters/ten_days_to_go.h"
#include "generated/letters/time_is_up.h"
#include "state/records.h"

namespace {

constexpr ShareEffect kNone = ShareEffect::None;
constexpr ShareEffect kGain = ShareEffect::Gain;
constexpr ShareEffect kLoss = ShareEffect::Loss;
constexpr ShareEffect kPlusFive = ShareEffect::PlayerPlusFive;

// Table A, kinds 1..10, letters from kLetterEventA.
constexpr int32_t kLetterOffsetA = kLetterEventA - 1;
// The test program vantoric_rule_variant_tests books the tax inspection with another amount
// (VANTORIC_OTHER_RULE_NUMBERS), to find a letter that names an amount of its own.
#ifndef VANTORIC_OTHER_RULE_NUMBERS
constexpr int32_t kTaxInspectionLoss = -15000;
#else
constexpr int32_t kTaxInspectionLoss = -16500;
#endif
// clang-format off
constexpr RandomEvent kEventTableA[] = {
    {kTaxInspectionLoss, kNone}, {10000, kNone},     {-2500, kNone}, {0, kGain}, {0, kLoss},      // 1..5
    {-1500, kNone},              {-5000, kPlusFive}, {200, kNone},   {0, kNone}, {-7500, kNone},  // 6..10
};
// clang-format on

// Table B, kinds 1..51, letters from kLetterEventB.
constexpr int32_t kLetterOffsetB = kLetterEventB - 1;
constexpr RandomEvent kEventTableB[] = {
    {-1000, kNone}, {-5000, kNone}, {-300, kNone},  {-10000, kNone}, {-400, kNone},   // 1..5
    {1000, kNone},  {6000, kNone},  {0, kLoss},     {0, kGain},      {10000, kNone},  // 6..10
    {-8000, kGain}, {-100, kNone},  {-200, kNone},  {0, kGain},      {0, kLoss},      // 11..15
    {100, kNone},   {2000, kGain},  {-600, kNone},  {-200, kNone},   {6000, kNone},   // 16..20
    {-2000, kGain}, {9000, kNone},  {0, kGain},     {300, kNone},    {-8000, kNone},  // 21..25
    {5000, kNone},  {-200, kNone},  {0, kNone},     {0, kNone},      {10, kNone},     // 26..30
    {0, kLoss},     {0, kGain},     {0, kNone},     {-50, kNone},    {0, kGain},      // 31..35
    {-10, kNone},   {800, kNone},   {0, kNone},     {-400, kNone},   {4000, kNone},   // 36..40
    {-200, kNone},  {-300, kGain},  {-2000, kNone}, {0, kNone},      {-1000, kNone},  // 41..45
    {0, kLoss},     {0, kNone},     {-3000, kNone}, {-20, kNone},    {0, kNone},      // 46..50
    {0, kGain},                                                                       // 51
};
static_assert(std::size(kEventTableA) == 10 && std::size(kEventTableB) == 51);

constexpr int32_t kEventSharePoints = 2;
constexpr int32_t kPlayerBonusPoints = 5;
int32_t& PlayerShare() { return g_marketShares[0]; }
int32_t& Rival1Share() { return g_marketShares[1]; }
int32_t& Rival2Share() { return g_marketShares[2]; }

// The player gains two points even when neither rival has two to give.
void GainShare() {
  if (Rival1Share() >= kEventSharePoints) {
    Rival1Share() -= kEventSharePoints;
  } else if (Rival2Share() >= kEventSharePoints) {
    Rival2Share() -= kEventSharePoints;
  }
  if (PlayerShare() <= kWholeMarket - kEventSharePoints) PlayerShare() += kEventSharePoints;
}

// A rival gains two points even when the player had less than two to lose.
void LoseShare() {
  if (PlayerShare() >= kEventSharePoints) PlayerShare() -= kEventSharePoints;
  if (Rival1Share() <= kWholeMarket - kEventSharePoints) {
    Rival1Share() += kEventSharePoints;
  } else if (Rival2Share() <= kWholeMarket - kEventSharePoints) {
    Rival2Share() += kEventSharePoints;
  }
}

void ApplyRandomEvent(const RandomEvent& event) {
  if (event.money < 0) BookExpense(AccountOtherExpenses, -event.money);
  if (event.money > 0) BookIncome(AccountOtherIncome, event.money);
  switch (event.share) {
    case ShareEffect::None: break;
    case ShareEffect::Gain: GainShare(); break;
    case ShareEffect::Loss: LoseShare(); break;
    case ShareEffect::PlayerPlusFive: PlayerShare() = std::min(PlayerShare() + kPlayerBonusPoints, kWholeMarket); break;
  }
}

// One chance in 100 a day; the kind is drawn only when the event happens.
template <size_t N>
void DrawRandomEvent(const RandomEvent (&table)[N], int32_t letterOffset) {
  if (GameRand() % 100 != 50) return;
  const int32_t kind = GameRand() % static_cast<int32_t>(N) + 1;
  ApplyRandomEvent(table[kind - 1]);
  PostLetter(kind + letterOffset);
}

}  // namespace

const RandomEvent* RandomEventOfLetter(int32_t letterId) {
  if (letterId > kLetterOffsetA && letterId <= kLetterOffsetA + static_cast<int32_t>(std::size(kEventTableA)))
    return &kEventTableA[letterId - kLetterOffsetA - 1];
  if (letterId > kLetterOffsetB && letterId <= kLetterOffsetB + static_cast<int32_t>(std::size(kEventTableB)))
    return &kEventTableB[letterId - kLetterOffsetB - 1];
  return nullptr;
}

LetterFields LetterTextFields(int32_t letterId) {
  LetterFields letter;
  if (const RandomEvent* event = RandomEventOfLetter(letterId); event && event->money != 0) {
    letter.fields[letter.count++] = MoneyField(event->money < 0 ? -int64_t{event->money} : event->money);
  } else if (letterId == kLetterStockLow) {
    letter.fields[letter.count++] = CountField(kLowStockCopies);
  }
  return letter;
}

namespace {

// A notice flag raised by an earlier step becomes its letter.
void PostNotice(int32_t& flag, int32_t letterId) {
  if (flag != 1) return;
  flag = 0;
  PostLetter(letterId);
}

void WatchOutOfStock() {
  for (int i = 0; i < kGameSlotCount; ++i) {
    GameRecord& game = g_games[i];
    if (!IsListedPlayerGame(game)) continue;
    if (game.stock > 0 && game.outOfStockNoticeSent == 1) {
      game.outOfStockNoticeSent = 0;
    } else if (IsSoldOut(game) && game.outOfStockNoticeSent == 0) {
      game.outOfStockNoticeSent = 1;
      PostLetter(kLetterSoldOut);
    }
  }
}

void WatchLowStock() {
  for (int i = 0; i < kGameSlotCount; ++i) {
    GameRecord& game = g_games[i];
    if (!IsListedPlayerGame(game)) continue;
    if (game.stock >= kLowStockCopies && game.lowStockNoticeSent == 1) {
      game.lowStockNoticeSent = 0;
    } else if (game.stock < kLowStockCopies && game.lowStockNoticeSent == 0) {
      game.lowStockNoticeSent = 1;
      PostLetter(kLetterStockLow);
    }
  }
}

// An unhappy employee with nothing scheduled may quit: one draw for every person of every group,
// drawn before anything else about the person is looked at.
void WatchStaffQuitting() {
  constexpr int32_t kQuittingMood = 20;
  for (int32_t group = StaffGroupA; group <= StaffGroupC; ++group) {
    PersonRecord* persons = PersonsOfGroup(group);
    for (int i = 0; i <= kLastPerson; ++i) {
      const bool leaves = GameRand() % 3 == 1;
      PersonRecord& person = persons[i];
      if (!leaves || person.mood > kQuittingMood || person.employed != 1 || person.schedule[0] != 0) continue;
      person.employed = 0;
      PostLetter(kLetterStaffQuit + group);
    }
  }
}

// A line with a quantity limit stops once it has made all of it.
void WatchProductionLines() {
  for (int i = 0; i < kProductionLineCount; ++i) {
    ProductionLineRecord& line = g_productionLines[i];
    if (line.loaded != 1 || line.running != 1 || line.quantity != 0) continue;
    line.running = 0;
    PostLetter(kLetterProductionLineDone + i);
  }
}

// A plan cell still to do holds a task (done cells hold task + 100, empty ones 0).
bool PlanHasWorkLeft() {
  for (int32_t cell : g_activePlan.cells) {
    if (cell != 0 && cell <= kTaskDoneOffset) return true;
  }
  return false;
}

void FinishProject(GameRecord& project) {
  g_projectState = ProjectFinished;
  project.stage = GameStageFinished;
  project.daysLeft = 0;
  RateFinishedGame();
}

void WatchProject() {
  GameRecord& project = g_games[g_currentGame];
  if (project.daysLeft == 10 && project.stage == GameStageInDevelopment && g_projectState == ProjectInDevelopment &&
      g_developmentDurationMode == 0) {
    PostLetter(kLetterTenDaysToGo);
  }
  if (g_projectState == ProjectInDevelopment && !PlanHasWorkLeft()) {
    FinishProject(project);
    ReturnToDevelopmentAtProjectEnd();
    PostLetter(kLetterGameFinished);
  }
  // The time-up of the day's bookkeeping, which has already taken the player to the development
  // scene.
  if (project.daysLeft == 0 && project.stage == GameStageFinished && g_projectState == ProjectTimeUp) {
    FinishProject(project);
    PostLetter(kLetterTimeIsUp);
  }
}

}  // namespace

void RunDailyEvents() {
  DrawRandomEvent(kEventTableA, kLetterOffsetA);
  DrawRandomEvent(kEventTableB, kLetterOffsetB);
  for (int group = 0; group < 3; ++group) PostNotice(g_staffUnhappyNotices[group], kLetterStaffUnhappy + group);
  // With fewer letters the magazine's letter waits for the first day without the switch.
  if (g_fewerLetters == 0) PostNotice(g_newMagazineIssue, kLetterNewMagazine);
  if (g_pendingMoneyLoss == 1) {
    g_pendingMoneyLoss = 0;
    // 10 % of positive money, booked into no account; the product is formed in 64 bits so that it
    // cannot overflow.
    if (g_money > 0) g_money = static_cast<int32_t>(int64_t{g_money} * 90 / 100);
    PostLetter(kLetterCaughtInBackRoom);
  }
  WatchOutOfStock();
  PostNotice(g_outbidNotice, kLetterOutbid);
  WatchLowStock();
  if (IsMonthStart(g_dayOfYear) && g_fewerLetters == 0) PostLetter(kLetterNewMonth);
  // With fewer letters the auction result waits too, unless the next settlement replaces it.
  if (g_fewerLetters == 0) {
    for (int32_t owner = OwnerPlayer; owner <= OwnerRival2; ++owner) {
      if (g_auctionResult != owner) continue;
      g_auctionResult = 0;
      PostLetter(kLetterAuctionWon + owner - OwnerPlayer);
    }
  }
  WatchStaffQuitting();
  WatchProductionLines();
  WatchProject();
  for (int32_t& done : g_researchDoneFlags) PostNotice(done, kLetterResearchDone);
}
