// The day's step tables: the one clock file that names the day steps of every subsystem. A
// subsystem adds a step by adding its row here, at its place in the order; the step itself lives in
// the subsystem's own folder, in a file named *_days.cpp.
#include "clock/day_steps.h"

#include "clock/bank.h"
#include "clock/clock.h"
#include "clock/event_days.h"
#include "clock/game_record_days.h"
#include "clock/share_days.h"
#include "clock/statements.h"
#include "development/staff_days.h"
#include "market/production_days.h"
#include "research/research_days.h"
#include "rivals/auction_days.h"
#include "rivals/release_days.h"
#include "state/missions.h"
#include "state/save_screens.h"
#include "street/street.h"

namespace {

// On the first day of a month, before the daily steps.
constexpr DayStep kMonthStartPreSteps[] = {
    DAY_STEP(SettleLicenceAuction),
    DAY_STEP(ChooseMagazineIssue),
};

constexpr DayStep kDailySteps[] = {
    DAY_STEP(RerollFigureTastes),     DAY_STEP(PlaceRivalBids),     DAY_STEP(ReleaseRivalGames),
    DAY_STEP(RunProductionLines),     DAY_STEP(RunStaffDay),        DAY_STEP(UpdateGameRecordsDaily),
    DAY_STEP(PayResearchInstalments), DAY_STEP(RunDailyEvents),     DAY_STEP(PayOutDeposits),
    DAY_STEP(CountDownMarketingDays), DAY_STEP(RecordShareHistory),
};

// On the first day of a month, after the daily steps, so that their bookings land in the month
// that is closed here.
constexpr DayStep kMonthlySteps[] = {
    DAY_STEP(ResetStaffMonth),    DAY_STEP(PayMachineCosts),      DAY_STEP(ApplyMonthlyInterest),
    DAY_STEP(CloseMonthAccounts), DAY_STEP(ShowMonthStatement),   DAY_STEP(SlowDownAtMonthStart),
    DAY_STEP(ShiftMarketShares),  DAY_STEP(WriteMonthlyAutosave), DAY_STEP(CheckMissionGoal),
};

}  // namespace

std::span<const DayStep> MonthStartPreSteps() { return kMonthStartPreSteps; }
std::span<const DayStep> DailySteps() { return kDailySteps; }
std::span<const DayStep> MonthlySteps() { return kMonthlySteps; }
