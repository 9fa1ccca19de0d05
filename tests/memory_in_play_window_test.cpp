// Memory that runs out in the middle of a game, in the game's own program as a player starts it
// (build/vantoric under a window manager, no sound driver named and no sound to be had): once its
// start screen shows, its address space is held to a little above what it uses there, as a machine
// whose memory the other programs have taken, and the player starts a new game. The next scene
// that needs more memory ends the game: one line on stderr and the box that says so, exit 1 once
// the box is closed, never a signal or an abort, and the save folder as it was.
#include <sys/resource.h>

#include <chrono>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "tests/support/x_session.h"

namespace {

using namespace support;

// The room above what the game uses at its start screen: more than the front end's screens ask
// for (the title's and the mission select's pictures take about 600 kB more than the start
// screen's), less than the street's pictures need (over 3 MB more than the mission select's).
constexpr long kHeadroomKb = 1536;

// A field of /proc/PID/status in kB; -1 when it cannot be read.
long StatusKb(pid_t pid, const std::string& field) {
  std::stringstream status(ReadFile("/proc/" + std::to_string(pid) + "/status"));
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(field + ":")) return std::stol(line.substr(field.size() + 1));
  }
  return -1;
}

// Every file below a folder with its bytes.
std::map<std::string, std::string> FilesBelow(const std::string& folder) {
  std::map<std::string, std::string> files;
  std::error_code error;
  for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    if (it->is_regular_file()) files[fs::relative(it->path(), folder).string()] = ReadFile(it->path().string());
  }
  return files;
}

// The windows of the desktop that are dialogs (the game's message box).
std::vector<std::string> DialogWindows(const XSession& x) {
  std::vector<std::string> dialogs;
  const std::regex id("0x[0-9a-f]+");
  const std::string list = x.Tool({"xprop", "-root", "_NET_CLIENT_LIST"});
  for (std::sregex_iterator it(list.begin(), list.end(), id), end; it != end; ++it) {
    if (x.Tool({"xprop", "-id", it->str(), "_NET_WM_WINDOW_TYPE"}).find("_NET_WM_WINDOW_TYPE_DIALOG") !=
        std::string::npos)
      dialogs.push_back(it->str());
  }
  return dialogs;
}

// Whether a process has a child (the box SDL draws in a process of its own).
bool HasAChild(pid_t pid) {
  std::error_code error;
  for (fs::directory_iterator it("/proc", error), end; !error && it != end; it.increment(error)) {
    const std::string stat = ReadFile(it->path().string() + "/stat");
    const size_t close = stat.rfind(')');
    if (close == std::string::npos) continue;
    std::stringstream rest(stat.substr(close + 1));
    std::string state;
    pid_t parent = 0;
    if (rest >> state >> parent && parent == pid) return true;
  }
  return false;
}

TEST(MemoryInPlayWindow, MemoryThatRunsOutInPlayEndsTheGameWithItsLineAndBox) {
#ifdef VANTORIC_CHECKED_BUILD
  GTEST_SKIP() << "AddressSanitizer's operator new ends the program where memory runs out instead of throwing "
                  "std::bad_alloc";
#endif
  for (const char* tool : {"Xvfb", "openbox", "xdotool", "xwd", "xwininfo", "xprop"}) {
    if (FindTool(tool).empty()) GTEST_SKIP() << "not installed: " << tool << " (scripts/setup-deps installs it)";
  }
  XSession x(1280, 1024, true);
  ASSERT_TRUE(x.ready()) << "the X server or its window manager did not start";
  std::vector<std::pair<std::string, std::string>> env = NoSoundAnywhere(x.folder());
  const std::string xdg = x.folder() + "/xdg";
  env.insert(env.end(),
             {{"HOME", x.folder()}, {"XDG_DATA_HOME", xdg}, {"VANTORIC_SAVE_DIR", ""}, {"VANTORIC_PACK_DIR", ""}});
  ASSERT_TRUE(x.StartProgram(VANTORIC_GAME, x.folder(), env)) << x.GameLog();
  const View view{240, 212, 1};  // the picture in the middle of the whole screen
  Match m;
  ASSERT_TRUE(Shows(x, view, "Grafik/startup.bmp", 0.9, &m)) << m.shown << "\n" << x.GameLog();
  ASSERT_TRUE(WaitFor([&] { return x.GameLog().find("the game goes on without sound") != std::string::npos; }))
      << x.GameLog();
  const std::map<std::string, std::string> saves = FilesBelow(xdg);

  const pid_t pid = x.GamePid();
  const long usedKb = StatusKb(pid, "VmSize");
  ASSERT_GT(usedKb, 0);
  rlimit limit{};
  ASSERT_EQ(::prlimit(pid, RLIMIT_AS, nullptr, &limit), 0);
  limit.rlim_cur = static_cast<rlim_t>(usedKb + kHeadroomKb) * 1024;
  ASSERT_EQ(::prlimit(pid, RLIMIT_AS, &limit, nullptr), 0);

  // A new game of mission 1, screen by screen, into the street, whose pictures do not fit.
  const std::string ranOut = "not enough memory to go on: ";
  const auto said = [&] { return x.GameLog().find(ranOut) != std::string::npos; };
  const struct {
    std::vector<std::pair<int, int>> clicks;
    const char* name;  // typed after the clicks, with Enter
    const char* picture;
  } frontEnd[] = {
      {{{390, 452}}, nullptr, "Grafik/titel.bmp"},
      {{{400, 250}}, nullptr, "Grafik/neues spiel.bmp"},
      {{{300, 283}}, "Vantoric", nullptr},
      {{{600, 440}}, nullptr, "Grafik/missionen.bmp"},
  };
  for (const auto& step : frontEnd) {
    for (const auto& [px, py] : step.clicks) x.Click(view, px, py);
    if (step.name) {
      x.Type(step.name);
      x.Keys("Return");
    }
    if (step.picture) {
      ASSERT_TRUE(WaitFor([&] {
        WindowImage image;
        return said() || (x.Capture(&image) && Compare(image, view, step.picture).shown >= 0.6);
      })) << step.picture
          << "\n"
          << x.GameLog();
    }
    ASSERT_FALSE(said()) << "the front end's screens fit in " << kHeadroomKb << " kB more\n" << x.GameLog();
  }
  x.Click(view, 311, 257);  // mission 1
  x.Click(view, 600, 440);  // into the street
  ASSERT_TRUE(WaitFor(said)) << "the street's pictures fit under " << usedKb + kHeadroomKb << " kB\n" << x.GameLog();

  // The box, drawn by a child of the game, waits for the player; its button ends the game.
  std::vector<std::string> boxes;
  EXPECT_TRUE(WaitFor([&] {
    boxes = DialogWindows(x);
    return boxes.size() == 1 && HasAChild(pid);
  })) << boxes.size()
      << " dialogs\n"
      << x.GameLog();
  ASSERT_TRUE(x.GameRunning()) << x.GameLog();
  ASSERT_FALSE(boxes.empty());
  EXPECT_EQ(x.Tool({"xprop", "-id", boxes[0], "_NET_WM_NAME"}), "_NET_WM_NAME(UTF8_STRING) = \"Vantoric\"\n");
  const auto endsSoon = [&] {
    for (int look = 0; look < 30 && x.GameRunning(); ++look)
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    return !x.GameRunning();
  };
  EXPECT_TRUE(WaitFor([&] {
    x.Tool({"xdotool", "windowfocus", "--sync", boxes[0]});
    x.Tool({"xdotool", "key", "Return"});
    return endsSoon();
  })) << x.GameLog();
  EXPECT_EQ(x.GameExitCode(), 1) << "not an exit of its own (a signal, an abort)\n" << x.GameLog();

  // Its stderr: the machine's lack of sound, and the one line of the memory.
  std::stringstream lines(x.GameLog());
  std::vector<std::string> own;
  for (std::string line; std::getline(lines, line);) {
    if (!line.starts_with("no sound: ")) own.push_back(line);
  }
  ASSERT_EQ(own.size(), 1u) << x.GameLog();
  EXPECT_TRUE(std::regex_match(own[0], std::regex(ranOut + "[^;]+; this game is not saved yet"))) << own[0];
  EXPECT_EQ(FilesBelow(xdg), saves) << "the save folder is as it was at the start screen";
}

}  // namespace
