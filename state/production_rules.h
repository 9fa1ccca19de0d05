#pragma once

// The production lines' rule numbers, which the day change books and the machines room and the
// laptop's production page show.
#include <cstdint>

// A line makes machines x speed x this many units a day.
constexpr int32_t kUnitsPerMachineAndSpeed = 50;
// What a machine of a production line costs each month.
constexpr int32_t kMonthlyCostPerMachine = 1500;
// A machine costs this much to buy, and a dealer pays this much for one.
constexpr int32_t kMachinePrice = 100000;
constexpr int32_t kMachineResalePrice = 30000;
