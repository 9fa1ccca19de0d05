#pragma once

// Daily: the random events, the notices of the day turned into letters, stock, production, staff
// and the project watched; the project ends here when no work is left or its time is up.
void RunDailyEvents();
