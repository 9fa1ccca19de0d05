#pragma once

// The staff's steps in the day change.
#include <cstdint>

#include "state/records.h"

// The quality points every finished cell of task t earns on top of the worker's two quality skills
// (indexed by task id; the base task, 1, earns nothing).
inline constexpr int32_t kTaskQualityBonus[kLastTaskId + 1] = {
    0,  0,                                       // no task, the base task
    10, 20, 20, 30, 20, 40, 30, 30, 30, 40,      // 2..11
    40, 30, 40, 50, 40, 10, 50, 20, 60, 50,      // 12..21
    10, 20, 30, 40, 20, 50, 30, 60, 30, 70,      // 22..31
    10, 10, 20, 20, 30, 30, 30, 30, 30, 40, 40,  // 32..42
};

// Daily, person by person across the groups (A1, B1, C1, A2, ...), for the employed only: the end
// of a holiday with its letter, the unhappiness notice, the wage, the mood's loss while working and
// its recovery while idle, and while the project is in development the work on the schedule, one
// cell at a time; a schedule block whose last cell is finished marks its task done and leaves the
// schedule, in any stage. Leaves g_loopI at 101.
void RunStaffDay();
// Monthly: the job market's new applicants and the unhappiness notices armed again.
void ResetStaffMonth();
