// The real SDL game in a real X window, for the tests that start it: an X server without a screen
// (Xvfb) with or without a window manager, the game started in it, the pointer moved and clicked and
// keys pressed by xdotool, the window's pixels read back with xwd and compared with the pack's
// pictures.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/backend.h"
#include "platform/platform.h"
#include "tests/support/test_support.h"

namespace support {

namespace fs = std::filesystem;

// Everything here waits by polling, with room for a loaded machine.
constexpr auto kPatience = std::chrono::seconds(90);

inline std::string FindTool(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::stringstream dirs(path ? path : "/usr/bin:/bin");
  for (std::string dir; std::getline(dirs, dir, ':');) {
    const std::string candidate = dir + "/" + name;
    if (::access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return std::string();
}

// A program running beside the test, ended (and waited for) when the object goes.
class Child {
 public:
  Child(const std::vector<std::string>& argv, const std::vector<std::pair<std::string, std::string>>& env,
        const std::string& dir, const std::string& log, int keepFd = -1) {
    pid_ = fork();
    if (pid_ != 0) return;
    const int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (out < 0 || ::dup2(out, 1) < 0 || ::dup2(out, 2) < 0) _exit(126);
    if (!dir.empty() && ::chdir(dir.c_str()) != 0) _exit(126);
    for (const auto& [name, value] : env) {
      if (value.empty()) {
        ::unsetenv(name.c_str());
      } else {
        ::setenv(name.c_str(), value.c_str(), 1);
      }
    }
    if (keepFd >= 0) ::fcntl(keepFd, F_SETFD, 0);
    std::vector<std::string> copies = argv;
    std::vector<char*> args;
    for (std::string& a : copies) args.push_back(a.data());
    args.push_back(nullptr);
    ::execv(args[0], args.data());
    _exit(127);
  }
  ~Child() {
    if (pid_ <= 0 || !Running()) return;
    ::kill(pid_, SIGTERM);
    for (int i = 0; i < 100 && Running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    if (!Running()) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, &status_, 0);
  }
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;
  bool Running() {
    if (pid_ <= 0 || ended_) return false;
    ended_ = ::waitpid(pid_, &status_, WNOHANG) == pid_;
    return !ended_;
  }
  // Asks the program to end as the desktop's "close" does (SIGTERM, which SDL turns into a quit)
  // and waits for it: its exit code, -1 when it did not end by itself within the patience.
  int Stop(std::chrono::seconds patience) {
    if (pid_ <= 0) return -1;
    if (Running()) ::kill(pid_, SIGTERM);
    const auto end = std::chrono::steady_clock::now() + patience;
    while (Running() && std::chrono::steady_clock::now() < end)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return ExitCode();
  }
  pid_t pid() const { return pid_; }
  // The exit code once it has ended by itself; -1 before, or after a signal.
  int ExitCode() const { return ended_ && WIFEXITED(status_) ? WEXITSTATUS(status_) : -1; }

 private:
  pid_t pid_ = -1;
  bool ended_ = false;
  int status_ = 0;
};

// Polls `done` until it holds or the patience runs out.
inline bool WaitFor(const std::function<bool()>& done) {
  const auto end = std::chrono::steady_clock::now() + kPatience;
  while (std::chrono::steady_clock::now() < end) {
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return done();
}

struct Rgb {
  int r, g, b;
};

// The pixels of a window as xwd writes them (its ZPixmap of 24 or 32 bits a pixel).
struct WindowImage {
  int width = 0, height = 0;
  std::vector<Rgb> pixels;
  Rgb At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

inline bool ParseXwd(const std::string& d, WindowImage* image) {
  if (d.size() < 100) return false;
  auto field = [&](int i) {
    const auto* p = reinterpret_cast<const unsigned char*>(d.data()) + 4 * i;
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
  };
  const uint32_t headerSize = field(0), width = field(4), height = field(5), byteOrder = field(7);
  const uint32_t bitsPerPixel = field(11), bytesPerLine = field(12), colours = field(19);
  if (bitsPerPixel != 24 && bitsPerPixel != 32) return false;
  const size_t start = headerSize + 12u * colours, step = bitsPerPixel / 8;
  if (d.size() < start + static_cast<size_t>(bytesPerLine) * height) return false;
  image->width = static_cast<int>(width);
  image->height = static_cast<int>(height);
  image->pixels.resize(static_cast<size_t>(width) * height);
  for (uint32_t y = 0; y < height; ++y) {
    for (uint32_t x = 0; x < width; ++x) {
      const auto* p = reinterpret_cast<const unsigned char*>(d.data()) + start + y * bytesPerLine + x * step;
      uint32_t v = 0;
      for (size_t k = 0; k < step; ++k) v |= uint32_t{p[byteOrder == 0 ? k : step - 1 - k]} << (8 * k);
      image->pixels[static_cast<size_t>(y) * width + x] = {static_cast<int>((v >> 16) & 255),
                                                           static_cast<int>((v >> 8) & 255), static_cast<int>(v & 255)};
    }
  }
  return true;
}

// Where the window shows the 800 x 600 picture: its top left and its whole-number scale.
struct View {
  int x, y, scale;
};

// One X server and, when asked for, a window manager on it; the game in a fresh data folder.
class XSession {
 public:
  XSession(int width, int height, bool windowManager) {
    for (const char* tool : {"Xvfb", "xdotool", "xwd", "xwininfo", "xprop"}) {
      if (FindTool(tool).empty()) missing_ += std::string(missing_.empty() ? "" : ", ") + tool;
    }
    for (const char* tool : {"openbox", "xlogo"}) {
      if (windowManager && FindTool(tool).empty()) missing_ += std::string(missing_.empty() ? "" : ", ") + tool;
    }
    if (!missing_.empty()) return;
    dir_ = folder_.path();
    int fds[2];
    if (::pipe(fds) != 0) return;
    ::fcntl(fds[0], F_SETFD, FD_CLOEXEC);
    ::fcntl(fds[1], F_SETFD, FD_CLOEXEC);
    server_ = std::make_unique<Child>(
        std::vector<std::string>{FindTool("Xvfb"), "-displayfd", std::to_string(fds[1]), "-screen", "0",
                                 std::to_string(width) + "x" + std::to_string(height) + "x24", "-nolisten", "tcp",
                                 "-noreset"},
        std::vector<std::pair<std::string, std::string>>{}, dir_, dir_ + "/xvfb.log", fds[1]);
    ::close(fds[1]);
    // The server writes its display number once it takes connections.
    std::string number;
    pollfd wait{fds[0], POLLIN, 0};
    const auto end = std::chrono::steady_clock::now() + kPatience;
    while (std::chrono::steady_clock::now() < end && number.find('\n') == std::string::npos) {
      if (::poll(&wait, 1, 200) <= 0) continue;
      char c = 0;
      if (::read(fds[0], &c, 1) != 1) break;
      number += c;
    }
    ::close(fds[0]);
    if (number.empty() || number.find('\n') == std::string::npos) return;
    display_ = ":" + number.substr(0, number.find('\n'));
    ::setenv("DISPLAY", display_.c_str(), 1);
    if (windowManager) {
      manager_ = std::make_unique<Child>(std::vector<std::string>{FindTool("openbox")},
                                         std::vector<std::pair<std::string, std::string>>{}, dir_, dir_ + "/wm.log");
      // Ready once it names itself on the root window and manages a window mapped after that: it
      // names itself before its start is over, and a window mapped in between may never be
      // managed nor mapped (a busy machine showed it: the game's window stayed unmapped, and SDL
      // waits for its map for ever). A probe window (xlogo) is mapped until one is found among
      // the managed windows (one mapped too early is closed and another mapped), and closed.
      if (!WaitFor([&] {
            return Tool({"xprop", "-root", "_NET_SUPPORTING_WM_CHECK"}).find("window id") != std::string::npos;
          }))
        return;
      auto managed = [&] { return Tool({"xprop", "-root", "_NET_CLIENT_LIST"}).find("0x") != std::string::npos; };
      if (!WaitFor([&] {
            Child probe({FindTool("xlogo")}, {}, dir_, dir_ + "/probe.log");
            for (int look = 0; look < 30; ++look) {
              if (managed()) return true;
              std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
            return false;
          }))
        return;
      if (!WaitFor([&] { return !managed(); })) return;
    }
    ready_ = true;
  }

  const std::string& missing() const { return missing_; }
  bool ready() const { return ready_; }
  const std::string& display() const { return display_; }

  // Runs a tool of the X session; its standard output.
  std::string Tool(const std::vector<std::string>& args) const {
    const RunResult r = RunProgram(FindTool(args[0]), std::vector<std::string>(args.begin() + 1, args.end()));
    return r.exitCode == 0 ? r.output : std::string();
  }

  // Starts a game program in a working folder with more of the environment (an empty value unsets
  // a variable) and waits for its window.
  bool StartProgram(const std::string& program, const std::string& workingFolder,
                    const std::vector<std::pair<std::string, std::string>>& env) {
    std::vector<std::pair<std::string, std::string>> all{
        {"DISPLAY", display_}, {"SDL_VIDEODRIVER", "x11"}, {"SDL_AUDIODRIVER", "dummy"}};
    all.insert(all.end(), env.begin(), env.end());
    window_.clear();
    game_ = std::make_unique<Child>(std::vector<std::string>{program}, all, workingFolder, dir_ + "/game.log");
    return WaitFor([&] { return FindWindow(); });
  }

  // Starts the build's game from the session's folder, with the player's files in a folder of the
  // session (it finds its pack beside it in the build tree), and waits for its window.
  bool StartGame() {
    return StartProgram(VANTORIC_GAME, dir_,
                        {{"XDG_DATA_HOME", dir_ + "/xdg"}, {"VANTORIC_SAVE_DIR", ""}, {"VANTORIC_PACK_DIR", ""}});
  }

  // Ends the game as closing its window would, and waits for it.
  void StopGame() { game_.reset(); }
  // The same, with the game's exit code (-1 when it did not end by itself).
  int EndGame() { return game_ ? game_->Stop(kPatience) : -1; }

  const std::string& folder() const { return dir_; }
  // The X id of the game's window, once found.
  const std::string& window() const { return window_; }

  // The game's window once it shows on the screen (SDL may make it afresh while it sets up).
  bool FindWindow() {
    std::stringstream found(Tool({"xdotool", "search", "--onlyvisible", "--name", "^Vantoric$"}));
    for (std::string id; std::getline(found, id);) {
      if (Tool({"xwininfo", "-id", id}).find("IsViewable") == std::string::npos) continue;
      window_ = id;
      return true;
    }
    return false;
  }

  // The window's place on the screen and its size, as the X server has them.
  bool Geometry(int* x, int* y, int* width, int* height) {
    std::string info = Tool({"xwininfo", "-id", window_});
    if (info.empty() && FindWindow()) info = Tool({"xwininfo", "-id", window_});
    auto value = [&](const char* label) {
      const size_t at = info.find(label);
      return at == std::string::npos ? -1 : std::atoi(info.c_str() + at + std::strlen(label));
    };
    *x = value("Absolute upper-left X:");
    *y = value("Absolute upper-left Y:");
    *width = value("Width:");
    *height = value("Height:");
    return *width > 0 && *height > 0;
  }

  bool Capture(WindowImage* image) {
    const std::string file = dir_ + "/window.xwd";
    RunResult r = RunProgram(FindTool("xwd"), {"-id", window_, "-silent", "-out", file});
    if (r.exitCode != 0 && FindWindow()) r = RunProgram(FindTool("xwd"), {"-id", window_, "-silent", "-out", file});
    return r.exitCode == 0 && ParseXwd(ReadFile(file), image);
  }

  // Presses keys in the game's window (xdotool's names, "alt+Return": the modifiers held down
  // one by one around the last key), once the window has the focus and the game has had a moment
  // to take it: on a loaded machine keys pressed at once may come before the game knows it has
  // the focus, and a modifier pressed with its key may not be seen as held.
  void Keys(const std::string& keys) {
    Focus();
    std::vector<std::string> parts;
    std::stringstream names(keys);
    for (std::string part; std::getline(names, part, '+');) parts.push_back(part);
    const auto pause = [] { std::this_thread::sleep_for(std::chrono::milliseconds(150)); };
    for (size_t i = 0; i + 1 < parts.size(); ++i) {
      Tool({"xdotool", "keydown", parts[i]});
      pause();
    }
    Tool({"xdotool", "key", parts.back()});
    for (size_t i = parts.size() - 1; i-- > 0;) {
      pause();
      Tool({"xdotool", "keyup", parts[i]});
    }
  }
  // Presses keys the game answers with a line of its log holding `told` (a switch of the window's
  // mode), and waits for that line: whether it came, and only once.
  bool KeysTold(const std::string& keys, const std::string& told) {
    const auto count = [&] {
      const std::string log = GameLog();
      size_t n = 0;
      for (size_t at = log.find(told); at != std::string::npos; at = log.find(told, at + 1)) ++n;
      return n;
    };
    const size_t before = count();
    Keys(keys);
    return WaitFor([&] { return count() > before; }) && count() == before + 1;
  }
  void Type(const std::string& text) {
    Focus();
    Tool({"xdotool", "type", "--delay", "60", text});
  }

  // Gives the game's window the focus and waits until the X server reports it there.
  void Focus() {
    WaitFor([&] {
      Tool({"xdotool", "windowfocus", "--sync", window_});
      const std::string focused = Tool({"xdotool", "getwindowfocus"});
      return focused.substr(0, focused.find('\n')) == window_;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
  }

  // Clicks the left button at a pixel of the picture, mapped through the view to the screen.
  void Click(const View& view, int pictureX, int pictureY) {
    int x = 0, y = 0, width = 0, height = 0;
    Geometry(&x, &y, &width, &height);
    const int screenX = x + view.x + pictureX * view.scale + view.scale / 2;
    const int screenY = y + view.y + pictureY * view.scale + view.scale / 2;
    Tool({"xdotool", "mousemove", "--sync", std::to_string(screenX), std::to_string(screenY)});
    Tool({"xdotool", "click", "1"});
  }

  void Resize(int width, int height) const {
    Tool({"xdotool", "windowmove", window_, "0", "0"});
    Tool({"xdotool", "windowsize", window_, std::to_string(width), std::to_string(height)});
  }

  // The window manager's word on the window's state, for a failure's message.
  std::string WindowState() const { return Tool({"xprop", "-id", window_, "_NET_WM_STATE"}); }

  bool GameRunning() { return game_ && game_->Running(); }
  // The game's process id (-1 before it is started), and its exit code once it has ended by itself
  // (-1 before, or after a signal).
  pid_t GamePid() const { return game_ ? game_->pid() : -1; }
  int GameExitCode() const { return game_ ? game_->ExitCode() : -1; }
  std::string GameLog() const { return ReadFile(dir_ + "/game.log"); }

  ~XSession() {
    game_.reset();
    manager_.reset();
    server_.reset();
    ::unsetenv("DISPLAY");
  }

 private:
  std::string missing_;
  const TempFolder folder_{FilesOnly{}};
  std::string dir_;
  std::string display_;
  std::string window_;
  bool ready_ = false;
  std::unique_ptr<Child> server_, manager_, game_;
};

// How much of a picture of the pack the window shows where the view puts it: the share of a grid
// of its pixels that the window holds (each in 16-bit colour as the game draws it), and whether
// the window is black around the view.
struct Match {
  double shown = 0;
  bool blackAround = true;
};

inline Match Compare(const WindowImage& image, const View& view, const char* picture) {
  Bitmap bitmap;
  Match m;
  if (!LoadBitmapFile((std::string(VANTORIC_DATA_DIR) + "/" + picture).c_str(), &bitmap) || bitmap.width != 800)
    return m;
  int same = 0, total = 0;
  for (int py = 5; py < 600; py += 20) {
    for (int px = 5; px < 800; px += 20) {
      const int x = view.x + px * view.scale + view.scale / 2, y = view.y + py * view.scale + view.scale / 2;
      if (x < 0 || y < 0 || x >= image.width || y >= image.height) continue;
      const uint16_t p = bitmap.pixels[static_cast<size_t>(py) * 800 + px];
      const Rgb want{(p >> 11) << 3, ((p >> 5) & 63) << 2, (p & 31) << 3};
      const Rgb got = image.At(x, y);
      ++total;
      same += std::abs(got.r - want.r) <= 12 && std::abs(got.g - want.g) <= 12 && std::abs(got.b - want.b) <= 12;
    }
  }
  m.shown = total == 0 ? 0 : static_cast<double>(same) / total;
  // The border, where there is one: a few pixels left of and above the view.
  for (int k = 1; k <= 3; ++k) {
    for (const auto& [x, y] : {std::pair{view.x - k, image.height / 2}, std::pair{image.width / 2, view.y - k}}) {
      if (x < 0 || y < 0) continue;
      const Rgb got = image.At(x, y);
      m.blackAround = m.blackAround && got.r == 0 && got.g == 0 && got.b == 0;
    }
  }
  return m;
}

// Waits until the window shows the picture at the view; the last comparison for the message.
inline bool Shows(XSession& x, const View& view, const char* picture, double share, Match* last) {
  return WaitFor([&] {
    WindowImage image;
    if (!x.Capture(&image)) return false;
    *last = Compare(image, view, picture);
    return last->shown >= share && last->blackAround;
  });
}

// A build tree of the game in a folder: a copy of the build's program beside a pack of its own
// (`data/`, the build's pack but for its save folder, which holds the town's figures alone), as
// build/vantoric beside build/data without a player's file in the old place. The program's path.
inline std::string MakeGameTree(const fs::path& tree) {
  const fs::path data = tree / "data";
  fs::create_directories(data / "save");
  fs::copy_file(VANTORIC_GAME, tree / "vantoric");
  for (const auto& entry : fs::directory_iterator(VANTORIC_DATA_DIR)) {
    if (entry.path().filename() != "save") fs::create_symlink(entry.path(), data / entry.path().filename());
  }
  fs::copy_file(fs::path(VANTORIC_DATA_DIR) / "save" / "Personen.dat", data / "save" / "Personen.dat");
  return (tree / "vantoric").string();
}

// The environment of a machine without any sound, for a game or SDL started in it: no sound server
// answers (the addresses of pulseaudio, pipewire and sndio name files that are not there, and jack
// starts none), ALSA's configuration in the folder names no device, and no driver is named.
inline std::vector<std::pair<std::string, std::string>> NoSoundAnywhere(const std::string& folder) {
  WriteFile(folder + "/alsa.conf", "# no sound device\n");
  return {{"SDL_AUDIODRIVER", ""},
          {"PULSE_SERVER", "unix:" + folder + "/no-pulse"},
          {"PIPEWIRE_REMOTE", folder + "/no-pipewire"},
          {"JACK_NO_START_SERVER", "1"},
          {"AUDIODEVICE", folder + "/no-sndio"},
          {"ALSA_CONFIG_PATH", folder + "/alsa.conf"}};
}

inline void SkipWithoutTools(const XSession& x) {
  if (!x.missing().empty()) GTEST_SKIP() << "not installed: " << x.missing() << " (scripts/setup-deps installs them)";
}

}  // namespace support
