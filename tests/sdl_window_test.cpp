// The real SDL game in a real X window: an X server without a screen (Xvfb), the pointer moved and
// clicked by xdotool, the window's pixels read back with xwd. With no window manager the game's
// full-screen request cannot be granted and the game shows in a window of its own size; with one it
// takes the whole screen. Either way, and after the window is resized, the picture fills the window
// as it really is (letterboxed, in whole steps) and a click lands where the picture shows it.
#include "tests/support/x_session.h"

namespace {

using namespace support;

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
