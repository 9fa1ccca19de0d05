#pragma once

// Random but plausible input for a soak of the game: the pointer jumps and drifts over the whole
// screen, the left button clicks and holds (sometimes dragging), the right button clicks, names
// are typed (with Shift now and then) and ended with Enter, and Space, Backspace and the arrow
// keys are pressed. The same seed gives the same input, frame for frame.
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "platform/headless.h"

class MonkeyInput {
 public:
  explicit MonkeyInput(uint64_t seed) : state_(seed) {}

  // Queues the input of the given frame (call it once for every frame, in order).
  void QueueFrame(uint64_t frame, HeadlessControl* control);
  // Tells what the screen shows now (any number that tells one screen from another, a dialog on
  // it included) and whether the last click led somewhere (opened or closed something): the
  // places of such clicks are remembered for their screen, and later clicks on that screen often
  // go back to them, as a player learns where the buttons are. While a name is being typed in
  // (`typing`), the monkey mostly types it and ends it with Enter.
  void SetScreen(int64_t screen, bool lastClickLedSomewhere, bool typing);

 private:
  uint32_t Next();
  // 0 .. n - 1.
  uint32_t Below(uint32_t n) { return Next() % n; }
  void Post(HeadlessControl* control, uint64_t frame, uint32_t message, uintptr_t wParam = 0);
  void MoveTo(HeadlessControl* control, uint64_t frame, int32_t x, int32_t y);
  void StartAction(HeadlessControl* control, uint64_t frame);

  // A place to click: often near a remembered place, else anywhere.
  std::pair<int32_t, int32_t> ClickPlace();

  uint64_t state_;
  int64_t screen_ = 0;
  bool typing_ = false;
  std::pair<int32_t, int32_t> lastClick_{-1, -1};
  int64_t lastClickScreen_ = 0;
  std::map<int64_t, std::vector<std::pair<int32_t, int32_t>>> remembered_;
  int32_t x_ = 400;
  int32_t y_ = 300;
  uint32_t idleFrames_ = 0;
  // The press in progress: the button's release message, the frames until it, and whether the
  // pointer wanders meanwhile.
  uint32_t releaseMessage_ = 0;
  uint32_t holdFrames_ = 0;
  bool dragging_ = false;
  // Keys still to type, one a frame, ending with Enter when asked.
  uint32_t keysToType_ = 0;
  bool enterAfterTyping_ = false;
  // An arrow key held down: its code and the frames until it is let go.
  uint32_t heldKey_ = 0;
  uint32_t keyFrames_ = 0;
};
