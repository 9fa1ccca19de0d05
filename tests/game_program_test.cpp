// The game's own program as a Linux program: its command line (--help, --version and the arguments
// it refuses), its window's ties to the desktop (the pack's icon, the class the menu entry names),
// its stderr, which holds the game's own lines and none of its libraries', what it says when it
// cannot start (no display, not enough memory), and the signals that end it.
#include <sys/resource.h>

#include <fstream>
#include <regex>

#include "app/command_line.h"
#include "state/save_file.h"
#include "state/small_files.h"
#include "tests/support/x_session.h"

namespace {

using namespace support;

// The value of a key of a desktop entry; empty when the entry has none.
std::string DesktopValue(const std::string& entry, const std::string& key) {
  const size_t at = entry.find("\n" + key + "=");
  if (at == std::string::npos) return std::string();
  const size_t from = at + key.size() + 2, to = entry.find('\n', from);
  return entry.substr(from, to == std::string::npos ? std::string::npos : to - from);
}

// The lines a library writes on its own: ALSA's errors, libwayland's.
bool HoldsALibrarysLine(const std::string& log) {
  std::stringstream lines(log);
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with("ALSA lib") || line.starts_with("error: ") ||
        line.find("XDG_RUNTIME_DIR") != std::string::npos)
      return true;
  }
  return false;
}

// A program of the game started beside the test (the game's own by default, or the headless
// runner), the game's on the stand-ins for a display and a sound device that SDL is asked for by
// name, its saves in a folder of its own: under a limit of its address space where one is given,
// and with SIGHUP ignored where asked (as nohup starts it).
class GameUnderTest {
 public:
  struct Start {
    long addressSpaceKb = 0;  // 0: no limit
    bool hangUpIgnored = false;
    std::vector<std::string> args;
    std::string program = VANTORIC_GAME;
    std::string name = "game";  // its log is NAME.log in the folder
    long openFiles = 0;         // a limit of its open files; 0: none
  };
  // The game's own program with no limit, its log named.
  static Start Named(const char* name) {
    Start start;
    start.name = name;
    return start;
  }
  GameUnderTest(const std::string& folder, const Start& start) : log_(folder + "/" + start.name + ".log") {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
      const std::string entry = *e;
      if (!entry.starts_with("SDL_") && !entry.starts_with("VANTORIC_")) env.push_back(entry);
    }
    env.insert(env.end(), {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy", "VANTORIC_SAVE_DIR=" + folder + "/save",
                           "VANTORIC_PACK_DIR=" VANTORIC_DATA_DIR});
    std::vector<char*> envp;
    for (std::string& entry : env) envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::vector<std::string> args{start.program};
    args.insert(args.end(), start.args.begin(), start.args.end());
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    const rlim_t bytes = static_cast<rlim_t>(start.addressSpaceKb) * 1024;
    const rlimit limit{bytes, bytes};
    const int out = ::open(log_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    pid_ = ::fork();
    if (pid_ == 0) {
      if (out < 0 || ::dup2(out, 1) < 0 || ::dup2(out, 2) < 0) _exit(126);
      if (bytes > 0 && ::setrlimit(RLIMIT_AS, &limit) != 0) _exit(126);
      const rlimit files{static_cast<rlim_t>(start.openFiles), static_cast<rlim_t>(start.openFiles)};
      if (start.openFiles > 0 && ::setrlimit(RLIMIT_NOFILE, &files) != 0) _exit(126);
      // The signals as a terminal's program gets them, whatever the test's own runner ignores.
      for (const int signal : {SIGHUP, SIGINT, SIGTERM}) ::signal(signal, SIG_DFL);
      if (start.hangUpIgnored) ::signal(SIGHUP, SIG_IGN);
      ::execve(argv[0], argv.data(), envp.data());
      _exit(127);
    }
    if (out >= 0) ::close(out);
  }
  ~GameUnderTest() {
    if (pid_ > 0 && status_ < 0) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
  }
  // Waits until the game's handler of SIGTERM is in place (it takes the signals to end) or the
  // game has ended: whether it runs.
  bool TakesSignals() {
    WaitFor([&] { return Ended() || HasSignalMark("SigCgt:", SIGTERM); });
    return !Ended();
  }
  // Whether the system's word on the running game marks the signal in a field of its status
  // ("SigCgt:" caught, "SigIgn:" ignored).
  bool HasSignalMark(const char* field, int signal) const {
    std::stringstream status(support::ReadFile("/proc/" + std::to_string(pid_) + "/status"));
    for (std::string line; std::getline(status, line);) {
      if (line.starts_with(field)) {
        return ((std::stoull(line.substr(std::strlen(field)), nullptr, 16) >> (signal - 1)) & 1) != 0;
      }
    }
    return false;
  }
  // Whether the running game holds a lock on the file, as the system lists the locks on each of
  // its open files: asked without trying the lock, which would keep the game off it meanwhile.
  bool HoldsALockOn(const std::string& file) const {
    const std::string proc = "/proc/" + std::to_string(pid_);
    std::error_code error;
    for (fs::directory_iterator it(proc + "/fd", error), end; !error && it != end; it.increment(error)) {
      std::error_code unread;
      if (fs::read_symlink(it->path(), unread) != file) continue;
      if (support::ReadFile(proc + "/fdinfo/" + it->path().filename().string()).find("FLOCK") != std::string::npos)
        return true;
    }
    return false;
  }
  void Signal(int signal) const { ::kill(pid_, signal); }
  // Its exit code once it has ended, 128 + N after signal N; -1 when it does not end within the
  // patience (it is killed then).
  int Wait() {
    if (!WaitFor([&] { return Ended(); })) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
      pid_ = -1;
    }
    return status_;
  }
  std::string Log() const { return support::ReadFile(log_); }

 private:
  bool Ended() {
    int status = 0;
    if (status_ < 0 && pid_ > 0 && ::waitpid(pid_, &status, WNOHANG) == pid_) {
      status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    return status_ >= 0;
  }
  std::string log_;
  pid_t pid_ = -1;
  int status_ = -1;
};

// --help and --version print the program's text on stdout and end with 0; any other argument is
// refused on stderr with the text and 2, before the game sets up anything.
TEST(GameProgram, AnswersHelpAndVersionAndRefusesAnyOtherArgument) {
  const struct {
    std::vector<std::string> args;
    int exitCode;
    std::string refused;  // the argument named in the refusal; empty when none is refused
  } cases[] = {
      {{"--help"}, 0, ""},
      {{"--version"}, 0, ""},
      {{"--version", "--help"}, 0, ""},
      {{"-h"}, 2, "-h"},
      {{"--fullscreen"}, 2, "--fullscreen"},
      {{"save1.dat"}, 2, "save1.dat"},
      {{"--help", "x"}, 2, "x"},
      {{""}, 2, ""},
      {{"--HELP"}, 2, "--HELP"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args[0] + (c.args.size() > 1 ? " " + c.args[1] : std::string()));
    const support::RunResult r = support::RunProgram(VANTORIC_GAME, c.args);
    EXPECT_EQ(r.exitCode, c.exitCode);
    if (c.exitCode == 0) {
      EXPECT_EQ(r.output, kUsageText);
      EXPECT_EQ(r.errors, "");
    } else {
      EXPECT_EQ(r.output, "");
      EXPECT_EQ(r.errors, "vantoric: unknown argument '" + c.refused + "'\n\n" + kUsageText);
    }
  }
  // The text says what the game is, which version, the files it uses and the variables that move
  // them, in lines a terminal shows whole.
  const std::string text = kUsageText;
  for (const char* word :
       {"business game", "Vantoric " VANTORIC_VERSION ",", "--help", "--version", "datapack.manifest",
        "VANTORIC_PACK_DIR", "VANTORIC_SAVE_DIR", "XDG_DATA_HOME", "~/.local/share/vantoric/save"}) {
    EXPECT_NE(text.find(word), std::string::npos) << word;
  }
  std::stringstream lines(text);
  for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 78u) << line;

  // A refused argument starts nothing: without a display the game would make its save folder
  // before it ends.
  const support::TempFolder root{support::FilesOnly{}};
  {
    Child game({VANTORIC_GAME, "--save"},
               {{"DISPLAY", ""},
                {"WAYLAND_DISPLAY", ""},
                {"SDL_VIDEODRIVER", ""},
                {"SDL_AUDIODRIVER", "dummy"},
                {"XDG_DATA_HOME", root.path() + "/xdg"},
                {"VANTORIC_SAVE_DIR", ""},
                {"VANTORIC_PACK_DIR", ""}},
               root.path(), root.path() + "/game.log");
    WaitFor([&] { return !game.Running(); });
    EXPECT_EQ(game.ExitCode(), 2);
  }
  EXPECT_FALSE(fs::exists(root.path() + "/xdg"));
}

// The platform layer's PNGs: pixels with alpha written and read back as they were; a file that is
// no PNG, a cut one and a missing one are refused. The pack's icon is the desktop's icon of its
// size, the same picture in the title bar as in the menu.
TEST(WindowIcon, PngsReadBackAsWrittenAndThePacksIconIsTheDesktops) {
  const support::TempFolder root{support::FilesOnly{}};
  const int32_t width = 7, height = 5;
  std::vector<uint8_t> pixels(width * height * 4);
  for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint8_t>(i * 37 + 11);
  const std::string file = root.path() + "/written.png";
  ASSERT_TRUE(WriteRgbaPng(file.c_str(), width, height, pixels.data()));
  int32_t w = 0, h = 0;
  std::vector<uint8_t> read;
  ASSERT_TRUE(ReadRgbaPng(file.c_str(), &w, &h, &read));
  EXPECT_EQ(w, width);
  EXPECT_EQ(h, height);
  EXPECT_EQ(read, pixels);

  const std::string bytes = support::ReadFile(file);
  support::WriteFile(root.path() + "/cut.png", bytes.substr(0, bytes.size() / 2));
  support::WriteFile(root.path() + "/picture.bmp.png",
                     support::ReadFile(std::string(VANTORIC_DATA_DIR) + "/Grafik/startup.bmp"));
  for (const char* name : {"cut.png", "picture.bmp.png", "missing.png"}) {
    EXPECT_FALSE(ReadRgbaPng((root.path() + "/" + name).c_str(), &w, &h, &read)) << name;
  }

  std::vector<uint8_t> pack, desktop;
  ASSERT_TRUE(ReadRgbaPng((std::string(VANTORIC_DATA_DIR) + "/" + kWindowIconFile).c_str(), &w, &h, &pack));
  ASSERT_TRUE(ReadRgbaPng(
      (std::string(VANTORIC_BUILD_DIR) + "/icons/vantoric-" + std::to_string(kWindowIconSize) + ".png").c_str(), &w, &h,
      &desktop));
  EXPECT_EQ(pack, desktop);
}

// Under a window manager the window carries the pack's icon, pixel for pixel (_NET_WM_ICON: its
// width, its height, then its rows as ARGB), and the class the menu entry names as its
// StartupWMClass, which is the entry's own name (and the app id on Wayland).
TEST(GameWindow, CarriesThePacksIconAndTheClassItsMenuEntryNames) {
  XSession x(1024, 768, true);
  SkipWithoutTools(x);
  ASSERT_TRUE(x.ready()) << "the X server or its window manager did not start";
  ASSERT_TRUE(x.StartGame()) << x.GameLog();

  const std::string entry = support::ReadFile(VANTORIC_SOURCE_DIR "/tools/install/org.vantoric.Vantoric.desktop");
  const std::string windowClass = DesktopValue(entry, "StartupWMClass");
  EXPECT_EQ(windowClass, "org.vantoric.Vantoric");
  // SDL may make its window afresh while it sets up (slower in the checked build), so each look
  // finds the window that shows then.
  const std::string wantedClass = "WM_CLASS(STRING) = \"" + windowClass + "\", \"" + windowClass + "\"\n";
  std::string saidClass;
  EXPECT_TRUE(WaitFor([&] {
    x.FindWindow();
    saidClass = x.Tool({"xprop", "-id", x.window(), "WM_CLASS"});
    return saidClass == wantedClass;
  })) << saidClass;

  int32_t width = 0, height = 0;
  std::vector<uint8_t> rgba;
  ASSERT_TRUE(ReadRgbaPng((std::string(VANTORIC_DATA_DIR) + "/" + kWindowIconFile).c_str(), &width, &height, &rgba));
  EXPECT_EQ(width, kWindowIconSize);
  EXPECT_EQ(height, kWindowIconSize);
  std::vector<uint32_t> values;
  ASSERT_TRUE(WaitFor([&] {
    x.FindWindow();
    const std::string said =
        x.Tool({"xprop", "-id", x.window(), "-notype", "-f", "_NET_WM_ICON", "32c", " $0+\n", "_NET_WM_ICON"});
    std::stringstream numbers(said.substr(std::min(said.size(), said.find(' ') + 1)));
    values.clear();
    for (std::string n; std::getline(numbers, n, ',');) values.push_back(static_cast<uint32_t>(std::stoull(n)));
    return values.size() >= 2;
  })) << x.Tool({"xprop", "-id", x.window()});
  EXPECT_EQ(values[0], static_cast<uint32_t>(width));
  EXPECT_EQ(values[1], static_cast<uint32_t>(height));
  ASSERT_EQ(values.size(), 2 + static_cast<size_t>(width) * height);
  int different = 0, opaque = 0;
  for (size_t i = 0; i + 2 < values.size(); ++i) {
    const uint8_t* p = &rgba[i * 4];
    const uint32_t argb = uint32_t{p[3]} << 24 | uint32_t{p[0]} << 16 | uint32_t{p[1]} << 8 | p[2];
    different += values[i + 2] != argb;
    opaque += p[3] == 255;
  }
  EXPECT_EQ(different, 0);
  // The pack's icon is a picture, not an empty square.
  EXPECT_GT(opaque, width * height / 2);
}

// With no sound at all (no sound server to be found, an ALSA whose configuration names no device)
// the game's line says what was missing and what SDL tried, and is all stderr holds, where ALSA
// and sndio wrote their own lines before; without a display the game's words stand without
// libwayland's line about XDG_RUNTIME_DIR.
TEST(GameStderr, HoldsTheGamesLinesAndNoneOfItsLibraries) {
  const support::TempFolder root{support::FilesOnly{}};
  const std::string program = MakeGameTree(fs::path(root.path()) / "tree");
  {
    XSession x(1024, 768, false);
    SkipWithoutTools(x);
    ASSERT_TRUE(x.ready()) << "the X server did not start";
    std::vector<std::pair<std::string, std::string>> env = NoSoundAnywhere(root.path());
    env.insert(env.end(),
               {{"XDG_DATA_HOME", root.path() + "/xdg"}, {"VANTORIC_SAVE_DIR", ""}, {"VANTORIC_PACK_DIR", ""}});
    ASSERT_TRUE(x.StartProgram(program, root.path(), env)) << x.GameLog();
    Match m;
    ASSERT_TRUE(Shows(x, View{0, 0, 1}, "Grafik/startup.bmp", 0.9, &m)) << m.shown << "\n" << x.GameLog();
    ASSERT_TRUE(WaitFor([&] { return x.GameLog().find("without sound") != std::string::npos; })) << x.GameLog();
    EXPECT_TRUE(std::regex_match(x.GameLog(), std::regex("no sound: no sound server answered and no sound card could "
                                                         "be opened \\([^\n]*pulseaudio: [^\n]*; alsa: [^\n]*\\): "
                                                         "the game goes on without sound\n")))
        << x.GameLog();
  }

  // Without a display the game says in one line which display it was asked for and could not
  // reach, or that none was named; no X server listens on the display number of the first cases.
  const struct {
    const char *x11, *wayland, *said;
  } displays[] = {
      {":7391", "", "the X display :7391 (DISPLAY) cannot be reached"},
      {"", "no-such-wayland", "the Wayland display no-such-wayland (WAYLAND_DISPLAY) cannot be reached"},
      {":7391", "no-such-wayland",
       "neither the X display :7391 (DISPLAY) nor the Wayland display no-such-wayland (WAYLAND_DISPLAY) can be "
       "reached"},
      {"", "", "neither DISPLAY nor WAYLAND_DISPLAY names one"},
  };
  for (const auto& d : displays) {
    SCOPED_TRACE(d.said);
    const std::string log = root.path() + "/nodisplay.log";
    {
      Child game({program},
                 {{"DISPLAY", d.x11},
                  {"WAYLAND_DISPLAY", d.wayland},
                  {"XDG_RUNTIME_DIR", ""},
                  {"SDL_VIDEODRIVER", ""},
                  {"SDL_AUDIODRIVER", ""},
                  {"XDG_DATA_HOME", root.path() + "/xdg"},
                  {"VANTORIC_SAVE_DIR", ""},
                  {"VANTORIC_PACK_DIR", ""}},
                 root.path(), log);
      WaitFor([&] { return !game.Running(); });
      EXPECT_EQ(game.ExitCode(), 1);
    }
    const std::string words = support::ReadFile(log);
    EXPECT_EQ(words, std::string("no display to show the game on: ") + d.said + "\n");
    EXPECT_FALSE(HoldsALibrarysLine(words)) << words;
  }
}

// Under a limit of its address space the game starts, or says in one line (and its message box)
// that there is not enough memory to start and at which step, and ends with 1: never an abort, and
// never another cause. The limits run from the least that lets the program's libraries load (as
// --version or --help shows) up to one under which the game starts: the game's own program, ended
// by a SIGTERM once it takes one (which a game that started takes at its first frame; one that
// refuses ends with 1, or by the signal when it lands after the refusal is said), and the headless
// runner through its first frames, the start screen's among them.
TEST(GameProgram, AStartWithoutTheMemoryItNeedsSaysSoAndEnds) {
#ifdef VANTORIC_CHECKED_BUILD
  GTEST_SKIP() << "the sanitizers' shadow memory needs more address space than any limit leaves";
#endif
  const support::TempFolder root{support::FilesOnly{}};
  const struct {
    const char* program;
    const char* probe;  // the argument that only loads the program and answers
    std::vector<std::string> args;
  } programs[] = {{VANTORIC_GAME, "--version", {}}, {VANTORIC_HEADLESS, "--help", {"--frames", "3"}}};
  for (const auto& p : programs) {
    SCOPED_TRACE(p.program);
    long floorKb = 8 * 1024;
    for (;; floorKb += 4 * 1024) {
      ASSERT_LT(floorKb, 4L << 20) << "the program never loads";
      GameUnderTest probe(root.path(), {floorKb, false, {p.probe}, p.program});
      if (probe.Wait() == 0) break;
    }
    int refused = 0;
    for (long limitKb = floorKb;; limitKb += 4 * 1024) {
      ASSERT_LT(limitKb, floorKb + (1L << 20)) << "the game never starts";
      SCOPED_TRACE("a limit of " + std::to_string(limitKb) + " kB");
      fs::remove_all(root.path() + "/save");
      GameUnderTest game(root.path(), {limitKb, false, p.args, p.program});
      const bool signalled = p.args.empty() && game.TakesSignals();
      if (signalled) game.Signal(SIGTERM);
      const int code = game.Wait();
      const std::string said = game.Log();
      if (code == 0 && said.empty()) break;  // started
      // The SIGTERM may land after the refusal is said (however busy the machine, the test cannot
      // order the two): from then on the signal ends the program at once, as it would without the
      // game's handlers, and the refusal stands in the log whole.
      const bool endedAfterTheRefusal = signalled && code == 128 + SIGTERM;
      EXPECT_TRUE(code == 1 || endedAfterTheRefusal) << "exit " << code << ": " << said;
      EXPECT_TRUE(said.starts_with("not enough memory to start: ") && said.find('\n') == said.size() - 1) << said;
      ++refused;
    }
    EXPECT_GT(refused, 0);
  }
}

// Under a limit of open files too low for the start, the game's program and the headless runner
// say in one line which file cannot be read and why, and end with 1; the first file they cannot
// open is a sound (the streamed ones keep their files open) for most of these limits.
TEST(GameProgram, AStartWithTooFewFilesNamesTheCause) {
#ifdef VANTORIC_CHECKED_BUILD
  // UndefinedBehaviorSanitizer checks a virtual call by reading the object's table through a pipe
  // of its own; once the program holds every file it may open, no pipe can be had, and the check
  // takes each object whose type it has not met yet for a broken one (an object just made by
  // std::make_shared among them) and ends the program before the game says a word.
  GTEST_SKIP() << "the sanitizer's check of a virtual call needs a file of its own, which this limit leaves none of";
#endif
  const support::TempFolder root{support::FilesOnly{}};
  const std::regex refusal("the [^\n]+ cannot be read \\(too many files are open\\)\n");
  int sounds = 0;
  for (const char* program : {VANTORIC_GAME, VANTORIC_HEADLESS}) {
    for (const long limit : {12L, 16L, 20L}) {
      SCOPED_TRACE(std::string(program) + " under a limit of " + std::to_string(limit) + " open files");
      fs::remove_all(root.path() + "/save");
      GameUnderTest::Start start;
      start.program = program;
      start.openFiles = limit;
      if (std::string(program) == VANTORIC_HEADLESS) start.args = {"--frames", "3"};
      GameUnderTest game(root.path(), start);
      EXPECT_EQ(game.Wait(), 1) << game.Log();
      EXPECT_TRUE(std::regex_match(game.Log(), refusal)) << game.Log();
      sounds += game.Log().starts_with("the sound file ");
    }
  }
  EXPECT_GT(sounds, 0);
}

// Memory that runs out in the middle of a game: under limits of its address space from the least
// that lets the start through (the headless runner's first frames) up to one under which a new
// game's tour and trips through the town run whole, the game runs whole or ends with 1 and one
// line that says there is not enough memory to start, or to go on, with what it could not have and
// where the player's game is: never an abort. Some limit ends it in play. The save folder's files
// stay whole (nothing is saved on the way out).
TEST(GameProgram, MemoryThatRunsOutInPlayEndsTheGameSayingSo) {
#ifdef VANTORIC_CHECKED_BUILD
  GTEST_SKIP() << "the sanitizers' shadow memory needs more address space than any limit leaves";
#endif
  const support::TempFolder root{support::FilesOnly{}};
  std::string error;
  const support::TempFolder data(VANTORIC_DATA_DIR, support::SaveFolder::Copy, &error);
  ASSERT_FALSE(data.path().empty()) << error;
  std::vector<std::string> play{"--data", data.path(), "--frames", "2000"};
  for (const char* script :
       {"new_game.txt", "tour_of_a_new_game.txt", "street_trips_to_the_bank_kiosk_and_game_shop.txt"})
    play.insert(play.end(), {"--script", std::string(VANTORIC_SOURCE_DIR) + "/tests/scripts/" + script});
  const auto run = [&](long limitKb, const std::vector<std::string>& args) {
    GameUnderTest game(root.path(), {limitKb, false, args, VANTORIC_HEADLESS});
    return std::pair{game.Wait(), game.Log()};
  };
  long limitKb = 8 * 1024;
  for (;; limitKb += 2 * 1024) {
    ASSERT_LT(limitKb, 4L << 20) << "the game never starts";
    if (run(limitKb, {"--data", data.path(), "--frames", "3"}).first == 0) break;
  }
  const std::regex said(
      "not enough memory to (start|go on): [^;\n]+(; (this game is not saved yet|the game of "
      "[0-9]{2}\\.[0-9]{2}\\.[0-9]{4} is in slot [1-6]))?\n");
  int inPlay = 0;
  for (;; limitKb += 1024) {
    ASSERT_LT(limitKb, 4L << 20) << "the game never runs whole";
    SCOPED_TRACE("a limit of " + std::to_string(limitKb) + " kB");
    const auto [code, log] = run(limitKb, play);
    for (int slot = 1; slot <= kSaveSlotCount; ++slot) {
      const std::string save = data.path() + "/save/save" + std::to_string(slot) + ".dat";
      const std::string name = data.path() + "/save/name" + std::to_string(slot) + ".dat";
      if (fs::exists(save)) {
        EXPECT_EQ(fs::file_size(save), slot == kAutosaveSlot ? kAutosaveFileBytes : kSaveFileBytes);
      }
      if (fs::exists(name)) {
        EXPECT_EQ(fs::file_size(name), kSlotNameFileBytes);
      }
    }
    if (code == 0) break;
    EXPECT_EQ(code, 1) << log;
    EXPECT_TRUE(std::regex_match(log, said)) << log;
    inPlay += log.starts_with("not enough memory to go on: ");
  }
  EXPECT_GT(inPlay, 0);
}

// Whether another program finds the lock file taken (the system's flock tool asks without waiting).
bool LockedForOthers(const std::string& lockFile) {
  return RunProgram("/usr/bin/flock", {"-n", lockFile, "true"}).exitCode != 0;
}

// One game at a time on a save folder: a second one started while the first runs says so in one
// line and ends with 1, and the first plays on. The lock goes with the first however it ends, here
// killed as by a crash, and leaves nothing that keeps the next game off the folder.
TEST(GameProgram, ASecondGameOnTheSaveFolderIsRefusedWhileTheFirstRuns) {
  const support::TempFolder root{support::FilesOnly{}};
  const std::string lockFile = root.path() + "/save/vantoric.lock";
  GameUnderTest first(root.path(), GameUnderTest::Named("first"));
  ASSERT_TRUE(WaitFor([&] { return first.HoldsALockOn(lockFile); })) << first.Log();
  {
    GameUnderTest second(root.path(), GameUnderTest::Named("second"));
    EXPECT_EQ(second.Wait(), 1);
    EXPECT_EQ(second.Log(), "Vantoric is already running with the saves in " + root.path() + "/save\n");
  }
  ASSERT_TRUE(first.TakesSignals()) << first.Log();
  first.Signal(SIGKILL);
  EXPECT_EQ(first.Wait(), 128 + SIGKILL);
  EXPECT_FALSE(LockedForOthers(lockFile));

  GameUnderTest next(root.path(), GameUnderTest::Named("next"));
  ASSERT_TRUE(WaitFor([&] { return next.HoldsALockOn(lockFile); })) << next.Log();
  ASSERT_TRUE(next.TakesSignals()) << next.Log();
  next.Signal(SIGTERM);
  EXPECT_EQ(next.Wait(), 0);
  EXPECT_EQ(next.Log(), "");
}

// The top windows of the X session named as the game (its window, a box), as xdotool gives their
// ids. SDL names its boxes in UTF-8 alone, which xdotool's search does not read.
std::vector<std::string> WindowsNamedAsTheGame(const XSession& x) {
  std::vector<std::string> ids;
  std::stringstream lines(x.Tool({"xwininfo", "-root", "-children"}));
  for (std::string line; std::getline(lines, line);) {
    const size_t at = line.find("0x");
    if (at != std::string::npos && line.find(" \"Vantoric\":") != std::string::npos) {
      ids.push_back(std::to_string(std::stoul(line.substr(at), nullptr, 16)));
    }
  }
  return ids;
}

// Whether a process has ended (gone, or a zombie its new parent has not reaped yet).
bool ProcessEnded(pid_t pid) {
  const std::string stat = ReadFile("/proc/" + std::to_string(pid) + "/stat");
  const size_t state = stat.rfind(')');
  return stat.empty() || state == std::string::npos || stat.compare(state, 3, ") Z") == 0;
}

// On a display, the second game's refusal is a message box of the game's name as well as the line:
// the program waits for the player to answer it and then ends with 1, the first game playing on.
// SDL draws the box in a child process of the program; the box goes with the program however the
// program ends while it waits: a closed terminal (SIGHUP to the program and its box), a SIGTERM or
// a SIGKILL to the program alone.
TEST(GameWindow, ASecondGameOnTheSaveFolderShowsItsRefusalInABox) {
  XSession x(800, 600, false);
  SkipWithoutTools(x);
  ASSERT_TRUE(x.ready()) << "the X server did not start";
  ASSERT_TRUE(x.StartGame()) << x.GameLog();
  const std::string first = x.window();
  const std::string refusal = "Vantoric is already running with the saves in " + x.folder() + "/xdg/vantoric/save\n";
  const struct {
    const char* what;
    int signal;  // 0: the box answered
    bool toTheBoxToo;
  } cases[] = {{"the box answered", 0, false},
               {"a hang-up while the box shows", SIGHUP, true},
               {"SIGTERM to the program alone", SIGTERM, false},
               {"SIGKILL to the program alone", SIGKILL, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string log = x.folder() + "/second.log";
    Child second({VANTORIC_GAME},
                 {{"DISPLAY", x.display()},
                  {"SDL_VIDEODRIVER", "x11"},
                  {"SDL_AUDIODRIVER", "dummy"},
                  {"XDG_DATA_HOME", x.folder() + "/xdg"},
                  {"VANTORIC_SAVE_DIR", ""},
                  {"VANTORIC_PACK_DIR", ""}},
                 x.folder(), log);
    ASSERT_TRUE(WaitFor([&] { return ReadFile(log) == refusal; })) << ReadFile(log);
    std::string box;
    ASSERT_TRUE(WaitFor([&] {
      for (const std::string& id : WindowsNamedAsTheGame(x)) {
        if (id != first && x.Tool({"xwininfo", "-id", id}).find("IsViewable") != std::string::npos) box = id;
      }
      return !box.empty();
    }));
    EXPECT_TRUE(second.Running());
    if (c.signal == 0) {
      x.Tool({"xdotool", "windowfocus", "--sync", box});
      x.Tool({"xdotool", "key", "--window", box, "Return"});
      ASSERT_TRUE(WaitFor([&] { return !second.Running(); }));
      EXPECT_EQ(second.ExitCode(), 1);
    } else {
      const std::string pid = std::to_string(second.pid());
      std::vector<pid_t> children;
      std::stringstream listed(ReadFile("/proc/" + pid + "/task/" + pid + "/children"));
      for (pid_t child = 0; listed >> child;) children.push_back(child);
      EXPECT_FALSE(children.empty()) << "no process of the box";
      ::kill(second.pid(), c.signal);
      // A terminal's hang-up reaches every program of its group: the game and the one it shows its
      // box in.
      for (const pid_t child : children) {
        if (c.toTheBoxToo) ::kill(child, c.signal);
      }
      ASSERT_TRUE(WaitFor([&] { return !second.Running(); }));
      EXPECT_EQ(second.ExitCode(), -1);  // ended by the signal
      EXPECT_TRUE(WaitFor([&] { return x.Tool({"xwininfo", "-id", box}).find("IsViewable") == std::string::npos; }));
      for (const pid_t child : children) EXPECT_TRUE(WaitFor([&] { return ProcessEnded(child); })) << child;
    }
    EXPECT_EQ(ReadFile(log), refusal);
    EXPECT_TRUE(x.GameRunning()) << x.GameLog();
    EXPECT_TRUE(x.FindWindow() && x.window() == first);
  }
}

// SIGHUP (the terminal the game runs from closed), SIGTERM and SIGINT end the game as closing its
// window does, with 0; a SIGHUP that the game was started with ignored (by nohup) stays ignored,
// and SIGTERM still ends it.
TEST(GameProgram, SignalsToEndCloseTheGame) {
  const support::TempFolder root{support::FilesOnly{}};
  const struct {
    int signal;
    bool ignoredAtStart;
  } cases[] = {{SIGHUP, false}, {SIGTERM, false}, {SIGINT, false}, {SIGHUP, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(strsignal(c.signal)) + (c.ignoredAtStart ? ", ignored at the start" : ""));
    GameUnderTest game(root.path(), {0, c.ignoredAtStart, {}, VANTORIC_GAME});
    ASSERT_TRUE(game.TakesSignals()) << game.Log();
    EXPECT_EQ(game.HasSignalMark("SigIgn:", SIGHUP), c.ignoredAtStart);
    EXPECT_EQ(game.HasSignalMark("SigCgt:", SIGHUP), !c.ignoredAtStart);
    game.Signal(c.ignoredAtStart ? SIGTERM : c.signal);
    EXPECT_EQ(game.Wait(), 0) << game.Log();
    EXPECT_EQ(game.Log(), "");
  }
}

}  // namespace
