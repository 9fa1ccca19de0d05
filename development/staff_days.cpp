#include "development/staff_days.h"

#include "clock/statements.h"
#include "engine/frame.h"
#include "engine/random.h"
#include "state/records.h"

namespace {

constexpr AccountId kSalaryAccounts[3] = {AccountSalariesA, AccountSalariesB, AccountSalariesC};

}  // namespace

// Still to come with development: the holiday countdown with letters 36..38, the wage charged to
// the project's record, the moods with the unhappiness notices and the schedules' progress into the
// project's task points. For now each employed person is paid the daily wage, booked by group.
void RunStaffDay() {
  for (int32_t group = StaffGroupA; group <= StaffGroupC; ++group) {
    PersonRecord* persons = PersonsOfGroup(group);
    for (int i = kFirstPerson; i <= kLastPerson; ++i) {
      if (persons[i].employed == 1) BookExpense(kSalaryAccounts[group], persons[i].dailyWage);
    }
  }
}

void ResetStaffMonth() {
  PersonRecord* groups[3] = {g_groupAPersons, g_groupBPersons, g_groupCPersons};
  for (g_loopI = kFirstPerson; g_loopI <= kLastPerson; ++g_loopI) {
    for (PersonRecord* persons : groups) persons[g_loopI].jobMarketRoll = 0;
    for (PersonRecord* persons : groups) persons[g_loopI].unhappyNoticeSent = 0;
  }
  // Person by person across the groups (A1, B1, C1, A2, ...): one draw for each who is not
  // employed; a roll of 1 lists the person at the job centre this month.
  for (g_loopI = kFirstPerson; g_loopI <= kLastPerson; ++g_loopI) {
    for (PersonRecord* persons : groups) {
      if (persons[g_loopI].employed == 0) persons[g_loopI].jobMarketRoll = GameRand() % 11;
    }
  }
  if (g_sceneId == SceneJobCentre) g_scenePage = 0;
}
