// Films: the video window's film reader, which opens a film, shows its pictures by the clock at the
// top left of the display and closes it. A file is opened as a film or refused (the window then
// shows black until it is closed); playing ends in bounded time; nothing reads or writes outside a
// picture or the screen, and the screen outside the film's pictures stays black. A film whose
// pictures are larger than 1,024 on a side is opened and closed only (kPlayedSide below says what
// that leaves out).
#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/startup.h"
#include "engine/surfaces.h"
#include "fuzz/support.h"
#include "platform/platform.h"

namespace {

constexpr char kFile[] = "fuzz\\input.avi";
// The largest pictures played: a film whose pictures are larger on a side (as it declares them) is
// opened and closed but not played. Its headers and index are read and checked as for any film;
// what is not run is the decoding of its pictures, each key picture of which clears the whole
// picture first (up to 16 million pixels, for every update that finds a new key picture due).
// Pictures up to this size already run the cut at the display's edges (800 x 600) and every escape
// of the code.
constexpr int kPlayedSide = 1024;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) { return fuzz::Initialize(argc, argv, false); }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::OpenDisplay();
  static HWND video = CreateVideoWindow(GetMainWindow() ? GetMainWindow() : reinterpret_cast<HWND>(&g_directDraw));
  FUZZ_CHECK(video != nullptr);
  fuzz::WriteGameFile(kFile, data, size);

  const LRESULT opened = SendVideoMessage(video, MCIWNDM_OPEN, 0, reinterpret_cast<LPARAM>(kFile));
  FUZZ_CHECK((opened == 0) == VideoIsOpen());
  FUZZ_CHECK(VideoWindowShown());
  FUZZ_CHECK(VideoPicturesShown() == 0);
  FUZZ_CHECK(VideoIsOpen() ? VideoPictureWidth() > 0 && VideoPictureHeight() > 0
                           : VideoPictureWidth() == 0 && VideoPictureHeight() == 0);
  const int width = VideoPictureWidth();
  const int height = VideoPictureHeight();
  if (!VideoIsOpen() || (VideoPictureWidth() <= kPlayedSide && VideoPictureHeight() <= kPlayedSide)) {
    FUZZ_CHECK((SendVideoMessage(video, MCI_PLAY, 0, 0) == 0) == VideoIsOpen());
    // Twenty seconds of the film, a frame of the game at a time (19 ms); pictures only add up.
    int shown = 0;
    for (int frame = 0; frame < 1000 && VideoIsOpen(); ++frame) {
      PacingWait(19);
      UpdateVideoWindow();
      FUZZ_CHECK(VideoPicturesShown() >= shown);
      shown = VideoPicturesShown();
      if (frame == 500) {
        // Stopped, the picture stays; played again, the film goes on.
        SendVideoMessage(video, MCI_STOP, 0, 0);
        UpdateVideoWindow();
        FUZZ_CHECK(VideoPicturesShown() == shown);
        SendVideoMessage(video, MCI_PLAY, 0, 0);
      }
    }
    // Outside the film's pictures the screen stays black (compared a row at a time: a comparison
    // of every pixel here would be traced as the fuzzer's guidance, many times the input's cost).
    const Surface* front = GetFrontBuffer();
    static const std::vector<uint16_t> black(kMaxSurfaceSide);
    for (int y = 0; y < front->height; ++y) {
      const int from = y < height ? std::min(width, front->width) : 0;
      FUZZ_CHECK(std::memcmp(&front->pixels[static_cast<size_t>(y) * front->width + from], black.data(),
                             static_cast<size_t>(front->width - from) * 2) == 0);
    }
  }
  FUZZ_CHECK(SendVideoMessage(video, MCI_CLOSE, 0, 0) == 0);
  FUZZ_CHECK(!VideoIsOpen() && !VideoWindowShown());
  FUZZ_CHECK(VideoPictureWidth() == 0 && VideoPictureHeight() == 0);
  // Stop and close are harmless with nothing open.
  SendVideoMessage(video, MCI_STOP, 0, 0);
  FUZZ_CHECK(SendVideoMessage(video, MCI_PLAY, 0, 0) != 0);
  return 0;
}
