#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>
#include <stdexcept>

#include "mastering.h"
#include "music.h"
#include "sound_rng.h"

namespace music {
namespace {

constexpr int kRenderRate = 44100;  // played at twice the pack's rate, then filtered down
constexpr int kPackRate = 22050;
constexpr double kTailSeconds = 6;  // what rings on past the loop's end: releases and the room

using Rng = SoundRng;

// FluidSynth's messages below errors stay quiet; set once for the whole program.
void QuietLog() {
  static std::once_flag once;
  std::call_once(once, [] {
    for (int level : {FLUID_WARN, FLUID_INFO, FLUID_DBG}) fluid_set_log_function(level, nullptr, nullptr);
  });
}

struct Event {
  long sample;
  int order;  // at the same sample: releases (0) before controls (1) before strikes (2)
  int channel;
  int key;
  int velocity;
};

struct Synth {
  fluid_settings_t* settings = nullptr;
  fluid_synth_t* synth = nullptr;
  ~Synth() {
    if (synth) delete_fluid_synth(synth);
    if (settings) delete_fluid_settings(settings);
  }
};

// Every setting that could differ from machine to machine or run to run is given.
void Configure(fluid_settings_t* s) {
  fluid_settings_setnum(s, "synth.sample-rate", kRenderRate);
  fluid_settings_setint(s, "synth.cpu-cores", 1);
  fluid_settings_setint(s, "synth.threadsafe-api", 0);
  fluid_settings_setint(s, "synth.dynamic-sample-loading", 1);
  fluid_settings_setint(s, "synth.polyphony", 256);
  fluid_settings_setint(s, "synth.audio-channels", 1);
  fluid_settings_setint(s, "synth.effects-channels", 2);
  fluid_settings_setint(s, "synth.effects-groups", 1);
  fluid_settings_setnum(s, "synth.gain", 0.2);
  fluid_settings_setint(s, "synth.reverb.active", 1);
  fluid_settings_setnum(s, "synth.reverb.room-size", 0.55);
  fluid_settings_setnum(s, "synth.reverb.damp", 0.35);
  fluid_settings_setnum(s, "synth.reverb.width", 0.9);
  fluid_settings_setnum(s, "synth.reverb.level", 0.7);
  fluid_settings_setint(s, "synth.chorus.active", 1);
  fluid_settings_setint(s, "synth.chorus.nr", 3);
  fluid_settings_setnum(s, "synth.chorus.level", 1.2);
  fluid_settings_setnum(s, "synth.chorus.speed", 0.3);
  fluid_settings_setnum(s, "synth.chorus.depth", 6);
  fluid_settings_setint(s, "synth.verbose", 0);
}

// Channels for the parts: drum kits on channel 9 and on spare channels made drum channels.
std::vector<int> AssignChannels(const score::Piece& piece) {
  std::vector<int> channels;
  std::vector<bool> taken(16, false);
  for (const score::Part& part : piece.parts) {
    int c = -1;
    if (part.bank == 128 && !taken[9]) {
      c = 9;
    } else {
      for (int k = 0; k < 16; ++k)
        if (k != 9 && !taken[static_cast<size_t>(k)]) {
          c = k;
          break;
        }
    }
    if (c < 0) throw std::runtime_error(piece.name + ": more parts than MIDI channels");
    taken[static_cast<size_t>(c)] = true;
    channels.push_back(c);
  }
  return channels;
}

// The notes as strikes and releases with the players' unevenness; a note is let go before the
// same key of its part is struck again.
std::vector<Event> Events(const score::Piece& piece, const std::vector<int>& channels) {
  Rng rng(piece.seed);
  std::vector<Event> events;
  for (size_t p = 0; p < piece.parts.size(); ++p) {
    const score::Part& part = piece.parts[p];
    std::vector<score::Note> notes = part.notes;
    std::stable_sort(notes.begin(), notes.end(),
                     [](const score::Note& a, const score::Note& b) { return a.beat < b.beat; });
    struct Timed {
      double on, off;
      int key, velocity;
    };
    std::vector<Timed> timed;
    for (const score::Note& n : notes) {
      if (n.beat < 0 || n.beat >= piece.Beats()) {
        throw std::runtime_error(piece.name + ": " + part.name + " has a note outside the piece");
      }
      const double shift = part.timing * rng.Bipolar();
      const double on = std::max(0.0, piece.SecondsAt(n.beat) + shift);
      const double off = std::max(on + 0.02, piece.SecondsAt(n.beat + n.beats) + shift);
      const int velocity =
          std::clamp(n.velocity + static_cast<int>(std::lround(part.dynamics * rng.Bipolar())), 1, 127);
      timed.push_back({on, off, n.pitch, velocity});
    }
    for (size_t i = 0; i < timed.size(); ++i) {
      for (size_t j = i + 1; j < timed.size(); ++j) {
        if (timed[j].key == timed[i].key) {
          timed[i].off = std::min(timed[i].off, std::max(timed[i].on + 0.01, timed[j].on - 0.002));
          break;
        }
      }
    }
    const int c = channels[p];
    for (const Timed& t : timed) {
      events.push_back({std::lround(t.on * kRenderRate), 2, c, t.key, t.velocity});
      events.push_back({std::lround(t.off * kRenderRate), 0, c, t.key, 0});
    }
  }
  std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
    return a.sample != b.sample ? a.sample < b.sample : a.order < b.order;
  });
  return events;
}

// A low pass for the step down to the pack's rate: a windowed sinc cut at 10 kHz.
std::vector<double> DownFilter() {
  constexpr int kTaps = 95;
  const double cutoff = 10000.0 / kRenderRate;
  std::vector<double> h(kTaps);
  double sum = 0;
  for (int i = 0; i < kTaps; ++i) {
    const double m = i - (kTaps - 1) / 2.0;
    const double sinc = m == 0 ? 2 * cutoff : std::sin(2 * M_PI * cutoff * m) / (M_PI * m);
    const double x = 2 * M_PI * i / (kTaps - 1);
    const double blackman = 0.42 - 0.5 * std::cos(x) + 0.08 * std::cos(2 * x);
    h[static_cast<size_t>(i)] = sinc * blackman;
    sum += h[static_cast<size_t>(i)];
  }
  for (double& v : h) v /= sum;
  return h;
}

}  // namespace

std::vector<int16_t> Render(const score::Piece& piece, const std::string& soundfont, double rmsDb, double peakDb) {
  QuietLog();
  Synth s;
  s.settings = new_fluid_settings();
  if (!s.settings) throw std::runtime_error("FluidSynth gives no settings");
  Configure(s.settings);
  s.synth = new_fluid_synth(s.settings);
  if (!s.synth) throw std::runtime_error("FluidSynth gives no synthesiser");
  const int font = fluid_synth_sfload(s.synth, soundfont.c_str(), 0);
  if (font == FLUID_FAILED) throw std::runtime_error("FluidSynth cannot load the soundfont " + soundfont);
  fluid_synth_set_interp_method(s.synth, -1, FLUID_INTERP_4THORDER);

  const std::vector<int> channels = AssignChannels(piece);
  for (size_t p = 0; p < piece.parts.size(); ++p) {
    const score::Part& part = piece.parts[p];
    const int c = channels[p];
    if (part.bank == 128 && c != 9) fluid_synth_set_channel_type(s.synth, c, CHANNEL_TYPE_DRUM);
    if (fluid_synth_program_select(s.synth, c, font, part.bank, part.program) != FLUID_OK) {
      throw std::runtime_error(piece.name + ": " + part.name + ": the soundfont has no instrument " +
                               std::to_string(part.bank) + ":" + std::to_string(part.program));
    }
    fluid_synth_cc(s.synth, c, 7, part.volume);
    fluid_synth_cc(s.synth, c, 10, part.pan);
    fluid_synth_cc(s.synth, c, 11, 127);
    fluid_synth_cc(s.synth, c, 91, part.reverb);
    fluid_synth_cc(s.synth, c, 93, part.chorus);
  }

  const long loop = std::lround(piece.Seconds() * kRenderRate / 2) * 2;  // whole samples of the pack's rate
  const long total = loop + static_cast<long>(kTailSeconds * kRenderRate);
  std::vector<float> left(static_cast<size_t>(total)), right(static_cast<size_t>(total));
  long done = 0;
  auto renderTo = [&](long until) {
    until = std::min(until, total);
    while (done < until) {
      const int n = static_cast<int>(std::min<long>(until - done, 4096));
      fluid_synth_write_float(s.synth, n, left.data() + done, 0, 1, right.data() + done, 0, 1);
      done += n;
    }
  };
  for (const Event& e : Events(piece, channels)) {
    renderTo(e.sample);
    if (e.order == 2) {
      fluid_synth_noteon(s.synth, e.channel, e.key, e.velocity);
    } else {
      fluid_synth_noteoff(s.synth, e.channel, e.key);
    }
  }
  renderTo(total);

  // One channel, what rang past the end laid over the start: played round and round, the loop
  // sounds as if it had always been playing.
  std::vector<double> mono(static_cast<size_t>(loop));
  for (long i = 0; i < total; ++i) {
    mono[static_cast<size_t>(i % loop)] +=
        0.5 * (static_cast<double>(left[static_cast<size_t>(i)]) + right[static_cast<size_t>(i)]);
  }
  // Down to the pack's rate through the low pass, taken round the loop.
  const std::vector<double> h = DownFilter();
  const long half = static_cast<long>(h.size() / 2);
  std::vector<double> out(static_cast<size_t>(loop / 2));
  for (long k = 0; k < loop / 2; ++k) {
    double v = 0;
    const long centre = 2 * k;
    for (long t = 0; t < static_cast<long>(h.size()); ++t) {
      long i = centre + t - half;
      if (i < 0) i += loop;
      if (i >= loop) i -= loop;
      v += h[static_cast<size_t>(t)] * mono[static_cast<size_t>(i)];
    }
    out[static_cast<size_t>(k)] = v;
  }

  // Nothing below 20 Hz (a second-order high pass taken round the loop twice, the second pass
  // kept): the piece carries no offset that would leave a step where it stops.
  {
    const double w = 2 * M_PI * 20 / kPackRate, alpha = std::sin(w) / (2 * 0.7071), c = std::cos(w);
    const double a0 = 1 + alpha, b0 = (1 + c) / 2 / a0, b1 = -(1 + c) / a0, a1 = -2 * c / a0, a2 = (1 - alpha) / a0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (int pass = 0; pass < 2; ++pass) {
      for (double& v : out) {
        const double y = b0 * v + b1 * x1 + b0 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = v;
        y2 = y1;
        y1 = y;
        if (pass == 1) v = y;
      }
    }
  }
  double energy = 0;
  for (double v : out) energy += v * v;
  const double rms = std::sqrt(energy / static_cast<double>(out.size()));
  if (rms <= 0) throw std::runtime_error(piece.name + ": the synthesiser played nothing");
  const double gain = std::pow(10.0, rmsDb / 20) / rms;
  for (double& v : out) v *= gain;
  // The loudest peaks taken down to `peakDb`, so that the effects and loops sounding with the piece
  // have room above it before the mixer's limiter has to act.
  mastering::LimitPeaks(out, std::pow(10.0, peakDb / 20), true);
  // To 16 bits with a triangular dither of its own, the same on every run.
  Rng dither(piece.seed + 77);
  std::vector<int16_t> samples(out.size());
  for (size_t i = 0; i < out.size(); ++i) {
    const double d = (dither.Unit() - dither.Unit());
    samples[i] = static_cast<int16_t>(std::clamp(std::lround(out[i] * 32767 + d), -32767L, 32767L));
  }
  static_assert(kPackRate * 2 == kRenderRate);
  return samples;
}

}  // namespace music
