// The pack's music and ambient loops as a player hears them for an evening: the menu piece lasts
// two to three minutes, the in-game piece six and none of its tunes comes round more than about 20
// times an hour, the loops last half a minute to a minute, nothing clips (not even the worst sum
// through the mixer), every loop joins its end to its start without a jump, a piece is no short
// stretch played round and round, the music is about as loud as each other piece and every ambient
// loop quieter at every moment, also through a small speaker, the crowds talk with voices, no sound
// carries an offset, and the generator makes the same sounds on every run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/wave.h"
#include "platform/backend.h"
#include "tests/support/folders.h"
#include "tests/support/test_support.h"
#include "tools/datagen/music.h"

namespace {

namespace fs = std::filesystem;

constexpr double kRate = 22050;
const fs::path kPack = VANTORIC_DATA_DIR;

struct Track {
  const char* file;
  double fromSeconds, toSeconds;
};
const Track kMusic[] = {{"musik1", 300, 420}, {"musik2", 120, 180}};
const Track kAmbience[] = {{"birds", 30, 60},    {"bground", 30, 60},   {"buero", 30, 60},   {"forschung", 30, 60},
                           {"gameshop", 30, 60}, {"gameshall", 30, 60}, {"gunshop", 30, 60}, {"produktion", 30, 60}};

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
    const double a0 = 1 + alpha, b0 = alpha / a0, b2 = -alpha / a0, a1 = -2 * std::cos(w) / a0, a2 = (1 - alpha) / a0;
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
    while (looped.size() < s.size() / 2)
      looped.insert(looped.end(), s.begin(), s.begin() + static_cast<long>(8 * kRate));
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
  support::WriteFile((dir / "src/sounds/sound_files.txt").string(), text.str());
  const support::RunResult r =
      support::RunProgram(VANTORIC_DATAGEN, {"--src", (dir / "src").string(), "--out", (dir / "pack").string()});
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

namespace {

// ---- the mix as the mixer makes it ----

// A second-order high or low pass of the usual form, run over a whole sound. A high pass at 200 Hz
// (twice) is what a laptop's small speakers leave of it.
std::vector<double> Filtered(const std::vector<double>& s, double hz, bool high) {
  const double w = 2 * M_PI * hz / kRate, alpha = std::sin(w) / (2 * 0.7071), c = std::cos(w);
  const double a0 = 1 + alpha, b0 = (high ? 1 + c : 1 - c) / 2 / a0, b1 = (high ? -(1 + c) : 1 - c) / a0,
               a1 = -2 * c / a0, a2 = (1 - alpha) / a0;
  std::vector<double> out(s.size());
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    const double y = b0 * s[i] + b1 * x1 + b0 * x2 - a1 * y1 - a2 * y2;
    x2 = x1;
    x1 = s[i];
    y2 = y1;
    y1 = y;
    out[i] = y;
  }
  return out;
}
std::vector<double> HighPass(const std::vector<double>& s, double hz) { return Filtered(s, hz, true); }
std::vector<double> SmallSpeaker(const std::vector<double>& s) { return HighPass(HighPass(s, 200), 200); }

// The loudness of every 400-ms stretch (dB below full scale), every 100 ms.
std::vector<double> MomentaryDb(const std::vector<double>& s) {
  const size_t window = static_cast<size_t>(0.4 * kRate), step = static_cast<size_t>(0.1 * kRate);
  std::vector<double> out;
  for (size_t start = 0; start + window <= s.size(); start += step) {
    out.push_back(RmsDb(
        std::vector<double>(s.begin() + static_cast<long>(start), s.begin() + static_cast<long>(start + window))));
  }
  return out;
}

// A place's loop as it sounds in its scenes: the street's birds and traffic sound together.
struct Place {
  const char* name;
  std::vector<const char*> loops;
};
const Place kPlaces[] = {{"street", {"birds", "bground"}},   {"office", {"buero"}},         {"lab", {"forschung"}},
                         {"game shop", {"gameshop"}},        {"job centre", {"gameshall"}}, {"spy shop", {"gunshop"}},
                         {"production hall", {"produktion"}}};

std::vector<double> PlaceSound(const Place& place) {
  std::vector<std::vector<int16_t>> loops;
  size_t length = 0;
  for (const char* file : place.loops) {
    loops.push_back(Samples(file));
    length = std::max(length, loops.back().size());
  }
  std::vector<double> out(length);
  for (const auto& loop : loops)
    for (size_t i = 0; i < length; ++i) out[i] += loop[i % loop.size()];
  return out;
}

const char* const kEffects[] = {"klick", "papier", "geld", "reminder", "blip", "cola", "Thunder"};

struct Mixed {
  int peak;             // of the output
  double smallestGain;  // the output over the plain sum, where the sum is loud
};

// Music, one place's loops and the given effects, the effects started where the music and the loops
// together are loudest, played for four seconds by the mixer itself into a stereo output at the
// pack's rate in blocks of 1,024 frames.
Mixed MixAtTheLoudestMoment(const std::vector<int16_t>& music, const std::vector<std::vector<int16_t>>& loops,
                            const std::vector<const std::vector<int16_t>*>& effects) {
  size_t worst = 0;
  double loudest = 0;
  for (size_t i = 0; i < music.size(); ++i) {
    double v = music[i];
    for (const auto& loop : loops) v += loop[i % loop.size()];
    if (std::fabs(v) > loudest) loudest = std::fabs(v), worst = i;
  }
  const size_t start = worst - std::min<size_t>(worst, 64);
  std::unique_ptr<SoundDevice, void (*)(SoundDevice*)> device(CreateMixingSoundDevice(22050, 2), ReleaseSoundDevice);
  constexpr size_t kFrames = 4 * 22050;
  std::vector<double> sum(kFrames);
  // A buffer of what is left of the samples from `from` on, played once.
  auto play = [&](const std::vector<int16_t>& samples, size_t from) {
    SoundBuffer* b = nullptr;
    const SoundFormat format{kSoundFormatPcm, 1, 22050, 44100, 2, 16, 0};
    const uint32_t bytes = static_cast<uint32_t>((samples.size() - from) * 2);
    EXPECT_TRUE(CreateSoundBuffer(device.get(), format, bytes, 0, &b));
    void* area = nullptr;
    uint32_t areaBytes = 0;
    EXPECT_TRUE(LockSoundBuffer(b, 0, bytes, &area, &areaBytes));
    std::memcpy(area, samples.data() + from, bytes);
    EXPECT_TRUE(UnlockSoundBuffer(b, area, bytes));
    EXPECT_TRUE(PlaySoundBuffer(b, 0));
    for (size_t i = 0; i < kFrames && from + i < samples.size(); ++i) sum[i] += samples[from + i];
  };
  play(music, start);
  for (const auto& loop : loops) play(loop, start % loop.size());
  for (const auto* effect : effects) play(*effect, 0);
  std::vector<int16_t> out(2 * kFrames);
  for (size_t f = 0; f < kFrames; f += 1024) {
    MixSoundDevice(device.get(), out.data() + 2 * f, static_cast<int32_t>(std::min<size_t>(1024, kFrames - f)));
  }
  Mixed mixed{0, 1};
  for (size_t f = 0; f < kFrames; ++f) {
    mixed.peak =
        std::max({mixed.peak, std::abs(static_cast<int>(out[2 * f])), std::abs(static_cast<int>(out[2 * f + 1]))});
    if (std::fabs(sum[f]) > 8000) mixed.smallestGain = std::min(mixed.smallestGain, out[2 * f] / sum[f]);
  }
  return mixed;
}

// The worst sum a scene can play (the music, the place's loops and every effect at once, from the
// loudest moment of music and loops) reaches no sample at full scale, and the mixer's limiter takes
// it down by no more than 9 dB; music, loops and any one effect by no more than 4.5 dB.
TEST(PackMix, TheWorstSumOfAScenePlaysWithoutClipping) {
  const std::vector<int16_t> music = Samples("musik1");
  std::vector<std::vector<int16_t>> effects;
  for (const char* file : kEffects) effects.push_back(Samples(file));
  for (const Place& place : kPlaces) {
    SCOPED_TRACE(place.name);
    std::vector<std::vector<int16_t>> loops;
    for (const char* file : place.loops) loops.push_back(Samples(file));
    std::vector<const std::vector<int16_t>*> all;
    for (const auto& effect : effects) all.push_back(&effect);
    const Mixed worst = MixAtTheLoudestMoment(music, loops, all);
    EXPECT_LT(worst.peak, 32767) << "nothing at full scale";
    EXPECT_GT(worst.smallestGain, 0.35);
    for (size_t e = 0; e < effects.size(); ++e) {
      SCOPED_TRACE(kEffects[e]);
      const Mixed one = MixAtTheLoudestMoment(music, loops, {&effects[e]});
      EXPECT_LT(one.peak, 32767);
      EXPECT_GT(one.smallestGain, 0.6);
    }
  }
}

// Through a small speaker's 200-Hz high pass each place loses about as much as the music does, it
// keeps most of its energy above 200 Hz, and none of it, at no moment, is louder than the music is
// half the time.
TEST(PackMix, PlacesSoundLikeThemselvesOnSmallSpeakers) {
  const std::vector<double> music = AsDouble(Samples("musik1"));
  const double musicDrop = RmsDb(SmallSpeaker(music)) - RmsDb(music);
  const double musicMedian = Percentile(MomentaryDb(music), 0.5);
  for (const Place& place : kPlaces) {
    SCOPED_TRACE(place.name);
    const std::vector<double> s = PlaceSound(place);
    const double full = RmsDb(s);
    const double small = RmsDb(SmallSpeaker(s));
    const double above = std::pow(10, (RmsDb(HighPass(HighPass(s, 200), 200)) - full) / 10);
    std::vector<double> moments = MomentaryDb(s);
    const double loudest = *std::max_element(moments.begin(), moments.end());
    EXPECT_GE(small - full, musicDrop - 3) << "the small speaker takes little more from the place than from the music";
    EXPECT_GE(above, 0.5) << "most of its energy above 200 Hz";
    EXPECT_LE(loudest, musicMedian) << "no moment above the music's median";
    EXPECT_LE(small, RmsDb(SmallSpeaker(music)) - 4) << "below the music on a small speaker too";
  }
}

// No sound of the pack carries an offset: over every second the samples average out near zero, so
// that a sound stopping anywhere leaves no step.
TEST(PackMix, NoSoundCarriesAnOffset) {
  std::vector<const char*> files = {"musik1", "musik2"};
  for (const Track& t : kAmbience) files.push_back(t.file);
  for (const char* effect : kEffects) files.push_back(effect);
  for (const char* file : files) {
    SCOPED_TRACE(file);
    const std::vector<int16_t> s = Samples(file);
    const size_t window = std::min<size_t>(s.size(), 22050);
    double worst = 0, total = 0;
    for (int16_t v : s) total += v;
    for (size_t start = 0; start + window <= s.size(); start += window / 2) {
      double sum = 0;
      for (size_t i = start; i < start + window; ++i) sum += s[i];
      worst = std::max(worst, std::fabs(sum / static_cast<double>(window)));
    }
    EXPECT_LE(std::fabs(total / static_cast<double>(s.size())), 4) << "over the whole sound";
    EXPECT_LE(worst, 40) << "over its loudest second";
  }
}

// The in-game piece plays for a whole evening: no figure of eight notes of any of its tunes (the
// same steps between the notes and the same rhythm, in whatever key) comes round more than about
// 20 times an hour. A figure played by two instruments at once is heard once; the first theme
// comes back once, a step higher.
TEST(PackMusic, NoTuneOfTheInGamePieceComesMoreThanTwentyTimesAnHour) {
  const score::Piece piece = music::Composed("in-game");
  std::map<std::vector<double>, std::set<double>> figures;
  for (const score::Part& part : piece.parts) {
    if (!part.tune) continue;
    std::vector<score::Note> notes = part.notes;
    std::stable_sort(notes.begin(), notes.end(),
                     [](const score::Note& a, const score::Note& b) { return a.beat < b.beat; });
    for (size_t i = 0; i + 8 <= notes.size(); ++i) {
      std::vector<double> figure;
      for (size_t k = 1; k < 8; ++k) {
        figure.push_back(notes[i + k].pitch - notes[i].pitch);
        figure.push_back(notes[i + k].beat - notes[i].beat);
      }
      figures[figure].insert(notes[i].beat);
    }
  }
  ASSERT_FALSE(figures.empty());
  size_t most = 0;
  for (const auto& [figure, starts] : figures) most = std::max(most, starts.size());
  EXPECT_GE(most, 2u) << "the first theme comes back";
  EXPECT_LE(static_cast<double>(most) * 3600 / piece.Seconds(), 21) << most << " times in " << piece.Seconds() << " s";
}

// How much a sound repeats itself at a voice's pitch: in frames of 1,024 samples of its voice band
// (100 to 900 Hz), the best correlation of a frame with itself 2.5 to 12.5 ms later (a pitch of
// 400 down to 80 Hz), averaged over the frames.
double VoicePeriodicity(std::vector<double> s) {
  s = HighPass(HighPass(s, 100), 100);
  s = Filtered(Filtered(s, 900, false), 900, false);
  constexpr size_t kFrame = 1024, kShortest = 55, kLongest = 275;
  double sum = 0;
  int frames = 0;
  for (size_t start = 0; start + kFrame + kLongest <= s.size(); start += kFrame) {
    double best = 0;
    for (size_t lag = kShortest; lag <= kLongest; ++lag) {
      double xy = 0, xx = 0, yy = 0;
      for (size_t i = start; i < start + kFrame; ++i) {
        xy += s[i] * s[i + lag];
        xx += s[i] * s[i];
        yy += s[i + lag] * s[i + lag];
      }
      if (xx > 0 && yy > 0) best = std::max(best, xy / std::sqrt(xx * yy));
    }
    sum += best;
    ++frames;
  }
  return frames ? sum / frames : 0;
}

// The game shop's customers and the job centre's crowd are voices: their voice band repeats
// itself at a speaking pitch far more than noise of the same band does.
TEST(PackMix, CrowdsHaveVoices) {
  std::vector<double> noise(static_cast<size_t>(20 * kRate));
  uint32_t state = 12345;
  for (double& v : noise) {
    state = state * 1664525u + 1013904223u;
    v = static_cast<double>(state >> 8) / 16777216.0 - 0.5;
  }
  const double noisePeriodicity = VoicePeriodicity(noise);
  for (const char* crowd : {"gameshop", "gameshall"}) {
    SCOPED_TRACE(crowd);
    const double periodicity = VoicePeriodicity(AsDouble(Samples(crowd)));
    EXPECT_GE(periodicity, noisePeriodicity + 0.15);
  }
}
}  // namespace
