// The video window. Still to come: decoding and showing the film's frames (with the logo film of
// the front end); until then a film can be opened and closed but shows nothing.
#include <string>

#include "platform/backend.h"

namespace {
PlatformWindow g_videoWindowObject{1};
bool g_videoOpen = false;
std::string g_videoFile;
}  // namespace

HWND CreateVideoWindow(HWND parent) { return parent ? &g_videoWindowObject : nullptr; }

LRESULT SendVideoMessage(HWND videoWindow, uint32_t message, WPARAM, LPARAM lParam) {
  if (videoWindow != &g_videoWindowObject) return 0;
  switch (message) {
    case MCIWNDM_OPEN: {
      const char* name = reinterpret_cast<const char*>(lParam);
      g_videoFile = name ? name : "";
      g_videoOpen = GameFileExists(g_videoFile.c_str());
      return g_videoOpen ? 0 : 1;
    }
    case MCI_PLAY: return g_videoOpen ? 0 : 1;
    case MCI_STOP: return 0;
    case MCI_CLOSE:
      g_videoOpen = false;
      g_videoFile.clear();
      return 0;
    default: return 1;
  }
}

bool VideoIsOpen() { return g_videoOpen; }
