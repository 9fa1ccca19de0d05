// WAV files written by sox in the formats the bank may meet load through the WAV reader and play on
// the mixing device (converted to its output) and on the device without output.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/wave.h"
#include "platform/backend.h"
#include "platform/headless.h"
#include "platform/limiter.h"
#include "tests/support/sound_fixture.h"

namespace {

// Checks WAV loading and playback over each combination of two sample sizes, two channel counts
// and three rates. For each one sox writes a short sine tone, WaveData loads it, and LoadInto
// copies the samples into a new buffer, once on the mixing device and once on the timed one. The
// mixed samples are examined for pitch, level and end; the timed device yields no samples here, so
// only the playing status is checked around the waits. The sox command must be on the path.
struct Made {
  int bits;
  int channels;
  int rate;
};

// A quarter of a second of a 441 Hz tone.
std::string MakeWithSox(const std::filesystem::path& dir, const Made& m) {
  const std::string path = (dir / ("tone_" + std::to_string(m.bits) + "_" + std::to_string(m.channels) + "_" +
                                   std::to_string(m.rate) + ".wav"))
                               .string();
  // -D turns off sox's dither, so no random noise is added to the samples. WAV stores 8-bit
  // samples unsigned and 16-bit ones signed, hence the choice of encoding.
  const std::string command = "sox -D -n -r " + std::to_string(m.rate) + " -b " + std::to_string(m.bits) + " -e " +
                              (m.bits == 8 ? "unsigned-integer" : "signed-integer") + " -c " +
                              std::to_string(m.channels) + " '" + path + "' synth 0.25 sine 441 vol 0.5";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  return path;
}

// Returns null when the format is unavailable or the buffer cannot be created. A short copy fails
// the test but still returns the buffer.
SoundBuffer* LoadInto(SoundDevice* device, const WaveData& wave) {
  SoundFormat format;
  if (!wave.GetFormat(&format)) return nullptr;
  const int bytes = wave.GetDataSize();
  SoundBuffer* buffer = nullptr;
  if (!CreateSoundBuffer(device, format, static_cast<uint32_t>(bytes), 0, &buffer)) return nullptr;
  void* area = nullptr;
  uint32_t areaBytes = 0;
  LockSoundBuffer(buffer, 0, static_cast<uint32_t>(bytes), &area, &areaBytes);
  const int copied = wave.ReadData(area, areaBytes);
  EXPECT_EQ(copied, bytes);
  UnlockSoundBuffer(buffer, area, static_cast<uint32_t>(copied));
  return buffer;
}

bool Playing(SoundBuffer* buffer) {
  uint32_t status = 0;
  GetSoundBufferStatus(buffer, &status);
  return (status & kSoundStatusPlaying) != 0;
}

TEST(SoundFormats, FilesWrittenBySoxLoadAndPlay) {
  InstallHeadlessBackend();
  const support::TempFolder dirFolder{support::FilesOnly{}};
  const std::filesystem::path dir = dirFolder.path();
  for (int bits : {8, 16}) {
    for (int channels : {1, 2}) {
      for (int rate : {11025, 22050, 44100}) {
        const Made made{bits, channels, rate};
        SCOPED_TRACE(std::to_string(bits) + " bit, " + std::to_string(channels) + " channels, " + std::to_string(rate) +
                     " Hz");
        WaveData wave;
        ASSERT_EQ(wave.LoadFile(MakeWithSox(dir, made).c_str()), 1);
        SoundFormat format;
        ASSERT_EQ(wave.GetFormat(&format), 1);
        EXPECT_EQ(format.formatTag, kSoundFormatPcm);
        EXPECT_EQ(format.bitsPerSample, bits);
        EXPECT_EQ(format.channels, channels);
        EXPECT_EQ(format.samplesPerSecond, static_cast<uint32_t>(rate));
        // Whole frames times bytes per frame: for 16 bit stereo at 22,050 Hz, 22050 / 4 gives
        // 5,512 frames and 5512 * 2 * 16 / 8 gives 22,048 bytes.
        EXPECT_EQ(wave.GetDataSize(), rate / 4 * channels * bits / 8);

        // Mixed at 44,100 Hz stereo: a quarter of a second (11,025 frames) of the tone in both
        // channels, then silence.
        const std::unique_ptr<SoundDevice, void (*)(SoundDevice*)> mixingDevice(CreateMixingSoundDevice(44100, 2),
                                                                                ReleaseSoundDevice);
        SoundDevice* mixing = mixingDevice.get();
        SoundBuffer* buffer = LoadInto(mixing, wave);
        ASSERT_NE(buffer, nullptr);
        ASSERT_TRUE(PlaySoundBuffer(buffer, 0));
        // This is 225 frames short of the tone's 11,025, so the buffer must still be playing after
        // the first mix; the 450 frames mixed later run past its end.
        std::vector<int16_t> out(2 * 10800);
        MixSoundDevice(mixing, out.data(), 10800);
        EXPECT_TRUE(Playing(buffer));
        int crossings = 0;
        int loudest = 0;
        const size_t lag = OutputLimiter::LookaheadFrames(44100, 2);  // the limiter's delay
        for (size_t frame = lag + 1; frame < lag + 8820; ++frame) {   // the first 0.2 s
          const int16_t left = out[2 * frame], right = out[2 * frame + 1], before = out[2 * frame - 2];
          EXPECT_NEAR(left, right, 2) << "frame " << frame;
          if ((before < 0) != (left < 0)) ++crossings;
          loudest = std::max(loudest, std::abs(static_cast<int>(left)));
        }
        // 441 Hz over 0.2 s is 88.2 periods with two sign changes each, about 176. The tolerance
        // covers where the window cuts the wave.
        EXPECT_NEAR(crossings, 2 * 441 / 5, 4) << "the tone keeps its pitch";
        // At half volume the tone peaks near 16,384, so this bound catches a lost or badly scaled
        // signal.
        EXPECT_GT(loudest, 12000);
        MixSoundDevice(mixing, out.data(), 450);
        EXPECT_FALSE(Playing(buffer));

        // Without output the same buffer sounds for its quarter of a second.
        const std::unique_ptr<SoundDevice, void (*)(SoundDevice*)> timedDevice(CreateTimedSoundDevice(nullptr),
                                                                               ReleaseSoundDevice);
        SoundBuffer* timed = LoadInto(timedDevice.get(), wave);
        ASSERT_NE(timed, nullptr);
        PlaySoundBuffer(timed, 0);
        // The tone lasts 250 ms, so it must sound at 249 ms and have stopped one millisecond
        // later.
        PacingWait(249);
        EXPECT_TRUE(Playing(timed));
        PacingWait(1);
        EXPECT_FALSE(Playing(timed));
      }
    }
  }
}

}  // namespace
