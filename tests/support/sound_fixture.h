// Hand-made files for the sound tests: RIFF chunks, WAV images and sound files of chosen lengths.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "engine/sound.h"
#include "platform/backend.h"
#include "tests/support/test_support.h"

namespace support {

using Bytes = std::vector<uint8_t>;

inline void Put16(Bytes& b, uint32_t v) {
  b.push_back(static_cast<uint8_t>(v));
  b.push_back(static_cast<uint8_t>(v >> 8));
}
inline void Put32(Bytes& b, uint32_t v) {
  Put16(b, v & 0xFFFF);
  Put16(b, v >> 16);
}
inline void PutId(Bytes& b, const char* id) { b.insert(b.end(), id, id + 4); }

// A chunk: id, size (the data's own size unless given), data, and the pad byte of an odd size.
inline Bytes Chunk(const char* id, const Bytes& data, int64_t sizeField = -1) {
  Bytes b;
  PutId(b, id);
  Put32(b, sizeField < 0 ? static_cast<uint32_t>(data.size()) : static_cast<uint32_t>(sizeField));
  b.insert(b.end(), data.begin(), data.end());
  if (data.size() % 2 == 1) b.push_back(0);
  return b;
}

inline Bytes Riff(const char* form, std::initializer_list<Bytes> chunks) {
  Bytes body;
  PutId(body, form);
  for (const Bytes& c : chunks) body.insert(body.end(), c.begin(), c.end());
  return Chunk("RIFF", body);
}

// The data of a PCM format chunk, 16 bytes or 18 with an extra size of 0.
inline Bytes FormatData(uint32_t channels, uint32_t rate, uint32_t bits, uint32_t chunkBytes = 16) {
  Bytes b;
  Put16(b, kSoundFormatPcm);
  Put16(b, channels);
  Put32(b, rate);
  Put32(b, rate * channels * bits / 8);
  Put16(b, channels * bits / 8);
  Put16(b, bits);
  if (chunkBytes >= 18) Put16(b, 0);
  return b;
}

// Samples of signed 16-bit mono as bytes.
inline Bytes Samples16(const std::vector<int16_t>& samples) {
  Bytes b;
  for (int16_t s : samples) Put16(b, static_cast<uint16_t>(s));
  return b;
}

inline Bytes MonoWave16(uint32_t rate, const std::vector<int16_t>& samples) {
  return Riff("WAVE", {Chunk("fmt ", FormatData(1, rate, 16)), Chunk("data", Samples16(samples))});
}

inline void WriteBytes(const std::filesystem::path& path, const Bytes& bytes) {
  WriteFile(path.string(), std::string(bytes.begin(), bytes.end()));
}

// A game file name ("Sound\klick.wav") below a folder.
inline std::filesystem::path GamePath(const std::filesystem::path& dir, const std::string& gameName) {
  std::string relative = gameName;
  for (char& c : relative) {
    if (c == '\\') c = '/';
  }
  return dir / relative;
}

// The sound files of the bank, 16-bit mono at 22,050 Hz: a soft square wave of the given length (default
// 200 ms), each file with its own level.
inline void WriteSoundFiles(const std::filesystem::path& dir, const std::map<std::string, int>& lengthsMs = {}) {
  for (int slot = 0; slot < kSoundSlotCount; ++slot) {
    const std::string name = kSoundSlots[slot].file;
    const auto it = lengthsMs.find(name);
    const int ms = it == lengthsMs.end() ? 200 : it->second;
    std::vector<int16_t> samples(static_cast<size_t>(22050) * ms / 1000);
    for (size_t i = 0; i < samples.size(); ++i) {
      samples[i] = static_cast<int16_t>((i / 50) % 2 ? 100 * (slot + 1) : -100 * (slot + 1));
    }
    WriteBytes(GamePath(dir, name), MonoWave16(22050, samples));
  }
}

// A test's own sound device in the game's place, with every slot of the bank empty: the game's
// device and buffers are set aside (a load of the bank would release the buffers in its slots),
// and put back when the object goes, the test's device released with every buffer it made. So no
// test leaves the bank holding buffers that another test has released.
class SoundBankSwap {
 public:
  explicit SoundBankSwap(SoundDevice* device) : device_(device), kept_(g_directSound) {
    std::copy(std::begin(g_soundBuffers), std::end(g_soundBuffers), keptBuffers_);
    std::fill(std::begin(g_soundBuffers), std::end(g_soundBuffers), nullptr);
    g_directSound = device_;
  }
  ~SoundBankSwap() {
    ReleaseSoundDevice(device_);
    g_directSound = kept_;
    std::copy(std::begin(keptBuffers_), std::end(keptBuffers_), g_soundBuffers);
  }
  SoundBankSwap(const SoundBankSwap&) = delete;
  SoundBankSwap& operator=(const SoundBankSwap&) = delete;

 private:
  SoundDevice* device_;
  SoundDevice* kept_;
  SoundBuffer* keptBuffers_[kSoundSlotCount];
};

}  // namespace support
