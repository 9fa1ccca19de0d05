// The sound device: static buffers, each in its own PCM format, mixed by the layer into the
// machine's output, or, without an output, played by the elapsed time alone. A buffer of 16-bit
// samples at the output's rate (mono, or in the output's channels) is mixed straight from its own
// memory; any other is converted to the output's format when filled, into a copy of its own.
#include <SDL.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/backend.h"
#include "platform/little_endian.h"

struct SoundBuffer {
  SoundDevice* device = nullptr;
  int32_t tag = 0;
  SoundFormat format;
  std::vector<uint8_t> bytes;  // the buffer's own memory, as locked and filled
  uint64_t ownFrames = 0;

  // Shared with the audio thread (the device's lock). Positions count frames of the clock the
  // buffer plays by: output frames on a mixing device, the buffer's own frames on a timed one.
  bool direct = false;       // mixed from `bytes` itself (a mixing device, 16 bits at the output's rate)
  bool locked = false;       // a direct buffer's memory is being written: it is not mixed meanwhile
  std::vector<int16_t> mix;  // the samples converted to the output's format (other mixing buffers)
  uint64_t length = 0;
  uint64_t position = 0;
  bool playing = false;
  bool looping = false;
  uint32_t startTime = 0;  // timed devices: when the buffer started and where it stood then
  uint64_t startPosition = 0;
};

struct SoundDevice {
  bool mixing = false;
  int32_t rate = 0;  // mixing devices: the output's format
  int32_t channels = 0;
  SoundObserver* observer = nullptr;
  std::mutex lock;
  std::vector<std::unique_ptr<SoundBuffer>> buffers;
  std::vector<int32_t> sums;  // the audio thread's scratch
  double limiterGain = 1;     // the output limiter's gain, carried from block to block
};

namespace {

// The output limiter: a sum up to kLimiterCeiling passes unchanged; a louder frame turns the gain
// down at once to bring it to the ceiling, and the gain comes back up with a time constant of 80 ms,
// never above what the frame in hand allows. So no sum of buffers, however many sound together, is
// cut off at full scale, and what sounds at the usual levels comes out sample for sample.
constexpr int32_t kLimiterCeiling = 31000;
constexpr double kLimiterRecoveryMs = 80;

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

// Brings a timed buffer's position up to the present.
void Settle(SoundBuffer& b) {
  if (b.device->mixing || !b.playing) return;
  const uint32_t elapsed = timeGetTime() - b.startTime;
  const uint64_t at = b.startPosition + static_cast<uint64_t>(elapsed) * b.format.samplesPerSecond / 1000;
  if (at < b.length) {
    b.position = at;
  } else if (b.looping) {
    b.position = at % b.length;
  } else {
    b.playing = false;
    b.position = 0;
  }
}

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
  std::copy(b.bytes.begin(), b.bytes.begin() + static_cast<std::ptrdiff_t>(bytes), work.begin());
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
  const size_t channels = static_cast<size_t>(device.channels);
  const double recovery = 1 - std::exp(-1000.0 / (kLimiterRecoveryMs * device.rate));
  double gain = device.limiterGain;
  for (size_t f = 0; f < frames; ++f) {
    int32_t peak = 0;
    for (size_t c = 0; c < channels; ++c) peak = std::max(peak, std::abs(sums[f * channels + c]));
    const double allowed = peak > kLimiterCeiling ? static_cast<double>(kLimiterCeiling) / peak : 1.0;
    gain = std::min(gain + (1 - gain) * recovery, allowed);
    if (gain > 0.9999) gain = std::min(1.0, allowed);
    for (size_t c = 0; c < channels; ++c) {
      const int32_t v = sums[f * channels + c];
      out[f * channels + c] = static_cast<int16_t>(gain == 1.0 ? v : std::lround(v * gain));
    }
  }
  device.limiterGain = gain;
}

SoundDevice* g_soundDevice = nullptr;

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
  return device;
}

SoundDevice* CreateTimedSoundDevice(SoundObserver* observer) {
  auto* device = new SoundDevice;
  device->observer = observer;
  return device;
}

void ReleaseSoundDevice(SoundDevice* device) { delete device; }

void MixSoundDevice(SoundDevice* device, int16_t* out, int32_t frames) {
  if (!device || frames <= 0) return;
  const size_t channels = static_cast<size_t>(device->channels);
  const size_t samples = static_cast<size_t>(frames) * channels;
  std::lock_guard<std::mutex> hold(device->lock);
  std::vector<int32_t>& sums = device->sums;
  sums.assign(samples, 0);
  for (const auto& owned : device->buffers) {
    SoundBuffer& b = *owned;
    size_t done = 0;
    while (b.playing && done < static_cast<size_t>(frames)) {
      const size_t n = static_cast<size_t>(std::min<uint64_t>(frames - done, b.length - b.position));
      if (!b.direct) {
        const int16_t* from = b.mix.data() + b.position * channels;
        for (size_t i = 0; i < n * channels; ++i) sums[done * channels + i] += from[i];
      } else if (!b.locked) {
        const size_t own = b.format.channels;
        const uint8_t* from = b.bytes.data() + b.position * own * sizeof(int16_t);
        int32_t* to = sums.data() + done * channels;
        auto sample = [from](size_t i) {
          int16_t v;
          std::memcpy(&v, from + i * sizeof v, sizeof v);
          return v;
        };
        if (own == channels) {
          for (size_t i = 0; i < n * channels; ++i) to[i] += sample(i);
        } else {
          for (size_t f = 0; f < n; ++f)
            for (size_t c = 0; c < channels; ++c) to[f * channels + c] += sample(f);
        }
      }
      done += n;
      b.position += n;
      if (b.position >= b.length) {
        b.position = 0;
        b.playing = b.looping;
      }
    }
  }
  Limit(*device, sums, out, static_cast<size_t>(frames));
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
  auto owned = std::make_unique<SoundBuffer>();
  SoundBuffer* b = owned.get();
  b->device = device;
  b->tag = tag;
  b->format = format;
  b->bytes.assign(bytes, format.bitsPerSample == 8 ? 0x80 : 0);  // silence
  b->ownFrames = bytes / format.blockAlign;
  // Samples in the host's order are the file's little-endian ones on the machines this runs on.
  b->direct = device->mixing && std::endian::native == std::endian::little && format.bitsPerSample == 16 &&
              static_cast<int32_t>(format.samplesPerSecond) == device->rate &&
              (format.channels == 1 || format.channels == device->channels);
  if (b->direct) {
    b->length = b->ownFrames;
  } else if (device->mixing) {
    b->mix = ConvertForOutput(*b, device->rate, device->channels);
    b->length = b->mix.size() / static_cast<size_t>(device->channels);
  } else {
    b->length = b->ownFrames;
  }
  {
    std::lock_guard<std::mutex> hold(device->lock);
    device->buffers.push_back(std::move(owned));
  }
  char detail[64];
  std::snprintf(detail, sizeof detail, "%u %u %u %u", format.samplesPerSecond, format.bitsPerSample, format.channels,
                bytes);
  Tell(*b, "create", detail);
  *buffer = b;
  return true;
}

bool LockSoundBuffer(SoundBuffer* buffer, uint32_t offset, uint32_t bytes, void** area, uint32_t* areaBytes) {
  if (!buffer || !area || !areaBytes || offset >= buffer->bytes.size()) return false;
  if (buffer->direct) {
    std::lock_guard<std::mutex> hold(buffer->device->lock);
    buffer->locked = true;
  }
  *area = buffer->bytes.data() + offset;
  *areaBytes = std::min<uint32_t>(bytes, static_cast<uint32_t>(buffer->bytes.size() - offset));
  return true;
}

bool UnlockSoundBuffer(SoundBuffer* buffer, void* area, uint32_t written) {
  if (!buffer || !area) return false;
  const uint8_t* begin = buffer->bytes.data();
  const uint8_t* at = static_cast<const uint8_t*>(area);
  if (at < begin || at > begin + buffer->bytes.size() ||
      written > static_cast<size_t>(begin + buffer->bytes.size() - at)) {
    return false;
  }
  if (buffer->direct) {
    std::lock_guard<std::mutex> hold(buffer->device->lock);
    buffer->locked = false;
  } else if (buffer->device->mixing) {
    std::vector<int16_t> mix = ConvertForOutput(*buffer, buffer->device->rate, buffer->device->channels);
    std::lock_guard<std::mutex> hold(buffer->device->lock);
    buffer->mix = std::move(mix);
    buffer->length = buffer->mix.size() / static_cast<size_t>(buffer->device->channels);
    if (buffer->position >= buffer->length) buffer->position = 0;
    if (buffer->length == 0) buffer->playing = false;
  }
  char detail[16];
  std::snprintf(detail, sizeof detail, "%u", written);
  Tell(*buffer, "fill", detail);
  return true;
}

bool GetSoundBufferStatus(SoundBuffer* buffer, uint32_t* status) {
  if (!buffer || !status) return false;
  {
    std::lock_guard<std::mutex> hold(buffer->device->lock);
    Settle(*buffer);
    *status = buffer->playing ? kSoundStatusPlaying : 0;
  }
  Tell(*buffer, "status", *status & kSoundStatusPlaying ? "playing" : "silent");
  return true;
}

bool PlaySoundBuffer(SoundBuffer* buffer, uint32_t flags) {
  if (!buffer) return false;
  const bool looping = (flags & kSoundPlayLooping) != 0;
  {
    std::lock_guard<std::mutex> hold(buffer->device->lock);
    Settle(*buffer);
    buffer->looping = looping;
    buffer->playing = buffer->length > 0;
    buffer->startTime = timeGetTime();
    buffer->startPosition = buffer->position;
  }
  Tell(*buffer, "play", looping ? "loop" : "once");
  return true;
}

bool StopSoundBuffer(SoundBuffer* buffer) {
  if (!buffer) return false;
  {
    std::lock_guard<std::mutex> hold(buffer->device->lock);
    Settle(*buffer);
    buffer->playing = false;
  }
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
  std::lock_guard<std::mutex> hold(buffer->device->lock);
  Settle(*buffer);
  uint64_t frames = buffer->position;
  if (buffer->device->mixing && buffer->length > 0) frames = frames * buffer->ownFrames / buffer->length;
  *position = static_cast<uint32_t>(frames * buffer->format.blockAlign);
  return true;
}

void ReleaseSoundBuffer(SoundBuffer* buffer) {
  if (!buffer) return;
  Tell(*buffer, "release");
  SoundDevice* device = buffer->device;
  std::lock_guard<std::mutex> hold(device->lock);
  auto it = std::find_if(device->buffers.begin(), device->buffers.end(),
                         [buffer](const std::unique_ptr<SoundBuffer>& b) { return b.get() == buffer; });
  if (it != device->buffers.end()) device->buffers.erase(it);
}
