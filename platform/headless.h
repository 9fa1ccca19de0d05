#pragma once

// The headless backend: no window and no audio device (sound buffers play by the virtual clock), a
// virtual clock that each frame's pacing advances, input from a script, and actions after chosen
// frames (screen dumps and the like).
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/platform.h"

class HeadlessBackend;

// Installs the headless backend and returns it, so the runner can give it its script and actions.
HeadlessBackend* InstallHeadlessBackend();

class HeadlessControl {
 public:
  virtual ~HeadlessControl() = default;
  // Queues a message before the given frame (frames count from 1).
  virtual void AddInput(uint64_t frame, const MSG& msg) = 0;
  // Runs an action after the given frame has run.
  virtual void AddFrameAction(uint64_t frame, std::function<void()> action) = 0;
  // Runs after every frame (after that frame's actions), with the frame's number; one hook at a time.
  virtual void SetFrameHook(std::function<void(uint64_t frame)> hook) = 0;
  // Stops the program (exit code 0) after this many frames; 0 = no limit.
  virtual void SetFrameLimit(uint64_t frames) = 0;
  virtual uint64_t FramesRun() const = 0;
  // Failures reported by actions; the runner exits non-zero when there are any.
  virtual void ReportFailure(const std::string& what) = 0;
  virtual int Failures() const = 0;
  // Writes every sound operation to a file, one a line: "FRAME SLOT OPERATION [DETAIL]" (frame 0
  // is the loading before the first frame). Operations: create RATE BITS CHANNELS BYTES, fill BYTES,
  // status playing|silent, play once|loop, stop, restore, release.
  virtual bool SetSoundLog(const std::string& path) = 0;
  // The texts of the message boxes shown so far (a refusal to start, a display that failed), in order.
  virtual std::vector<std::string> MessageBoxTexts() const { return {}; }
};

HeadlessControl* GetHeadlessControl();

// A headless control that runs no game: it only records the input queued on it, in order (a
// script as it is read, the monkey's or a guide's input), for its caller to replay or compare.
class InputRecorder final : public HeadlessControl {
 public:
  void AddInput(uint64_t frame, const MSG& msg) override { inputs.emplace_back(frame, msg); }
  void AddFrameAction(uint64_t, std::function<void()>) override {}
  void SetFrameHook(std::function<void(uint64_t)>) override {}
  void SetFrameLimit(uint64_t) override {}
  uint64_t FramesRun() const override { return 0; }
  void ReportFailure(const std::string&) override {}
  int Failures() const override { return 0; }
  bool SetSoundLog(const std::string&) override { return false; }

  std::vector<std::pair<uint64_t, MSG>> inputs;
};

// Reads a script: one event per line, "FRAME EVENT ARGS", '#' starts a comment. Events: move X Y,
// ldown, lup, rdown, rup, keydown VK, keyup VK, key VK, click X Y, text STRING. False with a message
// naming the line for a line that cannot be read.
bool LoadInputScript(const std::string& path, HeadlessControl* control, std::string* error);
bool ParseInputScript(const std::string& text, HeadlessControl* control, std::string* error);

// Writes the front buffer, at the current display size, as a PNG file.
bool WriteScreenShot(const std::string& path);
