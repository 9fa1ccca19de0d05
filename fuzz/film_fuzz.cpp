// Films: the video window's film reader, which opens a film, shows its pictures by the clock at the
// top left of the display and closes it. A file is opened as a film or refused (the window then
// shows black until it is closed); playing ends in bounded time; nothing reads or writes outside a
// picture or the screen.
#include "engine/startup.h"
#include "engine/surfaces.h"
#include "fuzz/support.h"
#include "platform/platform.h"

namespace {

constexpr char kFile[] = "fuzz\\input.avi";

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
  FUZZ_CHECK(SendVideoMessage(video, MCI_CLOSE, 0, 0) == 0);
  FUZZ_CHECK(!VideoIsOpen() && !VideoWindowShown());
  // Stop and close are harmless with nothing open.
  SendVideoMessage(video, MCI_STOP, 0, 0);
  FUZZ_CHECK(SendVideoMessage(video, MCI_PLAY, 0, 0) != 0);
  return 0;
}
