// The limiter on the mixer's output: quiet sums pass sample for sample, a few milliseconds late;
// a loud one is brought below the ceiling along a ramp that starts before it, and the gain comes
// back slowly enough that a run of loud moments does not pump the mix.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/limiter.h"

namespace {

constexpr int32_t kRate = 22050;

std::vector<int32_t> Sine(size_t frames, double amplitude, double hz) {
  std::vector<int32_t> v(frames);
  for (size_t i = 0; i < frames; ++i)
    v[i] = static_cast<int32_t>(std::lround(amplitude * std::sin(2 * M_PI * hz * i / kRate)));
  return v;
}

// The mono sums through a limiter in blocks of `block` frames, and its gain on every frame.
struct Limited {
  std::vector<int16_t> out;
  std::vector<double> gain;
};
Limited Limit(const std::vector<int32_t>& sums, size_t block = 1) {
  OutputLimiter limiter;
  Limited r{std::vector<int16_t>(sums.size()), {}};
  for (size_t f = 0; f < sums.size(); f += block) {
    const size_t n = std::min(block, sums.size() - f);
    limiter.Run(kRate, 1, sums.data() + f, r.out.data() + f, n);
    if (block == 1) r.gain.push_back(limiter.Gain());
  }
  return r;
}

const size_t kLag = OutputLimiter::LookaheadFrames(kRate, 1);

TEST(OutputLimiter, QuietSumsPassUnchangedALittleLater) {
  EXPECT_EQ(kLag, 110u) << "5 ms at 22,050 Hz";
  EXPECT_EQ(OutputLimiter::LookaheadFrames(48000, 2), 240u);
  EXPECT_EQ(OutputLimiter::LookaheadFrames(192000, 2), 960u);
  EXPECT_LT(OutputLimiter::LookaheadFrames(400000, 2), 1024u) << "held by the fixed delay line";
  std::vector<int32_t> sums = Sine(5000, OutputLimiter::kCeiling, 440);
  sums[1234] = -OutputLimiter::kCeiling;
  for (size_t block : {size_t{1}, size_t{1024}}) {
    const Limited r = Limit(sums, block);
    for (size_t i = 0; i < kLag; ++i) ASSERT_EQ(r.out[i], 0) << i;
    for (size_t i = kLag; i < sums.size(); ++i) ASSERT_EQ(r.out[i], sums[i - kLag]) << i;
  }
}

// A burst of 38,000 over a quiet tone: nothing beyond the ceiling, the gain already on its way
// down before the burst comes out and down along a ramp (no step larger than the look-ahead's
// share of the reduction, unlike a clip), both channels alike, and the tone back at its level two
// seconds later.
TEST(OutputLimiter, ALoudBurstIsMetByARampAndLetGoSlowly) {
  const size_t frames = 3 * kRate, start = kRate / 2, length = kRate / 10;
  std::vector<int32_t> quiet = Sine(frames, 12000, 220), burst = Sine(frames, 26000, 220);
  std::vector<int32_t> stereo(2 * frames);
  for (size_t i = 0; i < frames; ++i) {
    const int32_t v = quiet[i] + (i >= start && i < start + length ? burst[i] : 0);
    stereo[2 * i] = v;
    stereo[2 * i + 1] = -v;
  }
  OutputLimiter limiter;
  std::vector<int16_t> out(2 * frames);
  std::vector<double> gain(frames);
  for (size_t i = 0; i < frames; ++i) {
    limiter.Run(kRate, 2, stereo.data() + 2 * i, out.data() + 2 * i, 1);
    gain[i] = limiter.Gain();
  }
  int peak = 0;
  for (size_t i = 0; i < frames; ++i) {
    ASSERT_EQ(out[2 * i], -out[2 * i + 1]) << i;
    peak = std::max(peak, std::abs(static_cast<int>(out[2 * i])));
  }
  EXPECT_LE(peak, OutputLimiter::kCeiling);
  EXPECT_GT(peak, OutputLimiter::kCeiling - 1000) << "no further down than it needs";
  // Frame i of the output carries the sum of frame i - kLag.
  EXPECT_EQ(gain[start - 1], 1.0) << "untouched until the burst is within the look-ahead";
  EXPECT_LT(gain[start + kLag - 1], 1.0) << "down before the burst comes out";
  const double lowest = *std::min_element(gain.begin(), gain.end());
  EXPECT_LT(lowest, 0.85);
  double largestStep = 0;
  for (size_t i = 1; i < frames; ++i) largestStep = std::max(largestStep, std::fabs(gain[i] - gain[i - 1]));
  EXPECT_LE(largestStep, (1 - lowest) / static_cast<double>(kLag) * 1.01) << "a ramp, not a step";
  // The release: still partly down 100 ms after the burst, back near 1 within two seconds.
  const size_t after = start + length + kLag;
  EXPECT_LT(gain[after + kRate / 10], 1 - (1 - lowest) / 2);
  EXPECT_GT(gain[frames - 1], 0.99);
}

// Loud beats eight times a second (a drum over the mix): the gain settles down and stays there
// rather than diving at every beat and coming back between them.
TEST(OutputLimiter, ARunOfLoudBeatsHoldsTheGainDownEvenly) {
  const size_t frames = 2 * kRate, beat = kRate / 8;
  std::vector<int32_t> sums = Sine(frames, 15000, 150);
  for (size_t at = 0; at < frames; at += beat) {
    for (size_t i = at; i < at + 200 && i < frames; ++i) sums[i] += 25000;
  }
  const Limited r = Limit(sums);
  // Over the second second, how far the gain swings between the beats against how far it is down.
  double low = 1, high = 0;
  for (size_t i = kRate; i < frames; ++i) {
    low = std::min(low, r.gain[i]);
    high = std::max(high, r.gain[i]);
  }
  EXPECT_LT(low, 0.9) << "the beats need the limiter";
  EXPECT_LT(high - low, (1 - low) / 3) << "swings " << low << " to " << high;
}

}  // namespace
