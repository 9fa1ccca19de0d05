// The pack's music and ambient loops as a player hears them for an evening: the pieces last two to
// three minutes and the loops half a minute to a minute, nothing clips, every loop joins its end to
// its start without a jump, a piece is no short stretch played round and round, the music is
// about as loud as each other piece and every ambient loop quieter, and the generator makes the
// same sounds on every run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "engine/wave.h"
#include "tests/support/folders.h"
#include "tests/test_support.h"

namespace {

namespace fs = std::filesystem;

constexpr double kRate = 22050;
const fs::path kPack = VANTORIC_DATA_DIR;

struct Track {
  const char* file;
  double fromSeconds, toSeconds;
};
const Track kMusic[] = {{"musik1", 120, 180}, {"musik2", 120, 180}};
const Track kAmbience[] = {{"birds", 30, 60},     {"bground", 30, 60},   {"buero", 30, 60},
                           {"forschung", 30, 60}, {"gameshop", 30, 60},  {"gameshall", 30, 60},
                           {"gunshop", 30, 60},   {"produktion", 30, 60}};

std::vector<int16_t> Samples(const std::string& file) {
  WaveData wave;
  const std::string path = (kPack / "Sound" / (file + ".wav")).string();
  EXPECT_EQ(wave.LoadFile(path.c_str()), 1) << path;
  SoundFormat format;
  EXPECT_EQ(wave.GetFormat(&format), 1);
  EXPECT_EQ(format.samplesPerSecond, 22050u);
  EXPECT_EQ(format.channels, 1);
  EXPECT_EQ(format.bitsPerSample, 16);
  std::vector<int16_t> s(static_cast<size_t>(std::max(0, wave.GetDataSize())) / 2);
  if (!s.empty()) wave.ReadData(s.data(), static_cast<uint32_t>(s.size() * 2));
  return s;
}

double RmsDb(const std::vector<double>& s) {
  double energy = 0;
  for (double v : s) energy += v * v;
  return 10 * std::log10(energy / static_cast<double>(s.size()) / (32767.0 * 32767.0) + 1e-30);
}

std::vector<double> AsDouble(const std::vector<int16_t>& s) { return {s.begin(), s.end()}; }

double Percentile(std::vector<double> v, double p) {
  std::sort(v.begin(), v.end());
  return v[static_cast<size_t>(p * static_cast<double>(v.size() - 1))];
}

// ---- how much of a piece copies an earlier stretch of itself ----

// The loudness of 12 bands (a third of an octave to an octave wide, 100 Hz to 8 kHz) in frames of
// 2,048 samples: what the ear follows of a stretch, whatever its phases.
std::vector<std::vector<double>> BandFrames(const std::vector<double>& s) {
  constexpr size_t kFrame = 2048;
  const double centres[] = {100, 160, 250, 400, 630, 1000, 1400, 2000, 2800, 4000, 5600, 8000};
  const size_t frames = s.size() / kFrame;
  std::vector<std::vector<double>> out(frames, std::vector<double>(std::size(centres)));
  for (size_t b = 0; b < std::size(centres); ++b) {
    // A band pass of the usual second-order form.
    const double w = 2 * M_PI * centres[b] / kRate, alpha = std::sin(w) / (2 * 1.4);
    const double a0 = 1 + alpha, b0 = alpha / a0, b2 = -alpha / a0, a1 = -2 * std::cos(w) / a0,
                 a2 = (1 - alpha) / a0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (size_t f = 0; f < frames; ++f) {
      double energy = 0;
      for (size_t i = f * kFrame; i < (f + 1) * kFrame; ++i) {
        const double y = b0 * s[i] + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = s[i];
        y2 = y1;
        y1 = y;
        energy += y * y;
      }
      out[f][b] = std::log(energy + 1e3);
    }
  }
  return out;
}

// The stretch of `length` frames from `start`, each band less its mean over the stretch, scaled to
// length 1, so that the product of two is their correlation.
std::vector<double> Stretch(const std::vector<std::vector<double>>& frames, size_t start, size_t length) {
  const size_t bands = frames[0].size();
  std::vector<double> v;
  v.reserve(length * bands);
  for (size_t b = 0; b < bands; ++b) {
    double mean = 0;
    for (size_t f = start; f < start + length; ++f) mean += frames[f][b];
    mean /= static_cast<double>(length);
    for (size_t f = start; f < start + length; ++f) v.push_back(frames[f][b] - mean);
  }
  double norm = 0;
  for (double x : v) norm += x * x;
  norm = std::sqrt(norm) + 1e-12;
  for (double& x : v) x /= norm;
  return v;
}

// Of the 10-second stretches every 2.5 s, the share that correlates above 0.9 with an earlier
// stretch starting at least 2 s before it.
double ShareOfCopiedStretches(const std::vector<double>& s) {
  const std::vector<std::vector<double>> frames = BandFrames(s);
  const size_t length = static_cast<size_t>(10 * kRate / 2048), step = static_cast<size_t>(2.5 * kRate / 2048),
               gap = static_cast<size_t>(2 * kRate / 2048);
  std::vector<std::vector<double>> earlier;
  for (size_t start = 0; start + length <= frames.size(); ++start) earlier.push_back(Stretch(frames, start, length));
  int stretches = 0, copied = 0;
  for (size_t start = gap; start < earlier.size(); start += step) {
    ++stretches;
    double best = -1;
    for (size_t e = 0; e + gap <= start; ++e) {
      double dot = 0;
      for (size_t i = 0; i < earlier[start].size(); ++i) dot += earlier[start][i] * earlier[e][i];
      best = std::max(best, dot);
    }
    if (best > 0.9) ++copied;
  }
  return stretches ? static_cast<double>(copied) / stretches : 1;
}

TEST(PackMusic, TracksLastAsLongAsAnEveningNeeds) {
  for (const auto& tracks : {std::vector<Track>(std::begin(kMusic), std::end(kMusic)),
                             std::vector<Track>(std::begin(kAmbience), std::end(kAmbience))}) {
    for (const Track& t : tracks) {
      SCOPED_TRACE(t.file);
      const double seconds = static_cast<double>(Samples(t.file).size()) / kRate;
      EXPECT_GE(seconds, t.fromSeconds);
      EXPECT_LE(seconds, t.toSeconds);
    }
  }
}

// No sample at full scale, and around the seam the step from the last sample to the first and the
// change of slope there are no larger than nearly all steps and changes inside the loop.
TEST(PackMusic, LoopsJoinWithoutAClickAndNothingClips) {
  std::vector<Track> loops(std::begin(kMusic), std::end(kMusic));
  loops.insert(loops.end(), std::begin(kAmbience), std::end(kAmbience));
  for (const Track& t : loops) {
    SCOPED_TRACE(t.file);
    const std::vector<double> s = AsDouble(Samples(t.file));
    ASSERT_GT(s.size(), 1000u);
    double peak = 0;
    for (double v : s) peak = std::max(peak, std::fabs(v));
    EXPECT_LT(peak, 32767 * 0.95) << "kept below full scale";
    std::vector<double> steps, bends;
    for (size_t i = 2; i < s.size(); ++i) {
      steps.push_back(std::fabs(s[i] - s[i - 1]));
      bends.push_back(std::fabs(s[i] - 2 * s[i - 1] + s[i - 2]));
    }
    const size_t n = s.size();
    EXPECT_LE(std::fabs(s[0] - s[n - 1]), Percentile(steps, 0.995) + 2) << "the seam's step";
    EXPECT_LE(std::fabs((s[1] - s[0]) - (s[n - 1] - s[n - 2])), Percentile(bends, 0.995) + 2) << "the seam's bend";
  }
}

// Sections may come back, varied, but most 10-second stretches of a piece copy no earlier one;
// the measure itself finds the copies in a piece made of its first 8 seconds played on.
TEST(PackMusic, PiecesAreNoShortLoopPlayedOn) {
  for (const Track& t : kMusic) {
    SCOPED_TRACE(t.file);
    const std::vector<double> s = AsDouble(Samples(t.file));
    ASSERT_GT(s.size(), static_cast<size_t>(60 * kRate));
    EXPECT_LT(ShareOfCopiedStretches(s), 0.25);
    std::vector<double> looped;
    while (looped.size() < s.size() / 2) looped.insert(looped.end(), s.begin(), s.begin() + static_cast<long>(8 * kRate));
    EXPECT_GT(ShareOfCopiedStretches(looped), 0.75) << "the measure misses a short loop";
  }
}

// The two pieces within 3 dB of each other; every ambient loop at least 6 dB below the quieter
// one, and so are the street's two loops, which sound together.
TEST(PackMusic, MusicIsLouderThanEveryAmbientLoop) {
  double quietestMusic = 0, loudestMusic = -100;
  for (const Track& t : kMusic) {
    const double db = RmsDb(AsDouble(Samples(t.file)));
    SCOPED_TRACE(t.file);
    EXPECT_GE(db, -24);
    EXPECT_LE(db, -12);
    quietestMusic = std::min(quietestMusic, db);
    loudestMusic = std::max(loudestMusic, db);
  }
  EXPECT_LE(loudestMusic - quietestMusic, 3);
  for (const Track& t : kAmbience) {
    SCOPED_TRACE(t.file);
    EXPECT_LE(RmsDb(AsDouble(Samples(t.file))), quietestMusic - 6);
  }
  const std::vector<int16_t> birds = Samples("birds"), traffic = Samples("bground");
  std::vector<double> street(std::max(birds.size(), traffic.size()));
  for (size_t i = 0; i < street.size(); ++i) street[i] = birds[i % birds.size()] + traffic[i % traffic.size()];
  EXPECT_LE(RmsDb(street), quietestMusic - 6) << "the street's birds and traffic together";
}

// The generator run again, on the sound list alone, writes every sound file as the build did.
TEST(PackMusic, GeneratorMakesTheSameSoundsEveryRun) {
  const support::TempFolder folder{support::FilesOnly{}};
  const fs::path dir = folder.path();
  std::ifstream list(fs::path(VANTORIC_SOURCE_DIR) / "data/sounds/sound_files.txt", std::ios::binary);
  std::stringstream text;
  text << list.rdbuf();
  test::WriteFile((dir / "src/sounds/sound_files.txt").string(), text.str());
  const test::RunResult r =
      test::RunProgram(VANTORIC_DATAGEN, {"--src", (dir / "src").string(), "--out", (dir / "pack").string()});
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  int files = 0;
  for (const auto& entry : fs::directory_iterator(dir / "pack/Sound")) {
    SCOPED_TRACE(entry.path().filename().string());
    ++files;
    auto bytes = [](const fs::path& p) {
      std::ifstream f(p, std::ios::binary);
      return std::string(std::istreambuf_iterator<char>(f), {});
    };
    EXPECT_TRUE(bytes(entry.path()) == bytes(kPack / "Sound" / entry.path().filename())) << "bytes differ";
  }
  EXPECT_EQ(files, 17);
}

}  // namespace
