#pragma once

// The SDL backend's sound output: the game's mixing device played through SDL's audio, opened
// through each of SDL's audio drivers in turn, and what happens when the output goes away while
// the game runs (the game goes on silently, says so once, and takes the sound back when an output
// can be opened again).
#include <SDL.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct SoundDevice;

class SdlSoundOutput {
 public:
  SdlSoundOutput() = default;
  ~SdlSoundOutput();
  SdlSoundOutput(const SdlSoundOutput&) = delete;
  SdlSoundOutput& operator=(const SdlSoundOutput&) = delete;

  // The game's device: mixing into the first output that opens, else a silent one (said on stderr
  // with what was tried).
  SoundDevice* Open();
  // An event of SDL's: the removal of the opened output.
  void Event(const SDL_Event& event);
  // Called with every pumping of events: while the output is gone, tries to open one again every
  // few seconds.
  void Poll(uint32_t nowMs);

 private:
  // Opens an output through the first of SDL's drivers (or the one SDL_AUDIODRIVER names) that
  // gives one; each failed attempt's driver and SDL's words go into *tried. False when none did.
  bool OpenOutput(std::vector<std::pair<std::string, std::string>>* tried);

  SDL_AudioDeviceID audio_ = 0;
  SoundDevice* mixing_ = nullptr;  // read by the audio thread, which holds SDL's device lock
  bool audioStarted_ = false;      // SDL's audio started by the output opened last, to be ended with it
  bool gone_ = false;
  uint32_t lastTry_ = 0;
};
