#include "sounds.h"
#include "platform/little_endian.h"

#include "music.h"
#include "synth.h"

#include <cmath>
#include <map>
#include <sstream>
#include <stdexcept>

std::string SoundEntry::OutputPath() const { return PackPath(fileName); }

namespace {

using SoundFn = std::vector<int16_t> (*)(const Params&);

// Silence of `seconds` length (at least one sample, so that the data chunk is never empty).
std::vector<int16_t> Silence(const Params& p) {
  double seconds = p.Number("seconds", 0.25);
  if (seconds <= 0 || seconds > 60) p.Fail("seconds must lie in (0, 60]");
  size_t n = std::max<size_t>(1, static_cast<size_t>(std::lround(seconds * kSampleRate)));
  return std::vector<int16_t>(n, 0);
}

// A sound of the synthesiser, named by `sound=` (one of synth::Kinds()).
std::vector<int16_t> Synthesised(const Params& p) {
  const std::string name = p.Need("sound");
  std::vector<int16_t> samples = synth::Synthesize(name);
  if (samples.empty()) p.Fail("the synthesiser has no sound '" + name + "'");
  return samples;
}

// A piece of music, named by `piece=` (one of music::PieceNames()), played from the soundfont the
// build found, at the loudness `rms=` (dB below full scale), its peaks no higher than `peak=` (dB
// below full scale).
std::vector<int16_t> Composed(const Params& p) {
  const double rms = p.Number("rms", -18);
  if (rms >= -3 || rms < -40) p.Fail("rms must lie in [-40, -3)");
  const double peak = p.Number("peak", -1);
  if (peak > -0.5 || peak < rms + 6) p.Fail("peak must lie in [rms + 6, -0.5]");
  try {
    return music::Render(music::Composed(p.Need("piece")), VANTORIC_SOUNDFONT, rms, peak);
  } catch (const std::runtime_error& e) {
    p.Fail(e.what());
  }
}

// The sound kinds.
const std::map<std::string, SoundFn>& Kinds() {
  static const std::map<std::string, SoundFn> t = {
      {"silence", Silence},
      {"synth", Synthesised},
      {"music", Composed},
  };
  return t;
}

void Tag(std::vector<uint8_t>& b, const char* t) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(t[i]));
}

}  // namespace

bool SoundKindExists(const std::string& kind) { return Kinds().count(kind) != 0; }

std::vector<SoundEntry> ParseSoundBank(const std::string& text, const std::string& source) {
  std::vector<SoundEntry> out;
  std::istringstream in(text);
  std::string line;
  int n = 0;
  while (std::getline(in, line)) {
    ++n;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::string where = source + ":" + std::to_string(n);
    std::istringstream ws(line);
    std::vector<std::string> w;
    for (std::string t; ws >> t;) w.push_back(t);
    if (w.empty() || w[0][0] == '#') continue;
    if (w.size() < 2) throw std::runtime_error(where + ": expected FILE KIND [name=value ...]");
    SoundEntry e{w[0], w[1], Params(where)};
    if (!SoundKindExists(e.kind)) throw std::runtime_error(where + ": unknown sound kind '" + e.kind + "'");
    for (size_t i = 2; i < w.size(); ++i) {
      size_t eq = w[i].find('=');
      if (eq == std::string::npos || eq == 0) throw std::runtime_error(where + ": expected name=value");
      e.params.Set(w[i].substr(0, eq), w[i].substr(eq + 1));
    }
    for (const SoundEntry& o : out)
      if (o.OutputPath() == e.OutputPath()) throw std::runtime_error(where + ": " + e.fileName + " listed twice");
    out.push_back(std::move(e));
  }
  return out;
}

std::vector<int16_t> MakeSound(const SoundEntry& e) { return Kinds().at(e.kind)(e.params); }

std::vector<uint8_t> WavBytes(const std::vector<int16_t>& s) {
  // The format chunk is written with its 18-byte extended form (extra size
  // 0), the size of the record that readers of the game's format fill.
  const uint32_t dataBytes = static_cast<uint32_t>(s.size() * 2);
  std::vector<uint8_t> b;
  Tag(b, "RIFF");
  PutLe32(&b, 4 + (8 + 18) + (8 + dataBytes));
  Tag(b, "WAVE");
  Tag(b, "fmt ");
  PutLe32(&b, 18);
  PutLe16(&b, 1);  // PCM
  PutLe16(&b, 1);  // mono
  PutLe32(&b, kSampleRate);
  PutLe32(&b, kSampleRate * 2);  // bytes per second
  PutLe16(&b, 2);                // block alignment
  PutLe16(&b, 16);               // bits per sample
  PutLe16(&b, 0);                // no extra format bytes
  Tag(b, "data");
  PutLe32(&b, dataBytes);
  for (int16_t v : s) PutLe16(&b, static_cast<uint16_t>(v));
  return b;
}
