// Sounds: the WAV reader over its RIFF chunks, and the sound bank that makes the game's buffers from
// such files and plays them, mixed into an output and by the clock alone. A file is refused or its
// sample data is found as far as the file holds it; nothing reads or writes outside the image or a
// buffer.
#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/sound.h"
#include "engine/wave.h"
#include "fuzz/support.h"
#include "platform/backend.h"

namespace {

constexpr char kFile[] = "fuzz\\input.wav";

void CheckReader(size_t size) {
  WaveData wave;
  FUZZ_CHECK(wave.LoadFile(kFile) == (size > 0 ? 1 : 0));
  const int held = wave.GetDataSize();
  FUZZ_CHECK(held >= 0 && static_cast<size_t>(held) <= size);
  SoundFormat format;
  wave.GetFormat(&format);

  // The data read is the chunk's start, as far as the maximum and the file allow.
  std::vector<uint8_t> all(static_cast<size_t>(held) + 16, 0xA5);
  FUZZ_CHECK(wave.ReadData(all.data(), static_cast<uint32_t>(held) + 16) == held);
  FUZZ_CHECK(std::all_of(all.begin() + held, all.end(), [](uint8_t b) { return b == 0xA5; }));
  for (uint32_t maximum : {0u, 1u, static_cast<uint32_t>(held) / 2, 0xFFFFFFFFu}) {
    std::vector<uint8_t> part(std::min<size_t>(maximum, static_cast<size_t>(held)) + 1, 0x5A);
    const int copied = wave.ReadData(part.data(), maximum);
    FUZZ_CHECK(copied == std::min(static_cast<int64_t>(maximum), static_cast<int64_t>(held)));
    FUZZ_CHECK(std::equal(part.begin(), part.begin() + copied, all.begin()));
    FUZZ_CHECK(part[static_cast<size_t>(copied)] == 0x5A);
  }
  FUZZ_CHECK(wave.Free() == (size > 0 ? 1 : 0));
  FUZZ_CHECK(wave.GetDataSize() == 0 && wave.GetFormat(&format) == 0);
}

bool Playing(int32_t slot) {
  uint32_t status = 0;
  FUZZ_CHECK(GetSoundBufferStatus(g_soundBuffers[slot], &status));
  return (status & kSoundStatusPlaying) != 0;
}

// Every file of the bank is the input: the bank is made from it or refused, and its buffers play.
void CheckBank(const uint8_t* data, size_t size, SoundDevice* device, bool mixing) {
  for (const char* name : kSoundFiles) fuzz::WriteGameFile(name, data, size);
  g_directSound = device;
  for (SoundBuffer*& buffer : g_soundBuffers) buffer = nullptr;
  if (!LoadSoundEffects()) return;
  WaveData wave;
  wave.LoadFile(kFile);
  const uint32_t bytes = static_cast<uint32_t>(wave.GetDataSize());
  for (int32_t slot = 0; slot < kSoundSlotCount; ++slot) {
    FUZZ_CHECK(g_soundBuffers[slot] != nullptr);
    FUZZ_CHECK(!Playing(slot));
  }
  PlaySoundSlotOnce(0);
  KeepSoundSlotLooping(1);
  PlayClickSound();
  std::vector<int16_t> out(2 * 1024);
  for (int block = 0; block < 3; ++block) {
    if (mixing) {
      MixSoundDevice(device, out.data(), 1024);
    } else {
      PacingWait(23);
    }
    for (int32_t slot : {0, 1, 8}) {
      uint32_t position = 0;
      FUZZ_CHECK(GetSoundBufferPosition(g_soundBuffers[slot], &position));
      FUZZ_CHECK(position < bytes);
    }
  }
  StopSoundSlot(1);
  FUZZ_CHECK(!Playing(1));
  for (SoundBuffer*& buffer : g_soundBuffers) buffer = nullptr;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) { return fuzz::Initialize(argc, argv, false); }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::OpenDisplay();
  fuzz::WriteGameFile(kFile, data, size);
  CheckReader(size);

  SoundDevice* mixing = CreateMixingSoundDevice(44100, 2);
  CheckBank(data, size, mixing, true);
  ReleaseSoundDevice(mixing);
  SoundDevice* timed = CreateTimedSoundDevice(nullptr);
  CheckBank(data, size, timed, false);
  ReleaseSoundDevice(timed);
  g_directSound = nullptr;
  return 0;
}
