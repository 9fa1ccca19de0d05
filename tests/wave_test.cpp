// The WAV reader: format and sample data found through the RIFF chunks of a file on the disk.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/wave.h"
#include "tests/support/sound_fixture.h"

using namespace support;

namespace {

// Checks a WAV reader on files built in memory, written to a temporary folder and loaded by path.
// The main test runs a table of cases through a fresh reader each, comparing the format record,
// the data size, the copied bytes and the data's offset in the file. The other tests cover a copy
// limited by the caller's maximum, a reader that holds nothing, and file name matching. Cases that
// break a file do so by cutting its end or leaving a chunk out, so the chunk headers may promise
// more than is there.
struct WaveCase {
  const char* name;
  Bytes image;
  int formatFound;
  SoundFormat format;  // when found
  int dataSize;
  Bytes dataStart;  // what ReadData copies first
};

// Consecutive values make a copy that starts a byte early or late show up: Range(1, 6) is 1 to 6.
// Values past 255 would wrap to 0.
Bytes Range(uint8_t from, int count) {
  Bytes b;
  for (int i = 0; i < count; ++i) b.push_back(static_cast<uint8_t>(from + i));
  return b;
}

// The first `size` bytes of an image: a file whose end is missing.
Bytes Cut(Bytes image, size_t size) {
  // The sizes written in the chunk headers stay as they were, which is what makes the image look
  // truncated. A size above the image's own would append zeros instead.
  image.resize(size);
  return image;
}

// Two bytes after the 16 of the plain record make the 18-byte form, whose last field is the extra
// size.
Bytes FormatWithExtra(uint16_t extra) {
  Bytes b = FormatData(2, 44100, 16, 16);
  Put16(b, extra);
  return b;
}

// The derived fields follow from the others: block align is 1 channel * 16 bits / 8 = 2, and bytes
// per second 22050 * 2 = 44100.
const SoundFormat kMono16{kSoundFormatPcm, 1, 22050, 44100, 2, 16, 0};
const SoundFormat kMono8{kSoundFormatPcm, 1, 11025, 11025, 1, 8, 0};

// The cuts add up chunk by chunk. For the oversized data, 12 bytes of RIFF header, 24 of format
// chunk (8 + 16) and 8 of data header leave 10 of the 200 samples bytes. For the cut format, 12 +
// 10 (8 + 2 of data) + 8 of header leave 8 bytes: tag, channels and sample rate, so the later
// fields are expected as 0.
std::vector<WaveCase> Cases() {
  const Bytes six = Range(1, 6);
  return {
      // The four bytes after a 16-byte format chunk are the next chunk's id: they stay out of the record.
      {"format of 16 bytes", Riff("WAVE", {Chunk("fmt ", FormatData(1, 22050, 16)), Chunk("data", six)}), 1, kMono16, 6,
       six},
      {"format of 18 bytes",
       Riff("WAVE", {Chunk("fmt ", FormatWithExtra(7)), Chunk("data", six)}),
       1,
       {kSoundFormatPcm, 2, 44100, 176400, 4, 16, 7},
       6,
       six},
      {"data before format", Riff("WAVE", {Chunk("data", six), Chunk("fmt ", FormatData(1, 22050, 16))}), 1, kMono16, 6,
       six},
      {"odd chunks padded to even sizes",
       Riff("WAVE", {Chunk("junk", Range(9, 3)), Chunk("fmt ", FormatData(1, 11025, 8)), Chunk("LIST", Range(0x70, 5)),
                     Chunk("data", Range(0x80, 5)), Chunk("cue ", Range(0, 4))}),
       1, kMono8, 5, Range(0x80, 5)},
      {"data larger than the file holds",
       Cut(Riff("WAVE", {Chunk("fmt ", FormatData(1, 22050, 16)), Chunk("data", Range(1, 200))}), 12 + 24 + 8 + 10), 1,
       kMono16, 10, Range(1, 10)},
      {"no format chunk", Riff("WAVE", {Chunk("data", six)}), 0, {}, 6, six},
      {"no data chunk", Riff("WAVE", {Chunk("fmt ", FormatData(1, 22050, 16))}), 1, kMono16, 0, {}},
      {"a form other than WAVE",
       Riff("AVI ", {Chunk("fmt ", FormatData(1, 22050, 16)), Chunk("data", six)}),
       0,
       {},
       0,
       {}},
      // The format chunk's header promises 16 bytes; only the first 8 are there.
      {"format cut off by the end of the file",
       Cut(Riff("WAVE", {Chunk("data", Range(1, 2)), Chunk("fmt ", FormatData(1, 22050, 16))}), 12 + 10 + 8 + 8),
       1,
       {kSoundFormatPcm, 1, 22050, 0, 0, 0, 0},
       2,
       Range(1, 2)},
      {"not a RIFF file", Chunk("data", six), 0, {}, 0, {}},
  };
}

TEST(WaveData, FindsFormatAndDataInHandMadeFiles) {
  const support::TempFolder dirFolder{support::FilesOnly{}};
  const std::filesystem::path dir = dirFolder.path();
  for (const WaveCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    const std::filesystem::path path = dir / "case.wav";
    WriteBytes(path, c.image);
    WaveData wave;
    // Loading succeeds even for the image that is not RIFF; what is wrong with the content shows
    // only in the queries below.
    ASSERT_EQ(wave.LoadFile(path.c_str()), 1);
    SoundFormat format;
    ASSERT_EQ(wave.GetFormat(&format), c.formatFound);
    if (c.formatFound) {
      EXPECT_EQ(format.formatTag, c.format.formatTag);
      EXPECT_EQ(format.channels, c.format.channels);
      EXPECT_EQ(format.samplesPerSecond, c.format.samplesPerSecond);
      EXPECT_EQ(format.averageBytesPerSecond, c.format.averageBytesPerSecond);
      EXPECT_EQ(format.blockAlign, c.format.blockAlign);
      EXPECT_EQ(format.bitsPerSample, c.format.bitsPerSample);
      EXPECT_EQ(format.extraSize, c.format.extraSize);
    }
    EXPECT_EQ(wave.GetDataSize(), c.dataSize);
    // The filler 0xEE occurs in no case's data, and 2000 bytes exceed every case's data, so the
    // byte after the copy can be checked.
    Bytes copied(2000, 0xEE);
    ASSERT_EQ(wave.ReadData(copied.data(), static_cast<uint32_t>(copied.size())), c.dataSize);
    EXPECT_EQ(Bytes(copied.begin(), copied.begin() + c.dataSize), c.dataStart);
    EXPECT_EQ(copied[c.dataSize], 0xEE) << "nothing beyond the data is written";
    // Where a reader of its own finds the same bytes in the file.
    if (c.dataSize > 0) {
      const size_t at = static_cast<size_t>(wave.GetDataOffset());
      // Guards the iterators below. In the oversized case the data starts at 44 and 44 + 10 = 54
      // is exactly the image's size.
      ASSERT_LE(at + static_cast<size_t>(c.dataSize), c.image.size());
      EXPECT_EQ(Bytes(c.image.begin() + at, c.image.begin() + at + c.dataSize), c.dataStart);
    }
  }
}

TEST(WaveData, ReadDataStopsAtTheMaximum) {
  const support::TempFolder folder{support::FilesOnly{}};
  const std::filesystem::path path = std::filesystem::path(folder.path()) / "a.wav";
  WriteBytes(path, Riff("WAVE", {Chunk("fmt ", FormatData(1, 22050, 16)), Chunk("data", Range(1, 40))}));
  WaveData wave;
  ASSERT_EQ(wave.LoadFile(path.c_str()), 1);
  // The buffer would hold all 40 data bytes, so only the maximum passed in can stop the copy; the
  // eighth byte must keep its 0.
  Bytes copied(40, 0);
  EXPECT_EQ(wave.ReadData(copied.data(), 7), 7);
  EXPECT_EQ(Bytes(copied.begin(), copied.begin() + 8), (Bytes{1, 2, 3, 4, 5, 6, 7, 0}));
  // Every call works from the start of the file.
  EXPECT_EQ(wave.ReadData(copied.data(), 3), 3);
  EXPECT_EQ(copied[0], 1);
}

TEST(WaveData, WithoutAnImageNothingIsFound) {
  const support::TempFolder dirFolder{support::FilesOnly{}};
  const std::filesystem::path dir = dirFolder.path();
  WaveData wave;
  EXPECT_EQ(wave.LoadFile((dir / "missing.wav").c_str()), 0);
  EXPECT_FALSE(std::filesystem::exists(dir / "missing.wav")) << "a missing file is not created";
  WriteBytes(dir / "empty.wav", {});
  EXPECT_EQ(wave.LoadFile((dir / "empty.wav").c_str()), 0);
  EXPECT_EQ(wave.IsValid(), 0);
  SoundFormat format;
  EXPECT_EQ(wave.GetFormat(&format), 0);
  EXPECT_EQ(wave.GetDataSize(), 0);
  uint8_t byte = 0;
  EXPECT_EQ(wave.ReadData(&byte, 1), 0);
  // Free reports whether there was an image to release: 0 here, 1 after the successful load below.
  EXPECT_EQ(wave.Free(), 0);

  // The same reader is used again, so failed loads must not keep it from taking a good file.
  WriteBytes(dir / "one.wav", MonoWave16(22050, {1, 2}));
  ASSERT_EQ(wave.LoadFile((dir / "one.wav").c_str()), 1);
  EXPECT_EQ(wave.Free(), 1);
  EXPECT_EQ(wave.IsValid(), 0);
  EXPECT_EQ(wave.GetDataSize(), 0);
}

// Game file names are matched without regard to case and with backslashes.
TEST(WaveData, LoadsByGameFileName) {
  const support::TempFolder dirFolder{support::FilesOnly{}};
  const std::filesystem::path dir = dirFolder.path();
  WriteBytes(dir / "Sound" / "Thunder.wav", MonoWave16(22050, {5, 6, 7}));
  const std::string name = dir.string() + "\\sound\\THUNDER.WAV";
  WaveData wave;
  ASSERT_EQ(wave.LoadFile(name.c_str()), 1);
  // Three 16-bit samples make 6 bytes, which shows that the file written above was the one found.
  EXPECT_EQ(wave.GetDataSize(), 6);
}

}  // namespace
