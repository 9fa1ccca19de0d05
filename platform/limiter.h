// The limiter on the mixer's output: it brings the sums of the buffers to 16 bits and keeps them at
// or below kCeiling, however many buffers sound together, without clipping. It looks a few
// milliseconds ahead (the output comes out that much later), so that the gain is already down when
// a loud frame arrives and comes down along a ramp rather than at a step, and it lets the gain come
// back up slowly, so that a run of loud moments holds it down evenly instead of pumping it at their
// rhythm. Sums that never reach the ceiling pass sample for sample, only delayed. Everything lives
// in fixed arrays: running it allocates nothing.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

class OutputLimiter {
 public:
  static constexpr int32_t kCeiling = 31000;  // the loudest sample it lets out
  static constexpr double kLookaheadMs = 5;
  static constexpr double kReleaseMs = 400;  // the time constant of the gain's way back up

  // The frames by which the output lags the sums at `rate` frames a second with `channels` to a
  // frame (5 ms, less only where the delay line would not hold it: beyond 200,000 frames a second in
  // stereo).
  static size_t LookaheadFrames(int32_t rate, int32_t channels) {
    const size_t frames = static_cast<size_t>(std::floor(kLookaheadMs * std::max(0, rate) / 1000.0));
    const size_t fit = kDelaySamples / static_cast<size_t>(std::max(channels, 1));
    return std::min(frames, fit > 0 ? fit - 1 : 0);
  }

  // Brings `frames` frames of interleaved sums (`channels` to a frame) to 16 bits in `out`, each
  // frame LookaheadFrames later than its sum went in. A new rate or number of channels starts
  // again from silence.
  void Run(int32_t rate, int32_t channels, const int32_t* sums, int16_t* out, size_t frames) {
    if (rate != rate_ || channels != channels_) Start(rate, channels);
    for (size_t f = 0; f < frames; ++f) Step(sums + f * width_, out + f * width_);
  }

  // The gain on the frame let out last (1 = unchanged).
  double Gain() const { return gain_; }

 private:
  static constexpr size_t kDelaySamples = 2048;     // the delay line, of every channel's samples
  static constexpr size_t kWindow = kDelaySamples;  // frames of the look-ahead and the frame in hand, at most
  static_assert((kWindow & (kWindow - 1)) == 0, "the queue's positions wrap by a mask");

  void Start(int32_t rate, int32_t channels) {
    rate_ = rate;
    channels_ = channels;
    width_ = static_cast<size_t>(std::max(channels, 1));
    lookahead_ = LookaheadFrames(rate, channels);
    release_ = rate > 0 ? 1 - std::exp(-1000.0 / (kReleaseMs * rate)) : 1;
    std::fill(std::begin(delay_), std::end(delay_), 0);
    std::fill(std::begin(held_), std::end(held_), 1.0);
    heldSum_ = static_cast<double>(lookahead_ + 1);
    perSpan_ = 1.0 / heldSum_;
    heldBelowOne_ = 0;
    released_ = 1;
    gain_ = 1;
    frame_ = 0;
    slot_ = 0;
    first_ = last_ = 0;
  }

#if defined(__GNUC__)
  [[gnu::always_inline]]
#endif
  inline void
  Step(const int32_t* in, int16_t* out) {
    const size_t span = lookahead_ + 1, slot = slot_, next = slot + 1 == span ? 0 : slot + 1;
    int64_t peak = 0;
    for (size_t c = 0; c < width_; ++c) peak = std::max<int64_t>(peak, std::llabs(static_cast<int64_t>(in[c])));
    const double need = peak > kCeiling ? static_cast<double>(kCeiling) / static_cast<double>(peak) : 1.0;

    // The lowest need of the frames from `lookahead_` ago to this one: a queue of rising needs.
    constexpr size_t kMask = kWindow - 1;
    while (last_ > first_ && needs_[(last_ - 1) & kMask] >= need) --last_;
    needs_[last_ & kMask] = need;
    needFrames_[last_ & kMask] = frame_;
    ++last_;
    if (needFrames_[first_ & kMask] + lookahead_ < frame_) ++first_;
    const double lowest = needs_[first_ & kMask];

    // Down at once to what the window needs, back up slowly; then averaged over the window, so that
    // the gain ramps down across the look-ahead and reaches what the loudest frame needs as it
    // comes out.
    released_ = std::min(lowest, released_ + (1 - released_) * release_);
    if (lowest == 1.0 && released_ > 0.99999) released_ = 1;
    const double old = held_[slot];
    held_[slot] = released_;
    heldBelowOne_ += static_cast<int>(released_ < 1) - static_cast<int>(old < 1);
    heldSum_ += released_ - old;
    if (heldBelowOne_ == 0) heldSum_ = static_cast<double>(span);  // no rounding drift while it rests
    gain_ = heldBelowOne_ == 0 ? 1.0 : std::min(1.0, heldSum_ * perSpan_);

    // The delay line: this frame goes in, the one `lookahead_` frames ago comes out.
    if (width_ * span > kDelaySamples) {  // more channels than the line holds: no delay
      for (size_t c = 0; c < width_; ++c) out[c] = Scaled(in[c]);
    } else {
      int32_t* to = delay_ + slot * width_;
      const int32_t* from = delay_ + next * width_;
      for (size_t c = 0; c < width_; ++c) to[c] = in[c];
      for (size_t c = 0; c < width_; ++c) out[c] = Scaled(from[c]);
    }
    ++frame_;
    slot_ = next;
  }

  int16_t Scaled(int32_t v) const {
    if (gain_ == 1.0) return static_cast<int16_t>(std::clamp(v, -32767, 32767));
    const double scaled = std::clamp(v * gain_, -32767.0, 32767.0);
    return static_cast<int16_t>(scaled + (scaled < 0 ? -0.5 : 0.5));  // to the nearest, halves away from 0
  }

  int32_t rate_ = -1, channels_ = -1;
  size_t width_ = 1, lookahead_ = 0;
  double release_ = 1;
  int32_t delay_[kDelaySamples] = {};
  double held_[kWindow] = {};
  double heldSum_ = 1, perSpan_ = 1, released_ = 1, gain_ = 1;
  int64_t heldBelowOne_ = 0;
  uint64_t frame_ = 0;
  size_t slot_ = 0;             // where this frame goes in the delay line and the window of gains
  double needs_[kWindow] = {};  // the queue of the window's rising needs and their frames
  uint64_t needFrames_[kWindow] = {};
  uint64_t first_ = 0, last_ = 0;
};
