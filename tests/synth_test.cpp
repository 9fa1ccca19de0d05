// The synthesiser of the game's effects and ambient loops: every kind is made the same way every
// time, fits 16 bits without clipping, starts and ends quietly (one-shots) or joins its end to its
// start (loops), and has the character its name promises.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/sound.h"
#include "engine/wave.h"
#include "tools/datagen/mastering.h"
#include "tools/datagen/synth.h"

namespace {

// The generator's list of the bank's files (data/sounds/sound_files.txt): each file's kind.
std::map<std::string, std::string> SoundListKinds() {
  std::ifstream list(std::filesystem::path(VANTORIC_SOURCE_DIR) / "data/sounds/sound_files.txt");
  std::map<std::string, std::string> kinds;
  std::string line;
  while (std::getline(list, line)) {
    std::istringstream in(line);
    std::string file, kind;
    if (in >> file >> kind && file[0] != '#') kinds[file] = kind;
  }
  return kinds;
}

// The energy-weighted mean frequency over frames of 512 samples.
double SpectralCentroid(const std::vector<int16_t>& s) {
  const size_t n = 512;
  double weighted = 0, total = 0;
  for (size_t start = 0; start + n <= s.size(); start += 4096) {
    for (size_t bin = 1; bin < n / 2; ++bin) {
      double re = 0, im = 0;
      for (size_t i = 0; i < n; ++i) {
        const double window = 0.5 - 0.5 * std::cos(2 * M_PI * i / n);
        const double angle = 2 * M_PI * bin * i / n;
        re += window * s[start + i] * std::cos(angle);
        im -= window * s[start + i] * std::sin(angle);
      }
      const double energy = re * re + im * im;
      weighted += energy * bin * synth::kRate / n;
      total += energy;
    }
  }
  return total > 0 ? weighted / total : 0;
}

// The energy of the second differences (what a click is made of) in the 128 samples around a
// point of the sound played round and round.
double ClickEnergy(const std::vector<int16_t>& s, size_t at) {
  const size_t n = s.size();
  auto x = [&](size_t i) { return static_cast<double>(s[(i + n) % n]); };
  double sum = 0;
  for (size_t i = at + n - 64; i < at + n + 64; ++i) sum += std::pow(x(i + 1) - 2 * x(i) + x(i - 1), 2.0);
  return sum;
}

TEST(Synth, EveryKindIsMadeAlikeAndFitsSixteenBits) {
  std::set<std::string> names;
  for (const synth::Kind& kind : synth::Kinds()) {
    SCOPED_TRACE(kind.name);
    EXPECT_TRUE(names.insert(kind.name).second) << "named twice";
    const std::vector<int16_t> s = synth::Synthesize(kind.name);
    ASSERT_FALSE(s.empty());
    EXPECT_EQ(s, synth::Synthesize(kind.name)) << "the same samples on every run";
    int peak = 0;
    for (int16_t v : s) peak = std::max(peak, std::abs(static_cast<int>(v)));
    EXPECT_LT(peak, 32767) << "no clipped samples";
    const double seconds = static_cast<double>(s.size()) / synth::kRate;
    if (kind.loops) {
      // Loud enough to hear under the music (its median some -22 LUFS) most of the time.
      std::vector<double> x(s.begin(), s.end());
      for (double& v : x) v /= 32768;
      EXPECT_GT(mastering::Median(mastering::MomentaryLoudness(std::move(x), true)), -42) << "LUFS, half the time";
      EXPECT_GE(seconds, 30.0);
      EXPECT_LE(seconds, 60.0);
      // Around the seam the sound is no sharper than it is at most places within itself.
      std::vector<double> inside;
      for (size_t at = 1024; at + 1024 < s.size(); at += 128) inside.push_back(ClickEnergy(s, at));
      std::sort(inside.begin(), inside.end());
      EXPECT_LE(ClickEnergy(s, 0), inside[inside.size() * 9 / 10]);
    } else {
      EXPECT_GT(peak, 8000) << "loud enough to hear";
      EXPECT_LE(seconds, 4.0);
      EXPECT_LE(std::abs(s.front()), 300) << "starts from silence";
      EXPECT_LE(std::abs(s.back()), 300) << "ends in silence";
    }
  }
  const auto kinds = SoundListKinds();
  EXPECT_EQ(names.size(), static_cast<size_t>(std::count_if(kinds.begin(), kinds.end(),
                                                            [](const auto& k) { return k.second == "synth"; })))
      << "one kind for every synthesised file of the list";
  EXPECT_TRUE(synth::Synthesize("no such sound").empty());
}

TEST(Synth, KindsSoundLikeTheirNames) {
  struct Character {
    const char* name;
    double centroidFrom, centroidTo;  // Hz
    double secondsTo;
  };
  const Character characters[] = {
      {"click", 1500, 6000, 0.1}, {"paper", 2500, 9000, 1}, {"coin", 1800, 6000, 1.5},     {"thunder", 0, 600, 5},
      {"birds", 1500, 6000, 60},  {"traffic", 0, 1500, 60}, {"production", 100, 2500, 60},
  };
  for (const Character& c : characters) {
    SCOPED_TRACE(c.name);
    const std::vector<int16_t> s = synth::Synthesize(c.name);
    ASSERT_GE(s.size(), 512u);
    const double centroid = SpectralCentroid(s);
    EXPECT_GE(centroid, c.centroidFrom);
    EXPECT_LE(centroid, c.centroidTo);
    EXPECT_LE(static_cast<double>(s.size()) / synth::kRate, c.secondsTo);
  }
}

// No oscillator makes a partial above half the rate (it would fold back as a whistle), and every
// one-shot dies away before it ends: the last 20 ms lie 60 dB under its peak, the 50 ms before
// them 40 dB under it (a click's last eighth and the quarter before it), so that no fade cuts off
// a sound that still rings.
TEST(Synth, NoPartialFoldsBackAndEveryEffectDiesAway) {
  for (const synth::Kind& kind : synth::Kinds()) {
    SCOPED_TRACE(kind.name);
    const double highest = synth::HighestPartial(kind.name);
    EXPECT_LT(highest, synth::kRate / 2.0);
    if (kind.loops) continue;
    const std::vector<int16_t> s = synth::Synthesize(kind.name);
    double peak = 0;
    for (int16_t v : s) peak = std::max(peak, std::fabs(static_cast<double>(v)));
    auto db = [&](size_t from, size_t to) {
      double energy = 0;
      for (size_t i = from; i < to; ++i) energy += static_cast<double>(s[i]) * s[i];
      return 10 * std::log10(energy / static_cast<double>(to - from) / (peak * peak) + 1e-30);
    };
    // A click lasts 45 ms: its last eighth and the quarter before it.
    const size_t last = std::min<size_t>(static_cast<size_t>(0.02 * synth::kRate), s.size() / 8),
                 before = std::min<size_t>(static_cast<size_t>(0.05 * synth::kRate), s.size() / 4);
    EXPECT_LE(db(s.size() - last, s.size()), -60);
    EXPECT_LE(db(s.size() - last - before, s.size() - last), -40);
  }
}
}  // namespace

namespace {

// Every sound file of the generated pack is a WAV file that sox accepts, in the bank's format, and
// holds a sound rather than silence.
TEST(Synth, PackSoundsAreWaveFilesSoxAccepts) {
  const std::filesystem::path pack = VANTORIC_DATA_DIR;
  std::set<std::string> files, listed;
  for (const SoundSlotRow& row : kSoundSlots) files.insert(row.file);
  for (const auto& [file, kind] : SoundListKinds()) listed.insert(file);
  EXPECT_EQ(files, listed) << "the generator makes every file the bank loads, and no other";
  for (const std::string& file : files) {
    SCOPED_TRACE(file);
    const std::string path = (pack / "Sound" / file.substr(file.find('\\') + 1)).string();
    const std::string command = "sox --info '" + path + "' > /dev/null 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    WaveData wave;
    ASSERT_EQ(wave.LoadFile(path.c_str()), 1);
    SoundFormat format;
    ASSERT_EQ(wave.GetFormat(&format), 1);
    EXPECT_EQ(format.bitsPerSample, 16);
    EXPECT_EQ(format.channels, 1);
    EXPECT_EQ(format.samplesPerSecond, 22050u);
    std::vector<int16_t> samples(static_cast<size_t>(wave.GetDataSize()) / 2);
    ASSERT_FALSE(samples.empty());
    wave.ReadData(samples.data(), static_cast<uint32_t>(samples.size() * 2));
    int peak = 0;
    for (int16_t v : samples) peak = std::max(peak, std::abs(static_cast<int>(v)));
    EXPECT_GT(peak, 1500) << "a sound, not silence";
  }
}

}  // namespace

namespace {

std::vector<double> Tone(double hz, double amplitude, double seconds) {
  std::vector<double> v(static_cast<size_t>(seconds * mastering::kRate));
  for (size_t i = 0; i < v.size(); ++i) v[i] = amplitude * std::sin(2 * M_PI * hz * i / mastering::kRate);
  return v;
}

// The loudness measure reads a full-scale sine of 1 kHz at about -3 LUFS and weights the highs up
// as the ear does; the small speaker takes the bass and leaves the middle.
TEST(Mastering, MeasuresAsTheEarHears) {
  struct Case {
    double hz, amplitude, lufs, within;
  };
  const Case cases[] = {{997, 1.0, -3.0, 0.2}, {997, 0.5, -9.0, 0.2}, {6000, 0.5, -5.5, 0.5}, {100, 0.5, -10.5, 0.5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hz);
    // Whole cycles in the second, so that it loops.
    const std::vector<double> loudness = mastering::MomentaryLoudness(Tone(c.hz, c.amplitude, 1), true);
    EXPECT_NEAR(mastering::Loudest(loudness), c.lufs, c.within);
    EXPECT_NEAR(mastering::Median(loudness), c.lufs, c.within);
  }
  EXPECT_LT(mastering::RmsDb(mastering::SmallSpeaker(Tone(100, 0.5, 1), true)),
            mastering::RmsDb(Tone(100, 0.5, 1)) - 12);
  EXPECT_GT(mastering::RmsDb(mastering::SmallSpeaker(Tone(1000, 0.5, 1), true)),
            mastering::RmsDb(Tone(1000, 0.5, 1)) - 0.5);
  // A one-shot's stretches run into silence after it: a tenth of a second of a tone in 400 ms.
  EXPECT_NEAR(mastering::Loudest(mastering::MomentaryLoudness(Tone(997, 1.0, 0.1), false)), -3.0 - 6.0, 0.3);
}

// The limiter takes a spike down to the ceiling along a ramp that starts before it and leaves the
// sound far from it alone; round a loop's seam the ramp starts at the end.
TEST(Mastering, LimitsPeaksAlongARamp) {
  for (const bool loop : {false, true}) {
    SCOPED_TRACE(loop ? "loop" : "one-shot");
    std::vector<double> s = Tone(440, 0.3, 2);
    const size_t spike = loop ? 10 : s.size() / 4;
    for (size_t i = spike; i < spike + 20; ++i) s[i] += 0.6;
    const std::vector<double> before = s;
    mastering::LimitPeaks(s, 0.5, loop);
    EXPECT_LE(mastering::Peak(s), 0.5 + 1e-12);
    const size_t ramp = loop ? s.size() - 30 : spike - 40;  // 40 samples before the spike
    EXPECT_LT(std::fabs(s[ramp]), std::fabs(before[ramp]) * 0.999) << "already on its way down";
    for (size_t i = spike + mastering::kRate; i < spike + mastering::kRate + 1000; ++i) {
      ASSERT_NEAR(s[i], before[i], 1e-4) << "a second later the sound is its own again";
    }
  }
}

}  // namespace
