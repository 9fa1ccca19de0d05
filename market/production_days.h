#pragma once

// Production's steps in the day change.
#include <cstdint>

#include "state/records.h"

// A line's day's output, machines x speed x 50 units, held within the 32-bit range.
int32_t LineDailyOutput(const ProductionLineRecord& line);

// Daily: the output of the loaded and running production lines.
void RunProductionLines();
// What a machine of a production line costs each month, which the machines room shows for a line.
constexpr int32_t kMonthlyCostPerMachine = 1500;
// Monthly: kMonthlyCostPerMachine for each machine of each production line.
void PayMachineCosts();
