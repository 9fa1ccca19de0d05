// Sounds played: the WAV reader's contract as wav checks it, then the sound bank that makes the
// game's buffers from such files and plays them, by the clock alone and mixed into an output.
// Nothing reads or writes outside the image or a buffer.
//
// The bank is made by the game (its 19 files, each a link to the input, read from the disk and
// filled into their slots) on a timed device; the slots played and checked are then made again
// from the input on a mixing device, as the bank fills a slot. The bank's own code does the same
// on either device (the device is reached only through making, filling and playing a buffer, which
// the second device gets with the same format, size and bytes), so loading all 19 files a second
// time reached no more code: a corpus of 70 inputs reached the same 443 edges and 675 features
// with it and without it. About 1,000 to 2,100 inputs a second of one core in the checked build on
// the busy machine (a load of 7 to 12; 430 to 650 with the second loading, when every file was also
// looked up part by part); what bounds it is the bank's 19 file readings, each an opening, a seek
// to the end and back, a read and a closing.
#include <initializer_list>
#include <vector>

#include "engine/sound.h"
#include "engine/wave.h"
#include "fuzz/contracts.h"
#include "fuzz/support.h"
#include "platform/backend.h"

namespace {

// The slots the program plays (the first music once, the birds looping, the click) and one it
// leaves silent.
constexpr int32_t kCheckedSlots[] = {SoundMusic1, SoundBirds, SoundClickSpare, SoundClick};

bool Playing(int32_t slot) {
  uint32_t status = 0;
  FUZZ_CHECK(GetSoundBufferStatus(g_soundBuffers[slot], &status));
  return (status & kSoundStatusPlaying) != 0;
}

// A slot made and filled from the input as the bank fills one: a buffer of the input's format and
// data size, locked, the data read into it and unlocked.
void FillFromInput(int32_t slot, const WaveData& wave) {
  SoundFormat format;
  FUZZ_CHECK(wave.GetFormat(&format));
  const uint32_t bytes = static_cast<uint32_t>(wave.GetDataSize());
  FUZZ_CHECK(CreateSoundBuffer(g_directSound, format, bytes, slot, &g_soundBuffers[slot]));
  void* area = nullptr;
  uint32_t areaBytes = 0;
  FUZZ_CHECK(LockSoundBuffer(g_soundBuffers[slot], 0, bytes, &area, &areaBytes));
  FUZZ_CHECK(areaBytes == bytes);
  const int copied = wave.ReadData(area, areaBytes);
  FUZZ_CHECK(copied >= 0 && static_cast<uint32_t>(copied) <= areaBytes);
  FUZZ_CHECK(UnlockSoundBuffer(g_soundBuffers[slot], area, static_cast<uint32_t>(copied)));
}

// The slots play: the first music once, the birds looping and the click, for three blocks of an
// output or of the clock; every position stays inside its buffer, and the loop stops when asked.
void CheckPlaying(SoundDevice* device, bool mixing, uint32_t bytes) {
  for (int32_t slot : kCheckedSlots) {
    FUZZ_CHECK(g_soundBuffers[slot] != nullptr);
    FUZZ_CHECK(!Playing(slot));
  }
  PlaySoundSlotOnce(SoundMusic1);
  KeepSoundSlotLooping(SoundBirds);
  PlayClickSound();
  std::vector<int16_t> out(2 * 1024);
  for (int block = 0; block < 3; ++block) {
    if (mixing) {
      MixSoundDevice(device, out.data(), 1024);
    } else {
      PacingWait(23);
    }
    for (int32_t slot : kCheckedSlots) {
      uint32_t position = 0;
      FUZZ_CHECK(GetSoundBufferPosition(g_soundBuffers[slot], &position));
      FUZZ_CHECK(position < bytes);
    }
  }
  StopSoundSlot(SoundBirds);
  FUZZ_CHECK(!Playing(SoundBirds));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) { return fuzz::Initialize(argc, argv, false); }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::OpenDisplay();
  static const bool linked = [] {
    for (const SoundSlotRow& row : kSoundSlots) fuzz::LinkGameFile(row.file, fuzz::kWaveInputFile);
    return true;
  }();
  (void)linked;
  fuzz::CheckWaveRead(data, size);

  // The game's bank, every file of it the input: made from it or refused.
  SoundDevice* timed = CreateTimedSoundDevice(nullptr);
  g_directSound = timed;
  for (SoundBuffer*& buffer : g_soundBuffers) buffer = nullptr;
  const bool made = LoadSoundEffects() == 1;
  WaveData wave;
  wave.LoadFile(fuzz::kWaveInputFile);
  const uint32_t bytes = static_cast<uint32_t>(wave.GetDataSize());
  if (made) {
    for (int32_t slot = 0; slot < kSoundSlotCount; ++slot) {
      FUZZ_CHECK(g_soundBuffers[slot] != nullptr);
      FUZZ_CHECK(!Playing(slot));
    }
    CheckPlaying(timed, false, bytes);
  }
  for (SoundBuffer*& buffer : g_soundBuffers) buffer = nullptr;
  ReleaseSoundDevice(timed);

  // The same slots on a mixing device, made as the bank makes them (a file the bank refuses is
  // refused by the buffers alike, on any device).
  if (made) {
    SoundDevice* mixing = CreateMixingSoundDevice(44100, 2);
    g_directSound = mixing;
    for (int32_t slot : kCheckedSlots) FillFromInput(slot, wave);
    CheckPlaying(mixing, true, bytes);
    for (SoundBuffer*& buffer : g_soundBuffers) buffer = nullptr;
    ReleaseSoundDevice(mixing);
  }
  g_directSound = nullptr;
  return 0;
}
