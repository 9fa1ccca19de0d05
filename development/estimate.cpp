#include "development/estimate.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "state/records.h"

int32_t g_estimatedDaysLeft = 0;

// Each employed person of records 0..100 needs what is left of the current cell and a cell's days
// (10 less the speed skill) for every further open cell (1..99) of the schedule: n * s + left - s.
// A person without open cells gives left - s, which counts only while the counter holds more than a
// cell's days (as it does after a new game, before any work).
void EstimateProjectDaysLeft() {
  int32_t longest = 0;
  for (int32_t group = StaffGroupA; group <= StaffGroupC; ++group) {
    const PersonRecord* persons = PersonsOfGroup(group);
    for (int i = 0; i <= kLastPerson; ++i) {
      const PersonRecord& person = persons[i];
      if (person.employed != 1) continue;
      const int64_t perCell = 10 - int64_t{person.skills[1]};
      int64_t open = 0;
      for (int32_t cell : person.schedule) {
        if (cell > 0 && cell < kTaskDoneOffset) ++open;
      }
      const int64_t days = open * perCell + person.cellDaysLeft - perCell;
      if (days > longest) longest = static_cast<int32_t>(std::min<int64_t>(days, INT32_MAX));
    }
  }
  g_estimatedDaysLeft = longest;
}
