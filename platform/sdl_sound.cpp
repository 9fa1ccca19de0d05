#include "platform/sdl_sound.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "platform/backend.h"

namespace {

// The output in signed 16-bit stereo at 22,050 Hz, the rate of the game's own sounds, so that they
// are mixed without resampling and their loops stay seamless; SDL converts the mixed stream to what
// the machine has. A block of 512 frames is 23 ms: through a sound server a press is heard a
// frame of the game, up to a block of waiting for the next one, about a block in the server and
// the limiter's 5 ms later, under 100 ms (docs/benchmarks.md, "A press heard, and a slow disk";
// 1,024 frames left about one press in a hundred over it).
constexpr int kRate = 22050;
constexpr int kChannels = 2;
constexpr int kBlockFrames = 512;
constexpr uint32_t kRetryMs = 3000;

void Mix(void* userdata, Uint8* stream, int len) {
  SoundDevice* device = *static_cast<SoundDevice**>(userdata);
  if (!device) {
    SDL_memset(stream, 0, static_cast<size_t>(len));
    return;
  }
  MixSoundDevice(device, reinterpret_cast<int16_t*>(stream), len / static_cast<int>(kChannels * sizeof(int16_t)));
}

// SDL's stand-ins, which play to nobody.
bool IsStandIn(const char* driver) { return std::strcmp(driver, "disk") == 0 || std::strcmp(driver, "dummy") == 0; }

// The drivers of SDL that play through a sound card of the machine itself; every other plays
// through a sound server.
bool IsCardDriver(const std::string& driver) { return driver == "alsa" || driver == "dsp" || driver == "oss"; }

// Some drivers' libraries write their own words to stderr when they find nothing (sndio's "couldn't
// open play stream"); the game says what failed in its own line, so stderr is kept from them while
// the drivers are tried.
class QuietStderr {
 public:
  QuietStderr() {
    std::fflush(stderr);
    saved_ = ::dup(STDERR_FILENO);
    const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved_ >= 0 && null >= 0) ::dup2(null, STDERR_FILENO);
    if (null >= 0) ::close(null);
  }
  ~QuietStderr() {
    if (saved_ < 0) return;
    ::dup2(saved_, STDERR_FILENO);
    ::close(saved_);
  }
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int saved_ = -1;
};

// The line for a machine where no output opened: what kind of output was missing, and each
// driver's own words.
std::string NoOutputLine(const std::vector<std::pair<std::string, std::string>>& tried) {
  bool servers = false, cards = false;
  std::string words;
  for (const auto& [driver, error] : tried) {
    (IsCardDriver(driver) ? cards : servers) = true;
    words += (words.empty() ? "" : "; ") + driver + ": " + error;
  }
  std::string missing = servers && cards ? "no sound server answered and no sound card could be opened"
                        : cards          ? "no sound card could be opened"
                                         : "no sound server answered";
  if (tried.empty()) missing = "SDL has no driver for sound";
  return "no sound: " + missing + (words.empty() ? "" : " (" + words + ")") + ": the game goes on without sound";
}

}  // namespace

SdlSoundOutput::~SdlSoundOutput() {
  if (audio_ != 0) SDL_CloseAudioDevice(audio_);
}

bool SdlSoundOutput::OpenOutput(std::vector<std::pair<std::string, std::string>>* tried) {
  SDL_AudioSpec want{};
  want.freq = kRate;
  want.format = AUDIO_S16SYS;
  want.channels = kChannels;
  want.samples = kBlockFrames;
  want.callback = Mix;
  want.userdata = &mixing_;
  auto attempt = [&](const char* driver) {
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (started) {
      audio_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
      if (audio_ != 0) {
        audioStarted_ = true;
        return true;
      }
    }
    const char* error = SDL_GetError();
    tried->emplace_back(driver, error && *error ? error : "no output");
    // Only a start that succeeded is undone: SDL has undone one that failed itself, and its quit of
    // the audio drops a hold on SDL's events as well, started or not. Two quits too many (two
    // drivers whose start fails) end the event queue: no more pointer, keys or window events, and
    // the software drawing never hears of the window's new size.
    if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  };
  const QuietStderr quiet;
  const char* chosen = std::getenv("SDL_AUDIODRIVER");
  if (chosen && *chosen) return attempt(chosen);
  for (int i = 0; i < SDL_GetNumAudioDrivers(); ++i) {
    const char* driver = SDL_GetAudioDriver(i);
    if (!driver || IsStandIn(driver)) continue;
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
    const bool opened = attempt(driver);
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (opened) return true;
  }
  return false;
}

SoundDevice* SdlSoundOutput::Open() {
  std::vector<std::pair<std::string, std::string>> tried;
  if (!OpenOutput(&tried)) {
    // Without the memory for its thread the start cannot go on either, which the start says.
    if (StartupMemoryRanShort()) return nullptr;
    std::fprintf(stderr, "%s\n", NoOutputLine(tried).c_str());
    return CreateTimedSoundDevice(nullptr);
  }
  SoundDevice* device = CreateMixingSoundDevice(kRate, kChannels);
  SDL_LockAudioDevice(audio_);
  mixing_ = device;
  SDL_UnlockAudioDevice(audio_);
  SDL_PauseAudioDevice(audio_, 0);
  StartSoundDeviceKeeper(device);
  return device;
}

void SdlSoundOutput::Event(const SDL_Event& event) {
  if (event.type != SDL_AUDIODEVICEREMOVED || event.adevice.iscapture || audio_ == 0 || event.adevice.which != audio_ ||
      gone_) {
    return;
  }
  // The output's thread has stopped; closing the device waits for it, and the keeper thread mixes
  // by the clock from here on.
  std::fprintf(stderr, "the sound output has gone (%s): the game goes on without sound until one comes back\n",
               SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "SDL");
  SDL_CloseAudioDevice(audio_);
  audio_ = 0;
  SetSoundDeviceOutputGone(mixing_, true);
  gone_ = true;
  lastTry_ = SDL_GetTicks();
}

void SdlSoundOutput::Poll(uint32_t nowMs) {
  if (!gone_ || nowMs - lastTry_ < kRetryMs) return;
  lastTry_ = nowMs;
  // The audio of the output that went; after a try that opened nothing there is none to end.
  if (audioStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  audioStarted_ = false;
  SoundDevice* device = mixing_;
  mixing_ = nullptr;  // the new output's thread mixes nothing until the clock's mixing has stopped
  std::vector<std::pair<std::string, std::string>> tried;
  if (!OpenOutput(&tried)) {
    mixing_ = device;
    return;
  }
  SetSoundDeviceOutputGone(device, false);
  SDL_LockAudioDevice(audio_);
  mixing_ = device;
  SDL_UnlockAudioDevice(audio_);
  SDL_PauseAudioDevice(audio_, 0);
  gone_ = false;
  std::fprintf(stderr, "the sound is back (%s)\n", SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "SDL");
}
