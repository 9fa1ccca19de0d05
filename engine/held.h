#pragma once

// The one way a 64-bit sum comes back into a saved 32-bit value: held at the ends of the 32-bit
// range, never wrapped. Money, stock, points and wages are summed in 64 bits and held with it, so
// that a damaged save's values near the ends of the range cannot overflow them.
#include <cstdint>
#include <limits>

constexpr int32_t Held(int64_t value) {
  constexpr int64_t kLow = std::numeric_limits<int32_t>::min();
  constexpr int64_t kHigh = std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(value < kLow ? kLow : value > kHigh ? kHigh : value);
}
