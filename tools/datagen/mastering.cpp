#include "mastering.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <utility>

namespace mastering {
namespace {

constexpr double kPi = 3.14159265358979323846;

struct Biquad {
  double b0, b1, b2, a1, a2;
};

// Runs the filter over the sound in place; a loop is run through once first, so that the filter
// enters the start with the state the end left.
void Filter(std::vector<double>& s, const Biquad& f, bool loop) {
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  for (int pass = loop ? 0 : 1; pass < 2; ++pass) {
    for (double& v : s) {
      const double y = f.b0 * v + f.b1 * x1 + f.b2 * x2 - f.a1 * y1 - f.a2 * y2;
      x2 = x1;
      x1 = v;
      y2 = y1;
      y1 = y;
      if (pass == 1) v = y;
    }
  }
}

}  // namespace

std::vector<double> EarWeighted(std::vector<double> s, bool loop) {
  double k = std::tan(kPi * 1681.974450955533 / kRate);
  const double q = 0.7071752369554196, vh = std::pow(10.0, 3.999843853973347 / 20);
  const double vb = std::pow(vh, 0.4996667741545416);
  double a0 = 1 + k / q + k * k;
  const Biquad shelf{(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
                     2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
  k = std::tan(kPi * 38.13547087602444 / kRate);
  const double q2 = 0.5003270373238773;
  a0 = 1 + k / q2 + k * k;
  const Biquad low{1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / q2 + k * k) / a0};
  Filter(s, shelf, loop);
  Filter(s, low, loop);
  return s;
}

namespace {

Biquad HighPass(double hz) {
  const double w = 2 * kPi * hz / kRate, alpha = std::sin(w) / (2 * 0.7071067811865476), c = std::cos(w);
  const double a0 = 1 + alpha;
  return {(1 + c) / 2 / a0, -(1 + c) / a0, (1 + c) / 2 / a0, -2 * c / a0, (1 - alpha) / a0};
}

}  // namespace

std::vector<double> MomentaryLoudness(std::vector<double> s, bool loop) {
  return LoudnessOfWeighted(EarWeighted(std::move(s), loop), loop);
}

std::vector<double> LoudnessOfWeighted(const std::vector<double>& w, bool loop) {
  std::vector<double> out;
  const size_t n = w.size(), step = static_cast<size_t>(0.1 * kRate), steps = 4;  // 400 ms
  if (n == 0) return out;
  // The energy of every 100 ms, run on round the seam (a loop) or into silence (a one-shot).
  const size_t blocks = (n + step - 1) / step;
  std::vector<double> energy(blocks + steps);
  for (size_t b = 0; b < blocks + steps; ++b) {
    for (size_t i = b * step; i < (b + 1) * step; ++i) {
      const double v = i < n ? w[i] : loop ? w[i % n] : 0.0;
      energy[b] += v * v;
    }
  }
  for (size_t b = 0; b < blocks && (loop || b == 0 || (b + steps) * step <= n); ++b) {
    double sum = 0;
    for (size_t k = b; k < b + steps; ++k) sum += energy[k];
    out.push_back(-0.691 + 10 * std::log10(sum / static_cast<double>(steps * step) + 1e-30));
  }
  return out;
}

double Loudest(const std::vector<double>& loudness) {
  return loudness.empty() ? -300 : *std::max_element(loudness.begin(), loudness.end());
}

double Median(std::vector<double> loudness) {
  if (loudness.empty()) return -300;
  std::nth_element(loudness.begin(), loudness.begin() + static_cast<long>(loudness.size() / 2), loudness.end());
  return loudness[loudness.size() / 2];
}

std::vector<double> SmallSpeaker(std::vector<double> s, bool loop) {
  Filter(s, HighPass(200), loop);
  Filter(s, HighPass(200), loop);
  return s;
}

void LimitPeaks(std::vector<double>& s, double ceiling, bool loop, double releaseMs) {
  const size_t n = s.size(), lookahead = static_cast<size_t>(0.005 * kRate);
  if (n == 0) return;
  // What each sample needs, run on past the end (round the seam, or into silence).
  auto need = [&](size_t i) {
    const double v = i < n ? std::fabs(s[i]) : loop ? std::fabs(s[i % n]) : 0.0;
    return v > ceiling ? ceiling / v : 1.0;
  };
  // The lowest need from each sample to `lookahead` samples on (a queue of rising needs).
  std::vector<double> gain(n);
  std::deque<std::pair<size_t, double>> queue;
  for (size_t i = 0; i < n + lookahead; ++i) {
    const double v = need(i);
    while (!queue.empty() && queue.back().second >= v) queue.pop_back();
    queue.emplace_back(i, v);
    if (i < lookahead) continue;
    while (queue.front().first < i - lookahead) queue.pop_front();
    gain[i - lookahead] = queue.front().second;
  }
  // Down at once, back up slowly (round a loop once first, so that the seam carries the gain on).
  const double release = 1 - std::exp(-1000.0 / (releaseMs * kRate));
  double g = 1;
  if (loop) {
    for (size_t i = 0; i < n; ++i) g = std::min(gain[i], g + (1 - g) * release);
  }
  for (size_t i = 0; i < n; ++i) gain[i] = g = std::min(gain[i], g + (1 - g) * release);
  // Averaged over the look-ahead before each sample, so that the gain ramps down to each peak's
  // need as it comes (before a one-shot's start, the gain its first samples need).
  auto held = [&](long i) {
    if (i >= 0) return gain[static_cast<size_t>(i)];
    return loop ? gain[static_cast<size_t>((i % static_cast<long>(n) + static_cast<long>(n)) % static_cast<long>(n))]
                : gain[0];
  };
  const long span = static_cast<long>(lookahead) + 1;
  double sum = 0;
  for (long k = 1 - span; k <= 0; ++k) sum += held(k);
  for (size_t i = 0; i < n; ++i) {
    s[i] *= std::min(1.0, sum / static_cast<double>(span));
    if (i + 1 < n) sum += gain[i + 1] - held(static_cast<long>(i) + 1 - span);
  }
}

double Peak(const std::vector<double>& s) {
  double peak = 0;
  for (double v : s) peak = std::max(peak, std::fabs(v));
  return peak;
}

double RmsDb(const std::vector<double>& s) {
  double energy = 0;
  for (double v : s) energy += v * v;
  return 10 * std::log10(energy / static_cast<double>(std::max<size_t>(1, s.size())) + 1e-30);
}

}  // namespace mastering
