#pragma once

// Production's steps in the day change.

// Daily: the output of the loaded and running production lines.
void RunProductionLines();
// Monthly: 1,500 $ per machine of each production line.
void PayMachineCosts();
