// The real SDL game in a real X window: an X server without a screen (Xvfb), the pointer moved and
// clicked by xdotool, the window's pixels read back with xwd. With no window manager the game's
// full-screen request cannot be granted and the game shows in a window of its own size; with one it
// takes the whole screen. Either way, and after the window is resized, the picture fills the window
// as it really is (letterboxed, in whole steps) and a click lands where the picture shows it.
#include <string>
#include "platform/sdl_backend.h"
#include "tests/support/x_session.h"

namespace {

using namespace support;

// The SDL backend of this test's own process, with a window on the session's X server that shows
// an 800 x 600 picture: pink with a green square at its top left.
class BackendWindow {
 public:
  explicit BackendWindow(XSession& x) : x_(x) {
    ::setenv("SDL_VIDEODRIVER", "x11", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    InstallSdlBackend();
    backend_ = GetPlatformBackend();
    opened_ = backend_->OpenWindow("Vantoric") && backend_->OpenDisplay();
    picture_.width = 800;
    picture_.height = 600;
    picture_.pixels.assign(800 * 600, Rgb565(200, 40, 120));
    FillSurfaceRect(&picture_, 0, 0, 100, 100, Rgb565(24, 200, 40));
  }
  ~BackendWindow() {
    backend_->CloseWindow();
    InstallHeadlessBackend();
  }
  // Gives the window its picture and waits until it shows it at the view.
  bool ShowFirstPicture(const View& view) {
    if (!opened_) return false;
    backend_->Present(picture_, 800, 600);
    return PumpUntil([&] { return x_.FindWindow() && ShowsAt(view); });
  }
  // Moves the square to the picture's middle and gives the window only the two areas that changed.
  void MoveSquare() {
    FillSurfaceRect(&picture_, 0, 0, 100, 100, Rgb565(200, 40, 120));
    FillSurfaceRect(&picture_, 350, 250, 450, 350, Rgb565(24, 200, 40));
    const Rect areas[] = {{0, 0, 100, 100}, {350, 250, 450, 350}};
    backend_->PresentAreas(picture_, 800, 600, areas, 2);
  }
  // Whether the window shows the moved square at the view, and the picture's colour where it was.
  bool ShowsMovedAt(const View& view) {
    WindowImage image;
    if (!x_.Capture(&image)) return false;
    auto is = [&](int px, int py, Rgb want) { return Near(image, view, px, py, want); };
    return is(50, 50, Rgb{200, 40, 120}) && is(0, 0, Rgb{200, 40, 120}) && is(99, 99, Rgb{200, 40, 120}) &&
           is(350, 250, Rgb{24, 200, 40}) && is(449, 349, Rgb{24, 200, 40}) && is(450, 350, Rgb{200, 40, 120}) &&
           is(799, 599, Rgb{200, 40, 120});
  }
  // The pictures uploaded since the window was opened (the counts are the whole process's).
  uint64_t Uploads() const { return SdlPresentCountsSoFar().uploads - uploadsBefore_; }
  // Lets the backend take its window's events until `done` holds.
  bool PumpUntil(const std::function<bool()>& done) {
    return WaitFor([&] {
      backend_->PumpEvents(GetMessageQueue());
      GetMessageQueue().Clear();
      return done();
    });
  }
  // Presses keys in the window (xdotool's names; the modifiers held around the last key) once it
  // has the focus, taking its events meanwhile: the window manager hands the focus over through
  // the window's own answer.
  void PressKeys(const std::vector<std::string>& keys) {
    PumpUntil([&] {
      x_.Tool({"xdotool", "windowfocus", x_.window()});
      const std::string focused = x_.Tool({"xdotool", "getwindowfocus"});
      return focused.substr(0, focused.find('\n')) == x_.window();
    });
    for (size_t i = 0; i + 1 < keys.size(); ++i) x_.Tool({"xdotool", "keydown", keys[i]});
    x_.Tool({"xdotool", "key", keys.back()});
    for (size_t i = keys.size() - 1; i-- > 0;) x_.Tool({"xdotool", "keyup", keys[i]});
  }
  // Whether the window shows the picture at the view (the square's middle and the picture's).
  bool ShowsAt(const View& view) {
    WindowImage image;
    if (!x_.Capture(&image)) return false;
    auto near = [&](int px, int py, Rgb want) { return Near(image, view, px, py, want); };
    return near(50, 50, Rgb{24, 200, 40}) && near(400, 300, Rgb{200, 40, 120}) && near(799, 599, Rgb{200, 40, 120});
  }
  // Whether the shot shows about the colour `want` where the view shows the picture's pixel px, py.
  static bool Near(const WindowImage& image, const View& view, int px, int py, Rgb want) {
    const int wx = view.x + px * view.scale, wy = view.y + py * view.scale;
    if (wx >= image.width || wy >= image.height) return false;
    const Rgb got = image.At(wx, wy);
    return std::abs(got.r - want.r) <= 8 && std::abs(got.g - want.g) <= 8 && std::abs(got.b - want.b) <= 8;
  }
  // Whether the window is black at its point x, y (around the picture).
  bool BlackAt(int x, int y) {
    WindowImage image;
    if (!x_.Capture(&image) || x >= image.width || y >= image.height) return false;
    const Rgb got = image.At(x, y);
    return got.r == 0 && got.g == 0 && got.b == 0;
  }

 private:
  XSession& x_;
  const uint64_t uploadsBefore_ = SdlPresentCountsSoFar().uploads;
  PlatformBackend* backend_ = nullptr;
  bool opened_ = false;
  Surface picture_;
};

// The backend uploads a picture once and shows it; when the window loses its contents (unmapped
// and mapped again) or is resized, it shows the same picture again without a new upload, where
// the window now shows it.
TEST(SdlWindow, TheWindowShowsItsLastPictureAgainWhenExposedOrResized) {
  XSession x(1024, 768, false);
  SkipWithoutTools(x);
  ASSERT_TRUE(x.ready()) << "the X server did not start";
  BackendWindow window(x);
  ASSERT_TRUE(window.ShowFirstPicture(View{0, 0, 1}));
  const SdlPresentCounts settled = SdlPresentCountsSoFar();
  EXPECT_EQ(window.Uploads(), 1u);

  x.Tool({"xdotool", "windowunmap", "--sync", x.window()});
  x.Tool({"xdotool", "windowmap", "--sync", x.window()});
  EXPECT_TRUE(window.PumpUntil([&] { return SdlPresentCountsSoFar().presents > settled.presents; }));
  EXPECT_TRUE(window.PumpUntil([&] { return window.ShowsAt(View{0, 0, 1}); }));

  const SdlPresentCounts mapped = SdlPresentCountsSoFar();
  x.Resize(1024, 768);
  EXPECT_TRUE(window.PumpUntil([&] { return window.ShowsAt(View{112, 84, 1}); }));
  EXPECT_GT(SdlPresentCountsSoFar().presents, mapped.presents);
  EXPECT_EQ(window.Uploads(), 1u);
}

// Each way the window can be drawn shows the picture right, at its own size and twice its size
// with black around it, and then a change given as its areas: the backend's own drawing into the
// window's pixels (taken when the environment names no renderer or SDL's software one) and the
// renderers the environment names.
TEST(SdlWindow, EveryRendererShowsThePictureAtEverySize) {
  struct Case {
    const char* asked;  // SDL_RENDER_DRIVER; empty: not set
    const char* taken;  // the renderer SDL then draws with
  };
  for (const Case& c : {Case{"", "software"}, Case{"software", "software"}, Case{"opengl", "opengl"}}) {
    SCOPED_TRACE(c.asked);
#ifdef VANTORIC_CHECKED_BUILD
    // The GL driver SDL loads and unloads keeps a few bytes of its own that the leak checker can no
    // longer put a name to; the checked build leaves that renderer to the normal build.
    if (std::string(c.asked) == "opengl") continue;
#endif
    if (*c.asked) {
      ::setenv("SDL_RENDER_DRIVER", c.asked, 1);
    } else {
      ::unsetenv("SDL_RENDER_DRIVER");
    }
    {
      XSession x(1700, 1300, false);
      SkipWithoutTools(x);
      ASSERT_TRUE(x.ready()) << "the X server did not start";
      BackendWindow window(x);
      ASSERT_TRUE(window.ShowFirstPicture(View{0, 0, 1}));
      EXPECT_STREQ(SdlRendererName(), c.taken);
      x.Resize(1700, 1300);
      EXPECT_TRUE(window.PumpUntil([&] { return window.ShowsAt(View{50, 50, 2}) && window.BlackAt(20, 20); }));
      EXPECT_TRUE(window.BlackAt(1680, 1280));
      EXPECT_EQ(window.Uploads(), 1u);
      // A change given as its areas shows where it is, the rest as it was, the black around it too.
      window.MoveSquare();
      EXPECT_TRUE(window.PumpUntil([&] { return window.ShowsMovedAt(View{50, 50, 2}); }));
      EXPECT_TRUE(window.BlackAt(20, 20));
      EXPECT_TRUE(window.BlackAt(1680, 1280));
      EXPECT_EQ(window.Uploads(), 2u);
    }
    ::unsetenv("SDL_RENDER_DRIVER");
  }
}

// With a window manager, switched from the whole screen to a window (Alt+Enter) and back (F11),
// the window shows the last picture again in its new size without a new upload.
TEST(SdlWindow, TheWindowShowsItsLastPictureAgainWhenSwitched) {
  XSession x(1024, 768, true);
  SkipWithoutTools(x);
  ASSERT_TRUE(x.ready()) << "the X server or its window manager did not start";
  BackendWindow window(x);
  ASSERT_TRUE(window.ShowFirstPicture(View{112, 84, 1}));
  const SdlPresentCounts settled = SdlPresentCountsSoFar();
  int left = 0, top = 0, width = 0, height = 0;

  window.PressKeys({"alt", "Return"});
  EXPECT_TRUE(window.PumpUntil([&] {
    return x.Geometry(&left, &top, &width, &height) && width == 800 && height == 600 && window.ShowsAt(View{0, 0, 1});
  })) << width
      << " x " << height;
  const SdlPresentCounts windowed = SdlPresentCountsSoFar();
  EXPECT_GT(windowed.presents, settled.presents);

  window.PressKeys({"F11"});
  EXPECT_TRUE(window.PumpUntil([&] {
    return x.Geometry(&left, &top, &width, &height) && width == 1024 && height == 768 &&
           window.ShowsAt(View{112, 84, 1});
  })) << width
      << " x " << height;
  EXPECT_GT(SdlPresentCountsSoFar().presents, windowed.presents);
  EXPECT_EQ(window.Uploads(), 1u);
}

// The view of a picture in a window: whole steps where at least the picture's own size fits,
// centred with a black border; a smaller window shrinks it to fit. A point of the window maps to
// the picture's pixel under it, one on the border to the nearest edge.
TEST(PictureViewTest, WholeStepsCentredAndThePointerThroughTheSameView) {
  const struct {
    int windowWidth, windowHeight;
    Rect view;
  } cases[] = {
      {800, 600, {0, 0, 800, 600}},        {1024, 768, {112, 84, 912, 684}},     {1700, 1300, {50, 50, 1650, 1250}},
      {1920, 1080, {560, 240, 1360, 840}}, {2560, 1440, {480, 120, 2080, 1320}}, {2400, 1800, {0, 0, 2400, 1800}},
      {640, 480, {0, 0, 640, 480}},        {400, 600, {0, 150, 400, 450}},       {800, 300, {200, 0, 600, 300}},
  };
  for (const auto& c : cases) {
    const Rect v = FitPicture(c.windowWidth, c.windowHeight, 800, 600);
    SCOPED_TRACE(std::to_string(c.windowWidth) + " x " + std::to_string(c.windowHeight));
    EXPECT_EQ(v.left, c.view.left);
    EXPECT_EQ(v.top, c.view.top);
    EXPECT_EQ(v.right, c.view.right);
    EXPECT_EQ(v.bottom, c.view.bottom);
  }
  // The logo film's 512 x 384 mode in an 800 x 600 window: its own size, in the middle.
  const Rect film = FitPicture(800, 600, 512, 384);
  EXPECT_EQ(film.left, 144);
  EXPECT_EQ(film.top, 108);
  EXPECT_EQ(film.Width(), 512);

  const struct {
    Rect view;
    int windowX, windowY, x, y;
  } points[] = {
      {{112, 84, 912, 684}, 112 + 390, 84 + 452, 390, 452},
      {{50, 50, 1650, 1250}, 50 + 781, 50 + 905, 390, 452},
      {{50, 50, 1650, 1250}, 10, 1290, 0, 599},
      {{0, 0, 640, 480}, 639, 479, 798, 598},
      {{0, 0, 640, 480}, 320, 240, 400, 300},
      {{112, 84, 912, 684}, 1000, 0, 799, 0},
  };
  for (const auto& p : points) {
    int32_t x = -1, y = -1;
    WindowPointToPicture(p.view, 800, 600, p.windowX, p.windowY, &x, &y);
    EXPECT_EQ(x, p.x) << p.windowX;
    EXPECT_EQ(y, p.y) << p.windowY;
  }
}

// No window manager on a 1024 x 768 screen: the game shows in an 800 x 600 window, the start
// screen's button leads to the title; resized to the whole screen, the window shows the picture
// in its middle with a black border, and the title's options button is hit where it shows.
TEST(SdlWindow, WithoutAWindowManagerTheWindowKeepsThePictureAndTheClicks) {
  XSession x(1024, 768, false);
  SkipWithoutTools(x);
  ASSERT_TRUE(x.ready()) << "the X server did not start";
  ASSERT_TRUE(x.StartGame()) << x.GameLog();
  int left = 0, top = 0, width = 0, height = 0;
  ASSERT_TRUE(WaitFor([&] { return x.Geometry(&left, &top, &width, &height); }));
  EXPECT_EQ(width, 800);
  EXPECT_EQ(height, 600);
  Match m;
  const View own{0, 0, 1};
  ASSERT_TRUE(Shows(x, own, "Grafik/startup.bmp", 0.9, &m)) << m.shown << "\n" << x.GameLog();
  x.Click(own, 390, 452);
  ASSERT_TRUE(Shows(x, own, "Grafik/titel.bmp", 0.7, &m)) << m.shown;

  x.Resize(1024, 768);
  ASSERT_TRUE(WaitFor([&] { return x.Geometry(&left, &top, &width, &height) && width == 1024 && height == 768; }));
  const View middle{112, 84, 1};
  ASSERT_TRUE(Shows(x, middle, "Grafik/titel.bmp", 0.7, &m)) << m.shown;
  x.Click(middle, 397, 324);
  ASSERT_TRUE(Shows(x, middle, "Grafik/Optionen.bmp", 0.8, &m)) << m.shown;

  // The display takes no full-screen window: Alt+Enter leaves the window as it is.
  EXPECT_TRUE(x.KeysTold("alt+Return", "takes no full-screen")) << x.GameLog();
  ASSERT_TRUE(x.Geometry(&left, &top, &width, &height));
  EXPECT_EQ(width, 1024);
  EXPECT_EQ(height, 768);
  ASSERT_TRUE(Shows(x, middle, "Grafik/Optionen.bmp", 0.8, &m)) << m.shown;
  EXPECT_TRUE(x.GameRunning()) << x.GameLog();
}

// With a window manager the full-screen request is granted: on a 1700 x 1300 screen the picture
// shows twice its size (1600 x 1200) in the middle. Alt+Enter leaves the whole screen for a window
// of the picture's own size, which can be resized, and F11 goes back. Each time the picture is shown
// in whole steps where the window shows it, and a click made where it shows a button hits it.
TEST(SdlWindow, WithAWindowManagerTheGameFillsTheScreenAndAltEnterOrF11SwitchesToAWindowAndBack) {
  XSession x(1700, 1300, true);
  SkipWithoutTools(x);
  ASSERT_TRUE(x.ready()) << "the X server or its window manager did not start";
  ASSERT_TRUE(x.StartGame()) << x.GameLog();
  int left = 0, top = 0, width = 0, height = 0;
  ASSERT_TRUE(WaitFor([&] { return x.Geometry(&left, &top, &width, &height) && width == 1700 && height == 1300; }))
      << width << " x " << height;
  Match m;
  const View doubled{50, 50, 2}, own{0, 0, 1};
  ASSERT_TRUE(Shows(x, doubled, "Grafik/startup.bmp", 0.9, &m)) << m.shown << "\n" << x.GameLog();

  x.Keys("alt+Return");
  ASSERT_TRUE(WaitFor([&] { return x.Geometry(&left, &top, &width, &height) && width == 800 && height == 600; }))
      << width << " x " << height << "\n"
      << x.WindowState() << x.GameLog();
  ASSERT_TRUE(Shows(x, own, "Grafik/startup.bmp", 0.9, &m)) << m.shown;
  x.Click(own, 390, 452);
  ASSERT_TRUE(Shows(x, own, "Grafik/titel.bmp", 0.7, &m)) << m.shown;
  // The window can be resized now, and the picture follows it.
  x.Resize(1024, 768);
  ASSERT_TRUE(WaitFor([&] { return x.Geometry(&left, &top, &width, &height) && width == 1024 && height == 768; }))
      << width << " x " << height;
  ASSERT_TRUE(Shows(x, View{112, 84, 1}, "Grafik/titel.bmp", 0.7, &m)) << m.shown;

  x.Keys("F11");
  ASSERT_TRUE(WaitFor([&] { return x.Geometry(&left, &top, &width, &height) && width == 1700 && height == 1300; }))
      << width << " x " << height;
  ASSERT_TRUE(Shows(x, doubled, "Grafik/titel.bmp", 0.7, &m)) << m.shown;
  x.Click(doubled, 397, 324);
  ASSERT_TRUE(Shows(x, doubled, "Grafik/Optionen.bmp", 0.8, &m)) << m.shown;
  EXPECT_TRUE(x.GameRunning()) << x.GameLog();
  // A switch that happened is seen on the screen, not told on stderr.
  EXPECT_EQ(x.GameLog().find("switched"), std::string::npos) << x.GameLog();
  EXPECT_EQ(x.GameLog().find("could not"), std::string::npos) << x.GameLog();
}

// Without a session bus (no DBUS_SESSION_BUS_ADDRESS, as under a bare X server) the game starts,
// shows its start screen and, asked to end, ends cleanly: exit status 0, which the checked build
// gives only without a leak report at exit.
TEST(SdlWindow, WithoutASessionBusTheGameEndsCleanly) {
  XSession x(1024, 768, false);
  SkipWithoutTools(x);
  ASSERT_TRUE(x.ready()) << "the X server did not start";
  ASSERT_TRUE(x.StartProgram(VANTORIC_GAME, x.folder(),
                             {{"XDG_DATA_HOME", x.folder() + "/xdg"},
                              {"VANTORIC_SAVE_DIR", ""},
                              {"VANTORIC_PACK_DIR", ""},
                              {"DBUS_SESSION_BUS_ADDRESS", ""}}))
      << x.GameLog();
  Match m;
  ASSERT_TRUE(Shows(x, View{0, 0, 1}, "Grafik/startup.bmp", 0.9, &m)) << m.shown << "\n" << x.GameLog();
  EXPECT_EQ(x.EndGame(), 0) << x.GameLog();
}

// Without any display (and no video driver named in the environment) the game says so and ends
// with a failure instead of running where nobody sees it.
TEST(SdlWindow, WithoutADisplayTheGameSaysSoAndFails) {
  const support::TempFolder dirFolder{support::FilesOnly{}};
  const std::string& dir = dirFolder.path();
  {
    Child game({VANTORIC_GAME},
               {{"DISPLAY", ""},
                {"WAYLAND_DISPLAY", ""},
                {"SDL_VIDEODRIVER", ""},
                {"SDL_AUDIODRIVER", "dummy"},
                {"XDG_DATA_HOME", dir + "/xdg"},
                {"VANTORIC_SAVE_DIR", ""},
                {"VANTORIC_PACK_DIR", ""}},
               dir, dir + "/game.log");
    // It ends by itself; a game still running after the wait is the fault.
    WaitFor([&] { return !game.Running(); });
    EXPECT_FALSE(game.Running()) << "the game runs without a display";
    EXPECT_GT(game.ExitCode(), 0);
  }
  const std::string log = support::ReadFile(dir + "/game.log");
  EXPECT_NE(log.find("no display"), std::string::npos) << log;
}

}  // namespace
