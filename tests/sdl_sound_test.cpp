// The SDL backend's sound output in this process, on a machine with no sound: every driver of SDL
// fails, at its start or at its open, and SDL's events must go on all the same (the window's,
// the pointer's and the keys' events come through the queue the sound's start shares).
#include <gtest/gtest.h>
#include <stdlib.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/sdl_sound.h"
#include "platform/sound_device.h"
#include "tests/support/x_session.h"

namespace {

// Environment variables set for a test and put back after it.
class Environment {
 public:
  explicit Environment(const std::vector<std::pair<std::string, std::string>>& values) {
    for (const auto& [name, value] : values) Set(name, value);
  }
  ~Environment() {
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
      if (it->had) {
        ::setenv(it->name.c_str(), it->value.c_str(), 1);
      } else {
        ::unsetenv(it->name.c_str());
      }
    }
  }
  Environment(const Environment&) = delete;
  Environment& operator=(const Environment&) = delete;
  // An empty value unsets the variable.
  void Set(const std::string& name, const std::string& value) {
    const char* was = std::getenv(name.c_str());
    saved_.push_back({name, was != nullptr, was ? was : ""});
    if (value.empty()) {
      ::unsetenv(name.c_str());
    } else {
      ::setenv(name.c_str(), value.c_str(), 1);
    }
  }

 private:
  struct Saved {
    std::string name;
    bool had;
    std::string value;
  };
  std::vector<Saved> saved_;
};

// Whether SDL's event queue still runs: an event pushed comes back (taken by its type alone: a
// poll would stop at SDL's own mark between pumpings).
bool EventsGoOn() {
  if (SDL_WasInit(SDL_INIT_EVENTS) == 0) return false;
  SDL_Event pushed{};
  pushed.type = SDL_USEREVENT;
  pushed.user.code = 6701;
  if (SDL_PushEvent(&pushed) != 1) return false;
  SDL_Event e{};
  return SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_USEREVENT, SDL_USEREVENT) == 1 && e.user.code == 6701;
}

// SDL's video on its stand-in, as the game's window holds it while the sound opens.
class Video {
 public:
  Video() : env_(std::vector<std::pair<std::string, std::string>>{{"SDL_VIDEODRIVER", "dummy"}}) {
    started_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  }
  ~Video() {
    if (started_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  Video(const Video&) = delete;
  Video& operator=(const Video&) = delete;
  bool started() const { return started_; }

 private:
  Environment env_;
  bool started_ = false;
};

// With no sound at all the output opens nothing, tries every driver, and leaves SDL's events as
// they were; so do its tries to open one again every few seconds.
TEST(SdlSound, NoSoundAnywhereLeavesSdlsEventsRunning) {
  const support::TempFolder folder{support::FilesOnly{}};
  const Environment env(support::NoSoundAnywhere(folder.path()));
  const Video video;
  ASSERT_TRUE(video.started()) << SDL_GetError();
  ASSERT_TRUE(EventsGoOn());
  {
    SdlSoundOutput output;
    const std::unique_ptr<SoundDevice> silent(output.Open());  // the silent device is the caller's
    ASSERT_NE(silent, nullptr);
    EXPECT_TRUE(EventsGoOn()) << "SDL's events ended while the sound was tried: " << SDL_GetError();
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
  }
  EXPECT_TRUE(EventsGoOn());
}

// An output that goes away (SDL's disk driver writing into a device that is always full: the
// first block cannot be written, and SDL takes the output as removed) is tried again every few
// seconds, through every driver, none of which opens now: the events go on through every try.
TEST(SdlSound, AnOutputThatGoesAwayIsTriedAgainWithoutEndingSdlsEvents) {
  const support::TempFolder folder{support::FilesOnly{}};
  Environment env(support::NoSoundAnywhere(folder.path()));
  env.Set("SDL_AUDIODRIVER", "disk");
  env.Set("SDL_DISKAUDIOFILE", "/dev/full");
  const Video video;
  ASSERT_TRUE(video.started()) << SDL_GetError();
  SdlSoundOutput output;
  ASSERT_NE(output.Open(), nullptr);
  ASSERT_NE(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "the disk driver did not open";
  // The output's removal, as the backend's pump hands it over.
  bool removed = false;
  const uint32_t end = SDL_GetTicks() + 20000;
  while (!removed && SDL_GetTicks() < end) {
    for (SDL_Event e; SDL_PollEvent(&e);) {
      removed = removed || e.type == SDL_AUDIODEVICEREMOVED;
      output.Event(e);
    }
    SDL_Delay(10);
  }
  ASSERT_TRUE(removed);
  env.Set("SDL_AUDIODRIVER", "");
  // Three tries, each three seconds after the one before.
  for (uint32_t now = SDL_GetTicks() + 3000, tries = 0; tries < 3; ++tries, now += 3000) {
    output.Poll(now);
    EXPECT_TRUE(EventsGoOn()) << "after try " << tries + 1 << ": " << SDL_GetError();
  }
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}

}  // namespace
