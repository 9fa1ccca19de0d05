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
#include <complex>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <numeric>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/sound.h"
#include "engine/wave.h"
#include "platform/backend.h"
#include "platform/limiter.h"
#include "tests/support/folders.h"
#include "tests/support/test_support.h"
#include "tools/datagen/mastering.h"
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
  std::set<std::string> loaded;
  for (const SoundSlotRow& row : kSoundSlots) loaded.insert(row.file);
  EXPECT_EQ(files, static_cast<int>(loaded.size())) << "a file for every file the bank loads";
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

// A sound at full scale 1, as the loudness measure takes it.
std::vector<double> FullScale(const std::vector<int16_t>& s) {
  std::vector<double> out(s.size());
  for (size_t i = 0; i < s.size(); ++i) out[i] = s[i] / 32768.0;
  return out;
}

// The loudness of every 400-ms stretch of a loop (LUFS), as it plays round and round, flat or
// through a small speaker.
std::vector<double> Momentary(const std::vector<int16_t>& s, bool small) {
  std::vector<double> x = FullScale(s);
  if (small) x = mastering::SmallSpeaker(std::move(x), true);
  return mastering::MomentaryLoudness(std::move(x), true);
}

// What sounds together in the scenes: a piece, a place's loops and the effects its scenes play
// (the click of the buttons, the paper of the status bar and the statements and the letters'
// chime everywhere; the coin of the sales, the lift's blip and the cola machines in the street,
// the coin of the paid queries at the job centre's survey board, the concept editor's second
// click in the office). The street's two loops always start and stop together.
struct Scene {
  const char* name;
  const char* music;
  std::vector<const char*> loops;
  std::vector<const char*> effects;
};
const Scene kScenes[] = {
    {"street", "musik1", {"birds", "bground"}, {"klick", "papier", "reminder", "geld", "blip", "cola"}},
    {"office", "musik1", {"buero"}, {"klick", "klick", "papier", "reminder"}},
    {"lab", "musik1", {"forschung"}, {"klick", "papier", "reminder"}},
    {"game shop", "musik1", {"gameshop"}, {"klick", "papier", "reminder"}},
    {"job centre", "musik1", {"gameshall"}, {"klick", "papier", "reminder", "geld"}},
    {"spy shop", "musik1", {"gunshop"}, {"klick", "papier", "reminder"}},
    {"production hall", "musik1", {"produktion"}, {"klick", "papier", "reminder"}},
    {"magazine", "musik1", {}, {"klick", "papier", "reminder"}},
    {"menus", "musik2", {}, {"klick"}},
};

const char* const kEffects[] = {"klick", "papier", "geld", "reminder", "blip", "cola", "Thunder"};

// The sounds of the pack by name, each read once.
const std::vector<int16_t>& Sound(const std::string& file) {
  static std::map<std::string, std::vector<int16_t>> sounds;
  auto it = sounds.find(file);
  if (it == sounds.end()) it = sounds.emplace(file, Samples(file)).first;
  return it->second;
}

// A small generator of the plays' moments, the same on every run.
struct Draw {
  uint64_t state;
  size_t Below(size_t n) {
    state = state * 6364136223846793005u + 1442695040888963407u;
    return static_cast<size_t>((state >> 33) % n);
  }
};

// The sum of a scene's piece and loops from the given moments on, for `frames` frames, with the
// effects started at the given frames.
std::vector<int32_t> SceneSum(const Scene& scene, size_t frames, Draw& draw,
                              const std::vector<std::pair<const char*, size_t>>& effects) {
  const std::vector<int16_t>& music = Sound(scene.music);
  std::vector<int32_t> sum(frames);
  const size_t from = draw.Below(music.size());
  for (size_t i = 0; i < frames; ++i) sum[i] = music[(from + i) % music.size()];
  for (const char* file : scene.loops) {
    const std::vector<int16_t>& loop = Sound(file);
    const size_t at = draw.Below(loop.size());
    for (size_t i = 0; i < frames; ++i) sum[i] += loop[(at + i) % loop.size()];
  }
  for (const auto& [file, start] : effects) {
    const std::vector<int16_t>& effect = Sound(file);
    for (size_t i = 0; i < effect.size() && start + i < frames; ++i) sum[start + i] += effect[i];
  }
  return sum;
}

// An effect played at any moment of its scene's music and loops needs the mixer's limiter (its sum
// goes beyond the limiter's ceiling) in at most 5 % of its plays: the music leaves it room.
TEST(PackMix, EffectsRarelyNeedTheLimiter) {
  Draw draw{1};
  for (const Scene& scene : kScenes) {
    for (const std::string& effect : std::set<std::string>(scene.effects.begin(), scene.effects.end())) {
      SCOPED_TRACE(std::string(scene.name) + ", " + effect);
      constexpr int kPlays = 200;
      int limited = 0;
      for (int play = 0; play < kPlays; ++play) {
        const std::vector<int32_t> sum = SceneSum(scene, Sound(effect).size(), draw, {{effect.c_str(), 0}});
        limited += std::any_of(sum.begin(), sum.end(), [](int32_t v) { return std::abs(v) > OutputLimiter::kCeiling; });
      }
      EXPECT_LE(limited, kPlays * 5 / 100);
    }
  }
}

// The lowest gain of the mixer's limiter over a sum (mono at the pack's rate).
double LimiterGainDb(const std::vector<int32_t>& sum) {
  if (std::none_of(sum.begin(), sum.end(), [](int32_t v) { return std::abs(v) > OutputLimiter::kCeiling; })) return 0;
  OutputLimiter limiter;
  double lowest = 1;
  int16_t out = 0;
  for (const int32_t& v : sum) {
    limiter.Run(22050, 1, &v, &out, 1);
    lowest = std::min(lowest, limiter.Gain());
  }
  return 20 * std::log10(lowest);
}

// A burst of five of a scene's effects (all of them where it plays fewer), started in one frame or
// in frames (19 ms) spread over a quarter of a second, at any moment of its music and loops: the
// limiter takes the mix down by at most 1 dB.
TEST(PackMix, ABurstOfFiveEffectsBarelyTouchesTheLimiter) {
  Draw draw{2};
  for (const Scene& scene : kScenes) {
    SCOPED_TRACE(scene.name);
    double worst = 0;
    for (int burst = 0; burst < 160; ++burst) {
      std::vector<const char*> effects = scene.effects;
      while (effects.size() > 5) effects.erase(effects.begin() + static_cast<long>(draw.Below(effects.size())));
      std::vector<std::pair<const char*, size_t>> starts;
      for (const char* effect : effects) starts.push_back({effect, burst % 2 ? 0 : 420 * draw.Below(14)});
      worst = std::min(worst, LimiterGainDb(SceneSum(scene, static_cast<size_t>(1.5 * kRate), draw, starts)));
    }
    EXPECT_GE(worst, -1.0);
  }
}

struct Mixed {
  int peak;             // of the output
  double smallestGain;  // the output over the plain sum, where the sum is loud
};

// Music, one place's loops and the given effects, the effects started where the music and the loops
// together are loudest, played for four seconds by the mixer itself into a stereo output at the
// pack's rate in blocks of 1,024 frames (its output comes its limiter's look-ahead late).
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
  const size_t lag = OutputLimiter::LookaheadFrames(22050, 2);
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
  std::vector<int16_t> out(2 * (kFrames + lag));
  for (size_t f = 0; f < kFrames + lag; f += 1024) {
    MixSoundDevice(device.get(), out.data() + 2 * f, static_cast<int32_t>(std::min<size_t>(1024, kFrames + lag - f)));
  }
  Mixed mixed{0, 1};
  for (size_t f = 0; f < kFrames; ++f) {
    const int16_t left = out[2 * (f + lag)], right = out[2 * (f + lag) + 1];
    mixed.peak = std::max({mixed.peak, std::abs(static_cast<int>(left)), std::abs(static_cast<int>(right))});
    if (std::fabs(sum[f]) > 8000) mixed.smallestGain = std::min(mixed.smallestGain, left / sum[f]);
  }
  return mixed;
}

// The worst sum a place can play (the music, its loops and every effect at once, from the loudest
// moment of music and loops) reaches no sample at full scale, and the mixer's limiter takes it down
// by no more than 4 dB; music, loops and any one effect by no more than 1 dB.
TEST(PackMix, TheWorstSumOfAScenePlaysWithoutClipping) {
  const std::vector<int16_t>& music = Sound("musik1");
  for (const Scene& scene : kScenes) {
    if (scene.loops.empty()) continue;
    SCOPED_TRACE(scene.name);
    std::vector<std::vector<int16_t>> loops;
    for (const char* file : scene.loops) loops.push_back(Sound(file));
    std::vector<const std::vector<int16_t>*> all;
    for (const char* file : kEffects) all.push_back(&Sound(file));
    const Mixed worst = MixAtTheLoudestMoment(music, loops, all);
    EXPECT_LT(worst.peak, 32767) << "nothing at full scale";
    EXPECT_GT(worst.smallestGain, std::pow(10, -4 / 20.0));
    for (const char* file : kEffects) {
      SCOPED_TRACE(file);
      const Mixed one = MixAtTheLoudestMoment(music, loops, {&Sound(file)});
      EXPECT_LT(one.peak, 32767);
      EXPECT_GT(one.smallestGain, std::pow(10, -1 / 20.0));
    }
  }
}

// Each effect stands out over the music: its loudest 400 ms against the music's median 400 ms.
TEST(PackMix, EffectsAreHeardOverTheMusic) {
  const double median = mastering::Median(Momentary(Sound("musik1"), false));
  const struct {
    const char* file;
    double above;  // dB
  } effects[] = {{"klick", -13}, {"papier", -5}, {"geld", 1.5}, {"reminder", 1}, {"blip", -2}, {"cola", -1}};
  for (const auto& e : effects) {
    SCOPED_TRACE(e.file);
    const double loudest = mastering::Loudest(mastering::MomentaryLoudness(FullScale(Sound(e.file)), false));
    EXPECT_GE(loudest - median, e.above);
  }
}

// A place's loops as they sound together, flat or through a small speaker, weighted as the ear
// hears them or not, round all the ways the one's start meets the other's (the street's two start
// and stop together: 40 and 45 s meet again after 360 s). Each loop is filtered round its own seam.
std::vector<double> PlaceSound(const Scene& scene, bool small, bool weighted) {
  std::vector<std::vector<double>> loops;
  size_t length = 1;
  for (const char* file : scene.loops) {
    std::vector<double> x = FullScale(Sound(file));
    if (small) x = mastering::SmallSpeaker(std::move(x), true);
    if (weighted) x = mastering::EarWeighted(std::move(x), true);
    length = std::lcm(length, x.size());
    loops.push_back(std::move(x));
  }
  if (loops.size() == 1) return loops[0];
  std::vector<double> sum(length);
  for (const std::vector<double>& loop : loops) {
    for (size_t i = 0; i < length; ++i) sum[i] += loop[i % loop.size()];
  }
  return sum;
}

// Through a small speaker's 200-Hz high pass each place loses about as much as the music does and
// keeps most of its energy above 200 Hz; and no 400 ms of it is ever as loud as the music is half
// the time, flat and through the small speaker (each against the music through the same).
TEST(PackMix, PlacesStayUnderTheMusicAlsoOnSmallSpeakers) {
  const std::vector<double> music = FullScale(Sound("musik1"));
  const double musicDrop = mastering::RmsDb(mastering::SmallSpeaker(music, true)) - mastering::RmsDb(music);
  const double flatMedian = mastering::Median(Momentary(Sound("musik1"), false));
  const double smallMedian = mastering::Median(Momentary(Sound("musik1"), true));
  for (const Scene& scene : kScenes) {
    if (scene.loops.empty()) continue;
    SCOPED_TRACE(scene.name);
    const double full = mastering::RmsDb(PlaceSound(scene, false, false));
    const double small = mastering::RmsDb(PlaceSound(scene, true, false));
    EXPECT_GE(small - full, musicDrop - 3) << "the small speaker takes little more from the place than from the music";
    EXPECT_GE(small - full, -3) << "most of its energy above 200 Hz";
    const double loudest = mastering::Loudest(mastering::LoudnessOfWeighted(PlaceSound(scene, false, true), true));
    const double loudestSmall = mastering::Loudest(mastering::LoudnessOfWeighted(PlaceSound(scene, true, true), true));
    EXPECT_LT(loudest, flatMedian) << "no moment as loud as the music's median";
    EXPECT_LT(loudestSmall, smallMedian) << "on a small speaker neither";
  }
}

// No loop falls silent: over every 20 ms the room carries on within 30 dB of the loop's usual
// loudness, and no sample repeats as an exact zero for so long.
TEST(PackMix, NoLoopHoldsASilence) {
  const size_t window = static_cast<size_t>(0.02 * kRate);
  for (const Track& t : kAmbience) {
    SCOPED_TRACE(t.file);
    const std::vector<int16_t>& s = Sound(t.file);
    const double usual = mastering::Median(Momentary(s, false));
    double quietest = 0;
    size_t zeros = 0, longest = 0;
    for (size_t start = 0; start < s.size(); start += window / 2) {
      double energy = 0;
      for (size_t i = start; i < start + window; ++i) {
        const double v = s[i % s.size()] / 32768.0;
        energy += v * v;
      }
      quietest = std::min(quietest, 10 * std::log10(energy / static_cast<double>(window) + 1e-30) - usual);
    }
    for (size_t i = 0; i < 2 * s.size(); ++i) {
      zeros = s[i % s.size()] == 0 ? zeros + 1 : 0;
      longest = std::max(longest, zeros);
    }
    EXPECT_GE(quietest, -30) << "dB under its median loudness";
    EXPECT_LT(longest, window) << "samples of exact silence in a row";
  }
}

// Every effect's file ends with its sound and soon enough to be played again: the part above
// -45 dBFS lasts less than 1.2 s, the file at most 0.1 s longer than it, the click and the coin
// (played by every button and every sale) under 0.9 s in all.
TEST(PackMix, EffectsEndWithTheirSound) {
  const double threshold = 32768 * std::pow(10, -45 / 20.0);
  for (const char* file : kEffects) {
    SCOPED_TRACE(file);
    const std::vector<int16_t>& s = Sound(file);
    size_t first = s.size(), last = 0;
    for (size_t i = 0; i < s.size(); ++i) {
      if (std::abs(s[i]) <= threshold) continue;
      first = std::min(first, i);
      last = i;
    }
    ASSERT_LT(first, s.size());
    EXPECT_LT((last - first) / kRate, 1.2) << "seconds above -45 dBFS";
    EXPECT_LE((s.size() - last) / kRate, 0.1) << "seconds of the file after it";
    if (file == std::string("klick") || file == std::string("geld")) {
      EXPECT_LT(s.size() / kRate, 0.9) << "seconds of the whole file";
    }
  }
}

// Two paid queries 50 frames (0.95 s) apart ring the coin twice: played by the mixer in SDL's
// blocks of 1,024 frames, the coin has stopped playing by the second even when the block before
// it was mixed a whole block early.
TEST(PackMix, TheCoinRingsForEachOfTwoQueriesASecondApart) {
  std::unique_ptr<SoundDevice, void (*)(SoundDevice*)> device(CreateMixingSoundDevice(22050, 2), ReleaseSoundDevice);
  const std::vector<int16_t>& coin = Sound("geld");
  SoundBuffer* b = nullptr;
  const uint32_t bytes = static_cast<uint32_t>(coin.size() * 2);
  ASSERT_TRUE(CreateSoundBuffer(device.get(), {kSoundFormatPcm, 1, 22050, 44100, 2, 16, 0}, bytes, 15, &b));
  void* area = nullptr;
  uint32_t areaBytes = 0;
  ASSERT_TRUE(LockSoundBuffer(b, 0, bytes, &area, &areaBytes));
  std::memcpy(area, coin.data(), bytes);
  ASSERT_TRUE(UnlockSoundBuffer(b, area, bytes));
  ASSERT_TRUE(PlaySoundBuffer(b, 0));
  std::vector<int16_t> out(2 * 1024);
  const size_t blocks = static_cast<size_t>(0.95 * kRate) / 1024 - 1;
  for (size_t k = 0; k < blocks; ++k) MixSoundDevice(device.get(), out.data(), 1024);
  uint32_t status = 0;
  ASSERT_TRUE(GetSoundBufferStatus(b, &status));
  EXPECT_EQ(status & kSoundStatusPlaying, 0u) << "still ringing after " << blocks * 1024 / kRate << " s";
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
// ---- how the crowds talk ----

// An FFT of a power-of-two length, in place.
void Fft(std::vector<std::complex<double>>& a) {
  const size_t n = a.size();
  for (size_t i = 1, j = 0; i < n; ++i) {
    size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(a[i], a[j]);
  }
  for (size_t length = 2; length <= n; length <<= 1) {
    const std::complex<double> turn = std::polar(1.0, -2 * M_PI / static_cast<double>(length));
    for (size_t i = 0; i < n; i += length) {
      std::complex<double> w = 1;
      for (size_t j = 0; j < length / 2; ++j, w *= turn) {
        const std::complex<double> u = a[i + j], v = a[i + j + length / 2] * w;
        a[i + j] = u + v;
        a[i + j + length / 2] = u - v;
      }
    }
  }
}

// How fast the partials of the voices move (semitones a second, the median): the spectral peaks
// of the voice band (150 Hz to 1.5 kHz, within 20 dB of the frame's strongest) in frames of 93 ms
// every 5.8 ms, each followed to the nearest peak of the next frame within half a semitone. A
// voice that holds one pitch a syllable and steps to the next leaves its partials still.
double PartialSpeed(const std::vector<int16_t>& s) {
  constexpr size_t kFrame = 2048, kHop = 128;
  const size_t low = static_cast<size_t>(150.0 * kFrame / kRate), high = static_cast<size_t>(1500.0 * kFrame / kRate);
  std::vector<double> before, speeds;
  for (size_t start = 0; start + kFrame <= s.size(); start += kHop) {
    std::vector<std::complex<double>> x(kFrame);
    for (size_t i = 0; i < kFrame; ++i) x[i] = s[start + i] * (0.5 - 0.5 * std::cos(2 * M_PI * i / kFrame));
    Fft(x);
    std::vector<double> db(high + 2);
    for (size_t k = low - 1; k <= high + 1; ++k) db[k] = 10 * std::log10(std::norm(x[k]) + 1e-9);
    const double top = *std::max_element(db.begin() + static_cast<long>(low), db.begin() + static_cast<long>(high));
    std::vector<double> peaks;  // in semitones
    for (size_t k = low; k < high; ++k) {
      if (db[k] <= db[k - 1] || db[k] < db[k + 1] || db[k] < top - 20 || db[k] < 60) continue;
      const double shift = 0.5 * (db[k - 1] - db[k + 1]) / (db[k - 1] - 2 * db[k] + db[k + 1]);
      peaks.push_back(12 * std::log2((static_cast<double>(k) + shift) * kRate / kFrame / 440));
    }
    for (double p : before) {
      double nearest = 1;
      for (double q : peaks) {
        if (std::fabs(q - p) < std::fabs(nearest)) nearest = q - p;
      }
      if (std::fabs(nearest) < 0.5) speeds.push_back(std::fabs(nearest) * kRate / kHop);
    }
    before = peaks;
  }
  return speeds.empty() ? 0 : Percentile(speeds, 0.5);
}

// The energy above 3.5 kHz (breath and fricatives) against that of the voice band, 150 Hz to
// 3.5 kHz (dB), of each 400 ms.
std::vector<double> HighShare(const std::vector<int16_t>& s) {
  const std::vector<double> x = AsDouble(s);
  const std::vector<double> above = HighPass(HighPass(HighPass(HighPass(x, 3500), 3500), 3500), 3500);
  const std::vector<double> band = HighPass(
      HighPass(Filtered(Filtered(Filtered(Filtered(x, 3500, false), 3500, false), 3500, false), 3500, false), 150),
      150);
  std::vector<double> shares;
  const size_t window = static_cast<size_t>(0.4 * kRate);
  for (size_t start = 0; start + window <= s.size(); start += window) {
    double high = 0, voice = 0;
    for (size_t i = start; i < start + window; ++i) {
      high += above[i] * above[i];
      voice += band[i] * band[i];
    }
    shares.push_back(10 * std::log10(high / (voice + 1e-9) + 1e-12));
  }
  return shares;
}

// The crowds talk as people do: their partials glide within the syllables (the voices' pitch
// rises and falls as speech's does, rather than holding one note a syllable: about 2 to 4
// semitones a second then), and breath and fricatives sound above 3.5 kHz (about 30 dB under the
// voice band then) through most of the loop.
TEST(PackMix, CrowdsTalkLikePeople) {
  for (const char* crowd : {"gameshop", "gameshall"}) {
    SCOPED_TRACE(crowd);
    const std::vector<int16_t>& s = Sound(crowd);
    EXPECT_GE(PartialSpeed(s), 6.0) << "semitones a second";
    const std::vector<double> shares = HighShare(s);
    EXPECT_GE(Percentile(shares, 0.5), -25.0) << "dB above 3.5 kHz against the voice band, half the time";
    EXPECT_GE(Percentile(shares, 0.1), -31.0) << "and nearly all the time";
  }
}

}  // namespace
