// The game's own program started as a player starts it (build/vantoric, what scripts/play runs):
// under a window manager that gives it the whole screen, or with none, with no sound driver named
// and no sound to be had, or with a sound server that goes away while it runs and comes back. In
// every case it reaches its start screen where the window shows it, and a press on the start
// screen's button leads to the title.
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>

#include <chrono>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "tests/support/x_session.h"

namespace {

using namespace support;

// A sound server of the test's own (pulseaudio, playing into a sink that plays to nobody) on a
// socket of the folder; it can be killed and started again on the same socket.
class SoundServer {
 public:
  explicit SoundServer(const std::string& folder) : folder_(folder), socket_(folder + "/pulse.socket") {
    fs::create_directories(folder_ + "/run");
    fs::permissions(folder_ + "/run", fs::perms::owner_all);
    WriteFile(folder_ + "/pulse.pa", "load-module module-native-protocol-unix socket=" + socket_ +
                                         " auth-anonymous=1\n"
                                         "load-module module-null-sink sink_name=nobody\n"
                                         "set-default-sink nobody\n");
  }
  // The address the game is given.
  std::string Address() const { return "unix:" + socket_; }
  bool Start() {
    fs::remove(socket_);
    server_ = std::make_unique<Child>(
        std::vector<std::string>{FindTool("pulseaudio"), "-n", "-F", folder_ + "/pulse.pa", "--daemonize=no",
                                 "--exit-idle-time=-1", "--disallow-exit", "--system=false", "--disable-shm=yes"},
        std::vector<std::pair<std::string, std::string>>{{"HOME", folder_}, {"XDG_RUNTIME_DIR", folder_ + "/run"}},
        folder_, folder_ + "/pulse.log");
    return WaitFor([&] { return Answers(); });
  }
  // Ends the server as a crash would, and waits until it is gone.
  void Kill() {
    if (!server_) return;
    ::kill(server_->pid(), SIGKILL);
    WaitFor([&] { return !server_->Running(); });
    server_.reset();
  }
  std::string Log() const { return ReadFile(folder_ + "/pulse.log"); }

 private:
  bool Answers() const {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    socket_.copy(address.sun_path, sizeof address.sun_path - 1);
    const bool answers = fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    if (fd >= 0) ::close(fd);
    return answers;
  }

  std::string folder_, socket_;
  std::unique_ptr<Child> server_;
};

enum class Sound { kNone, kGoesAway };

// Each case: the screen, whether a window manager runs, where the picture shows in the window (its
// top left and scale: the largest whole step that fits, centred) and the sound the machine has.
// 1024 x 768 to 2560 x 1440 are the screens of one to three times the picture's size in pixels.
struct Case {
  const char* what;
  int width, height;
  bool windowManager;
  View view;
  Sound sound;
};

constexpr Case kCases[] = {
    {"1024 x 768, a window manager, no sound", 1024, 768, true, {112, 84, 1}, Sound::kNone},
    {"1920 x 1080, a window manager, no sound", 1920, 1080, true, {560, 240, 1}, Sound::kNone},
    {"2560 x 1440, a window manager, no sound", 2560, 1440, true, {480, 120, 2}, Sound::kNone},
    {"1280 x 1024, no window manager, no sound", 1280, 1024, false, {0, 0, 1}, Sound::kNone},
    {"1280 x 1024, a window manager, a sound server that goes away", 1280, 1024, true, {240, 212, 1}, Sound::kGoesAway},
};

// One start of the game in its own X session.
void StartAsAPlayer(const Case& c) {
  XSession x(c.width, c.height, c.windowManager);
  ASSERT_TRUE(x.ready()) << "the X server or its window manager did not start";
  SoundServer server(x.folder());
  std::vector<std::pair<std::string, std::string>> env = NoSoundAnywhere(x.folder());
  if (c.sound == Sound::kGoesAway) {
    ASSERT_TRUE(server.Start()) << server.Log();
    env.emplace_back("PULSE_SERVER", server.Address());
  }
  env.insert(env.end(), {{"HOME", x.folder()},
                         {"XDG_DATA_HOME", x.folder() + "/xdg"},
                         {"VANTORIC_SAVE_DIR", ""},
                         {"VANTORIC_PACK_DIR", ""}});
  ASSERT_TRUE(x.StartProgram(VANTORIC_GAME, x.folder(), env)) << x.GameLog();
  int left = 0, top = 0, width = 0, height = 0;
  const int wantWidth = c.windowManager ? c.width : 800, wantHeight = c.windowManager ? c.height : 600;
  EXPECT_TRUE(WaitFor([&] {
    return x.Geometry(&left, &top, &width, &height) && width == wantWidth && height == wantHeight;
  })) << width
      << " x " << height;
  Match m;
  ASSERT_TRUE(Shows(x, c.view, "Grafik/startup.bmp", 0.9, &m)) << m.shown << "\n" << x.GameLog();

  if (c.sound == Sound::kNone) {
    EXPECT_TRUE(WaitFor([&] { return x.GameLog().find("the game goes on without sound") != std::string::npos; }))
        << x.GameLog();
  } else {
    // The server dies; the game says so once and tries every few seconds to open an output
    // again, through every driver, none of which opens while the server is away.
    server.Kill();
    ASSERT_TRUE(WaitFor([&] { return x.GameLog().find("the sound output has gone") != std::string::npos; }))
        << x.GameLog();
    std::this_thread::sleep_for(std::chrono::seconds(4));
  }
  x.Click(c.view, 390, 452);
  ASSERT_TRUE(Shows(x, c.view, "Grafik/titel.bmp", 0.7, &m)) << m.shown << "\n" << x.GameLog();

  if (c.sound == Sound::kGoesAway) {
    // The server comes back, and so does the sound; the game goes on taking presses.
    ASSERT_TRUE(server.Start()) << server.Log();
    ASSERT_TRUE(WaitFor([&] { return x.GameLog().find("the sound is back") != std::string::npos; })) << x.GameLog();
    x.Click(c.view, 397, 324);
    ASSERT_TRUE(Shows(x, c.view, "Grafik/Optionen.bmp", 0.8, &m)) << m.shown << "\n" << x.GameLog();
  }
  EXPECT_TRUE(x.GameRunning()) << x.GameLog();
  EXPECT_EQ(x.EndGame(), 0) << x.GameLog();
  if (c.sound == Sound::kGoesAway) server.Kill();
}

TEST(PlayersStart, ReachesTheStartScreenAndTakesAPressWithoutSoundOrWhenItGoes) {
  for (const char* tool : {"Xvfb", "openbox", "xdotool", "xwd", "xwininfo", "xprop", "pulseaudio"}) {
    if (FindTool(tool).empty()) GTEST_SKIP() << "not installed: " << tool << " (scripts/setup-deps installs it)";
  }
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    StartAsAPlayer(c);
  }
}

}  // namespace
