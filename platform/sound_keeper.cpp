// The sound device's threads besides the output's: a reader for each stream, which reads it ahead
// into its ring from its file, and the keeper, which mixes by the clock while no output takes the
// sound, so that the buffers play on as they would be heard.
#include <pthread.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>
#include <thread>

#include "platform/sound_device.h"

namespace {

std::atomic<SoundFileReader> g_soundFileReader{nullptr};

// Every stream of the device that `pick` takes, shared, so that they are read with no lock held.
template <typename Pick>
std::vector<std::shared_ptr<SoundStream>> StreamsOf(SoundDevice& device, Pick pick) {
  std::vector<std::shared_ptr<SoundStream>> streams;
  const std::lock_guard<std::mutex> hold(device.keeperLock);
  for (const std::shared_ptr<SoundStream>& s : device.streams) {
    if (pick(*s)) streams.push_back(s);
  }
  return streams;
}

// A stream's reader: a refill every kReaderPeriod until its buffer drops it.
void* ReadOn(void* shared) {
  const std::unique_ptr<std::shared_ptr<SoundStream>> held(static_cast<std::shared_ptr<SoundStream>*>(shared));
  SoundStream& s = **held;
  std::unique_lock<std::mutex> hold(s.wakeLock);
  while (!s.dropped) {
    hold.unlock();
    FillSoundStream(s);
    hold.lock();
    s.wake.wait_for(hold, kReaderPeriod, [&s] { return s.dropped; });
  }
  return nullptr;
}

// Starts a stream's reader (under the device's keeperLock). A thread of its own is small and
// detached: nothing waits for it, and it ends by itself once its stream is dropped. Where it cannot
// be started (no memory for its share of the stream, or for the thread) the keeper reads the
// stream ahead.
void StartReader(const std::shared_ptr<SoundStream>& s) {
  if (s->reader) return;
  std::unique_ptr<std::shared_ptr<SoundStream>> held(new (std::nothrow) std::shared_ptr<SoundStream>(s));
  if (!held) return;
  pthread_attr_t attributes;
  if (pthread_attr_init(&attributes) != 0) return;
  pthread_attr_setstacksize(&attributes, std::max<size_t>(kReaderStackBytes, PTHREAD_STACK_MIN));
  pthread_attr_setdetachstate(&attributes, PTHREAD_CREATE_DETACHED);
  pthread_t thread;
  s->reader = pthread_create(&thread, &attributes, ReadOn, held.get()) == 0;
  pthread_attr_destroy(&attributes);
  if (s->reader) static_cast<void>(held.release());  // the thread's own from here
}

void Keep(SoundDevice* device) {
  using Clock = std::chrono::steady_clock;
  Clock::time_point goneSince;
  int64_t mixedSince = -1;  // frames mixed by the clock since the output went, -1 while it is there
  for (;;) {
    for (const auto& s : StreamsOf(*device, [](const SoundStream& stream) { return !stream.reader; })) {
      FillSoundStream(*s);
    }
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

// Starts the keeper and the readers of the streams the device has (under keeperLock).
void StartKeeper(SoundDevice& device) {
  if (device.keeping) return;
  device.keeping = true;
  device.discarded.resize(static_cast<size_t>(device.rate) * static_cast<size_t>(device.channels));
  device.keeper = std::thread(Keep, &device);
  for (const std::shared_ptr<SoundStream>& s : device.streams) StartReader(s);
}

}  // namespace

ssize_t ReadSoundFile(int fd, void* into, size_t bytes, off_t at) {
  const SoundFileReader reader = g_soundFileReader.load(std::memory_order_acquire);
  return reader ? reader(fd, into, bytes, at) : ::pread(fd, into, bytes, at);
}

void SetSoundFileReader(SoundFileReader reader) { g_soundFileReader.store(reader, std::memory_order_release); }

void FillSoundStream(SoundStream& s) {
  const std::lock_guard<std::mutex> one(s.reading);
  const uint64_t played = s.played.load(std::memory_order_acquire);
  uint64_t from = std::max(s.readTo.load(std::memory_order_relaxed), played);
  const uint64_t to = played + kRingFrames;
  if (to - from < kReadAheadPiece && from > played) return;
  while (from < to) {
    const uint64_t fileFrame = from % s.frames;
    const uint64_t ringFrame = from % kRingFrames;
    const uint64_t n = std::min({to - from, s.frames - fileFrame, kRingFrames - ringFrame});
    uint8_t* into = s.ring.get() + ringFrame * s.frameBytes;
    const size_t bytes = static_cast<size_t>(n) * s.frameBytes;
    size_t got = 0;
    while (got < bytes) {
      const ssize_t r =
          ReadSoundFile(s.fd, into + got, bytes - got, static_cast<off_t>(s.offset + fileFrame * s.frameBytes + got));
      if (r <= 0) break;
      got += static_cast<size_t>(r);
    }
    // A file that shrank under the game gives silence where its samples were.
    if (got < bytes) std::memset(into + got, 0, bytes - got);
    from += n;
    s.readTo.store(from, std::memory_order_release);  // each piece is heard as soon as it is in
  }
}

void AddSoundStream(SoundDevice* device, const std::shared_ptr<SoundStream>& stream) {
  const std::lock_guard<std::mutex> hold(device->keeperLock);
  device->streams.push_back(stream);  // std::bad_alloc leaves the list as it was
  if (device->keeping) StartReader(stream);
}

void RemoveSoundStream(SoundDevice* device, const SoundStream* stream) {
  const std::lock_guard<std::mutex> hold(device->keeperLock);
  std::erase_if(device->streams, [stream](const std::shared_ptr<SoundStream>& s) { return s.get() == stream; });
}

void ReadSoundStreamsAhead(SoundDevice* device) {
  if (!device) return;
  for (const auto& s : StreamsOf(*device, [](const SoundStream&) { return true; })) FillSoundStream(*s);
}

void StartSoundDeviceKeeper(SoundDevice* device) {
  if (!device || !device->mixing) return;
  const std::lock_guard<std::mutex> hold(device->keeperLock);
  StartKeeper(*device);
}

void SetSoundDeviceOutputGone(SoundDevice* device, bool gone) {
  if (!device || !device->mixing) return;
  {
    const std::lock_guard<std::mutex> hold(device->keeperLock);
    device->outputGone = gone;
    StartKeeper(*device);
  }
  device->keeperWake.notify_all();
}
