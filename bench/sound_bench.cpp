// The audio thread's work: one block of 1,024 output frames with every buffer of the bank playing,
// in the formats the bank may hold. A block lasts 23 ms at 44,100 Hz; mixing must take a small
// part of that.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/backend.h"

namespace {

void BM_MixNineteenBuffers(benchmark::State& state) {
  SoundDevice* device = CreateMixingSoundDevice(44100, 2);
  const SoundFormat formats[] = {
      {kSoundFormatPcm, 1, 22050, 44100, 2, 16, 0},
      {kSoundFormatPcm, 2, 44100, 176400, 4, 16, 0},
      {kSoundFormatPcm, 1, 11025, 11025, 1, 8, 0},
  };
  for (int slot = 0; slot < 19; ++slot) {
    const SoundFormat& format = formats[slot % 3];
    SoundBuffer* buffer = nullptr;
    CreateSoundBuffer(device, format, format.averageBytesPerSecond * 3, slot, &buffer);
    void* area = nullptr;
    uint32_t bytes = 0;
    LockSoundBuffer(buffer, 0, format.averageBytesPerSecond * 3, &area, &bytes);
    for (uint32_t i = 0; i < bytes; ++i) static_cast<uint8_t*>(area)[i] = static_cast<uint8_t>(i * 37);
    UnlockSoundBuffer(buffer, area, bytes);
    PlaySoundBuffer(buffer, kSoundPlayLooping);
  }
  std::vector<int16_t> out(1024 * 2);
  for (auto _ : state) {
    MixSoundDevice(device, out.data(), 1024);
    benchmark::DoNotOptimize(out.data());
  }
}
BENCHMARK(BM_MixNineteenBuffers);

}  // namespace
