#include "synth.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <map>

#include "mastering.h"
#include "sound_rng.h"

namespace synth {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2 * kPi;

using Rng = SoundRng;

// A sound being made. A loop wraps whatever runs past its end round to its start, so that notes
// and echoes that cross the seam go on there and the loop joins without a click.
struct Track {
  std::vector<double> s;
  bool loop;
  double lead = 0;  // seconds by which every note comes later, so that a loop's seam falls between hits

  Track(double seconds, bool loops) : s(static_cast<size_t>(std::lround(seconds * kRate))), loop(loops) {}
  Track(size_t samples, bool loops) : s(samples), loop(loops) {}
  long Size() const { return static_cast<long>(s.size()); }
  double Seconds() const { return static_cast<double>(s.size()) / kRate; }
  void Add(long i, double v) {
    const long n = Size();
    if (loop) {
      i %= n;
      if (i < 0) i += n;
    } else if (i < 0 || i >= n) {
      return;
    }
    s[static_cast<size_t>(i)] += v;
  }
  // Adds voice(t) for t from 0 to `duration` seconds from `start` on, with 4 ms fades at both ends.
  void Note(double start, double duration, const std::function<double(double)>& voice) {
    const long first = std::lround((start + lead) * kRate);
    const long count = std::lround(duration * kRate);
    const double fade = 0.004 * kRate;
    for (long k = 0; k < count; ++k) {
      const double edge = std::min({1.0, (k + 1) / fade, (count - k) / fade});
      Add(first + k, voice(static_cast<double>(k) / kRate) * edge);
    }
  }
};

// The highest partial any oscillator was asked for while the current sound was made: every
// oscillator keeps below kHighestPartial, so that nothing folds back from above half the rate.
// Sounds are made on several threads at once: each keeps its own.
constexpr double kHighestPartial = 0.45 * kRate;
thread_local double g_highest = 0;
void Heard(double frequency) { g_highest = std::max(g_highest, std::fabs(frequency)); }

// Envelopes and oscillators.
double Decay(double t, double tau) { return std::exp(-t / tau); }
double AttackDecay(double t, double attack, double tau) { return t < attack ? t / attack : Decay(t - attack, tau); }
double Sine(double frequency, double t) {
  Heard(frequency);
  return std::sin(kTwoPi * frequency * t);
}
// The odd harmonics of tanh(hardness * sin x) / tanh(hardness), the first one first.
const std::vector<double>& SoftSquareHarmonics(double hardness) {
  thread_local std::map<double, std::vector<double>> cache;
  std::vector<double>& h = cache[hardness];
  if (h.empty()) {
    constexpr int kSteps = 2048;
    for (int k = 1; k <= 41; k += 2) {
      double sum = 0;
      for (int i = 0; i < kSteps; ++i) {
        const double x = kPi * (i + 0.5) / kSteps;
        sum += std::tanh(hardness * std::sin(x)) * std::sin(k * x);
      }
      h.push_back(2.0 * sum / kSteps / std::tanh(hardness));
    }
  }
  return h;
}
// A rounded square wave: a sine driven into soft saturation, made of its harmonics below
// kHighestPartial only.
double SoftSquare(double frequency, double t, double hardness = 2.5) {
  const std::vector<double>& harmonics = SoftSquareHarmonics(hardness);
  double v = 0;
  for (size_t n = 0; n < harmonics.size(); ++n) {
    const double k = static_cast<double>(2 * n + 1);
    if (k * frequency >= kHighestPartial) break;
    v += harmonics[n] * Sine(k * frequency, t);
  }
  return v;
}
double MidiFrequency(double note) { return 440.0 * std::pow(2.0, (note - 69) / 12); }

// A bell or struck metal: inharmonic partials, the higher ones dying faster.
double Bell(double frequency, double t, double tau, const std::vector<std::pair<double, double>>& partials) {
  double v = 0;
  for (size_t k = 0; k < partials.size(); ++k) {
    if (frequency * partials[k].first >= kHighestPartial) continue;
    v += partials[k].second * Sine(frequency * partials[k].first, t) * Decay(t, tau / (1 + k));
  }
  return v;
}

// A second-order filter (the usual low, high and band pass forms).
struct Biquad {
  double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;

  double Run(double x) {
    const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    return y;
  }
};

enum class Pass { Low, High, Band };

Biquad Filter(Pass pass, double frequency, double q) {
  const double w = kTwoPi * frequency / kRate;
  const double alpha = std::sin(w) / (2 * q);
  const double c = std::cos(w);
  double b0 = 0, b1 = 0, b2 = 0;
  switch (pass) {
    case Pass::Low:
      b0 = b2 = (1 - c) / 2;
      b1 = 1 - c;
      break;
    case Pass::High:
      b0 = b2 = (1 + c) / 2;
      b1 = -(1 + c);
      break;
    case Pass::Band:
      b0 = alpha;
      b1 = 0;
      b2 = -alpha;
      break;
  }
  const double a0 = 1 + alpha;
  Biquad f;
  f.b0 = b0 / a0;
  f.b1 = b1 / a0;
  f.b2 = b2 / a0;
  f.a1 = -2 * c / a0;
  f.a2 = (1 - alpha) / a0;
  return f;
}

// Filters samples in place. A loop is run through twice and the second pass kept, so that the
// filter enters the start with the state the end left: the seam stays smooth.
void Apply(std::vector<double>& v, Biquad f, bool loop) {
  if (loop) {
    for (double x : v) f.Run(x);
  }
  for (double& x : v) x = f.Run(x);
}

std::vector<double> WhiteNoise(size_t n, Rng& rng) {
  std::vector<double> v(n);
  for (double& x : v) x = rng.Bipolar();
  return v;
}

// Filtered noise the length of the track.
std::vector<double> ColouredNoise(const Track& t, Rng& rng, std::initializer_list<Biquad> filters) {
  std::vector<double> v = WhiteNoise(t.s.size(), rng);
  for (const Biquad& f : filters) Apply(v, f, t.loop);
  return v;
}

// A slow wobble between low and high that repeats a whole number of times over a loop: the sum
// of a few sines of 1 to `cycles` turns per loop with random phases.
std::vector<double> LoopWobble(const Track& t, Rng& rng, int cycles, double low, double high) {
  std::vector<double> phases;
  for (int k = 0; k < cycles; ++k) phases.push_back(rng.Range(0, kTwoPi));
  std::vector<double> v(t.s.size());
  for (size_t i = 0; i < v.size(); ++i) {
    const double x = static_cast<double>(i) / static_cast<double>(v.size());
    double sum = 0;
    for (int k = 0; k < cycles; ++k) sum += std::sin(kTwoPi * (k + 1) * x + phases[static_cast<size_t>(k)]);
    v[i] = low + (high - low) * (0.5 + 0.5 * sum / cycles);
  }
  return v;
}

// Adds a burst of filtered noise with a fast attack and an exponential decay.
void NoiseBurst(Track& t, Rng& rng, double start, double tau, double level, Biquad filter) {
  const double duration = tau * 7;
  std::vector<double> v = WhiteNoise(static_cast<size_t>(duration * kRate) + 1, rng);
  Apply(v, filter, false);
  t.Note(start, duration, [&](double time) {
    const size_t i = std::min(v.size() - 1, static_cast<size_t>(time * kRate));
    return level * v[i] * AttackDecay(time, 0.0005, tau);
  });
}

// A rough room: a few echoes, each a little duller than the last.
void Echoes(Track& t, const std::vector<std::pair<double, double>>& delaysAndGains) {
  const std::vector<double> dry = t.s;
  for (const auto& [delay, gain] : delaysAndGains) {
    std::vector<double> wet = dry;
    Apply(wet, Filter(Pass::Low, 2500, 0.7), t.loop);
    const long shift = std::lround(delay * kRate);
    for (long i = 0; i < t.Size(); ++i) t.Add(i + shift, gain * wet[static_cast<size_t>(i)]);
  }
}

// The level an effect is mastered to against the in-game piece (which the sound list brings to
// -21 dB RMS, a median loudness of some -22 LUFS, with its peaks at -9 dBFS): `loudness` its
// loudest 400 ms (LUFS), `peakDb` the highest its peaks may reach (dBFS), so that the music, a
// place's loops and a burst of five effects sum below the mixer's limiter.
struct Level {
  double loudness, peakDb;
};

// Masters a one-shot to its level and rounds it to 16 bits, with nothing below 20 Hz (no offset). It
// fades out over its last `fadeSeconds`, so that it ends in silence.
std::vector<int16_t> Finish(Track t, Level level, double fadeSeconds = 0.02) {
  Apply(t.s, Filter(Pass::High, 20, 0.7), t.loop);
  if (!t.loop) {
    const long fade = std::max(1L, std::lround(fadeSeconds * kRate));
    for (long k = 0; k < fade && k < t.Size(); ++k) {
      t.s[static_cast<size_t>(t.Size() - 1 - k)] *= static_cast<double>(k) / fade;
    }
  }
  const double loudest = mastering::Loudest(mastering::MomentaryLoudness(t.s, false));
  const double gain = std::pow(10.0, (level.loudness - loudest) / 20);
  for (double& x : t.s) x *= gain;
  mastering::LimitPeaks(t.s, std::pow(10.0, level.peakDb / 20), false, 40);
  std::vector<int16_t> out(t.s.size());
  for (size_t i = 0; i < out.size(); ++i) {
    out[i] = static_cast<int16_t>(std::clamp(std::lround(t.s[i] * 32767), -32767L, 32767L));
  }
  return out;
}

// ---- One-shots ----

// A button click: a bright tick and the softer release of the button.
std::vector<int16_t> Click() {
  Track t(0.06, false);
  Rng rng(1);
  for (const auto& [start, level] : {std::pair{0.002, 1.0}, std::pair{0.020, 0.45}}) {
    NoiseBurst(t, rng, start, 0.0025, 0.7 * level, Filter(Pass::Band, 3200, 1.2));
    t.Note(start, 0.02, [level = level](double time) { return level * 0.5 * Sine(1900, time) * Decay(time, 0.003); });
  }
  return Finish(t, {-31.5, -11});
}

// A sheet of paper: crackles of bright noise while the sheet moves.
std::vector<int16_t> Paper() {
  Track t(0.42, false);
  Rng rng(2);
  const Biquad crisp = Filter(Pass::High, 1800, 0.7);
  for (int k = 0; k < 34; ++k) {
    const double at = rng.Range(0.0, 0.34);
    const double sweep = std::sin(kPi * at / 0.36);
    NoiseBurst(t, rng, at, rng.Range(0.004, 0.014), sweep * rng.Range(0.3, 1.0), crisp);
  }
  std::vector<double> hiss = ColouredNoise(t, rng, {Filter(Pass::Band, 5000, 0.6)});
  for (long i = 0; i < t.Size(); ++i) {
    const double time = static_cast<double>(i) / kRate;
    t.s[static_cast<size_t>(i)] +=
        0.15 * hiss[static_cast<size_t>(i)] * std::pow(std::sin(kPi * std::min(1.0, time / 0.38)), 2);
  }
  return Finish(t, {-24.5, -11});
}

// A coin dropped on a counter: two bright metallic rings that die away within the file, so that
// the coin of a sale a second after the last one rings again.
std::vector<int16_t> Coin() {
  Track t(0.68, false);
  Rng rng(3);
  const std::vector<std::pair<double, double>> metal = {{1, 1}, {2.41, 0.55}, {3.93, 0.3}, {5.34, 0.18}};
  for (const auto& [start, frequency] : {std::pair{0.0, 2093.0}, std::pair{0.085, 2637.0}}) {
    NoiseBurst(t, rng, start, 0.002, 0.5, Filter(Pass::High, 4000, 0.7));
    t.Note(start, 0.68 - start,
           [frequency = frequency, &metal](double time) { return Bell(frequency, time, 0.13, metal); });
  }
  return Finish(t, {-18.5, -11}, 0.1);
}

// The letter reminder: a friendly rising chime of three soft bells, gone within a second.
std::vector<int16_t> Reminder() {
  Track t(0.86, false);
  const std::vector<std::pair<double, double>> soft = {{1, 1}, {2, 0.22}, {3, 0.07}};
  const double notes[] = {72, 76, 79};
  for (int k = 0; k < 3; ++k) {
    const double frequency = MidiFrequency(notes[k]);
    t.Note(0.13 * k, 0.86 - 0.13 * k, [frequency, &soft](double time) {
      return AttackDecay(time, 0.004, 0.6) * Bell(frequency, time, 0.2, soft);
    });
  }
  return Finish(t, {-19.5, -11}, 0.2);
}

// The lift: a short two-tone blip.
std::vector<int16_t> Blip() {
  Track t(0.28, false);
  for (const auto& [start, frequency] : {std::pair{0.0, 988.0}, std::pair{0.07, 1319.0}}) {
    t.Note(start, 0.26, [frequency = frequency](double time) {
      return SoftSquare(frequency, time, 1.5) * AttackDecay(time, 0.003, 0.035);
    });
  }
  return Finish(t, {-21.5, -11}, 0.07);
}

// A can being opened: the pop of the tab, the rush of gas and the fizz after it.
std::vector<int16_t> Cola() {
  Track t(0.76, false);
  Rng rng(7);
  NoiseBurst(t, rng, 0.02, 0.003, 1.0, Filter(Pass::Band, 2500, 0.8));
  t.Note(0.02, 0.06, [](double time) { return 0.6 * Sine(180, time) * Decay(time, 0.01); });
  std::vector<double> rush = ColouredNoise(t, rng, {Filter(Pass::High, 2800, 0.7)});
  for (long i = 0; i < t.Size(); ++i) {
    const double time = static_cast<double>(i) / kRate - 0.025;
    if (time > 0) t.s[static_cast<size_t>(i)] += 0.45 * rush[static_cast<size_t>(i)] * AttackDecay(time, 0.006, 0.16);
  }
  for (int k = 0; k < 70; ++k) {
    const double at = rng.Range(0.06, 0.55);
    NoiseBurst(t, rng, at, 0.0006, 0.5 * Decay(at, 0.3) * rng.Range(0.4, 1.0), Filter(Pass::High, 5000, 0.7));
  }
  return Finish(t, {-20.5, -11}, 0.1);
}

// Thunder: a crack, then a short rolling rumble.
std::vector<int16_t> Thunder() {
  Track t(0.96, false);
  Rng rng(5);
  NoiseBurst(t, rng, 0.05, 0.09, 0.8, Filter(Pass::Low, 3000, 0.7));
  std::vector<double> rumble =
      ColouredNoise(t, rng, {Filter(Pass::Low, 140, 0.7), Filter(Pass::Low, 140, 0.7), Filter(Pass::High, 40, 0.7)});
  std::vector<double> roll = ColouredNoise(t, rng, {Filter(Pass::Low, 3, 0.7)});
  double rollPeak = 1e-9;
  for (double x : roll) rollPeak = std::max(rollPeak, std::fabs(x));
  for (long i = 0; i < t.Size(); ++i) {
    const double time = static_cast<double>(i) / kRate;
    const double swell = AttackDecay(time, 0.08, 0.3) * (0.55 + 0.45 * roll[static_cast<size_t>(i)] / rollPeak);
    t.s[static_cast<size_t>(i)] += 9.0 * rumble[static_cast<size_t>(i)] * swell;
  }
  for (double at : {0.3, 0.55}) NoiseBurst(t, rng, at, 0.12, 0.25, Filter(Pass::Low, 420, 0.7));
  return Finish(t, {-20.5, -9}, 0.3);
}

// ---- Ambient loops ----
//
// Half a minute and more each, so that the ear finds no pattern: a steady bed (a hum whose
// frequencies fit the loop a whole number of times, noise that swells with a wobble of whole
// turns) and events at irregular times, drawn from each loop's own seed, which wrap round the
// seam like everything else. A loop is brought to a loudness well below the music's.

// Adds a quiet bed of filtered noise that swells slowly.
void NoiseBed(Track& t, Rng& rng, double level, std::initializer_list<Biquad> filters, double low = 0.6) {
  const std::vector<double> bed = ColouredNoise(t, rng, filters);
  const std::vector<double> swell = LoopWobble(t, rng, 5, low, 1.0);
  for (size_t i = 0; i < t.s.size(); ++i) t.s[i] += level * bed[i] * swell[i];
}

// Adds a steady hum of sines (frequencies that fit a whole number of times into the loop).
void Hum(Track& t, std::initializer_list<std::pair<double, double>> frequenciesAndLevels) {
  for (long i = 0; i < t.Size(); ++i) {
    const double time = static_cast<double>(i) / kRate;
    for (const auto& [frequency, level] : frequenciesAndLevels)
      t.s[static_cast<size_t>(i)] += level * Sine(frequency, time);
  }
}

// `count` moments of the loop at irregular times, at least `gap` seconds apart (round the seam
// too), in order.
std::vector<double> Moments(Rng& rng, const Track& t, int count, double gap) {
  const double length = t.Seconds();
  std::vector<double> out;
  for (int tries = 0; static_cast<int>(out.size()) < count && tries < 10000; ++tries) {
    const double at = rng.Range(0, length);
    bool free = true;
    for (double o : out) {
      const double d = std::fabs(o - at);
      if (std::min(d, length - d) < gap) free = false;
    }
    if (free) out.push_back(at);
  }
  std::sort(out.begin(), out.end());
  return out;
}

// The in-game piece's median loudness over 400 ms as mastered (LUFS), as it plays and through a
// laptop's speakers: every loop stays below both at every moment, with a margin. Loops that sound
// together (the street's two) share it.
constexpr double kMusicMedian = -22.3, kMusicMedianSmall = -25.5, kLoopMargin = 1.5;
// The highest peak of a loop (dBFS).
constexpr double kLoopPeakDb = -14;

// Brings a loop to `rmsDb` below full scale, or lower where its loudest 400 ms would reach the
// music's median (flat or through a small speaker; `together` loops sounding at once share it), its
// peaks no higher than kLoopPeakDb, and rounds it to 16 bits, with nothing below 20 Hz: no offset
// that would step when the loop stops.
std::vector<int16_t> FinishLoop(Track t, double rmsDb, int together = 1) {
  Apply(t.s, Filter(Pass::High, 20, 0.7), true);
  const double share = 10 * std::log10(together) + kLoopMargin;
  const double flat = mastering::Loudest(mastering::MomentaryLoudness(t.s, true));
  const double small = mastering::Loudest(mastering::MomentaryLoudness(mastering::SmallSpeaker(t.s, true), true));
  const double headroom = std::min(kMusicMedian - share - flat, kMusicMedianSmall - share - small);
  const double gain =
      std::min(std::pow(10.0, rmsDb / 20) / std::pow(10.0, mastering::RmsDb(t.s) / 20), std::pow(10.0, headroom / 20));
  for (double& x : t.s) x *= gain;
  mastering::LimitPeaks(t.s, std::pow(10.0, kLoopPeakDb / 20), true);
  std::vector<int16_t> out(t.s.size());
  for (size_t i = 0; i < out.size(); ++i) {
    out[i] = static_cast<int16_t>(std::clamp(std::lround(t.s[i] * 32767), -32767L, 32767L));
  }
  return out;
}

// One bird's call: `syllables` short sweeps with a trill.
void BirdCall(Track& t, double start, int syllables, double base, double sweep, double length, double level) {
  // The phase's rate at its fastest: the base, the trill's swing and its growth over the note, the sweep.
  Heard(base + 120 + 120 * kTwoPi * 35 * length + std::fabs(sweep));
  for (int k = 0; k < syllables; ++k) {
    t.Note(start + k * length * 1.4, length, [=](double time) {
      const double x = time / length;
      const double trill = 120 * std::sin(kTwoPi * 35 * time);
      const double phase = kTwoPi * ((base + trill) * time + sweep * x * time / 2);
      return level * std::sin(phase) * std::pow(std::sin(kPi * x), 2);
    });
  }
}

// A whistled call of two or three falling notes.
void BirdWhistle(Track& t, double start, double from, double level, int notes) {
  for (int k = 0; k < notes; ++k) {
    const double frequency = from * std::pow(0.86, k);
    t.Note(start + k * 0.3, 0.24, [=](double time) {
      const double vibrato = 1 + 0.01 * std::sin(kTwoPi * 22 * time);
      return level * Sine(frequency * vibrato, time) * std::pow(std::sin(kPi * time / 0.24), 1.5);
    });
  }
}

// Birds in the street: a breath of wind, and three kinds of bird calling now and then, near and far.
std::vector<int16_t> Birds() {
  Track t(40.0, true);
  Rng rng(21);
  NoiseBed(t, rng, 0.5, {Filter(Pass::Low, 400, 0.7)});
  NoiseBed(t, rng, 0.12, {Filter(Pass::Band, 1400, 0.5)}, 0.3);
  for (double at : Moments(rng, t, 26, 0.7)) {
    const double level = rng.Range(0.1, 0.3);
    const double kind = rng.Unit();
    if (kind < 0.5) {
      BirdCall(t, at, 2 + static_cast<int>(rng.Unit() * 5), rng.Range(2600, 4600), rng.Range(-900, 900),
               rng.Range(0.04, 0.09), level);
    } else if (kind < 0.8) {
      BirdWhistle(t, at, rng.Range(1900, 2600), 0.8 * level, 2 + static_cast<int>(rng.Unit() * 2));
    } else {
      const double length = rng.Range(0.4, 0.8);
      const double centre = rng.Range(2800, 3600);
      Heard(centre + 6 * 14);
      t.Note(at, length, [=](double time) {
        const double phase = kTwoPi * centre * time + 6 * std::sin(kTwoPi * 14 * time);
        return 0.6 * level * std::sin(phase) * std::sin(kPi * time / length);
      });
    }
  }
  return FinishLoop(t, -32, 2);
}

// A vehicle going by: an engine whose note falls as it passes, and its tyres.
void PassingVehicle(Track& t, Rng& rng, double start, double pass, double hum, double level, int harmonics) {
  std::vector<double> tyres = WhiteNoise(static_cast<size_t>(pass * kRate) + 1, rng);
  Apply(tyres, Filter(Pass::Band, rng.Range(700, 1200), 0.6), false);
  t.Note(start, pass, [=, tyres = std::move(tyres)](double time) {
    const double x = time / pass;
    const double near = std::pow(std::sin(kPi * x), 3);
    const double doppler = 1 + 0.05 * std::cos(kPi * x);
    double engine = 0;
    for (int k = 1; k <= harmonics; ++k) engine += Sine(hum * doppler * k, time) / k;
    const size_t i = std::min(tyres.size() - 1, static_cast<size_t>(time * kRate));
    return level * near * (0.18 * engine + 1.1 * tyres[i]);
  });
}

// Footsteps on the pavement: a scuff of the heel and the sole, `steps` of them.
void Footsteps(Track& t, Rng& rng, double start, int steps, double pace, double level) {
  for (int step = 0; step < steps; ++step) {
    const double at = start + step * pace + rng.Range(-0.02, 0.02);
    NoiseBurst(t, rng, at, 0.008, level, Filter(Pass::Band, rng.Range(900, 1600), 1.2));
    NoiseBurst(t, rng, at + 0.03, 0.02, 0.5 * level, Filter(Pass::Band, rng.Range(2500, 4000), 1.0));
  }
}

// Street traffic: the town's rumble under the hiss of tyres on the road and the murmur of the
// town, cars and now and then a motorbike going by, passers-by's steps, a horn far off. Most of it
// sounds above 200 Hz, so that small speakers carry it too.
std::vector<int16_t> Traffic() {
  Track t(45.0, true);
  Rng rng(22);
  NoiseBed(t, rng, 1.1, {Filter(Pass::Low, 160, 0.7), Filter(Pass::Low, 160, 0.7)}, 0.7);
  NoiseBed(t, rng, 0.3, {Filter(Pass::Band, 800, 0.6), Filter(Pass::Low, 3000, 0.7)}, 0.4);
  NoiseBed(t, rng, 0.05, {Filter(Pass::High, 2500, 0.7)}, 0.3);
  for (double at : Moments(rng, t, 9, 2.5)) {
    if (rng.Unit() < 0.2) {
      PassingVehicle(t, rng, at, rng.Range(1.6, 2.2), rng.Range(150, 190), 0.3, 10);
    } else {
      PassingVehicle(t, rng, at, rng.Range(2.2, 3.6), rng.Range(65, 100), rng.Range(0.25, 0.45), 6);
    }
  }
  for (double at : Moments(rng, t, 6, 4)) {
    Footsteps(t, rng, at, 4 + static_cast<int>(rng.Unit() * 6), rng.Range(0.5, 0.62), rng.Range(0.05, 0.1));
  }
  for (double at : Moments(rng, t, 2, 10)) {
    const double pitch = rng.Range(400, 470);
    t.Note(at, 0.4, [pitch](double time) {
      return 0.05 * (SoftSquare(pitch, time) + SoftSquare(pitch * 1.26, time)) * AttackDecay(time, 0.01, 0.3);
    });
  }
  return FinishLoop(t, -30, 2);
}

// A keystroke: a bright tick over a dull thock.
void Keystroke(Track& t, Rng& rng, double at, double level) {
  NoiseBurst(t, rng, at, 0.003, level, Filter(Pass::Band, 2600, 1.0));
  t.Note(at, 0.03, [level](double time) { return 0.5 * level * Sine(420, time) * Decay(time, 0.006); });
}

// A telephone a few rooms away: one short electronic ring of two warbling tones, answered.
void Telephone(Track& t, double at, double level) {
  t.Note(at, 0.7, [level](double time) {
    const double high = 0.5 + 0.5 * std::tanh(6 * std::sin(kTwoPi * 18 * time));
    const double ring = high * SoftSquare(1320, time, 1.3) + (1 - high) * SoftSquare(1100, time, 1.3);
    return level * ring * std::min(1.0, time / 0.02) * std::min(1.0, (0.7 - time) / 0.1);
  });
}

// The office: typing in bursts, the odd mouse click and sheet of paper, a fan, and once, far off and
// softer than the typing, a telephone that somebody answers.
std::vector<int16_t> Office() {
  Track t(60.0, true);
  Rng rng(23);
  NoiseBed(t, rng, 0.3, {Filter(Pass::Low, 350, 0.7)});
  NoiseBed(t, rng, 0.3, {Filter(Pass::Band, 700, 0.7)});
  Hum(t, {{100, 0.008}, {200, 0.006}});
  for (double start : Moments(rng, t, 15, 2.5)) {
    double at = start;
    const int keys = 5 + static_cast<int>(rng.Unit() * 14);
    for (int k = 0; k < keys; ++k) {
      Keystroke(t, rng, at, rng.Range(0.25, 0.45));
      at += rng.Range(0.08, 0.19);
    }
  }
  for (double at : Moments(rng, t, 12, 1.5)) {
    NoiseBurst(t, rng, at, 0.002, 0.3, Filter(Pass::Band, 3500, 1.5));
    if (rng.Unit() < 0.5) NoiseBurst(t, rng, at + 0.09, 0.002, 0.2, Filter(Pass::Band, 3500, 1.5));
  }
  const Biquad crisp = Filter(Pass::High, 1800, 0.7);
  for (double at : Moments(rng, t, 5, 6)) {
    for (int k = 0; k < 12; ++k) NoiseBurst(t, rng, at + rng.Range(0, 0.3), rng.Range(0.004, 0.012), 0.12, crisp);
  }
  Telephone(t, rng.Range(20, 45), 0.015);
  return FinishLoop(t, -31);
}

// The research lab: mains hum, the air system, computers beeping, liquids bubbling, a centrifuge.
std::vector<int16_t> Lab() {
  Track t(40.0, true);
  Rng rng(24);
  NoiseBed(t, rng, 0.7, {Filter(Pass::Low, 900, 0.7)});
  Hum(t, {{50, 0.05}, {100, 0.03}, {150, 0.015}});
  for (double at : Moments(rng, t, 16, 1.0)) {
    const double frequency = 1200 + 200 * std::floor(rng.Unit() * 7);
    const int beeps = 1 + static_cast<int>(rng.Unit() * 3);
    for (int b = 0; b < beeps; ++b) {
      t.Note(at + b * 0.12, 0.07, [frequency](double time) { return 0.12 * SoftSquare(frequency, time, 1.2); });
    }
  }
  for (double at : Moments(rng, t, 60, 0.15)) {
    const double from = rng.Range(250, 450);
    Heard(from * 3.2);
    t.Note(at, 0.04, [from](double time) {
      const double phase = kTwoPi * (from * time + 0.5 * (from * 2.2) * time * time / 0.04);
      return 0.22 * std::sin(phase) * std::sin(kPi * time / 0.04);
    });
  }
  for (double at : Moments(rng, t, 2, 12)) {
    Heard(2 * 700);
    t.Note(at, 5.0, [](double time) {
      // A whine rising from 180 to 700 Hz and falling again; its phase is the frequency's integral.
      const double speed = std::sin(kPi * time / 5.0);
      const double phase = kTwoPi * (180 * time + 520 * 5.0 / kPi * (1 - std::cos(kPi * time / 5.0)));
      return 0.05 * speed * (std::sin(phase) + 0.4 * std::sin(2 * phase));
    });
  }
  return FinishLoop(t, -31);
}

// A filter given new coefficients, going on from the state the old ones left.
void Retune(Biquad& f, const Biquad& to) {
  f.b0 = to.b0;
  f.b1 = to.b1;
  f.b2 = to.b2;
  f.a1 = to.a1;
  f.a2 = to.a2;
}

// Voices in a room, talking out of earshot. Each voice is the buzz of vocal folds (the harmonics of
// its pitch, from a low man's to a high woman's voice) through four formant resonances that glide
// from one vowel to the next, syllable by syllable. Its pitch moves as speech does: it glides
// within every syllable (up or down, with a lift on the stressed ones), falls over each phrase, and
// wavers from one cycle of the folds to the next in length (jitter) and in strength (shimmer).
// Breath rides on the buzz, and consonants lead into the vowels: the hiss of an s or an sh and the
// puff of an f above 3.5 kHz, the burst of a t or a k, the breath of an h. The voices stand at
// different distances, a far one quieter and duller than a near one. The sounds are drawn at
// random, so no word is ever spoken; each voice talks for a while and falls silent for a while,
// and talks on across the loop's seam.
void Murmur(Track& t, Rng& rng, int voices, double level) {
  struct Vowel {
    double f1, f2, f3;
  };
  const Vowel vowels[] = {{730, 1090, 2440}, {530, 1840, 2480}, {270, 2290, 3010}, {570, 840, 2410},
                          {300, 870, 2240},  {660, 1720, 2410}, {490, 1350, 1690}, {440, 1020, 2240}};
  enum Consonant { kNone, kS, kSh, kF, kBurst, kH, kConsonants };
  // Each consonant's noise: its band and strength, and the share of the syllable it takes.
  struct Noise {
    Pass pass;
    double hz, q, strength, share;
  };
  const Noise noises[kConsonants] = {{Pass::Band, 1000, 1, 0, 0},        {Pass::Band, 6200, 1.4, 0.8, 0.3},
                                     {Pass::Band, 3900, 1.6, 0.7, 0.3},  {Pass::High, 3000, 0.7, 0.3, 0.25},
                                     {Pass::High, 1500, 0.7, 0.8, 0.06}, {Pass::Band, 1800, 0.6, 0.15, 0.2}};
  const long n = t.Size();
  const double length = t.Seconds();
  double weights[80];
  for (int k = 1; k <= 80; ++k) weights[k - 1] = 2.0 / (k + 1);
  constexpr double kTopHarmonic = 5500;  // the buzz's highest harmonic (Hz)
  Heard(kTopHarmonic);
  for (int v = 0; v < voices; ++v) {
    const bool high = v % 2 == 1;
    const double pitch = high ? rng.Range(175, 235) : rng.Range(95, 135);
    const double scale = high ? 1.15 : 1.0;  // a higher voice has higher formants
    // From near (1.2) to far (4), the voices spread over the distances.
    const double distance = 1.2 + 2.8 * ((v * 5) % voices) / std::max(1, voices - 1);
    // The voice's own time runs from a random point of the loop once round it.
    const long offset = std::lround(rng.Range(0, length) * kRate);
    struct Syllable {
      double start, seconds, from, to, lift, strength;
      Vowel vowel;
      Consonant consonant;
    };
    std::vector<Syllable> syllables;
    for (double at = rng.Range(0.1, 0.8); at < length - 0.4;) {
      const int count = 3 + static_cast<int>(rng.Unit() * 8);
      // The phrase's line falls from its start to its end.
      const double top = pitch * rng.Range(1.08, 1.25), bottom = pitch * rng.Range(0.78, 0.9);
      for (int k = 0; k < count; ++k) {
        const double seconds = rng.Range(0.11, 0.25);
        if (at + seconds > length - 0.05) break;
        const double line = top * std::pow(bottom / top, static_cast<double>(k) / count);
        const double next = top * std::pow(bottom / top, static_cast<double>(k + 1) / count);
        const double glide = rng.Range(-4.5, 4.5);  // semitones across the syllable
        const double lift = rng.Unit() < 0.35 ? rng.Range(1.0, 4.0) : 0.0;
        const Vowel& vowel = vowels[static_cast<size_t>(rng.Unit() * std::size(vowels))];
        const double draw = rng.Unit();
        const Consonant consonant = draw < 0.3    ? kNone
                                    : draw < 0.45 ? kS
                                    : draw < 0.55 ? kSh
                                    : draw < 0.65 ? kF
                                    : draw < 0.88 ? kBurst
                                                  : kH;
        syllables.push_back({at,
                             seconds,
                             line * std::pow(2.0, -glide / 24),
                             next * std::pow(2.0, glide / 24),
                             lift,
                             rng.Range(0.5, 1.0),
                             {vowel.f1 * scale, vowel.f2 * scale, vowel.f3 * scale},
                             consonant});
        at += seconds + (rng.Unit() < 0.25 ? rng.Range(0.04, 0.12) : 0.0);
      }
      at += rng.Range(0.3, 1.2);
    }
    if (syllables.empty()) continue;
    // Each voice talks for a while and falls silent for a while.
    const std::vector<double> turns = LoopWobble(t, rng, 4, -0.4, 1.0);
    std::vector<double> out(t.s.size());
    double phase = 0, jitter = 0, shimmer = 1;
    double f0 = syllables[0].from, f1 = 500, f2 = 1500, f3 = 2500, loud = 0;
    Biquad b1, b2, b3, b4 = Filter(Pass::Band, 3500 * scale, 8);
    std::vector<Biquad> hiss;
    for (const Noise& noise : noises) hiss.push_back(Filter(noise.pass, noise.hz, noise.q));
    Biquad breathBand = Filter(Pass::High, 1200, 0.7);
    Biquad far = Filter(Pass::Low, 9000 / std::pow(distance, 0.6), 0.7);
    size_t next = 0;
    // Glides: the pitch follows its contour within some 8 ms, the formants their vowel within 25,
    // the strength within 12.
    const double follow = 1 - std::exp(-1.0 / (0.008 * kRate)), glide = 1 - std::exp(-1.0 / (0.025 * kRate)),
                 swell = 1 - std::exp(-1.0 / (0.012 * kRate));
    for (long i = 0; i < n; ++i) {
      const double time = static_cast<double>(i) / kRate;
      while (next + 1 < syllables.size() && syllables[next + 1].start <= time) ++next;
      const Syllable& now = syllables[next];
      const double into = (time - now.start) / now.seconds;
      const bool voiced = into >= 0 && into < 1;
      if (voiced) {
        const double contour = now.from * std::pow(now.to / now.from, into) *
                               std::pow(2.0, now.lift * std::pow(std::sin(kPi * into), 2) / 12);
        f0 += (contour - f0) * follow;
      }
      f1 += (now.vowel.f1 - f1) * glide;
      f2 += (now.vowel.f2 - f2) * glide;
      f3 += (now.vowel.f3 - f3) * glide;
      const Noise& noise = noises[now.consonant];
      const double vowelStart = voiced ? noise.share : 0;  // the consonant leads, the vowel follows
      const double vowelInto = voiced ? (into - vowelStart) / (1 - vowelStart) : -1;
      const double target =
          vowelInto > 0 ? now.strength * std::sqrt(std::sin(kPi * std::min(1.0, vowelInto * 1.15))) : 0;
      loud += (target - loud) * swell;
      if (i % 32 == 0) {
        Retune(b1, Filter(Pass::Band, f1, 6));
        Retune(b2, Filter(Pass::Band, f2, 9));
        Retune(b3, Filter(Pass::Band, f3, 12));
      }
      // One cycle of the folds after another, each a little longer or shorter and stronger or
      // weaker than the one before.
      phase += kTwoPi * f0 * (1 + jitter) / kRate;
      if (phase > kTwoPi) {
        phase -= kTwoPi;
        jitter = 0.012 * (rng.Unit() + rng.Unit() - 1);
        shimmer = 1 + 0.12 * (rng.Unit() + rng.Unit() - 1);
      }
      const double white = rng.Bipolar();
      const size_t at = static_cast<size_t>((i + offset) % n);
      double buzz = 0;
      if (loud > 1e-6 && turns[at] > 0) {  // the harmonics only while the voice is heard
        const int harmonics = std::min(80, static_cast<int>(kTopHarmonic / f0));
        const double c = std::cos(phase), sn = std::sin(phase);
        double re = c, im = sn;
        for (int k = 1; k <= harmonics; ++k) {
          buzz += im * weights[k - 1];
          const double r = re * c - im * sn;
          im = re * sn + im * c;
          re = r;
        }
        // Breath on the buzz, strongest as the folds open.
        buzz = shimmer * buzz + 0.5 * breathBand.Run(white) * (0.6 + 0.4 * c);
      }
      const double source = loud * buzz;
      double voice = b1.Run(source) + 0.6 * b2.Run(source) + 0.3 * b3.Run(source) + 0.2 * b4.Run(source);
      // The consonant: its noise, rising quickly and fading into the vowel.
      for (int k = 1; k < kConsonants; ++k) {
        const double filtered = hiss[static_cast<size_t>(k)].Run(white);
        if (k != now.consonant || !voiced || into >= noise.share) continue;
        const double x = into / noise.share;
        voice += noise.strength * now.strength * filtered * std::min(1.0, x * 6) * (1 - x);
      }
      out[at] = far.Run(voice) / distance;
    }
    Apply(out, Filter(Pass::High, 150, 0.7), t.loop);
    for (size_t i = 0; i < t.s.size(); ++i) t.s[i] += level * out[i] * std::max(0.0, turns[i]);
  }
}

// A till: the drawer's rattle and the bell.
void Till(Track& t, Rng& rng, double at, double level) {
  NoiseBurst(t, rng, at, 0.05, 0.5 * level, Filter(Pass::Band, 900, 1.0));
  t.Note(at + 0.06, 0.9, [level](double time) {
    return level * Bell(2350, time, 0.35, {{1, 1}, {2.76, 0.45}, {5.4, 0.2}});
  });
}

// The game shop: the room's air, customers talking near and far, the demo machines playing their
// tunes, the till now and then.
std::vector<int16_t> GameShop() {
  Track t(36.0, true);
  Rng rng(25);
  NoiseBed(t, rng, 0.12, {Filter(Pass::Low, 500, 0.7)}, 0.7);
  NoiseBed(t, rng, 0.03, {Filter(Pass::Band, 1200, 0.6)}, 0.6);
  Murmur(t, rng, 12, 1.0);
  const std::vector<std::vector<double>> tunes = {
      {72, 76, 79, 84, 79, 76, 72, 67}, {67, 69, 71, 74, 71, 69}, {84, 83, 79, 76, 74, 72, 71, 72}};
  for (double start : Moments(rng, t, 6, 3)) {
    const std::vector<double>& tune = tunes[static_cast<size_t>(rng.Unit() * tunes.size())];
    const double step = rng.Range(0.09, 0.13);
    for (size_t k = 0; k < tune.size(); ++k) {
      const double frequency = MidiFrequency(tune[k] + 12);
      t.Note(start + static_cast<double>(k) * step, step * 0.8,
             [frequency](double time) { return 0.05 * SoftSquare(frequency, time, 4); });
    }
  }
  for (double at : Moments(rng, t, 2, 8)) {
    t.Note(at, 0.6, [](double time) {
      const double drop = 600 * (1 - time / 0.6);
      return 0.05 * SoftSquare(300 + drop, time, 3) * AttackDecay(time, 0.005, 0.4);
    });
  }
  for (double at : Moments(rng, t, 2, 10)) Till(t, rng, at, 0.05);
  return FinishLoop(t, -30);
}

// The games hall: a big room of people, passers-by's footsteps, a door now and then, the echoes.
std::vector<int16_t> GamesHall() {
  Track t(40.0, true);
  Rng rng(26);
  Murmur(t, rng, 14, 0.8);
  for (double start : Moments(rng, t, 8, 3)) {
    const int steps = 5 + static_cast<int>(rng.Unit() * 8);
    const double pace = rng.Range(0.48, 0.62);
    const double level = rng.Range(0.15, 0.3);
    for (int step = 0; step < steps; ++step) {
      const double at = start + step * pace;
      NoiseBurst(t, rng, at, 0.012, level, Filter(Pass::Band, 1200, 0.9));
      t.Note(at, 0.12, [level](double time) { return level * 0.3 * Sine(110, time) * Decay(time, 0.02); });
    }
  }
  for (double at : Moments(rng, t, 2, 12)) {
    NoiseBurst(t, rng, at, 0.06, 0.5, Filter(Pass::Band, 600, 0.8));
    t.Note(at, 0.3, [](double time) { return 0.12 * Sine(80, time) * Decay(time, 0.06); });
  }
  Echoes(t, {{0.09, 0.45}, {0.17, 0.3}, {0.29, 0.18}});
  return FinishLoop(t, -30);
}

// A metallic click: a bright crack with a short ring.
void MetalClick(Track& t, Rng& rng, double at, double level) {
  NoiseBurst(t, rng, at, 0.002, level, Filter(Pass::Band, 4200, 1.5));
  t.Note(at, 0.08, [level](double time) { return 0.4 * level * Bell(3100, time, 0.03, {{1, 1}, {1.52, 0.6}}); });
}

// The spy shop: a quiet shop with a ticking clock, the click-clack of a mechanism being tried now
// and then, and a drawer.
std::vector<int16_t> GunShop() {
  Track t(36.0, true);
  t.lead = 0.25;
  Rng rng(27);
  NoiseBed(t, rng, 0.2, {Filter(Pass::Low, 300, 0.7)});
  Rng air(127);  // the room's air, drawn apart from the rest
  NoiseBed(t, air, 0.2, {Filter(Pass::Band, 600, 0.7)});
  Hum(t, {{120, 0.01}});
  for (int tick = 0; tick < 72; ++tick) {
    NoiseBurst(t, rng, tick * 0.5, 0.0015, 0.3, Filter(Pass::Band, tick % 2 ? 2100 : 3400, 3));
  }
  for (double at : Moments(rng, t, 5, 4)) {
    MetalClick(t, rng, at, 0.8);
    MetalClick(t, rng, at + rng.Range(0.12, 0.2), 1.0);
  }
  const double drawer = rng.Range(0, t.Seconds());
  std::vector<double> slide = WhiteNoise(static_cast<size_t>(0.5 * kRate), rng);
  Apply(slide, Filter(Pass::Band, 700, 1.2), false);
  t.Note(drawer, 0.5, [slide = std::move(slide)](double time) {
    const size_t i = std::min(slide.size() - 1, static_cast<size_t>(time * kRate));
    return 0.5 * slide[i] * std::sin(kPi * time / 0.5);
  });
  return FinishLoop(t, -33);
}

// The production hall: a motor, a rattling conveyor and three machines that each run for a spell
// on a cycle of their own (a stamping press, a punch, a packer's air), pause and start again, so
// that the hall falls into no pattern; and at irregular times a clank and a reversing truck.
std::vector<int16_t> Production() {
  Track t(52.0, true);
  Rng rng(28);
  const std::vector<double> rattle = ColouredNoise(t, rng, {Filter(Pass::Band, 1400, 0.9)});
  const std::vector<double> belt = LoopWobble(t, rng, 7, 0.3, 1.0);
  const std::vector<double> hiss = ColouredNoise(t, rng, {Filter(Pass::Band, 2500, 0.7)});
  for (long i = 0; i < t.Size(); ++i) {
    const double time = static_cast<double>(i) / kRate;
    double motor = 0;
    for (int k = 1; k <= 12; ++k) motor += Sine(100 * k, time) / (k < 3 ? 4 : k);
    const double wobble = 1 + 0.15 * std::sin(kTwoPi * 7 * time);
    const double pulse = std::pow(0.5 + 0.5 * std::sin(kTwoPi * 16 * time), 4);
    const size_t n = static_cast<size_t>(i);
    t.s[n] += 0.04 * motor * wobble + 0.25 * rattle[n] * pulse * belt[n] + 0.05 * hiss[n];
  }
  // A machine's strokes: `kind` 0 the press, 1 the punch, 2 the packer's air.
  auto stroke = [&](int kind, double at) {
    if (kind == 0) {
      Heard(50 + 60);
      t.Note(at, 0.3, [](double time) {
        const double phase = kTwoPi * (50 * time + 60 * 0.05 * (1 - Decay(time, 0.05)));
        return 0.25 * std::sin(phase) * Decay(time, 0.06);
      });
      NoiseBurst(t, rng, at, 0.04, 0.45, Filter(Pass::Band, 900, 0.8));
      t.Note(at + 0.01, 0.6, [](double time) {
        return 0.14 * Bell(460, time, 0.22, {{1, 1}, {1.78, 0.7}, {2.83, 0.5}});
      });
    } else if (kind == 1) {
      MetalClick(t, rng, at, 0.35);
      NoiseBurst(t, rng, at + 0.005, 0.015, 0.25, Filter(Pass::Band, 1800, 1.0));
    } else {
      NoiseBurst(t, rng, at, 0.09, 0.16, Filter(Pass::High, 3000, 0.7));
    }
  };
  const double periods[] = {0.82, 0.47, 2.3};
  for (int kind = 0; kind < 3; ++kind) {
    double at = rng.Range(0, 4);
    while (at < t.Seconds()) {
      const double spell = rng.Range(5, 15), period = periods[kind] * rng.Range(0.88, 1.12);
      for (double x = at; x < std::min(at + spell, t.Seconds()); x += period * rng.Range(0.97, 1.03)) stroke(kind, x);
      at += spell + rng.Range(1.5, 6);
    }
  }
  for (double at : Moments(rng, t, 5, 5)) {
    const double ring = rng.Range(380, 620);
    t.Note(at, 0.8, [ring](double time) { return 0.18 * Bell(ring, time, 0.3, {{1, 1}, {2.32, 0.6}, {4.25, 0.3}}); });
  }
  const double truck = rng.Range(0, t.Seconds());
  for (int beep = 0; beep < 6; ++beep) {
    t.Note(truck + beep * 0.9, 0.45, [](double time) { return 0.05 * SoftSquare(1040, time, 2); });
  }
  return FinishLoop(t, -28);
}

struct Recipe {
  Kind kind;
  std::vector<int16_t> (*make)();
};

const std::vector<Recipe>& Recipes() {
  static const std::vector<Recipe> recipes = {
      {{"click", false}, Click},         {{"paper", false}, Paper},     {{"coin", false}, Coin},
      {{"chime", false}, Reminder},      {{"blip", false}, Blip},       {{"can", false}, Cola},
      {{"thunder", false}, Thunder},     {{"birds", true}, Birds},      {{"traffic", true}, Traffic},
      {{"office", true}, Office},        {{"lab", true}, Lab},          {{"game-shop", true}, GameShop},
      {{"games-hall", true}, GamesHall}, {{"gun-shop", true}, GunShop}, {{"production", true}, Production},
  };
  return recipes;
}

}  // namespace

const std::vector<Kind>& Kinds() {
  static const std::vector<Kind> kinds = [] {
    std::vector<Kind> k;
    for (const Recipe& r : Recipes()) k.push_back(r.kind);
    return k;
  }();
  return kinds;
}

std::vector<int16_t> Synthesize(const std::string& kind) {
  for (const Recipe& r : Recipes()) {
    if (kind == r.kind.name) return r.make();
  }
  return {};
}

double HighestPartial(const std::string& kind) {
  g_highest = 0;
  if (Synthesize(kind).empty()) return 0;
  return g_highest;
}

}  // namespace synth
