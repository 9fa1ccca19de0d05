#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "clock/bank.h"
#include "clock/calendar.h"
#include "clock/clock.h"
#include "clock/event_days.h"
#include "clock/events.h"
#include "clock/letters.h"
#include "clock/statements.h"
#include "dialogs/dialogs.h"
#include "engine/input.h"
#include "engine/pointer.h"
#include "engine/random.h"
#include "engine/scene_ids.h"
#include "engine/scene_values.h"
#include "market/market.h"
#include "market/production_days.h"
#include "research/research.h"
#include "rivals/rivals.h"
#include "state/missions.h"
#include "state/news_kinds.h"
#include "state/production_rules.h"
#include "state/save_blocks.h"
#include "state/save_file.h"
#include "state/save_screens.h"
#include "state/small_files.h"
#include "street/street.h"
#include "tests/support/test_support.h"

namespace {

// Every persisted value 0, then a game on 1 January 1982 at 08:00 in the office, with the switches
// and popups of the status bar off; the working folder is a fresh one with a save folder.
class ClockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    support::ZeroPersistedState();
    g_sceneId = SceneOffice;
    g_year = 1982;
    g_dayOfYear = 1;
    g_hour = 8;
    g_minute = 0;
    g_framesPerClockStep = kNormalFramesPerClockStep;
    g_walkStep = kNormalWalkStep;
    g_awardYear = 0;
    g_noEventSlowdown = g_fewerLetters = g_noMonthlyStatement = 0;
    CloseDialogLetterAndPopups();
    g_newMagazineIssue = 0;
    g_dayStepObserver = nullptr;
    g_randomState = 1;  // the draws of the day's events as in a fresh program, whatever ran before
  }
  void TearDown() override { g_dayStepObserver = nullptr; }
  support::TempFolder workDir_{true};
  const std::string& dir_ = workDir_.path();
};

std::vector<std::string> g_stepLog;
void LogStep(const char* name) { g_stepLog.emplace_back(name); }

void RunFrames(int frames) {
  for (int i = 0; i < frames; ++i) RunGameClock();
}

TEST(CalendarTest, MonthsAndDaysOfMonth) {
  struct Case {
    int32_t dayOfYear, month, dayOfMonth;
  };
  const Case cases[] = {{1, 1, 1},     {31, 1, 31},  {32, 2, 1},    {60, 2, 29},   {61, 3, 1},
                        {121, 4, 30},  {122, 5, 1},  {182, 6, 30},  {213, 7, 31},  {244, 8, 31},
                        {274, 9, 30},  {275, 10, 1}, {305, 10, 31}, {335, 11, 30}, {336, 12, 1},
                        {366, 12, 31}, {0, 0, 0},    {367, 0, 0},   {-5, 0, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(MonthOfDay(c.dayOfYear), c.month) << c.dayOfYear;
    EXPECT_EQ(DayOfMonth(c.dayOfYear), c.dayOfMonth) << c.dayOfYear;
  }
  std::vector<int32_t> starts;
  for (int32_t d = -1; d <= 400; ++d) {
    if (IsMonthStart(d)) starts.push_back(d);
  }
  EXPECT_EQ(starts, (std::vector<int32_t>{1, 32, 61, 92, 122, 153, 183, 214, 245, 275, 306, 336}));
}

TEST(CalendarTest, DueDatesAcrossTheYearEnd) {
  struct Case {
    int32_t day, daysFromToday, year, month, dayOfMonth;
    bool valid;
  };
  const Case cases[] = {
      {350, 90, 1991, 3, 14, true},                                 // into March of the next year
      {336, 30, 1990, 12, 31, true},                                // the last day of the year stays in it
      {337, 30, 1991, 1, 1, true},                                  // one day later is the next year's first day
      {366, 0, 1990, 12, 31, true},  {1, 731, 1991, 12, 31, true},  // the last day that can be shown
      {1, 732, 1991, 0, 0, false},   {0, 0, 1990, 0, 0, false},
  };
  for (const Case& c : cases) {
    const CalendarDate date = DueDate(1990, c.day, c.daysFromToday);
    EXPECT_EQ(date.year, c.year) << c.day << "+" << c.daysFromToday;
    EXPECT_EQ(date.month, c.month) << c.day << "+" << c.daysFromToday;
    EXPECT_EQ(date.day, c.dayOfMonth) << c.day << "+" << c.daysFromToday;
    EXPECT_EQ(date.valid, c.valid) << c.day << "+" << c.daysFromToday;
  }
}

TEST_F(ClockTest, NormalSpeedDayTakes1728Frames) {
  RunFrames(15);
  EXPECT_EQ(g_minute, 0);
  RunFrames(1);
  EXPECT_EQ(g_minute, 5);
  RunFrames(106 * 16);  // 107 steps in all
  EXPECT_EQ(g_hour, 16);
  EXPECT_EQ(g_minute, 55);
  EXPECT_EQ(g_dayOfYear, 1);
  RunFrames(16);
  EXPECT_EQ(g_hour, 8);
  EXPECT_EQ(g_minute, 0);
  EXPECT_EQ(g_dayOfYear, 2);
}

TEST_F(ClockTest, FastSpeedStepsEveryFrame) {
  SetFastSpeed();
  RunFrames(107);
  EXPECT_EQ(g_dayOfYear, 1);
  RunFrames(1);
  EXPECT_EQ(g_dayOfYear, 2);
  EXPECT_EQ(g_hour, 8);
  EXPECT_EQ(g_minute, 0);
}

TEST_F(ClockTest, SwitchToFastStepsOnTheNextFrame) {
  RunFrames(10);
  EXPECT_EQ(g_clockFrames, 10);
  SetFastSpeed();
  RunFrames(1);
  EXPECT_EQ(g_minute, 5);
  EXPECT_EQ(g_clockFrames, 0);
}

TEST_F(ClockTest, DamagedClockValuesMoveOn) {
  g_minute = 63;  // never a multiple of 60 again
  g_hour = 9;
  RunFrames(1);
  EXPECT_EQ(g_minute, 0);
  EXPECT_EQ(g_hour, 10);

  g_hour = 25;
  RunFrames(1);
  EXPECT_EQ(g_hour, 8);
  EXPECT_EQ(g_dayOfYear, 2);

  g_dayOfYear = 400;
  g_hour = 17;
  RunFrames(1);
  EXPECT_EQ(g_dayOfYear, 1);
  EXPECT_EQ(g_year, 1983);
}

// The largest values a damaged save can hold move on like any other damaged value, without the
// counts overflowing (found by fuzzing the save loader).
TEST_F(ClockTest, LargestDamagedClockValuesMoveOnWithoutOverflow) {
  g_clockFrames = INT_MAX;
  g_minute = INT_MAX;
  g_hour = INT_MAX;
  RunFrames(1);
  EXPECT_EQ(g_clockFrames, 0);
  EXPECT_EQ(g_minute, 0);
  EXPECT_EQ(g_hour, 8);
  EXPECT_EQ(g_dayOfYear, 2);

  g_minute = INT_MAX - 2;
  g_hour = 9;
  g_framesPerClockStep = INT_MIN;
  RunFrames(1);
  EXPECT_EQ(g_minute, 0);
  EXPECT_EQ(g_hour, 10);

  g_dayOfYear = INT_MAX;
  RunDayChange();
  EXPECT_EQ(g_dayOfYear, 1);
  EXPECT_EQ(g_year, 1983);
}

const std::vector<std::string> kDailyOrder = {"RerollFigureTastes",     "PlaceRivalBids",    "ReleaseRivalGames",
                                              "RunProductionLines",     "RunStaffDay",       "UpdateGameRecordsDaily",
                                              "PayResearchInstalments", "RunDailyEvents",    "PayOutDeposits",
                                              "CountDownMarketingDays", "RecordShareHistory"};
const std::vector<std::string> kMonthlyOrder = {"ResetStaffMonth",    "PayMachineCosts",      "ApplyMonthlyInterest",
                                                "CloseMonthAccounts", "ShowMonthStatement",   "SlowDownAtMonthStart",
                                                "ShiftMarketShares",  "WriteMonthlyAutosave", "CheckMissionGoal"};

std::vector<std::string> Concat(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

TEST_F(ClockTest, DayChangeOrder) {
  g_dayStepObserver = LogStep;
  const std::vector<std::string> hook = {"RunDayChangeHook"};
  const std::vector<std::string> pre = {"SettleLicenceAuction", "ChooseMagazineIssue"};

  g_stepLog.clear();
  g_dayOfYear = 40;
  RunDayChange();
  EXPECT_EQ(g_stepLog, Concat({hook, kDailyOrder}));

  g_stepLog.clear();
  g_dayOfYear = 31;
  RunDayChange();
  EXPECT_EQ(g_dayOfYear, 32);
  EXPECT_EQ(g_stepLog, Concat({hook, pre, kDailyOrder, kMonthlyOrder}));

  // The year end: the steps of 1 January see the new year already, and the awards are due.
  g_stepLog.clear();
  g_year = 1990;
  g_dayOfYear = 366;
  g_hour = 17;
  RunGameClock();
  EXPECT_EQ(g_stepLog, Concat({hook, pre, kDailyOrder, kMonthlyOrder}));
  EXPECT_EQ(g_year, 1991);
  EXPECT_EQ(g_dayOfYear, 1);
  EXPECT_EQ(g_awardYear, 1990);
  EXPECT_EQ(g_closedStatementDate[0], 1991);
  EXPECT_EQ(g_closedStatementDate[1], 1);
}

// An issue's article is one of the 300, its news items those of the kinds of any month and of the
// issue's month (state/news_kinds.h): every one of them drawn, and no other.
TEST_F(ClockTest, MagazineIssueLines) {
  std::set<int32_t> everyIssues;
  for (int32_t day = 1; day <= 366; ++day) {
    if (!IsMonthStart(day)) continue;
    const int32_t month = MonthOfDay(day);
    SCOPED_TRACE("month " + std::to_string(month));
    g_dayOfYear = day;
    std::set<int32_t> headings, drawn;
    for (int32_t pick = 0; pick < NewsItemsOfMonth(month); ++pick) headings.insert(NewsHeadingLine(month, pick));
    EXPECT_EQ(static_cast<int32_t>(headings.size()), NewsItemsOfMonth(month));
    everyIssues.insert(headings.begin(), headings.end());
    for (int i = 0; i < 40 * NewsItemsOfMonth(month); ++i) {
      g_newMagazineIssue = 0;
      ChooseMagazineIssue();
      EXPECT_EQ(g_newMagazineIssue, 1);
      EXPECT_EQ((g_magazineArticleLine - 3) % 11, 0);
      EXPECT_GE(g_magazineArticleLine, 3);
      EXPECT_LE(g_magazineArticleLine, 3292);
      for (int32_t line : g_magazineNewsLines) {
        EXPECT_TRUE(headings.count(line)) << line;
        drawn.insert(line);
      }
    }
    EXPECT_EQ(drawn, headings);
  }
  // Every item of the file comes in some month's issue, at its heading's line.
  ASSERT_EQ(static_cast<int32_t>(everyIssues.size()), kNewsItemCount);
  EXPECT_EQ(*everyIssues.begin(), 1);
  EXPECT_EQ(*everyIssues.rbegin(), kNewsItemCount * kNewsLinesPerItem - 1);
}

TEST_F(ClockTest, MonthStartSpeedAndStatementSwitches) {
  struct Case {
    uint8_t noEventSlowdown, noMonthlyStatement;
    int32_t speedAfter;
  };
  const Case cases[] = {
      {0, 0, kNormalFramesPerClockStep},
      {1, 0, kFastFramesPerClockStep},
      {0, 1, kFastFramesPerClockStep},
  };
  g_fewerLetters = 1;  // no month-start letters, which would slow the game down on their own
  for (const Case& c : cases) {
    g_noEventSlowdown = c.noEventSlowdown;
    g_noMonthlyStatement = c.noMonthlyStatement;
    SetFastSpeed();
    g_dayOfYear = 31;
    g_showClosedStatement = 0;
    g_closedStatementDate[1] = 0;
    RunDayChange();
    EXPECT_EQ(g_framesPerClockStep, c.speedAfter);
    // The month closes whatever the switches say.
    EXPECT_EQ(g_closedStatementDate[1], 32);
    EXPECT_EQ(g_showClosedStatement, 1);
  }
}

TEST_F(ClockTest, MoneyLimitEndsTheGameWithEverythingClosed) {
  g_money = kMoneyLimit;
  g_openDialog = DialogModalLock;
  RunGameClock();
  EXPECT_EQ(g_sceneId, SceneOffice);

  g_money = kMoneyLimit - 1;
  support::OpenEveryClickBlocker();
  g_textEntryOpen = 1;
  g_textEntryTarget = 3;
  g_carriedItem = ItemLicence;
  g_carriedItemValue = 7;
  g_leftClick = 1;
  g_rightClick = 2;
  g_popupClick = 1;
  g_sceneLoaded = 1;
  RunGameClock();
  EXPECT_EQ(g_sceneId, SceneGameOver);
  EXPECT_EQ(g_sceneLoaded, 0);
  EXPECT_EQ(support::FirstOpenClickBlocker(), "");
  const struct {
    const char* name;
    int32_t value;
  } closed[] = {{"g_textEntryOpen", g_textEntryOpen},
                {"g_carriedItem", g_carriedItem},
                {"g_carriedItemValue", g_carriedItemValue},
                {"g_leftClick", g_leftClick},
                {"g_rightClick", g_rightClick}};
  for (const auto& c : closed) EXPECT_EQ(c.value, 0) << c.name;
  // The game-over switch leaves the calendar as it was.
  EXPECT_EQ(g_dayOfYear, 1);
}

// Every booking adds through one saturating add: money and accounts stop at the ends of the
// 32-bit range instead of wrapping round, whatever a damaged save holds. The account takes what the
// money moved by, so that the statement never shows money that was not paid or received.
TEST_F(ClockTest, BookingsHoldAtTheEndsOfTheRange) {
  const struct {
    bool income;
    int32_t money, account, amount;
    int32_t moneyAfter, accountAfter;
  } cases[] = {
      {false, 1000, 5, 300, 700, 305},
      {true, -1000, 0, 300, -700, 300},
      {false, INT32_MIN + 100, 0, 1500, INT32_MIN, 100},
      {true, INT32_MAX - 10, INT32_MAX - 5, 100, INT32_MAX, INT32_MAX},
      {true, INT32_MAX - 10, 0, 100, INT32_MAX, 10},
      {false, 0, INT32_MAX, INT32_MIN, INT32_MAX, 0},
      {false, INT32_MAX, 7, INT32_MAX, 0, INT32_MAX},
      {true, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN},
  };
  for (const auto& c : cases) {
    g_money = c.money;
    g_runningAccounts[AccountOtherIncome] = c.account;
    if (c.income) {
      BookIncome(AccountOtherIncome, c.amount);
    } else {
      BookExpense(AccountOtherIncome, c.amount);
    }
    EXPECT_EQ(g_money, c.moneyAfter) << c.money << (c.income ? " + " : " - ") << c.amount;
    EXPECT_EQ(g_runningAccounts[AccountOtherIncome], c.accountAfter) << c.account << " + " << c.amount;
  }

  // A month's machine costs on a cash at the bottom of the range do not wrap it into a fortune that
  // wins the first mission: the cash stays at the bottom.
  g_money = INT32_MIN + 100;
  g_productionLines[0].machines = 1;
  PayMachineCosts();
  EXPECT_EQ(g_money, INT32_MIN);
  EXPECT_FALSE(MissionGoalMet(1));
  // Machines enough to cost more than the range: the cost is held too.
  g_money = 0;
  g_runningAccounts[AccountMachines] = 0;
  g_productionLines[0].machines = INT32_MAX;
  PayMachineCosts();
  EXPECT_EQ(g_money, -INT32_MAX);
  EXPECT_EQ(g_runningAccounts[AccountMachines], INT32_MAX);
}

TEST_F(ClockTest, MonthCloseKeepsThreeMonths) {
  // January: salaries, machines, interest of both kinds and a sale.
  BookExpense(AccountSalariesA, 3000);
  BookExpense(AccountSalariesC, 500);
  BookExpense(AccountMachines, 100000);
  BookExpense(AccountLoanInterest, 750);
  BookIncome(AccountSavingsInterest, 40);
  BookIncome(AccountSales, 60000);
  EXPECT_EQ(g_money, -3000 - 500 - 100000 - 750 + 40 + 60000);

  g_dayOfYear = 32;
  CloseMonthAccounts();
  EXPECT_EQ(g_showClosedStatement, 1);
  EXPECT_EQ(g_closedStatementDate[0], 1982);
  EXPECT_EQ(g_closedStatementDate[1], 32);
  EXPECT_EQ(g_closedAccounts[AccountSalariesA], 3000);
  EXPECT_EQ(g_closedAccounts[AccountLoanInterest], 750);
  EXPECT_EQ(StatementExpenses(g_closedAccounts), 103500);
  EXPECT_EQ(StatementIncome(g_closedAccounts), 60000);
  EXPECT_EQ(StatementBalance(g_closedAccounts), -43500);
  for (int32_t a : g_runningAccounts) EXPECT_EQ(a, 0);
  EXPECT_EQ(g_previousStatement.year, 0);
  EXPECT_EQ(g_statementBeforePrevious.year, 0);

  // February: interest only; the statement shows nothing of it.
  BookExpense(AccountLoanInterest, 750);
  BookIncome(AccountSavingsInterest, 40);
  g_dayOfYear = 61;
  CloseMonthAccounts();
  EXPECT_EQ(StatementExpenses(g_closedAccounts), 0);
  EXPECT_EQ(StatementIncome(g_closedAccounts), 0);
  EXPECT_EQ(StatementBalance(g_closedAccounts), 0);
  EXPECT_EQ(g_previousStatement.dayOfYear, 32);
  EXPECT_EQ(g_previousStatement.accounts[AccountSales], 60000);

  // March closes on 1 April; January moves to the oldest place.
  BookIncome(AccountOtherIncome, 10000);
  g_dayOfYear = 92;
  CloseMonthAccounts();
  EXPECT_EQ(g_closedStatementDate[1], 92);
  EXPECT_EQ(StatementBalance(g_closedAccounts), 10000);
  EXPECT_EQ(g_previousStatement.dayOfYear, 61);
  EXPECT_EQ(g_statementBeforePrevious.year, 1982);
  EXPECT_EQ(g_statementBeforePrevious.dayOfYear, 32);
  EXPECT_EQ(g_statementBeforePrevious.accounts[AccountMachines], 100000);

  // A fourth close drops January.
  g_dayOfYear = 122;
  CloseMonthAccounts();
  EXPECT_EQ(g_statementBeforePrevious.dayOfYear, 61);
}

TEST_F(ClockTest, BookingsOfTheFirstDayLandInTheClosedMonth) {
  g_productionLines[0].machines = 2;
  g_productionLines[2].machines = 1;
  g_groupBPersons[5].employed = 1;
  g_groupBPersons[5].dailyWage = 120;
  g_dayOfYear = 31;
  RunDayChange();
  EXPECT_EQ(g_closedAccounts[AccountMachines], 3 * kMonthlyCostPerMachine);
  EXPECT_EQ(g_closedAccounts[AccountSalariesB], 120);
  EXPECT_EQ(g_runningAccounts[AccountSalariesB], 0);
  // A random event of the day is booked into the same month.
  const int32_t events = g_closedAccounts[AccountOtherIncome] - g_closedAccounts[AccountOtherExpenses];
  EXPECT_EQ(g_money, -3 * kMonthlyCostPerMachine - 120 + events);
  RunDayChange();
  EXPECT_EQ(g_runningAccounts[AccountSalariesB], 120);
}

TEST_F(ClockTest, PostingALetter) {
  g_mailbox[0] = {1, 1};
  g_mailbox[2] = {1, 5};
  SetFastSpeed();
  PostLetter(12);
  EXPECT_EQ(g_mailbox[1].used, 1);
  EXPECT_EQ(g_mailbox[1].letterId, 12);
  EXPECT_EQ(g_framesPerClockStep, kNormalFramesPerClockStep);

  // With the slow-down switched off only letters 3, 8 and 26 slow the game down.
  g_noEventSlowdown = 1;
  for (int32_t letter : {12, 3, 8, 26, 25}) {
    SetFastSpeed();
    PostLetter(letter);
    const bool slows = letter == 3 || letter == 8 || letter == 26;
    EXPECT_EQ(g_framesPerClockStep, slows ? kNormalFramesPerClockStep : kFastFramesPerClockStep) << letter;
  }

  // A full mailbox (entries 0..179) drops the letter and leaves the speed alone.
  for (int i = 0; i < kMailEntryCount; ++i) g_mailbox[i] = {i < 180 ? 1 : 0, i < 180 ? 9 : 0};
  g_noEventSlowdown = 0;
  SetFastSpeed();
  PostLetter(44);
  EXPECT_EQ(g_framesPerClockStep, kFastFramesPerClockStep);
  for (int i = 180; i < kMailEntryCount; ++i) EXPECT_EQ(g_mailbox[i].used, 0);
}

TEST_F(ClockTest, NoticesOfTheDayBecomeLetters) {
  g_staffUnhappyNotices[1] = 1;
  g_newMagazineIssue = 1;
  g_outbidNotice = 1;
  g_auctionResult = 3;
  g_researchDoneFlags[2] = 1;
  g_dayOfYear = 32;
  support::SetGeneratorWhere(support::NoRandomEventDraws);
  RunDailyEvents();
  std::vector<int32_t> letters;
  for (const MailEntry& entry : g_mailbox) {
    if (entry.used) letters.push_back(entry.letterId);
  }
  EXPECT_EQ(letters, (std::vector<int32_t>{34, 29, 28, 25, 14, 8}));
  EXPECT_EQ(g_staffUnhappyNotices[1], 0);
  EXPECT_EQ(g_auctionResult, 0);

  // With fewer letters the magazine issue and the auction result wait, and the month start is
  // not reported.
  std::memset(g_mailbox, 0, sizeof g_mailbox);
  g_fewerLetters = 1;
  g_newMagazineIssue = 1;
  g_auctionResult = 1;
  support::SetGeneratorWhere(support::NoRandomEventDraws);
  RunDailyEvents();
  EXPECT_EQ(g_mailbox[0].used, 0);
  EXPECT_EQ(g_newMagazineIssue, 1);
  EXPECT_EQ(g_auctionResult, 1);
}

TEST_F(ClockTest, MoneyLossTakesTenPercentWithoutOverflow) {
  const struct {
    int32_t before, after;
  } cases[] = {{INT32_MAX, 1932735282}, {1000, 900}, {15, 13}, {0, 0}, {-500, -500}};
  for (const auto& c : cases) {
    std::memset(g_mailbox, 0, sizeof g_mailbox);
    g_money = c.before;
    g_pendingMoneyLoss = 1;
    support::SetGeneratorWhere(support::NoRandomEventDraws);
    RunDailyEvents();
    EXPECT_EQ(g_money, c.after) << c.before;
    EXPECT_EQ(g_pendingMoneyLoss, 0);
    EXPECT_EQ(g_mailbox[0].letterId, 30);
    EXPECT_EQ(g_runningAccounts[AccountOtherExpenses], 0);
  }
}

// The autosave's date: the first two values of slot 6; {0, 0} while there is none.
std::pair<int32_t, int32_t> AutosaveDate(const std::string& dir) {
  const std::string bytes = support::ReadFile(dir + "/save/save6.dat");
  if (bytes.size() < 8) return {0, 0};
  int32_t date[2];
  std::memcpy(date, bytes.data(), sizeof date);
  return {date[0], date[1]};
}

TEST_F(ClockTest, AYearOfDaysWritesTwelveAutosaves) {
  const int32_t name[] = {'V', 'a', 'n'};
  for (int i = 0; i < 3; ++i) g_companyName[i] = name[i];
  std::vector<std::pair<int32_t, int32_t>> autosaves;
  for (int day = 0; day < 366; ++day) {
    RunDayChange();
    const auto date = AutosaveDate(dir_);
    if (date.first != 0 && (autosaves.empty() || autosaves.back() != date)) autosaves.push_back(date);
  }
  ASSERT_EQ(autosaves.size(), 12u);
  EXPECT_EQ(autosaves.front(), std::make_pair(1982, 32));
  EXPECT_EQ(autosaves.back(), std::make_pair(1983, 1));
  EXPECT_EQ(g_year, 1983);
  EXPECT_EQ(g_dayOfYear, 1);
  EXPECT_EQ(g_awardYear, 1982);
  const std::string slotName = support::ReadFile(dir_ + "/save/name6.dat");
  ASSERT_EQ(slotName.size(), kSlotNameFileBytes);
  int32_t first;
  std::memcpy(&first, slotName.data(), 4);
  EXPECT_EQ(first, 'V');
  EXPECT_EQ(g_returnScene, SceneOffice);
}

TEST(HeadlessClockTest, RunsAYearOfDays) {
  const support::TempFolder dataFolder{support::FilesOnly{}};
  const std::string& data = dataFolder.path();
  support::WriteFixtureDataDir(data);
  const std::string dump = data + "/state.bin";
  const support::RunResult run =
      support::RunHeadless({"--data", data, "--frames", "3", "--days", "1=366", "--dump-state", "2=" + dump});
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  // The state dump has the layout of slot 1; the calendar's place in it comes from the block table.
  const std::string state = support::ReadFile(dump);
  ASSERT_EQ(state.size(), kSaveFileBytes);
  const SaveBlock* blocks = SaveBlockTable();
  long offset = 0;
  long yearAt = -1, dayAt = -1;
  for (int i = kAutosaveHeaderBlocks; i < kSaveBlockCount; ++i) {
    if (blocks[i].address == &g_year) yearAt = offset;
    if (blocks[i].address == &g_dayOfYear) dayAt = offset;
    offset += blocks[i].bytes;
  }
  ASSERT_GE(yearAt, 0);
  ASSERT_GE(dayAt, 0);
  int32_t year, day;
  std::memcpy(&year, state.data() + yearAt, 4);
  std::memcpy(&day, state.data() + dayAt, 4);
  EXPECT_EQ(year, 1983);
  EXPECT_EQ(day, 1);
  const std::string autosave = support::ReadFile(data + "/save/save6.dat");
  ASSERT_EQ(autosave.size(), kAutosaveFileBytes);
  int32_t autosaveDate[2];
  std::memcpy(autosaveDate, autosave.data(), sizeof autosaveDate);
  EXPECT_EQ(autosaveDate[0], 1983);
  EXPECT_EQ(autosaveDate[1], 1);
}

// A day run stops once the game has left the town: the free game (the program's start state) is
// still open when 2005 begins, so the end screen comes on 1 January 2005, 8,418 days after
// 1 January 1982, and the days asked for beyond it are not run.
TEST(HeadlessClockTest, DaysStopWhenTheGameLeavesTheTown) {
  const support::TempFolder dataFolder{support::FilesOnly{}};
  const std::string& data = dataFolder.path();
  support::WriteFixtureDataDir(data);
  const std::string dump = data + "/state.bin";
  const support::RunResult run = support::RunHeadless(
      {"--data", data, "--frames", "3", "--days", "1=9000", "--days", "2=5", "--dump-state", "3=" + dump});
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  const std::string state = support::ReadFile(dump);
  ASSERT_EQ(state.size(), kSaveFileBytes);
  const SaveBlock* blocks = SaveBlockTable();
  int32_t year = 0, day = 0, scene = 0;
  long offset = 0;
  for (int i = kAutosaveHeaderBlocks; i < kSaveBlockCount; ++i) {
    if (blocks[i].address == &g_year) std::memcpy(&year, state.data() + offset, 4);
    if (blocks[i].address == &g_dayOfYear) std::memcpy(&day, state.data() + offset, 4);
    if (blocks[i].address == &g_sceneId) std::memcpy(&scene, state.data() + offset, 4);
    offset += blocks[i].bytes;
  }
  EXPECT_EQ(scene, SceneEnd);
  EXPECT_EQ(year, 2005);
  EXPECT_EQ(day, 1);
}

}  // namespace
