/*
 * Runs the game with neither a window nor a sound card, driven by a script. ParseInputScript turns
 * lines of text into window messages, which AddInput files under frame numbers; PumpEvents moves
 * those that are due into the message queue, and FrameRan, once a frame is over, runs that frame's
 * actions, the hook and the frame limit. Time is a counter that moves only in PacingWait, so what
 * Now returns does not depend on how fast the machine is. GetHeadlessControl gives null until
 * InstallHeadlessBackend has run.
 */
#include "platform/headless.h"

#include <cctype>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "platform/backend.h"

class HeadlessBackend final : public PlatformBackend, public HeadlessControl, public SoundObserver {
 public:
  ~HeadlessBackend() override {
    if (soundLog_) std::fclose(soundLog_);
  }

  bool OpenWindow(const char*) override { return true; }
  void CloseWindow() override {}

  void PumpEvents(MessageQueue& queue) override {
    // Set by the pump rather than in FrameRan, so that sounds made during frame 1 are logged under
    // 1 and not as loading.
    looping_ = true;
    // The input of frame F is queued once F - 1 frames have run.
    while (nextInputFrame_ <= framesRun_ + 1) {
      // With 4 frames run, the loop goes as far as frame 5. Messages under one frame number come
      // out in the order they were added, as a multimap keeps equal keys in order of insertion.
      auto range = inputs_.equal_range(nextInputFrame_);
      for (auto it = range.first; it != range.second; ++it) {
        MSG m = it->second;
        // Scripted messages are stored with a null window, since the script may be read before the
        // window exists; the handle is filled in here.
        m.hwnd = GetMainWindow();
        queue.PushInput(m);
      }
      inputs_.erase(range.first, range.second);
      // The counter only moves forward, so input has to be added before the pump that reaches its
      // frame.
      ++nextInputFrame_;
    }
  }

  void Present(const Surface&, int32_t, int32_t) override {}
  uint32_t Now() override { return clock_; }
  // The whole wait passes at once: with 16 ms remaining the clock jumps by 16 and no real time is
  // spent.
  void PacingWait(uint32_t remainingMs) override { clock_ += remainingMs; }

  void FrameRan(uint64_t frameNumber, MessageQueue& queue) override {
    // Set before the actions run, so that an action asking FramesRun finds its own frame counted.
    framesRun_ = frameNumber;
    auto range = actions_.equal_range(frameNumber);
    // An action may add another for the same frame: it goes in before range.second and runs in
    // this same pass.
    for (auto it = range.first; it != range.second; ++it) it->second();
    actions_.erase(range.first, range.second);
    if (frameHook_) frameHook_(frameNumber);
    // Flushed at each frame, so the log is complete up to here even if the program dies in the
    // next one.
    if (soundLog_) std::fflush(soundLog_);
    if (frameLimit_ != 0 && frameNumber >= frameLimit_) {
      // Put at the front so that the quit overtakes messages still waiting; the 0 in wParam is the
      // exit code.
      queue.PostFront(MSG{nullptr, WM_QUIT, 0, 0});
    }
  }

  // No box to show: its text is kept for whoever asks (a test of a refusal).
  void ShowMessageBox(const char* text, const char*) override { messageBoxes_.emplace_back(text ? text : ""); }
  std::vector<std::string> MessageBoxTexts() const override { return messageBoxes_; }

  // No output: the buffers play by the virtual clock, and every operation can go to the log.
  SoundDevice* OpenSoundDevice() override { return CreateTimedSoundDevice(this); }

  void SoundOperation(int32_t tag, const char* operation, const char* detail) override {
    if (!soundLog_) return;
    // Operations before the main loop (the loading) belong to frame 0.
    const uint64_t frame = looping_ ? framesRun_ + 1 : 0;
    // `detail` must point to a string, empty when there is none. Slot 2 playing in a loop during
    // frame 3 gives "3 2 play loop".
    std::fprintf(soundLog_, "%llu %d %s%s%s\n", static_cast<unsigned long long>(frame), tag, operation,
                 *detail ? " " : "", detail);
  }

  bool SetSoundLog(const std::string& path) override {
    if (soundLog_) std::fclose(soundLog_);
    // The earlier log is closed by now, so if this opening fails nothing is logged any more.
    soundLog_ = std::fopen(path.c_str(), "w");
    if (!soundLog_) return false;
    std::fputs("# frame slot operation detail\n", soundLog_);
    return true;
  }

  void AddInput(uint64_t frame, const MSG& msg) override { inputs_.emplace(frame, msg); }
  void AddFrameAction(uint64_t frame, std::function<void()> action) override {
    actions_.emplace(frame, std::move(action));
  }
  void SetFrameHook(std::function<void(uint64_t)> hook) override { frameHook_ = std::move(hook); }
  void SetFrameLimit(uint64_t frames) override { frameLimit_ = frames; }
  uint64_t FramesRun() const override { return framesRun_; }
  void ReportFailure(const std::string& what) override {
    std::fprintf(stderr, "%s\n", what.c_str());
    ++failures_;
  }
  int Failures() const override { return failures_; }

 private:
  uint32_t clock_ = 0;
  uint64_t framesRun_ = 0;
  // The first frame whose input has not been queued yet.
  uint64_t nextInputFrame_ = 1;
  uint64_t frameLimit_ = 0;
  int failures_ = 0;
  bool looping_ = false;  // the main loop has begun
  FILE* soundLog_ = nullptr;
  std::vector<std::string> messageBoxes_;
  std::multimap<uint64_t, MSG> inputs_;
  std::multimap<uint64_t, std::function<void()>> actions_;
  std::function<void(uint64_t)> frameHook_;
};

static HeadlessBackend* g_headless = nullptr;

HeadlessBackend* InstallHeadlessBackend() {
  // Built at the first call and kept until the program ends; a later call returns the same object
  // with its counters and input as they stand.
  static HeadlessBackend backend;
  g_headless = &backend;
  SetPlatformBackend(&backend);
  return &backend;
}

HeadlessControl* GetHeadlessControl() { return g_headless; }

namespace {

bool ParseInt(std::istringstream& in, long long* value) {
  in >> *value;
  // Fails for a word and also for a number too large for long long.
  return !in.fail();
}

bool ParseEvent(uint64_t frame, const std::string& event, std::istringstream& in, HeadlessControl* control,
                std::string* why) {
  auto post = [&](uint32_t message, WPARAM w, LPARAM l) { control->AddInput(frame, MSG{nullptr, message, w, l}); };
  long long a = 0, b = 0;
  if (event == "move" || event == "click") {
    // The comma sets the message and returns false in one statement; the other refusals below do
    // the same.
    if (!ParseInt(in, &a) || !ParseInt(in, &b)) return *why = "needs X Y", false;
    if (a < 0 || a > 799 || b < 0 || b > 599) return *why = "position outside 0..799, 0..599", false;
    const LPARAM pos = MakePointerParam(static_cast<int>(a), static_cast<int>(b));
    // A click starts with a move to its spot, so the pointer is in place before the button goes
    // down.
    post(WM_MOUSEMOVE, 0, pos);
    if (event == "click") {
      post(WM_LBUTTONDOWN, 0, pos);
      post(WM_LBUTTONUP, 0, pos);
    }
    return true;
  }
  if (event == "ldown") return post(WM_LBUTTONDOWN, 0, 0), true;
  if (event == "lup") return post(WM_LBUTTONUP, 0, 0), true;
  if (event == "rdown") return post(WM_RBUTTONDOWN, 0, 0), true;
  if (event == "rup") return post(WM_RBUTTONUP, 0, 0), true;
  if (event == "keydown" || event == "keyup" || event == "key") {
    if (!ParseInt(in, &a) || a < 0 || a > 255) return *why = "needs a key code 0..255", false;
    // "key 65" passes both tests and gives a down and then an up; the other two events pass one
    // each.
    if (event != "keyup") post(WM_KEYDOWN, static_cast<WPARAM>(a), 0);
    if (event != "keydown") post(WM_KEYUP, static_cast<WPARAM>(a), 0);
    return true;
  }
  if (event == "text") {
    std::string rest;
    std::getline(in, rest);
    // Only the space that separates the event from its text goes; further spaces are typed.
    if (!rest.empty() && rest[0] == ' ') rest.erase(0, 1);
    for (char c : rest) {
      // The character tests of <cctype> are undefined for negative values, which a plain char may
      // hold.
      const unsigned char u = static_cast<unsigned char>(c);
      // Letter keys have the codes of the capitals, so case is told by Shift alone: "Ab" becomes
      // Shift down, A down, A up, Shift up, B down, B up.
      if (std::isupper(u)) {
        post(WM_KEYDOWN, VK_SHIFT, 0);
        post(WM_KEYDOWN, u, 0);
        post(WM_KEYUP, u, 0);
        post(WM_KEYUP, VK_SHIFT, 0);
      } else if (std::islower(u) || std::isdigit(u) || u == ' ') {
        const WPARAM vk = std::islower(u) ? static_cast<WPARAM>(std::toupper(u)) : u;
        post(WM_KEYDOWN, vk, 0);
        post(WM_KEYUP, vk, 0);
      } else {
        return *why = std::string("cannot type '") + c + "'", false;
      }
    }
    return true;
  }
  *why = "unknown event '" + event + "'";
  return false;
}

}  // namespace

// Events go to `control` as each line is read, so when a line is refused those of the lines before
// it are already there.
bool ParseInputScript(const std::string& text, HeadlessControl* control, std::string* error) {
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    ++number;
    const size_t hash = line.find('#');
    // Cut before anything is parsed, so a '#' ends a text event too: "5 text a#b" types only "a".
    if (hash != std::string::npos) line.erase(hash);
    std::istringstream in(line);
    long long frame = 0;
    std::string event;
    if (!(in >> frame)) {
      std::string rest;
      // `in` has failed and would read nothing more, so a fresh stream tells a blank line from one
      // that starts with a word.
      std::istringstream probe(line);
      if (probe >> rest) {
        *error = "script line " + std::to_string(number) + ": needs a frame number";
        return false;
      }
      continue;  // empty or comment line
    }
    std::string why;
    // The frame is checked first, so the cast to unsigned never sees a negative number.
    if (frame < 1 || !(in >> event) || !ParseEvent(static_cast<uint64_t>(frame), event, in, control, &why)) {
      if (why.empty()) why = frame < 1 ? "frames count from 1" : "needs an event";
      *error = "script line " + std::to_string(number) + ": " + why;
      return false;
    }
    // A leftover is refused, so "key 65x" fails: 65 is read as the code and "x" remains. A text
    // event has already taken its whole line.
    std::string extra;
    if (event != "text" && (in >> extra)) {
      *error = "script line " + std::to_string(number) + ": unexpected '" + extra + "'";
      return false;
    }
  }
  return true;
}

bool LoadInputScript(const std::string& path, HeadlessControl* control, std::string* error) {
  std::ifstream f(path);
  if (!f) {
    *error = "cannot read script " + path;
    return false;
  }
  std::stringstream text;
  text << f.rdbuf();
  // An empty file gives an empty string, which is a valid script without events.
  return ParseInputScript(text.str(), control, error);
}

bool WriteScreenShot(const std::string& path) {
  const Surface* front = GetFrontBuffer();
  if (!front) return false;
  return WriteSurfacePng(path.c_str(), *front, GetDisplayWidth(), GetDisplayHeight());
}
