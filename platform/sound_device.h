#pragma once

// The sound device's records, shared by its buffers and mixing (sound.cpp) and its keeper thread
// (sound_keeper.cpp). Only those two files include it.
#include <unistd.h>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/backend.h"
#include "platform/limiter.h"

// The buffers a device holds at most (the game's bank has 19).
inline constexpr size_t kMaxSoundBuffers = 256;
// The frames one pass of the mixing sums at most; a longer request is mixed in passes.
inline constexpr size_t kMixFrames = 4096;
// A stream's ring: about six seconds of the output's frames at 22,050 Hz (256 kB of a mono
// stream), read ahead in pieces of at least a quarter of it by the stream's own reader thread, which
// looks every 250 ms: at least 4.2 s stay ahead of the mixing, so that a file whose reading stalls
// for two seconds (a slow or busy disk) is not heard to stop.
inline constexpr uint64_t kRingFrames = 131072;
inline constexpr uint64_t kReadAheadPiece = kRingFrames / 4;
inline constexpr auto kReaderPeriod = std::chrono::milliseconds(250);
inline constexpr size_t kReaderStackBytes = size_t{256} * 1024;
// The keeper thread looks every 100 ms (the mixing by the clock while the output is gone).
inline constexpr auto kKeeperPeriod = std::chrono::milliseconds(100);

// A buffer's flags: playing and looping, below a count of the game's plays and stops, so that the
// mixing's end of a one-shot never undoes a play or stop that came while it mixed.
inline constexpr uint32_t kPlaying = 1;
inline constexpr uint32_t kLooping = 2;
inline constexpr uint32_t kStateBits = kPlaying | kLooping;
inline constexpr uint32_t kCommand = 4;

struct FreeDeleter {
  void operator()(void* p) const { std::free(p); }
};

// A streamed buffer's samples: the file's data from `offset`, `frames` frames of `frameBytes`, and
// the ring read ahead of the mixing. Frame k of the ring (counted from the buffer's start, across
// its wraps) is frame k mod `frames` of the file.
//
// Each stream is read by a thread of its own, which shares it with the buffer and holds no lock of
// the device or of another stream while it reads: a file whose reading stalls leaves the others
// playing, and the game's thread never waits for a read (a released buffer drops its stream, and
// its reader ends once its read is done).
struct SoundStream {
  int fd = -1;
  uint64_t offset = 0;
  uint64_t frames = 0;
  size_t frameBytes = 0;
  std::unique_ptr<uint8_t[]> ring;
  std::atomic<uint64_t> readTo{0};  // frames in the ring up to here (the reading's)
  std::atomic<uint64_t> played{0};  // the buffer's frames played, as the mixing last left them
  std::mutex reading;               // one refill at a time (the reader's, a pass of ReadSoundStreamsAhead)
  bool reader = false;              // read by a thread of its own (under the device's keeperLock)

  std::mutex wakeLock;
  std::condition_variable wake;
  bool dropped = false;  // the buffer has gone (under wakeLock)

  void Drop() {
    {
      const std::lock_guard<std::mutex> hold(wakeLock);
      dropped = true;
    }
    wake.notify_all();
  }
  ~SoundStream() {
    if (fd >= 0) ::close(fd);
  }
};

// Reads `bytes` at `at` of a stream's file (through the reader SetSoundFileReader set, if any).
ssize_t ReadSoundFile(int fd, void* into, size_t bytes, off_t at);
// Tops a stream's ring up from its file, on the caller's thread.
void FillSoundStream(SoundStream& stream);

struct SoundBuffer {
  SoundDevice* device = nullptr;
  int32_t tag = 0;
  SoundFormat format;
  std::unique_ptr<uint8_t, FreeDeleter> bytes;  // the buffer's own memory, as locked and filled
  size_t byteCount = 0;
  uint64_t ownFrames = 0;

  bool direct = false;                  // mixed from `bytes` itself (a mixing device, 16 bits at the output's rate)
  std::vector<int16_t> mix;             // the samples converted to the output's format (other mixing buffers)
  uint64_t length = 0;                  // frames of the clock the buffer plays by
  std::shared_ptr<SoundStream> stream;  // shared with its reader thread

  // Shared with the mixing. `played` counts frames from the start across every wrap: the position
  // is `played` mod `length`.
  std::atomic<uint32_t> flags{0};
  std::atomic<uint64_t> played{0};
  std::atomic<bool> locked{false};  // a direct buffer's memory is being written: mixed as silence
  std::atomic<bool> hidden{false};  // its converted copy is being replaced: not mixed at all

  // Timed devices (the game's thread alone): when the buffer started and where it stood then.
  uint32_t startTime = 0;
  uint64_t startPosition = 0;

  SoundBuffer() = default;
  SoundBuffer(const SoundBuffer&) = delete;
  SoundBuffer& operator=(const SoundBuffer&) = delete;
  ~SoundBuffer() {
    if (stream) stream->Drop();
  }
};

// A stream into the device's list (and, once the keeper runs, read by a thread of its own), and out.
void AddSoundStream(SoundDevice* device, const std::shared_ptr<SoundStream>& stream);
void RemoveSoundStream(SoundDevice* device, const SoundStream* stream);

struct SoundDevice {
  bool mixing = false;
  int32_t rate = 0;  // mixing devices: the output's format
  int32_t channels = 0;
  SoundObserver* observer = nullptr;

  std::atomic<SoundBuffer*> buffers[kMaxSoundBuffers] = {};
  std::atomic<uint64_t> blocks{0};  // odd while the mixing is under way
  std::vector<int32_t> sums;        // the mixing's scratch, kMixFrames frames
  OutputLimiter limiter;            // the output's limiter, carried from block to block

  // The keeper thread: while the output is gone it mixes by the clock; it reads ahead the streams
  // whose reader thread could not be started. keeperLock guards the list and the flags, never a read.
  std::mutex keeperLock;
  std::condition_variable keeperWake;
  std::vector<std::shared_ptr<SoundStream>> streams;  // under keeperLock
  bool keeping = false;                               // the keeper and the readers run (under keeperLock)
  bool keeperStop = false;                            // under keeperLock
  bool outputGone = false;                            // under keeperLock
  std::thread keeper;
  std::vector<int16_t> discarded;  // the clock's mixing writes here (the keeper's alone)
};
