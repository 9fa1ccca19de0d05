// The sound device: buffers, each in its own PCM format, mixed by the layer into the machine's
// output, or, without an output, played by the elapsed time alone. A buffer of 16-bit samples at the
// output's rate (mono, or in the output's channels) is mixed straight from its own memory; any other
// is converted to the output's format when filled, into a copy of its own. A streamed buffer keeps
// its samples in its file: a reader thread of its own reads them ahead into a ring that the mixing
// takes them from (sound_keeper.cpp).
//
// The mixing runs on the output's own thread and never waits for the game: it takes no lock,
// allocates nothing and reads no file. What the two threads share is atomic: the list of buffers
// (pointers in fixed places), each buffer's flags (playing, looping; the game sets them, the mixing
// clears "playing" at a one-shot's end) and frames played (the mixing's alone), and each stream's
// frames read ahead (its reading's alone). Where the game changes what the mixing reads (a buffer
// released, a buffer's memory written or replaced) it first takes the buffer out of the mixing's
// sight and waits for a block under way to end; only the game ever waits.
#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>
#include <thread>
#include <vector>

#include "platform/backend.h"
#include "platform/limiter.h"
#include "platform/little_endian.h"
#include "platform/sound_device.h"

namespace {

bool UsableFormat(const SoundFormat& f) {
  if (f.formatTag != kSoundFormatPcm) return false;
  if (f.channels != 1 && f.channels != 2) return false;
  if (f.bitsPerSample != 8 && f.bitsPerSample != 16) return false;
  if (f.blockAlign != f.channels * f.bitsPerSample / 8) return false;
  return f.samplesPerSecond >= 100 && f.samplesPerSecond <= 200000;
}

void Tell(const SoundBuffer& buffer, const char* operation, const char* detail = "") {
  if (buffer.device->observer) buffer.device->observer->SoundOperation(buffer.tag, operation, detail);
}

// Waits until a block of mixing that may have seen the buffers as they were before has ended.
//
// The game hides a buffer (clears its place in the list, or sets `hidden` or `locked`) and then
// reads the count of blocks; the mixing bumps the count and then reads the list and the flags. Each
// side writes one thing and reads the other's, and each must see the other's write or have its own
// seen: either the game sees the block under way (an odd count) and waits for it, or the block sees
// the buffer hidden. Acquire and release cannot give that: they order a write after the reads
// before it, never a read after the write before it, and a processor that lets a load pass an
// earlier store (ARM, POWER) would let the mixing read the old list while the game read an even
// count and released the buffer. So every access of the handshake is sequentially consistent: the
// hiding and this load of the count on the game's side, the count's bump and the loads of the list
// and of the flags on the mixing's side (MixSoundDevice, MixBuffer). All of them lie in one total
// order; whichever of the game's read and the mixing's bump comes first in it, the other side sees
// it.
void WaitForTheMixing(SoundDevice& device) {
  const uint64_t at = device.blocks.load(std::memory_order_seq_cst);
  if ((at & 1) == 0) return;
  while (device.blocks.load(std::memory_order_seq_cst) == at) std::this_thread::yield();
}

// Brings a timed buffer's position up to the present.
void Settle(SoundBuffer& b) {
  if (b.device->mixing || !(b.flags.load() & kPlaying)) return;
  const uint32_t elapsed = timeGetTime() - b.startTime;
  const uint64_t at = b.startPosition + static_cast<uint64_t>(elapsed) * b.format.samplesPerSecond / 1000;
  if (at < b.length) {
    b.played = at;
  } else if (b.flags.load() & kLooping) {
    b.played = at % b.length;
  } else {
    b.flags = b.flags.load() & ~kStateBits;
    b.played = 0;
  }
}

// The game's play or stop: the new state under the next count.
void Command(SoundBuffer& b, uint32_t state) {
  b.flags.store(((b.flags.load() & ~kStateBits) + kCommand) | state, std::memory_order_release);
}

// Whether a buffer of the format is mixed straight from its own samples on the device.
bool MixedDirect(const SoundDevice& device, const SoundFormat& format) {
  // Samples in the host's order are the file's little-endian ones on the machines this runs on.
  return device.mixing && std::endian::native == std::endian::little && format.bitsPerSample == 16 &&
         static_cast<int32_t>(format.samplesPerSecond) == device.rate &&
         (format.channels == 1 || format.channels == device.channels);
}

uint64_t PositionOf(const SoundBuffer& b) { return b.length > 0 ? b.played.load() % b.length : 0; }

// SDL's conversion of the whole buffer at once (a stream would hold back its last frames).
std::vector<int16_t> ConvertForOutput(const SoundBuffer& b, int32_t rate, int32_t channels) {
  std::vector<int16_t> out;
  const SDL_AudioFormat from = b.format.bitsPerSample == 8 ? AUDIO_U8 : AUDIO_S16LSB;
  const size_t bytes = static_cast<size_t>(b.ownFrames) * b.format.blockAlign;
  SDL_AudioCVT cvt;
  if (bytes == 0 || bytes > INT32_MAX / 16 ||
      SDL_BuildAudioCVT(&cvt, from, static_cast<Uint8>(b.format.channels), static_cast<int>(b.format.samplesPerSecond),
                        AUDIO_S16SYS, static_cast<Uint8>(channels), rate) < 0) {
    return out;
  }
  std::vector<uint8_t> work(bytes * static_cast<size_t>(std::max(cvt.len_mult, 1)) + 64);
  std::copy(b.bytes.get(), b.bytes.get() + bytes, work.begin());
  cvt.buf = work.data();
  cvt.len = static_cast<int>(bytes);
  if (SDL_ConvertAudio(&cvt) != 0) return out;
  const size_t frames = static_cast<size_t>(cvt.len_cvt) / (sizeof(int16_t) * static_cast<size_t>(channels));
  out.resize(frames * static_cast<size_t>(channels));
  // A buffer too short to give one frame of the output stays silent.
  if (!out.empty()) std::memcpy(out.data(), work.data(), out.size() * sizeof(int16_t));
  return out;
}

// Brings the mixed sums to 16 bits through the output limiter.
void Limit(SoundDevice& device, const std::vector<int32_t>& sums, int16_t* out, size_t frames) {
  device.limiter.Run(device.rate, device.channels, sums.data(), out, frames);
}

// Adds `frames` frames of 16-bit samples in `own` channels (1, or the output's) to the sums.
void AddSamples(int32_t* to, const uint8_t* from, size_t frames, size_t own, size_t channels) {
  auto sample = [from](size_t i) {
    int16_t v;
    std::memcpy(&v, from + i * sizeof v, sizeof v);
    return v;
  };
  if (own == channels) {
    for (size_t i = 0; i < frames * channels; ++i) to[i] += sample(i);
  } else {
    for (size_t f = 0; f < frames; ++f)
      for (size_t c = 0; c < channels; ++c) to[f * channels + c] += sample(f);
  }
}

// Mixes `frames` frames of one playing buffer into the sums, from where it stands.
void MixBuffer(SoundBuffer& b, int32_t* sums, size_t frames, size_t channels) {
  const uint32_t flags = b.flags.load(std::memory_order_acquire);
  // Sequentially consistent, as the game's hiding of the buffer is (WaitForTheMixing).
  if (!(flags & kPlaying) || b.hidden.load(std::memory_order_seq_cst) || b.length == 0) return;
  const bool silent = b.locked.load(std::memory_order_seq_cst);
  uint64_t played = b.played.load(std::memory_order_relaxed);
  const uint64_t readTo = b.stream ? b.stream->readTo.load(std::memory_order_acquire) : 0;
  size_t done = 0;
  bool ended = false;
  while (done < frames) {
    const uint64_t position = played % b.length;
    size_t n = static_cast<size_t>(std::min<uint64_t>(frames - done, b.length - position));
    if (b.stream) {
      // From the ring, up to its end and up to what was read ahead; what its reader has not read
      // yet is silence, and the buffer keeps its time.
      const uint64_t at = played % kRingFrames;
      n = static_cast<size_t>(std::min<uint64_t>(n, kRingFrames - at));
      const uint64_t ready = readTo > played ? std::min<uint64_t>(readTo - played, n) : 0;
      if (!silent && ready > 0) {
        AddSamples(sums + done * channels, b.stream->ring.get() + at * b.stream->frameBytes, static_cast<size_t>(ready),
                   b.format.channels, channels);
      }
    } else if (!b.direct) {
      const int16_t* from = b.mix.data() + position * channels;
      int32_t* to = sums + done * channels;
      for (size_t i = 0; i < n * channels; ++i) to[i] += from[i];
    } else if (!silent) {
      AddSamples(sums + done * channels, b.bytes.get() + position * b.format.blockAlign, n, b.format.channels,
                 channels);
    }
    done += n;
    played += n;
    if (played % b.length == 0 && !(flags & kLooping)) {
      ended = true;
      break;
    }
  }
  b.played.store(played, std::memory_order_release);
  if (b.stream) b.stream->played.store(played, std::memory_order_release);  // for its reader
  if (ended) {
    // A one-shot at its end stops, unless the game has played or stopped it meanwhile.
    uint32_t expected = flags;
    b.flags.compare_exchange_strong(expected, flags & ~kStateBits, std::memory_order_acq_rel);
  }
}

// Puts a buffer where the mixing sees it: false when the device holds as many as it can.
bool Publish(SoundDevice& device, SoundBuffer* b) {
  for (std::atomic<SoundBuffer*>& place : device.buffers) {
    if (place.load() == nullptr) {
      place.store(b);
      return true;
    }
  }
  return false;
}

SoundDevice* g_soundDevice = nullptr;

// Hands a made buffer to the device. Its stream joins the list first, for that may need memory
// (std::bad_alloc): the buffer goes into the mixing's sight last, once nothing can fail, so that a
// buffer that is not made is never left where the mixing would read it.
bool Finish(SoundDevice* device, std::unique_ptr<SoundBuffer> owned, uint32_t bytes, SoundBuffer** buffer) {
  SoundBuffer* b = owned.get();
  if (b->stream) AddSoundStream(device, b->stream);
  if (!Publish(*device, b)) {
    if (b->stream) RemoveSoundStream(device, b->stream.get());
    return false;
  }
  static_cast<void>(owned.release());  // the device owns it from here
  char detail[64];
  std::snprintf(detail, sizeof detail, "%u %u %u %u", b->format.samplesPerSecond, b->format.bitsPerSample,
                b->format.channels, bytes);
  Tell(*b, "create", detail);
  *buffer = b;
  return true;
}

// A buffer of the format with its memory, silent until filled (std::bad_alloc when the memory cannot
// be had).
std::unique_ptr<SoundBuffer> NewBuffer(SoundDevice* device, const SoundFormat& format, uint32_t bytes, int32_t tag,
                                       bool withMemory) {
  auto b = std::make_unique<SoundBuffer>();
  b->device = device;
  b->tag = tag;
  b->format = format;
  b->byteCount = bytes;
  b->ownFrames = bytes / format.blockAlign;
  if (withMemory) {
    // Zeros are 16-bit silence; fresh memory from the system comes zeroed without being written.
    b->bytes.reset(static_cast<uint8_t*>(format.bitsPerSample == 8 ? std::malloc(bytes) : std::calloc(bytes, 1)));
    if (!b->bytes) throw std::bad_alloc();
    if (format.bitsPerSample == 8) std::memset(b->bytes.get(), 0x80, bytes);
  }
  b->direct = MixedDirect(*device, format);
  return b;
}

}  // namespace

SoundFormat ParseSoundFormat(const uint8_t (&bytes)[kSoundFormatBytes]) {
  SoundFormat f;
  f.formatTag = ReadLe16(bytes);
  f.channels = ReadLe16(bytes + 2);
  f.samplesPerSecond = ReadLe32(bytes + 4);
  f.averageBytesPerSecond = ReadLe32(bytes + 8);
  f.blockAlign = ReadLe16(bytes + 12);
  f.bitsPerSample = ReadLe16(bytes + 14);
  f.extraSize = ReadLe16(bytes + 16);
  return f;
}

SoundDevice* CreateMixingSoundDevice(int32_t rate, int32_t channels) {
  auto* device = new SoundDevice;
  device->mixing = true;
  device->rate = rate;
  device->channels = channels;
  device->sums.resize(kMixFrames * static_cast<size_t>(channels));
  return device;
}

SoundDevice* CreateTimedSoundDevice(SoundObserver* observer) {
  auto* device = new SoundDevice;
  device->observer = observer;
  return device;
}

void ReleaseSoundDevice(SoundDevice* device) {
  if (!device) return;
  if (device->keeper.joinable()) {
    {
      std::lock_guard<std::mutex> hold(device->keeperLock);
      device->keeperStop = true;
    }
    device->keeperWake.notify_all();
    device->keeper.join();
  }
  for (std::atomic<SoundBuffer*>& place : device->buffers) delete place.load();
  delete device;
}

void MixSoundDevice(SoundDevice* device, int16_t* out, int32_t frames) {
  if (!device || frames <= 0 || !device->mixing) return;
  const size_t channels = static_cast<size_t>(device->channels);
  // The block's start, then the list: both sequentially consistent, so that the game either sees
  // this block under way or this block sees what the game hid before it looked (WaitForTheMixing).
  device->blocks.fetch_add(1, std::memory_order_seq_cst);
  for (size_t done = 0; done < static_cast<size_t>(frames);) {
    const size_t n = std::min(kMixFrames, static_cast<size_t>(frames) - done);
    std::fill_n(device->sums.begin(), n * channels, 0);
    for (std::atomic<SoundBuffer*>& place : device->buffers) {
      if (SoundBuffer* b = place.load(std::memory_order_seq_cst)) MixBuffer(*b, device->sums.data(), n, channels);
    }
    Limit(*device, device->sums, out + done * channels, n);
    done += n;
  }
  device->blocks.fetch_add(1, std::memory_order_release);  // the block's end: what it read is done with
}

SoundDevice* CreateSoundDevice() {
  if (!g_soundDevice) {
    PlatformBackend* backend = GetPlatformBackend();
    g_soundDevice = backend ? backend->OpenSoundDevice() : CreateTimedSoundDevice(nullptr);
  }
  return g_soundDevice;
}

bool CreateSoundBuffer(SoundDevice* device, const SoundFormat& format, uint32_t bytes, int32_t tag,
                       SoundBuffer** buffer) {
  if (buffer) *buffer = nullptr;
  if (!device || !buffer || bytes == 0 || !UsableFormat(format)) return false;
  std::unique_ptr<SoundBuffer> b = NewBuffer(device, format, bytes, tag, true);
  if (b->direct || !device->mixing) {
    b->length = b->ownFrames;
  } else {
    b->mix = ConvertForOutput(*b, device->rate, device->channels);
    b->length = b->mix.size() / static_cast<size_t>(device->channels);
  }
  return Finish(device, std::move(b), bytes, buffer);
}

bool CreateStreamedSoundBuffer(SoundDevice* device, const SoundFormat& format, int fd, uint64_t offset, uint32_t bytes,
                               int32_t tag, SoundBuffer** buffer) {
  if (buffer) *buffer = nullptr;
  if (!device || !buffer || fd < 0 || bytes == 0 || !UsableFormat(format)) return false;
  if (device->mixing && (!MixedDirect(*device, format) || bytes / format.blockAlign == 0)) {
    // A format the output cannot take as it stands is converted whole, as a filled buffer is.
    if (!CreateSoundBuffer(device, format, bytes, tag, buffer)) return false;
    void* area = nullptr;
    uint32_t areaBytes = 0;
    LockSoundBuffer(*buffer, 0, bytes, &area, &areaBytes);
    size_t got = 0;
    while (got < areaBytes) {
      const ssize_t r =
          ReadSoundFile(fd, static_cast<uint8_t*>(area) + got, areaBytes - got, static_cast<off_t>(offset + got));
      if (r <= 0) break;
      got += static_cast<size_t>(r);
    }
    return UnlockSoundBuffer(*buffer, area, static_cast<uint32_t>(got));
  }
  std::unique_ptr<SoundBuffer> b = NewBuffer(device, format, bytes, tag, false);
  b->length = b->ownFrames;
  if (device->mixing) {
    auto s = std::make_shared<SoundStream>();
    s->fd = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (s->fd < 0) return false;
    s->offset = offset;
    s->frames = b->ownFrames;
    s->frameBytes = format.blockAlign;
    s->ring.reset(new uint8_t[kRingFrames * s->frameBytes]);
    FillSoundStream(*s);  // the ring full before the first play
    b->stream = std::move(s);
  }
  SoundBuffer* made = b.get();
  if (!Finish(device, std::move(b), bytes, buffer)) return false;
  char detail[16];
  std::snprintf(detail, sizeof detail, "%u", bytes);
  Tell(*made, "fill", detail);
  return true;
}

bool LockSoundBuffer(SoundBuffer* buffer, uint32_t offset, uint32_t bytes, void** area, uint32_t* areaBytes) {
  if (!buffer || !area || !areaBytes || !buffer->bytes || offset >= buffer->byteCount) return false;
  if (buffer->direct) {
    buffer->locked.store(true, std::memory_order_seq_cst);
    WaitForTheMixing(*buffer->device);
  }
  *area = buffer->bytes.get() + offset;
  *areaBytes = std::min<uint32_t>(bytes, static_cast<uint32_t>(buffer->byteCount - offset));
  return true;
}

bool UnlockSoundBuffer(SoundBuffer* buffer, void* area, uint32_t written) {
  if (!buffer || !area || !buffer->bytes) return false;
  const uint8_t* begin = buffer->bytes.get();
  const uint8_t* at = static_cast<const uint8_t*>(area);
  if (at < begin || at > begin + buffer->byteCount || written > static_cast<size_t>(begin + buffer->byteCount - at)) {
    return false;
  }
  if (buffer->direct) {
    buffer->locked.store(false);
  } else if (buffer->device->mixing) {
    std::vector<int16_t> mix = ConvertForOutput(*buffer, buffer->device->rate, buffer->device->channels);
    buffer->hidden.store(true, std::memory_order_seq_cst);
    WaitForTheMixing(*buffer->device);
    const uint64_t position = PositionOf(*buffer);
    buffer->mix.swap(mix);
    buffer->length = buffer->mix.size() / static_cast<size_t>(buffer->device->channels);
    buffer->played = position < buffer->length ? position : 0;
    if (buffer->length == 0) Command(*buffer, 0);
    buffer->hidden.store(false);
  }
  char detail[16];
  std::snprintf(detail, sizeof detail, "%u", written);
  Tell(*buffer, "fill", detail);
  return true;
}

bool GetSoundBufferStatus(SoundBuffer* buffer, uint32_t* status) {
  if (!buffer || !status) return false;
  Settle(*buffer);
  *status = buffer->flags.load(std::memory_order_acquire) & kPlaying ? kSoundStatusPlaying : 0;
  Tell(*buffer, "status", *status & kSoundStatusPlaying ? "playing" : "silent");
  return true;
}

bool PlaySoundBuffer(SoundBuffer* buffer, uint32_t flags) {
  if (!buffer) return false;
  const bool looping = (flags & kSoundPlayLooping) != 0;
  Settle(*buffer);
  buffer->startTime = timeGetTime();
  buffer->startPosition = PositionOf(*buffer);
  Command(*buffer, buffer->length > 0 ? kPlaying | (looping ? kLooping : 0) : 0);
  Tell(*buffer, "play", looping ? "loop" : "once");
  return true;
}

bool StopSoundBuffer(SoundBuffer* buffer) {
  if (!buffer) return false;
  Settle(*buffer);
  Command(*buffer, 0);
  Tell(*buffer, "stop");
  return true;
}

bool RestoreSoundBuffer(SoundBuffer* buffer) {
  if (!buffer) return false;
  Tell(*buffer, "restore");
  return true;
}

bool GetSoundBufferPosition(SoundBuffer* buffer, uint32_t* position) {
  if (!buffer || !position) return false;
  Settle(*buffer);
  uint64_t frames = PositionOf(*buffer);
  if (buffer->device->mixing && buffer->length > 0) frames = frames * buffer->ownFrames / buffer->length;
  *position = static_cast<uint32_t>(frames * buffer->format.blockAlign);
  return true;
}

void ReleaseSoundBuffer(SoundBuffer* buffer) {
  if (!buffer) return;
  Tell(*buffer, "release");
  SoundDevice* device = buffer->device;
  for (std::atomic<SoundBuffer*>& place : device->buffers) {
    SoundBuffer* expected = buffer;
    if (place.compare_exchange_strong(expected, nullptr, std::memory_order_seq_cst)) break;
  }
  WaitForTheMixing(*device);
  // Its stream leaves the list and is dropped; a read of it under way ends on its own thread.
  if (buffer->stream) RemoveSoundStream(device, buffer->stream.get());
  delete buffer;
}
