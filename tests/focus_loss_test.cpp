// The window's loss of the focus while the left button is held: the layer first delivers the
// release, so a drag at the street's edge ends and the pointer moves again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input.h"
#include "engine/uses_from_above.h"
#include "platform/backend.h"

namespace {

constexpr uint32_t kLost = 0xF0000000;    // WM_ACTIVATEAPP 0 in the tables below
constexpr uint32_t kGained = 0xF0000001;  // WM_ACTIVATEAPP 1

MSG Message(uint32_t code) {
  if (code == kLost) return MSG{nullptr, WM_ACTIVATEAPP, 0, 0};
  if (code == kGained) return MSG{nullptr, WM_ACTIVATEAPP, 1, 0};
  return MSG{nullptr, code, 0, 0};
}

TEST(FocusLoss, AHeldLeftButtonIsReleasedBeforeTheFocusGoes) {
  struct Case {
    const char* what;
    std::vector<uint32_t> pushed, taken;
  };
  const Case cases[] = {
      {"held", {WM_LBUTTONDOWN, WM_MOUSEMOVE, kLost}, {WM_LBUTTONDOWN, WM_MOUSEMOVE, WM_LBUTTONUP, kLost}},
      {"released before", {WM_LBUTTONDOWN, WM_LBUTTONUP, kLost}, {WM_LBUTTONDOWN, WM_LBUTTONUP, kLost}},
      {"no press", {WM_MOUSEMOVE, kLost}, {WM_MOUSEMOVE, kLost}},
      {"the right button", {WM_RBUTTONDOWN, kLost}, {WM_RBUTTONDOWN, kLost}},
      {"focus gained", {WM_LBUTTONDOWN, kGained}, {WM_LBUTTONDOWN, kGained}},
      {"lost twice", {WM_LBUTTONDOWN, kLost, kLost}, {WM_LBUTTONDOWN, WM_LBUTTONUP, kLost, kLost}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MessageQueue queue;
    for (uint32_t code : c.pushed) queue.PushInput(Message(code));
    std::vector<uint32_t> taken;
    for (MSG msg; queue.Take(&msg);) {
      taken.push_back(msg.message == WM_ACTIVATEAPP ? (msg.wParam ? kGained : kLost) : msg.message);
    }
    EXPECT_EQ(taken, c.taken);
  }
}

// Dragged at the screen's edge, the pointer is frozen; the delivered release frees it and turns the
// press into a release before the focus goes.
TEST(FocusLoss, TheDeliveredReleaseEndsAnEdgeDrag) {
  MessageQueue queue;
  queue.PushInput(Message(WM_LBUTTONDOWN));
  queue.PushInput(Message(kLost));
  g_openDialog = 0;
  g_textEntryOpen = 0;
  g_leftClick = 0;
  MSG msg;
  ASSERT_TRUE(queue.Take(&msg));
  WindowProc(nullptr, msg.message, msg.wParam, msg.lParam);
  EXPECT_EQ(g_leftClick, 1);
  g_mouseFrozen = 1;  // the camera's drag
  ASSERT_TRUE(queue.Take(&msg));
  WindowProc(nullptr, msg.message, msg.wParam, msg.lParam);
  EXPECT_EQ(g_mouseFrozen, 0);
  EXPECT_EQ(g_leftClick, 2);
  ASSERT_TRUE(queue.Take(&msg));
  WindowProc(nullptr, msg.message, msg.wParam, msg.lParam);
  EXPECT_EQ(g_leftClick, 0) << "the next message clears the release as any other";
  EXPECT_EQ(g_appActive, 0);
  g_appActive = 1;
}

}  // namespace
