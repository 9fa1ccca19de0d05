// The sound device's keeper thread: it reads every stream ahead into its ring from the file and,
// while no output takes the sound, mixes by the clock so that the buffers play on as they would be
// heard.
#include <algorithm>
#include <chrono>
#include <cstring>
#include <mutex>
#include <thread>

#include "platform/sound_device.h"

namespace {

// One pass of reading ahead: every stream's ring topped up from its file.
void ReadStreamsAhead(SoundDevice& device) {
  std::lock_guard<std::mutex> hold(device.keeperLock);
  for (SoundBuffer* b : device.streams) {
    SoundStream& s = *b->stream;
    const uint64_t played = b->played.load(std::memory_order_acquire);
    uint64_t from = std::max(s.readTo.load(std::memory_order_relaxed), played);
    const uint64_t to = played + kRingFrames;
    if (to - from < kReadAheadPiece && from > played) continue;
    while (from < to) {
      const uint64_t fileFrame = from % s.frames;
      const uint64_t ringFrame = from % kRingFrames;
      const uint64_t n = std::min({to - from, s.frames - fileFrame, kRingFrames - ringFrame});
      uint8_t* into = s.ring.get() + ringFrame * s.frameBytes;
      const size_t bytes = static_cast<size_t>(n) * s.frameBytes;
      size_t got = 0;
      while (got < bytes) {
        const ssize_t r =
            ::pread(s.fd, into + got, bytes - got, static_cast<off_t>(s.offset + fileFrame * s.frameBytes + got));
        if (r <= 0) break;
        got += static_cast<size_t>(r);
      }
      // A file that shrank under the game gives silence where its samples were.
      if (got < bytes) std::memset(into + got, 0, bytes - got);
      from += n;
    }
    s.readTo.store(from, std::memory_order_release);
  }
}

void Keep(SoundDevice* device) {
  using Clock = std::chrono::steady_clock;
  Clock::time_point goneSince;
  int64_t mixedSince = -1;  // frames mixed by the clock since the output went, -1 while it is there
  for (;;) {
    ReadStreamsAhead(*device);
    std::unique_lock<std::mutex> hold(device->keeperLock);
    device->keeperWake.wait_for(hold, device->outputGone ? kKeeperPeriod / 5 : kKeeperPeriod);
    if (device->keeperStop) return;
    if (!device->outputGone) {
      mixedSince = -1;
      continue;
    }
    // No output takes the sound: it is mixed by the clock and thrown away, so that the buffers
    // play on, end and loop as they would be heard. The output's return waits for this mixing.
    const Clock::time_point now = Clock::now();
    if (mixedSince < 0) {
      goneSince = now;
      mixedSince = 0;
    }
    const int64_t due =
        std::chrono::duration_cast<std::chrono::microseconds>(now - goneSince).count() * device->rate / 1000000;
    const int32_t frames = static_cast<int32_t>(std::min<int64_t>(due - mixedSince, device->rate));
    MixSoundDevice(device, device->discarded.data(), frames);
    mixedSince = due - mixedSince > device->rate ? due : mixedSince + frames;  // a stall is not made up
  }
}

void StartKeeper(SoundDevice& device) {
  if (device.keeper.joinable()) return;
  device.discarded.resize(static_cast<size_t>(device.rate) * static_cast<size_t>(device.channels));
  device.keeper = std::thread(Keep, &device);
}

}  // namespace

void ReadSoundStreamsAhead(SoundDevice* device) {
  if (device) ReadStreamsAhead(*device);
}

void StartSoundDeviceKeeper(SoundDevice* device) {
  if (!device || !device->mixing) return;
  std::lock_guard<std::mutex> hold(device->keeperLock);
  StartKeeper(*device);
}

void SetSoundDeviceOutputGone(SoundDevice* device, bool gone) {
  if (!device || !device->mixing) return;
  {
    std::lock_guard<std::mutex> hold(device->keeperLock);
    device->outputGone = gone;
    StartKeeper(*device);
  }
  device->keeperWake.notify_all();
}
