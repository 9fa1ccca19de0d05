#include "app/monkey.h"

#include <algorithm>

namespace {

// The keys a player types into a name: letters, digits, the space and the signs of the key table.
constexpr int kTypedKeys[] = {65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78, 79, 80, 81, 82, 83, 84, 85, 86,
                              87, 88, 89, 90, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, VK_SPACE, VK_OEM_1,
                              VK_OEM_MINUS, VK_OEM_PERIOD, VK_OEM_3, VK_OEM_4, VK_OEM_5, VK_OEM_7, VK_OTHER};

}  // namespace

uint32_t MonkeyInput::Next() {
  // splitmix64: the game's own generator stays untouched.
  state_ += 0x9E3779B97F4A7C15ull;
  uint64_t z = state_;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return static_cast<uint32_t>((z ^ (z >> 31)) >> 16);
}

void MonkeyInput::SetScreen(int64_t screen, bool lastClickLedSomewhere, bool typing) {
  typing_ = typing;
  if (lastClickLedSomewhere && lastClick_.first >= 0) {
    std::vector<std::pair<int32_t, int32_t>>& places = remembered_[lastClickScreen_];
    if (std::find(places.begin(), places.end(), lastClick_) == places.end()) {
      constexpr size_t kRemembered = 12;
      if (places.size() < kRemembered) {
        places.push_back(lastClick_);
      } else {
        places[Below(kRemembered)] = lastClick_;
      }
    }
    lastClick_ = {-1, -1};
  }
  screen_ = screen;
}

std::pair<int32_t, int32_t> MonkeyInput::ClickPlace() {
  const auto found = remembered_.find(screen_);
  if (found != remembered_.end() && Below(3) == 0) {
    const auto& place = found->second[Below(static_cast<uint32_t>(found->second.size()))];
    return {place.first + static_cast<int32_t>(Below(13)) - 6, place.second + static_cast<int32_t>(Below(13)) - 6};
  }
  return {static_cast<int32_t>(Below(800)), static_cast<int32_t>(Below(600))};
}

void MonkeyInput::Post(HeadlessControl* control, uint64_t frame, uint32_t message, uintptr_t wParam) {
  control->AddInput(frame, MSG{nullptr, message, wParam, message == WM_MOUSEMOVE ? MakePointerParam(x_, y_) : 0});
}

void MonkeyInput::MoveTo(HeadlessControl* control, uint64_t frame, int32_t x, int32_t y) {
  x_ = std::clamp(x, 0, 799);
  y_ = std::clamp(y, 0, 599);
  Post(control, frame, WM_MOUSEMOVE);
}

void MonkeyInput::QueueFrame(uint64_t frame, HeadlessControl* control) {
  if (holdFrames_ > 0) {
    if (dragging_) MoveTo(control, frame, x_ + static_cast<int32_t>(Below(41)) - 20, y_ + static_cast<int32_t>(Below(41)) - 20);
    if (--holdFrames_ == 0) Post(control, frame, releaseMessage_);
    return;
  }
  if (keyFrames_ > 0) {
    if (--keyFrames_ == 0) Post(control, frame, WM_KEYUP, heldKey_);
    return;
  }
  if (keysToType_ > 0) {
    const bool shifted = Below(6) == 0;
    const uint32_t key = static_cast<uint32_t>(kTypedKeys[Below(sizeof kTypedKeys / sizeof kTypedKeys[0])]);
    if (shifted) Post(control, frame, WM_KEYDOWN, VK_SHIFT);
    Post(control, frame, WM_KEYDOWN, key);
    Post(control, frame, WM_KEYUP, key);
    if (shifted) Post(control, frame, WM_KEYUP, VK_SHIFT);
    if (--keysToType_ == 0 && enterAfterTyping_) {
      Post(control, frame, WM_KEYDOWN, VK_RETURN);
      Post(control, frame, WM_KEYUP, VK_RETURN);
    }
    return;
  }
  if (idleFrames_ > 0) {
    --idleFrames_;
    if (Below(4) == 0) MoveTo(control, frame, x_ + static_cast<int32_t>(Below(21)) - 10, y_ + static_cast<int32_t>(Below(21)) - 10);
    return;
  }
  StartAction(control, frame);
  // Mostly the next action soon; now and then a pause, as when reading.
  idleFrames_ = Below(8) == 0 ? 10 + Below(60) : Below(4);
}

void MonkeyInput::StartAction(HeadlessControl* control, uint64_t frame) {
  if (typing_ && Below(5) != 0) {
    keysToType_ = 1 + Below(14);
    enterAfterTyping_ = Below(4) != 0;
    return;
  }
  const uint32_t roll = Below(100);
  if (roll < 20) {  // the pointer somewhere else
    MoveTo(control, frame, static_cast<int32_t>(Below(800)), static_cast<int32_t>(Below(600)));
  } else if (roll < 62) {  // a left click, mostly short, sometimes held, sometimes dragging
    const auto [x, y] = ClickPlace();
    MoveTo(control, frame, x, y);
    lastClick_ = {x_, y_};
    lastClickScreen_ = screen_;
    Post(control, frame, WM_LBUTTONDOWN);
    releaseMessage_ = WM_LBUTTONUP;
    const uint32_t kind = Below(10);
    holdFrames_ = kind < 7 ? 1 + Below(3) : 10 + Below(80);
    dragging_ = kind == 9;
  } else if (roll < 74) {  // a right click
    if (Below(2) == 0) MoveTo(control, frame, static_cast<int32_t>(Below(800)), static_cast<int32_t>(Below(600)));
    Post(control, frame, WM_RBUTTONDOWN);
    releaseMessage_ = WM_RBUTTONUP;
    holdFrames_ = 1 + Below(3);
    dragging_ = false;
  } else if (roll < 82) {  // a name typed, often ended with Enter
    keysToType_ = 1 + Below(14);
    enterAfterTyping_ = Below(3) != 0;
  } else if (roll < 89) {  // Enter or Space alone
    const uint32_t key = Below(2) == 0 ? VK_RETURN : VK_SPACE;
    Post(control, frame, WM_KEYDOWN, key);
    Post(control, frame, WM_KEYUP, key);
  } else if (roll < 94) {
    Post(control, frame, WM_KEYDOWN, VK_BACK);
    Post(control, frame, WM_KEYUP, VK_BACK);
  } else {  // an arrow key held a while (the street scrolls)
    heldKey_ = Below(2) == 0 ? VK_LEFT : VK_RIGHT;
    keyFrames_ = 5 + Below(120);
    Post(control, frame, WM_KEYDOWN, heldKey_);
  }
}
