// The random numbers of the sounds: a small generator of their own, so that every machine draws
// the same numbers from the same seed.
#pragma once

#include <cstdint>

class SoundRng {
 public:
  explicit SoundRng(uint32_t seed) : state_(seed * 2654435761u | 1u) {}
  uint32_t Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
  }
  double Unit() { return (Next() >> 8) * (1.0 / 16777216.0); }
  double Bipolar() { return Unit() * 2 - 1; }
  double Range(double low, double high) { return low + (high - low) * Unit(); }

 private:
  uint32_t state_;
};
