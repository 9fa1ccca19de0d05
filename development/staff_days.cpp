#include "development/staff_days.h"

#include "clock/statements.h"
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

// Still to come with the job centre: every person not employed draws a new job-market roll
// (rand() % 11) and the applicant list's page is reset. For now the rolls and the unhappiness
// notices are cleared, so nobody applies.
void ResetStaffMonth() {
  for (int32_t group = StaffGroupA; group <= StaffGroupC; ++group) {
    PersonRecord* persons = PersonsOfGroup(group);
    for (int i = kFirstPerson; i <= kLastPerson; ++i) {
      persons[i].jobMarketRoll = 0;
      persons[i].unhappyNoticeSent = 0;
    }
  }
}
