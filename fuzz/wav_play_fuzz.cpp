// Sounds played: the WAV reader's contract as wav checks it, then the sound bank that makes the
// game's buffers from such files and plays them, mixed into an output and by the clock alone.
// Nothing reads or writes outside the image or a buffer. The bank loads its 19 files from the disk
// twice for every input, which bounds it at about 650 inputs a second of one core in the checked
// build.
#include <vector>

#include "engine/sound.h"
#include "engine/wave.h"
#include "fuzz/contracts.h"
#include "fuzz/support.h"
#include "platform/backend.h"

namespace {

bool Playing(int32_t slot) {
  uint32_t status = 0;
  FUZZ_CHECK(GetSoundBufferStatus(g_soundBuffers[slot], &status));
  return (status & kSoundStatusPlaying) != 0;
}

// Every file of the bank is the input (a link to the file CheckWaveRead wrote): the bank is made
// from it or refused, and its buffers play.
void CheckBank(SoundDevice* device, bool mixing) {
  g_directSound = device;
  for (SoundBuffer*& buffer : g_soundBuffers) buffer = nullptr;
  if (!LoadSoundEffects()) return;
  WaveData wave;
  wave.LoadFile(fuzz::kWaveInputFile);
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
  static const bool linked = [] {
    for (const char* name : kSoundFiles) fuzz::LinkGameFile(name, fuzz::kWaveInputFile);
    return true;
  }();
  (void)linked;
  fuzz::CheckWaveRead(data, size);

  SoundDevice* mixing = CreateMixingSoundDevice(44100, 2);
  CheckBank(mixing, true);
  ReleaseSoundDevice(mixing);
  SoundDevice* timed = CreateTimedSoundDevice(nullptr);
  CheckBank(timed, false);
  ReleaseSoundDevice(timed);
  g_directSound = nullptr;
  return 0;
}
