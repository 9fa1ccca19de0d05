#pragma once

// Production's steps in the day change.
#include <cstdint>

#include "state/production_rules.h"
#include "state/records.h"

// A line's day's output, machines x speed x kUnitsPerMachineAndSpeed units, held within the 32-bit
// range.
int32_t LineDailyOutput(const ProductionLineRecord& line);

// Daily: the output of the loaded and running production lines.
void RunProductionLines();
// Monthly: kMonthlyCostPerMachine for each machine of each production line.
void PayMachineCosts();
