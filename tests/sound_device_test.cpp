// The layer's sound device: buffers in their own formats, the position rules while mixing and,
// without an output, by the elapsed time; streamed buffers, whose samples stay in their file, also
// behind a disk that stalls; the mixing that allocates nothing and never hears what the game took
// out of its sight; the buffers playing on by the clock while the output is gone.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <mutex>
#include <new>
#include <thread>
#include <vector>

#include "platform/backend.h"
#include "platform/headless.h"
#include "platform/limiter.h"
#include "tests/support/allocation_hook.h"
#include "tests/support/test_support.h"

namespace {

// A device of a test, released with its buffers when the test ends.
using OwnedDevice = std::unique_ptr<SoundDevice, void (*)(SoundDevice*)>;
OwnedDevice Owned(SoundDevice* device) { return OwnedDevice(device, ReleaseSoundDevice); }

const SoundFormat kMono16At22050{kSoundFormatPcm, 1, 22050, 44100, 2, 16, 0};

// A filled buffer of 16-bit mono samples.
SoundBuffer* MakeBuffer(SoundDevice* device, const std::vector<int16_t>& samples,
                        const SoundFormat& format = kMono16At22050) {
  SoundBuffer* buffer = nullptr;
  const uint32_t bytes = static_cast<uint32_t>(samples.size() * 2);
  EXPECT_TRUE(CreateSoundBuffer(device, format, bytes, 0, &buffer));
  void* area = nullptr;
  uint32_t areaBytes = 0;
  EXPECT_TRUE(LockSoundBuffer(buffer, 0, bytes, &area, &areaBytes));
  EXPECT_EQ(areaBytes, bytes);
  std::memcpy(area, samples.data(), bytes);
  EXPECT_TRUE(UnlockSoundBuffer(buffer, area, bytes));
  return buffer;
}

std::vector<int16_t> Counting(int count) {
  std::vector<int16_t> samples(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) samples[static_cast<size_t>(i)] = static_cast<int16_t>(i + 1);
  return samples;
}

std::vector<int16_t> Mix(SoundDevice* device, int frames, int channels = 1) {
  std::vector<int16_t> out(static_cast<size_t>(frames * channels));
  MixSoundDevice(device, out.data(), frames);
  return out;
}

// The output's limiter lets every frame out this many frames after it was mixed (at 22,050 Hz).
const size_t kLag = OutputLimiter::LookaheadFrames(22050, 1);

// A device's output gathered block by block beside what each block should hold: the blocks come
// out kLag frames late, so the two are compared once the last one is out.
struct Listening {
  SoundDevice* device;
  int channels = 1;
  std::vector<int16_t> heard, expected;

  // A block the test mixed, beside what it should hold.
  void Add(const std::vector<int16_t>& out, const std::vector<int16_t>& expect) {
    heard.insert(heard.end(), out.begin(), out.end());
    expected.insert(expected.end(), expect.begin(), expect.end());
  }
  void Mix(int frames, const std::vector<int16_t>& expect) { Add(::Mix(device, frames, channels), expect); }
  void Silence(int frames) { Mix(frames, std::vector<int16_t>(static_cast<size_t>(frames * channels), 0)); }
  // What came out, less the first kLag frames of silence and the last kLag frames still to come.
  std::vector<int16_t> Heard() {
    const std::vector<int16_t> tail = ::Mix(device, static_cast<int>(kLag), channels);
    std::vector<int16_t> all = heard;
    all.insert(all.end(), tail.begin(), tail.end());
    const size_t lag = kLag * static_cast<size_t>(channels);
    EXPECT_EQ(std::vector<int16_t>(all.begin(), all.begin() + static_cast<long>(lag)), std::vector<int16_t>(lag, 0));
    return {all.begin() + static_cast<long>(lag), all.end()};
  }
};

std::vector<int16_t> Part(int first, int count) {
  std::vector<int16_t> samples(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) samples[static_cast<size_t>(i)] = static_cast<int16_t>(first + i);
  return samples;
}

bool Playing(SoundBuffer* buffer) {
  uint32_t status = 0xFF;
  EXPECT_TRUE(GetSoundBufferStatus(buffer, &status));
  EXPECT_EQ(status & kSoundStatusLost, 0u) << "the layer never reports a lost buffer";
  return (status & kSoundStatusPlaying) != 0;
}

uint32_t Position(SoundBuffer* buffer) {
  uint32_t position = 0;
  EXPECT_TRUE(GetSoundBufferPosition(buffer, &position));
  return position;
}

// The output runs in the buffer's own format here, so the samples come out as they went in (a
// few milliseconds later, through the limiter).
TEST(SoundDevice, MixingKeepsThePositionRules) {
  const OwnedDevice owned = Owned(CreateMixingSoundDevice(22050, 1));
  SoundDevice* device = owned.get();
  Listening output{device, 1, {}, {}};
  SoundBuffer* buffer = MakeBuffer(device, Counting(100));
  EXPECT_FALSE(Playing(buffer));
  output.Silence(4);  // silent until played

  ASSERT_TRUE(PlaySoundBuffer(buffer, 0));
  output.Mix(30, Part(1, 30));
  EXPECT_EQ(Position(buffer), 60u);

  // Stop does not rewind: the next play resumes where it stopped.
  ASSERT_TRUE(StopSoundBuffer(buffer));
  EXPECT_FALSE(Playing(buffer));
  output.Silence(10);
  EXPECT_EQ(Position(buffer), 60u);
  ASSERT_TRUE(PlaySoundBuffer(buffer, 0));
  output.Mix(69, Part(31, 69));

  // "Playing" holds until the last sample has been mixed; then the one-shot is back at 0.
  EXPECT_TRUE(Playing(buffer));
  output.Mix(3, {100, 0, 0});
  EXPECT_FALSE(Playing(buffer));
  EXPECT_EQ(Position(buffer), 0u);

  // A looping buffer wraps, also within one block.
  ASSERT_TRUE(PlaySoundBuffer(buffer, kSoundPlayLooping));
  std::vector<int16_t> expected = Part(1, 100);
  const std::vector<int16_t> again = Part(1, 50);
  expected.insert(expected.end(), expected.begin(), expected.end());
  expected.insert(expected.end(), again.begin(), again.end());
  output.Mix(250, expected);
  EXPECT_TRUE(Playing(buffer));
  EXPECT_EQ(Position(buffer), 100u);

  // Played once while it loops, it goes on from where it is and ends at its end.
  ASSERT_TRUE(PlaySoundBuffer(buffer, 0));
  std::vector<int16_t> rest = Part(51, 50);
  rest.insert(rest.end(), {0, 0});
  output.Mix(52, rest);
  EXPECT_FALSE(Playing(buffer));
  EXPECT_EQ(output.Heard(), output.expected);
}

TEST(SoundDevice, BuffersSoundTogether) {
  const OwnedDevice owned = Owned(CreateMixingSoundDevice(22050, 1));
  SoundDevice* device = owned.get();
  SoundBuffer* a = MakeBuffer(device, std::vector<int16_t>(10, 1000));
  SoundBuffer* b = MakeBuffer(device, std::vector<int16_t>(5, 30000));
  PlaySoundBuffer(a, 0);
  PlaySoundBuffer(b, 0);
  std::vector<int16_t> out = Mix(device, static_cast<int>(kLag) + 10);
  EXPECT_EQ(out[kLag], 31000);
  EXPECT_EQ(out[kLag + 4], 31000);
  EXPECT_EQ(out[kLag + 5], 1000);
  // Louder sums are brought down to the limiter's ceiling, not clipped or wrapped.
  SoundBuffer* c = MakeBuffer(device, std::vector<int16_t>(5, 30000));
  PlaySoundBuffer(b, 0);
  PlaySoundBuffer(c, 0);
  out = Mix(device, static_cast<int>(kLag) + 5);
  EXPECT_EQ(*std::max_element(out.begin(), out.end()), 31000);
  ReleaseSoundBuffer(b);
  Mix(device, 5 * 22050);  // five seconds of silence: the limiter's gain is back at 1
  PlaySoundBuffer(c, 0);
  EXPECT_EQ(Mix(device, static_cast<int>(kLag) + 1)[kLag], 30000) << "a released buffer no longer sounds";
}

// A buffer of 16 bits at the output's rate is mixed from its own memory: a mono one into both
// channels, silent while it is locked (and going on where it was), a new filling heard at once.
TEST(SoundDevice, BufferAtTheOutputsRateIsMixedFromItsOwnSamples) {
  const OwnedDevice owned = Owned(CreateMixingSoundDevice(22050, 2));
  SoundDevice* device = owned.get();
  Listening output{device, 2, {}, {}};
  SoundBuffer* buffer = MakeBuffer(device, Counting(8));
  ASSERT_TRUE(PlaySoundBuffer(buffer, kSoundPlayLooping));
  output.Mix(3, {1, 1, 2, 2, 3, 3});

  void* area = nullptr;
  uint32_t areaBytes = 0;
  ASSERT_TRUE(LockSoundBuffer(buffer, 0, 16, &area, &areaBytes));
  output.Silence(3);  // silent while its memory is written
  const std::vector<int16_t> tens = {10, 20, 30, 40, 50, 60, 70, 80};
  std::memcpy(area, tens.data(), areaBytes);
  ASSERT_TRUE(UnlockSoundBuffer(buffer, area, areaBytes));
  output.Mix(3, {70, 70, 80, 80, 10, 10});  // the new samples, from where it had got to
  EXPECT_EQ(Position(buffer), 2u);
  ASSERT_TRUE(StopSoundBuffer(buffer));
  EXPECT_EQ(output.Heard(), output.expected);
}

TEST(SoundDevice, RefusesWhatItCannotPlay) {
  struct Refused {
    const char* name;
    SoundFormat format;
    uint32_t bytes;
  };
  const Refused cases[] = {
      {"no bytes", kMono16At22050, 0},
      {"24 bits", {kSoundFormatPcm, 1, 22050, 66150, 3, 24, 0}, 300},
      {"three channels", {kSoundFormatPcm, 3, 22050, 132300, 6, 16, 0}, 300},
      {"not PCM", {3, 1, 22050, 88200, 4, 32, 0}, 300},
      {"block size not matching", {kSoundFormatPcm, 2, 22050, 88200, 2, 16, 0}, 300},
      {"no rate", {kSoundFormatPcm, 1, 0, 0, 2, 16, 0}, 300},
  };
  const OwnedDevice mixing = Owned(CreateMixingSoundDevice(44100, 2));
  const OwnedDevice timed = Owned(CreateTimedSoundDevice(nullptr));
  for (SoundDevice* device : {mixing.get(), timed.get()}) {
    for (const Refused& c : cases) {
      SCOPED_TRACE(c.name);
      SoundBuffer* buffer = reinterpret_cast<SoundBuffer*>(1);
      EXPECT_FALSE(CreateSoundBuffer(device, c.format, c.bytes, 0, &buffer));
      EXPECT_EQ(buffer, nullptr);
    }
  }
}

// A buffer too short to give one frame of the output (a single frame at a higher rate) is made,
// never plays and mixes as silence (found by fuzzing the sound bank).
TEST(SoundDevice, BufferShorterThanAnOutputFrameStaysSilent) {
  const OwnedDevice owned = Owned(CreateMixingSoundDevice(44100, 2));
  const SoundFormat stereoAt52770{kSoundFormatPcm, 2, 52770, 211080, 4, 16, 0};
  SoundBuffer* buffer = nullptr;
  ASSERT_TRUE(CreateSoundBuffer(owned.get(), stereoAt52770, 5, 0, &buffer));
  void* area = nullptr;
  uint32_t bytes = 0;
  ASSERT_TRUE(LockSoundBuffer(buffer, 0, 5, &area, &bytes));
  std::memset(area, 0x7F, bytes);
  ASSERT_TRUE(UnlockSoundBuffer(buffer, area, bytes));
  ASSERT_TRUE(PlaySoundBuffer(buffer, 0));
  EXPECT_FALSE(Playing(buffer));
  std::vector<int16_t> out(2 * 16, 1);
  MixSoundDevice(owned.get(), out.data(), 16);
  EXPECT_EQ(out, std::vector<int16_t>(2 * 16, 0));
}

// Without an output the buffers behave the same, by the (here virtual) clock.
TEST(SoundDevice, WithoutOutputPlayingFollowsTheClock) {
  InstallHeadlessBackend();
  const OwnedDevice owned = Owned(CreateTimedSoundDevice(nullptr));
  SoundDevice* device = owned.get();
  SoundBuffer* buffer = MakeBuffer(device, std::vector<int16_t>(22050, 5));  // one second

  ASSERT_TRUE(PlaySoundBuffer(buffer, 0));
  PacingWait(400);
  EXPECT_TRUE(Playing(buffer));
  EXPECT_EQ(Position(buffer), 8820u * 2);
  StopSoundBuffer(buffer);
  PacingWait(5000);
  EXPECT_EQ(Position(buffer), 8820u * 2) << "stop does not rewind";
  PlaySoundBuffer(buffer, 0);
  PacingWait(599);
  EXPECT_TRUE(Playing(buffer));
  PacingWait(1);
  EXPECT_FALSE(Playing(buffer));
  EXPECT_EQ(Position(buffer), 0u);

  PlaySoundBuffer(buffer, kSoundPlayLooping);
  PacingWait(2250);
  EXPECT_TRUE(Playing(buffer));
  EXPECT_EQ(Position(buffer), 5512u * 2);
}

// A file of `frames` 16-bit mono samples counting up from 1 (wrapping at 30,000), after a header
// of `offset` bytes of 0x55, open for reading.
struct SampleFile {
  SampleFile(int frames, int offset) {
    std::vector<uint8_t> bytes(static_cast<size_t>(offset), 0x55);
    for (int i = 0; i < frames; ++i) {
      const int16_t v = static_cast<int16_t>(i % 30000 + 1);
      bytes.push_back(static_cast<uint8_t>(v));
      bytes.push_back(static_cast<uint8_t>(v >> 8));
    }
    support::WriteFile(path, std::string(bytes.begin(), bytes.end()));
    file = std::fopen(path.c_str(), "rb");
  }
  ~SampleFile() {
    if (file) std::fclose(file);
  }
  int fd() const { return fileno(file); }
  static int16_t At(uint64_t frame) { return static_cast<int16_t>(frame % 30000 + 1); }

  const support::TempFolder folder{support::FilesOnly{}};
  const std::string path = folder.path() + "/samples.raw";
  FILE* file = nullptr;
};

// Mixes `frames` frames in blocks of 1,024 with a pass of reading ahead before each, as the keeper
// thread keeps the rings full.
std::vector<int16_t> MixWithReading(SoundDevice* device, int frames) {
  std::vector<int16_t> out;
  while (frames > 0) {
    const int n = std::min(frames, 1024);
    ReadSoundStreamsAhead(device);
    const std::vector<int16_t> block = Mix(device, n);
    out.insert(out.end(), block.begin(), block.end());
    frames -= n;
  }
  return out;
}

std::vector<int16_t> FileFrames(uint64_t from, int count, uint64_t length) {
  std::vector<int16_t> v;
  for (int i = 0; i < count; ++i) v.push_back(SampleFile::At((from + static_cast<uint64_t>(i)) % length));
  return v;
}

// A streamed buffer far longer than its ring plays its file's samples in order, keeps its place across
// a stop and a play, loops back to the file's first sample and, played once, ends at the file's end
// and starts there again; the file's header is never heard.
TEST(SoundDevice, StreamedBufferPlaysItsFileAsAFilledOneWould) {
  constexpr int kFrames = 200000;  // 9 s, one ring and a half
  const SampleFile file(kFrames, 44);
  const OwnedDevice owned = Owned(CreateMixingSoundDevice(22050, 1));
  SoundDevice* device = owned.get();
  SoundBuffer* buffer = nullptr;
  ASSERT_TRUE(CreateStreamedSoundBuffer(device, kMono16At22050, file.fd(), 44, kFrames * 2, 0, &buffer));
  EXPECT_FALSE(Playing(buffer));
  void* area = nullptr;
  uint32_t areaBytes = 0;
  EXPECT_FALSE(LockSoundBuffer(buffer, 0, 2, &area, &areaBytes)) << "a streamed buffer cannot be locked";

  Listening output{device, 1, {}, {}};
  ASSERT_TRUE(PlaySoundBuffer(buffer, kSoundPlayLooping));
  output.Add(MixWithReading(device, 100000), FileFrames(0, 100000, kFrames));
  StopSoundBuffer(buffer);
  output.Add(MixWithReading(device, 5000), std::vector<int16_t>(5000, 0));
  EXPECT_EQ(Position(buffer), 200000u);
  ASSERT_TRUE(PlaySoundBuffer(buffer, kSoundPlayLooping));
  output.Add(MixWithReading(device, 150000), FileFrames(100000, 150000, kFrames));  // across the loop's seam
  EXPECT_EQ(Position(buffer), 50000u * 2);

  ASSERT_TRUE(PlaySoundBuffer(buffer, 0));
  std::vector<int16_t> expected = FileFrames(50000, 150000, kFrames);
  expected.resize(expected.size() + 3000, 0);
  output.Add(MixWithReading(device, 153000), expected);  // once to its end
  EXPECT_FALSE(Playing(buffer));
  EXPECT_EQ(Position(buffer), 0u);
  ASSERT_TRUE(PlaySoundBuffer(buffer, 0));
  output.Add(MixWithReading(device, 2000), FileFrames(0, 2000, kFrames));
  EXPECT_EQ(output.Heard(), output.expected);
}

// What has not been read ahead when it is due is silence, and the buffer keeps its time: after the
// reading catches up it goes on where it would have been.
TEST(SoundDevice, StreamedBufferKeepsItsTimeWhenTheReadingFallsBehind) {
  constexpr int kFrames = 150000;
  constexpr int kRing = 131072;  // the frames a stream's ring holds
  const SampleFile file(kFrames, 0);
  const OwnedDevice owned = Owned(CreateMixingSoundDevice(22050, 2));
  SoundDevice* device = owned.get();
  SoundBuffer* buffer = nullptr;
  ASSERT_TRUE(CreateStreamedSoundBuffer(device, kMono16At22050, file.fd(), 0, kFrames * 2, 0, &buffer));
  ASSERT_TRUE(PlaySoundBuffer(buffer, kSoundPlayLooping));
  // The ring is full when made: 140,000 frames without reading run 8,928 past it. The output comes
  // the limiter's look-ahead late.
  constexpr int kMixed = 140000;
  const size_t lag = OutputLimiter::LookaheadFrames(22050, 2);
  std::vector<int16_t> out(2 * kMixed);
  MixSoundDevice(device, out.data(), kMixed);
  for (size_t f = 0; f < kMixed; ++f) {
    const int16_t want = f >= lag && f - lag < kRing ? SampleFile::At(f - lag) : 0;
    ASSERT_EQ(out[2 * f], want) << f;
    ASSERT_EQ(out[2 * f + 1], want) << f;
  }
  EXPECT_EQ(Position(buffer), uint32_t{kMixed} * 2);
  ReadSoundStreamsAhead(device);
  out.assign(2 * (lag + 10), 0);
  MixSoundDevice(device, out.data(), static_cast<int32_t>(lag + 10));
  EXPECT_EQ(out[2 * lag], SampleFile::At(kMixed));
  EXPECT_EQ(out[2 * lag + 18], SampleFile::At(kMixed + 9));
}

// Memory that runs out while a streamed buffer is made, at any of its allocations in turn, leaves
// the device as it was: the buffer is not made (std::bad_alloc comes out of the call, for the start
// to say), the mixing never meets it, and every one of the device's 256 places is still free. Its
// reader's share of the stream is one the device does without (the keeper reads it instead).
TEST(SoundDevice, AStreamedBufferThatCannotBeMadeLeavesNoTrace) {
  constexpr int kFrames = 200000;
  const SampleFile file(kFrames, 0);
  int unmade = 0;
  for (int allowed = 0;; ++allowed) {
    ASSERT_LT(allowed, 100) << "the buffer is never made";
    SCOPED_TRACE("allocation " + std::to_string(allowed));
    const OwnedDevice owned = Owned(CreateMixingSoundDevice(22050, 1));
    SoundDevice* device = owned.get();
    StartSoundDeviceKeeper(device);
    SoundBuffer* buffer = nullptr;
    bool made = false, refused = false;
    support::FailAllocationAfter(allowed);
    try {
      made = CreateStreamedSoundBuffer(device, kMono16At22050, file.fd(), 0, kFrames * 2, 0, &buffer);
    } catch (const std::bad_alloc&) {
      refused = true;
    }
    const bool failed = support::AllocationFailed();
    support::FailAllocationAfter(-1);
    if (!failed) {
      EXPECT_TRUE(made);
      break;
    }
    if (made) continue;
    ++unmade;
    EXPECT_TRUE(refused);
    EXPECT_EQ(buffer, nullptr);
    EXPECT_EQ(Mix(device, 1000), std::vector<int16_t>(1000, 0));
    for (int place = 0; place < 256; ++place) {
      SoundBuffer* filler = nullptr;
      ASSERT_TRUE(CreateSoundBuffer(device, kMono16At22050, 2, 0, &filler)) << "place " << place;
    }
  }
  EXPECT_GE(unmade, 3) << "the buffer, its stream, its ring and the list of streams each need memory";
}

// Without an output a streamed buffer plays by the clock as a filled one does; on an output of
// another rate its samples are converted whole, as a filled buffer's are.
TEST(SoundDevice, StreamedBufferWithoutOutputOrAtAnotherRate) {
  InstallHeadlessBackend();
  const SampleFile file(22050, 8);
  const OwnedDevice timed = Owned(CreateTimedSoundDevice(nullptr));
  SoundBuffer* buffer = nullptr;
  ASSERT_TRUE(CreateStreamedSoundBuffer(timed.get(), kMono16At22050, file.fd(), 8, 22050 * 2, 0, &buffer));
  PlaySoundBuffer(buffer, 0);
  PacingWait(400);
  EXPECT_EQ(Position(buffer), 8820u * 2);
  PacingWait(600);
  EXPECT_FALSE(Playing(buffer));

  const OwnedDevice other = Owned(CreateMixingSoundDevice(44100, 1));
  SoundBuffer* streamed = nullptr;
  ASSERT_TRUE(CreateStreamedSoundBuffer(other.get(), kMono16At22050, file.fd(), 8, 22050 * 2, 0, &streamed));
  std::vector<int16_t> samples(22050);
  for (size_t i = 0; i < samples.size(); ++i) samples[i] = SampleFile::At(i);
  SoundBuffer* filled = MakeBuffer(other.get(), samples);
  // Each mixed on for the limiter's look-ahead after its end, so that the next starts from silence.
  const int frames = 44100 + static_cast<int>(OutputLimiter::LookaheadFrames(44100, 1));
  PlaySoundBuffer(streamed, 0);
  const std::vector<int16_t> fromTheFile = Mix(other.get(), frames);
  StopSoundBuffer(streamed);
  PlaySoundBuffer(filled, 0);
  EXPECT_EQ(Mix(other.get(), frames), fromTheFile);
  EXPECT_EQ(Position(streamed), 0u);
}

// The mixing of every kind of buffer (direct, converted, streamed, looping and ending) allocates
// nothing, also over a request longer than its own scratch.
TEST(SoundDevice, MixingAllocatesNothing) {
  const SampleFile file(100000, 0);
  const OwnedDevice owned = Owned(CreateMixingSoundDevice(22050, 2));
  SoundDevice* device = owned.get();
  SoundBuffer* streamed = nullptr;
  ASSERT_TRUE(CreateStreamedSoundBuffer(device, kMono16At22050, file.fd(), 0, 100000 * 2, 0, &streamed));
  SoundBuffer* direct = MakeBuffer(device, Counting(3000));
  SoundBuffer* converted = MakeBuffer(device, Counting(3000), {kSoundFormatPcm, 1, 11025, 22050, 2, 16, 0});
  PlaySoundBuffer(streamed, kSoundPlayLooping);
  PlaySoundBuffer(direct, 0);
  PlaySoundBuffer(converted, kSoundPlayLooping);
  std::vector<int16_t> out(2 * 10000);
  support::CountAllocations(true);
  MixSoundDevice(device, out.data(), 10000);
  MixSoundDevice(device, out.data(), 1024);
  support::CountAllocations(false);
  EXPECT_EQ(support::AllocationsCounted(), 0);
  EXPECT_FALSE(Playing(direct));
  EXPECT_TRUE(Playing(converted));
}

// While the output is gone the buffers play on by the clock (a one-shot ends, a loop goes on), and
// once it is back the mixing is the output's again.
TEST(SoundDevice, BuffersPlayOnByTheClockWhileTheOutputIsGone) {
  const SampleFile file(100000, 0);
  const OwnedDevice owned = Owned(CreateMixingSoundDevice(22050, 2));
  SoundDevice* device = owned.get();
  SoundBuffer* once = MakeBuffer(device, std::vector<int16_t>(2205, 7));  // 100 ms
  SoundBuffer* music = nullptr;
  ASSERT_TRUE(CreateStreamedSoundBuffer(device, kMono16At22050, file.fd(), 0, 100000 * 2, 0, &music));
  PlaySoundBuffer(once, 0);
  PlaySoundBuffer(music, kSoundPlayLooping);
  SetSoundDeviceOutputGone(device, true);
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (Playing(once) && std::chrono::steady_clock::now() < until) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_FALSE(Playing(once)) << "the one-shot ended by the clock";
  EXPECT_TRUE(Playing(music));
  EXPECT_GT(Position(music), 0u);
  SetSoundDeviceOutputGone(device, false);
  const uint32_t at = Position(music);
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_EQ(Position(music), at) << "only the output mixes again";
  ReadSoundStreamsAhead(device);
  const size_t lag = OutputLimiter::LookaheadFrames(22050, 2);  // the output comes this much later
  std::vector<int16_t> out(2 * (lag + 4));
  MixSoundDevice(device, out.data(), static_cast<int32_t>(lag + 4));
  EXPECT_EQ(out[2 * lag], SampleFile::At(at / 2));
}

// The game fills, replaces and releases buffers while the output's thread mixes without a pause:
// the mixing never hears a direct buffer's memory while it is locked (written here with a loud
// value, then put back), and never reads a converted copy being replaced or a released buffer (the
// checked build's AddressSanitizer sees a read of freed memory).
TEST(SoundDevice, MixingNeverHearsWhatTheGameTookOutOfItsSight) {
  const OwnedDevice owned = Owned(CreateMixingSoundDevice(22050, 1));
  SoundDevice* device = owned.get();
  constexpr int16_t kQuiet = 1000, kLoud = 25000;
  std::atomic<bool> stop{false};
  std::atomic<int> loudest{0};
  std::atomic<uint64_t> blocks{0};
  std::thread output([&] {
    std::vector<int16_t> out(256);
    while (!stop.load()) {
      MixSoundDevice(device, out.data(), 256);
      int block = 0;
      for (const int16_t v : out) block = std::max<int>(block, std::abs(v));
      if (block > loudest.load()) loudest.store(block);
      blocks.fetch_add(1);
    }
  });
  const SoundFormat half{kSoundFormatPcm, 1, 11025, 22050, 2, 16, 0};
  const std::vector<int16_t> quiet(512, kQuiet);
  int rounds = 0;
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // Rounds until the output has mixed a thousand blocks beside them (and at least 300 rounds).
  while ((rounds < 300 || blocks.load() < 1000) && std::chrono::steady_clock::now() < until) {
    SoundBuffer* direct = MakeBuffer(device, quiet);
    SoundBuffer* converted = MakeBuffer(device, quiet, half);
    PlaySoundBuffer(direct, kSoundPlayLooping);
    PlaySoundBuffer(converted, kSoundPlayLooping);
    for (int fill = 0; fill < 3; ++fill) {
      void* area = nullptr;
      uint32_t areaBytes = 0;
      ASSERT_TRUE(LockSoundBuffer(direct, 0, 1024, &area, &areaBytes));
      std::vector<int16_t> loud(areaBytes / 2, kLoud);
      std::memcpy(area, loud.data(), areaBytes);
      std::this_thread::yield();
      std::memcpy(area, quiet.data(), areaBytes);
      ASSERT_TRUE(UnlockSoundBuffer(direct, area, areaBytes));
      ASSERT_TRUE(LockSoundBuffer(converted, 0, 1024, &area, &areaBytes));
      ASSERT_TRUE(UnlockSoundBuffer(converted, area, areaBytes));  // its copy made again and swapped in
    }
    ReleaseSoundBuffer(direct);
    ReleaseSoundBuffer(converted);
    ++rounds;
  }
  stop.store(true);
  output.join();
  EXPECT_GE(rounds, 100);
  EXPECT_GE(blocks.load(), 1000u) << "the output mixed beside the game";
  EXPECT_GT(loudest.load(), 0) << "the buffers were heard";
  EXPECT_LT(loudest.load(), 2 * kQuiet + 500) << "a locked buffer's memory was heard";
}

// A disk in front of the streams' files that can hold up every read of one file: until it is let go
// (`Hold`), or once for a time (`StallOnce`).
struct SlowDisk {
  static inline std::mutex lock;
  static inline std::condition_variable changed;
  static inline ino_t file = 0;
  static inline bool holding = false;
  static inline int stallMs = 0;
  static inline int held = 0;  // reads held so far

  static ssize_t Read(int fd, void* into, size_t bytes, off_t at) {
    struct stat st {};
    if (::fstat(fd, &st) == 0) {
      std::unique_lock<std::mutex> hold(lock);
      if (st.st_ino == file && (holding || stallMs > 0)) {
        ++held;
        changed.notify_all();
        const int ms = stallMs;
        stallMs = 0;
        if (ms > 0) {
          changed.wait_for(hold, std::chrono::milliseconds(ms), [] { return false; });
        } else {
          changed.wait(hold, [] { return !holding; });
        }
      }
    }
    return ::pread(fd, into, bytes, at);
  }
  static void Set(ino_t stalled, bool hold, int ms) {
    const std::lock_guard<std::mutex> guard(lock);
    file = stalled;
    holding = hold;
    stallMs = ms;
    held = 0;
    changed.notify_all();
  }
  static int Held() {
    const std::lock_guard<std::mutex> guard(lock);
    return held;
  }
};

// Three long streams of one value each (1, 16 and 256) playing together, so that every frame of the
// output tells which of them sounded in it; the device's readers started as an output's are.
struct ThreeStreams {
  static constexpr int kFrames = 400000;  // 18 s
  static constexpr int16_t kValues[3] = {1, 16, 256};
  static constexpr int kAll = 1 + 16 + 256;

  ThreeStreams() {
    for (int i = 0; i < 3; ++i) {
      const std::string path = folder.path() + "/stream" + std::to_string(i) + ".raw";
      std::string bytes;
      for (int f = 0; f < kFrames; ++f) {
        bytes.push_back(static_cast<char>(kValues[i] & 0xFF));
        bytes.push_back(static_cast<char>(kValues[i] >> 8));
      }
      support::WriteFile(path, bytes);
      files[i] = std::fopen(path.c_str(), "rb");
      struct stat st {};
      ::fstat(fileno(files[i]), &st);
      inodes[i] = st.st_ino;
      EXPECT_TRUE(CreateStreamedSoundBuffer(device, kMono16At22050, fileno(files[i]), 0, kFrames * 2, 0, &buffers[i]));
      PlaySoundBuffer(buffers[i], kSoundPlayLooping);
    }
    SetSoundFileReader(SlowDisk::Read);
    StartSoundDeviceKeeper(device);
  }
  ~ThreeStreams() {
    SlowDisk::Set(0, false, 0);
    SetSoundFileReader(nullptr);
    for (FILE* f : files) std::fclose(f);
  }
  // Mixes `frames` frames; of each stream, the frames (after the limiter's look-ahead at the start)
  // in which it was not heard.
  void Mix(int frames) {
    std::vector<int16_t> out(static_cast<size_t>(frames));
    MixSoundDevice(device, out.data(), frames);
    for (const int16_t v : out) {
      if (skip > 0) {
        --skip;
        continue;
      }
      for (int i = 0; i < 3; ++i) missing[i] += (v & kValues[i]) == 0;
      others += (v & ~kAll) != 0;
    }
  }

  const support::TempFolder folder{support::FilesOnly{}};
  const OwnedDevice owned = Owned(CreateMixingSoundDevice(22050, 1));
  SoundDevice* device = owned.get();
  FILE* files[3] = {};
  ino_t inodes[3] = {};
  SoundBuffer* buffers[3] = {};
  size_t skip = OutputLimiter::LookaheadFrames(22050, 1);
  int missing[3] = {};
  int others = 0;
};

// While every read of one stream's file is held up, the other streams are read on: two rings' worth
// of frames are mixed, a piece at a time with a pause for the readers, and only the held stream goes
// silent; let go, it is heard again.
TEST(SoundDevice, AStalledFileLeavesTheOtherStreamsPlaying) {
  ThreeStreams streams;
  SlowDisk::Set(streams.inodes[0], true, 0);
  constexpr int kPiece = 32768;  // a quarter of a ring, what a reader reads at the least
  for (int step = 0; step < 8; ++step) {
    streams.Mix(kPiece);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
  }
  EXPECT_GE(SlowDisk::Held(), 1) << "the stream's reader was held up";
  EXPECT_GT(streams.missing[0], 0) << "the held stream ran out";
  EXPECT_EQ(streams.missing[1], 0);
  EXPECT_EQ(streams.missing[2], 0);
  SlowDisk::Set(0, false, 0);
  std::this_thread::sleep_for(std::chrono::milliseconds(600));
  streams.Mix(static_cast<int>(kLag));  // what the limiter still held of the silence
  const int before = streams.missing[0];
  streams.Mix(kPiece);
  EXPECT_EQ(streams.missing[0], before) << "let go, it plays again";
  EXPECT_EQ(streams.others, 0);
}

// A read of one stream that stalls at the worst moment (when its ring is lowest, as its reader sets
// out to top it up) is not heard: the output, mixed in real time through the stall and a second
// after, never misses a frame of any stream. Two seconds, and three, so that two leave a margin
// (a ring of three seconds, topped up from a quarter empty, ran out after 2.2).
TEST(SoundDevice, AStallOfTwoSecondsIsNotHeard) {
  for (const int stallMs : {2000, 3000}) {
    SCOPED_TRACE(stallMs);
    ThreeStreams streams;
    constexpr int kPiece = 32768;
    streams.Mix(kPiece - 1);  // one frame short of what makes the readers read
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    SlowDisk::Set(streams.inodes[0], false, stallMs);
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    int mixed = 0;
    while (Clock::now() - start < std::chrono::milliseconds(stallMs + 1000)) {
      const auto since = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start).count();
      const int due = static_cast<int>(since * 22050 / 1000000) + 1024;
      if (due > mixed) {
        streams.Mix(due - mixed);
        mixed = due;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(SlowDisk::Held(), 1) << "the stream's read stalled";
    EXPECT_EQ(streams.missing[0], 0);
    EXPECT_EQ(streams.missing[1], 0);
    EXPECT_EQ(streams.missing[2], 0);
    EXPECT_EQ(streams.others, 0);
  }
}

}  // namespace
