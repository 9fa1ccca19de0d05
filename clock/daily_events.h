#pragma once

// Daily: the random events, the notices of the day turned into letters, stock, production, staff
// and the project watched.
void RunDailyEvents();
