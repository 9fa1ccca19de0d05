#pragma once

// The staff's steps in the day change.

// Daily: holidays, wages, moods and the progress of the schedules.
void RunStaffDay();
// Monthly: the job market's new applicants and the unhappiness notices armed again.
void ResetStaffMonth();
