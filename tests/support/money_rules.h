#pragma once

// Sums as the rules define them and money as the screens write it, for the tests that expect what a
// rule number makes of an amount (clock/bank.h, state/production_rules.h): a changed rule number
// moves their expectations with it.
#include <cstdint>
#include <string>

namespace support {

// A month's interest at a yearly rate: the yearly interest in whole dollars, cut to whole dollars a
// month.
inline int32_t MonthlyInterestAt(int64_t amount, int32_t ratePercent) {
  return static_cast<int32_t>(amount * ratePercent / 100 / 12);
}

// An amount of money as the game writes it: "$1,500", "-$42,000".
inline std::string Dollars(int64_t amount) {
  std::string digits = std::to_string(amount < 0 ? -amount : amount);
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(static_cast<size_t>(at), ",");
  return (amount < 0 ? "-$" : "$") + digits;
}

}  // namespace support
