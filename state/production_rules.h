#pragma once

// The production lines' rule numbers, which the day change books and the machines room and the
// laptop's production page show.
#include <cstdint>

// A line makes machines x speed x this many units a day.
constexpr int32_t kUnitsPerMachineAndSpeed = 50;
// What a machine of a production line costs each month.
constexpr int32_t kMonthlyCostPerMachine = 1500;
// A machine costs this much to buy, and a dealer pays this much for one. The machine room's panel
// and its buy and sell questions show them. The test program vantoric_rule_variant_tests builds the
// game with other prices (VANTORIC_OTHER_RULE_NUMBERS), to find a text that names a price of its own.
#ifndef VANTORIC_OTHER_RULE_NUMBERS
constexpr int32_t kMachinePrice = 100000;
constexpr int32_t kMachineResalePrice = 30000;
#else
constexpr int32_t kMachinePrice = 120000;
constexpr int32_t kMachineResalePrice = 35000;
#endif
