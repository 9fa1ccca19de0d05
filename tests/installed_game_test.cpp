// The game as a player gets it: installed with cmake into a prefix of its own and started from
// another working folder in a real X window, with its saves in the XDG data folder; the desktop
// entry, the metadata and the icons as the desktop reads them; the game of a build tree copying
// the player's files from their old place once; and the Debian package.
#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <regex>
#include <set>

#include "tests/support/x_session.h"

namespace {

using namespace support;

bool Exists(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0;
}

std::vector<std::string> Names(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(folder, error)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

// The build installed into a fresh prefix; empty, with the installer's words, when it fails.
std::string Install(const std::string& prefix, std::string* said) {
  const support::RunResult run =
      support::RunProgram(VANTORIC_CMAKE, {"--install", VANTORIC_BUILD_DIR, "--prefix", prefix});
  *said = run.output + run.errors;
  return run.exitCode == 0 ? prefix : std::string();
}

// A PNG's size and whether it has an alpha channel, from its header.
bool PngHeader(const std::string& path, int* width, int* height, bool* alpha) {
  const std::string bytes = support::ReadFile(path);
  if (bytes.size() < 33 || bytes.compare(1, 3, "PNG") != 0 || bytes.compare(12, 4, "IHDR") != 0) return false;
  auto word = [&](size_t at) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data()) + at;
    return (p[0] << 24) | (p[1] << 16) | (p[2] << 8) | p[3];
  };
  *width = word(16);
  *height = word(20);
  *alpha = bytes[25] == 6;
  return true;
}

// The program a desktop entry's Exec line starts (a path without quotes or arguments); empty when
// the entry has no such line.
std::string DesktopExec(const std::string& entry) {
  const std::string text = support::ReadFile(entry);
  const size_t at = text.find("\nExec=");
  if (at == std::string::npos) return std::string();
  const size_t from = at + 6, to = text.find('\n', from);
  return text.substr(from, to == std::string::npos ? std::string::npos : to - from);
}

// The tags of a checker's report that are not in `allowed`, one line each: lintian's lines
// ("W: vantoric: TAG [where]") and appstreamcli's ("P: ID:LINE: TAG what") start with the letter of
// their level and a colon, the tag the first word after the last of the leading names.
std::string UnexpectedTags(const std::string& report, const std::set<std::string>& allowed) {
  static const std::regex tagged(R"(^[EWIP]: (?:\S+: )+(\S+))");
  std::string unexpected;
  std::stringstream lines(report);
  for (std::string line; std::getline(lines, line);) {
    std::smatch tag;
    if (std::regex_search(line, tag, tagged) && !allowed.count(tag[1])) unexpected += line + "\n";
  }
  return unexpected;
}

// The flags of Debian's hardening whose mark a program lacks, read back with binutils: RELRO and
// BIND_NOW in its headers (and PIE, and a stack that does not execute), the stack protector's
// function and FORTIFY's checked functions among those it imports, and on x86-64 the stack clash
// protection's probe of a large frame and the control-flow protection's landing pad (endbr64) at
// the start of most of its functions, as its unwind table lists them. The format warnings leave
// no mark: the compile commands hold them.
std::vector<std::string> HardeningGaps(const std::string& program) {
  auto read = [&](const std::string& tool, std::vector<std::string> args) {
    args.push_back(program);
    return support::RunProgram(FindTool(tool), args).output;
  };
  std::vector<std::string> gaps;
  auto need = [&](bool marked, const char* flag) {
    if (!marked) gaps.push_back(flag);
  };
  const std::string segments = read("readelf", {"-lW"}), dynamic = read("readelf", {"-dW"});
  need(segments.find(" GNU_RELRO ") != std::string::npos, "-Wl,-z,relro");
  need(std::regex_search(dynamic, std::regex(R"(\(FLAGS\).*BIND_NOW|\(FLAGS_1\).* NOW)")), "-Wl,-z,now");
  need(std::regex_search(dynamic, std::regex(R"(\(FLAGS_1\).* PIE)")), "-pie");
  need(std::regex_search(segments, std::regex(R"(GNU_STACK( +0x[0-9a-f]+)+ RW )")), "-z noexecstack");
  const std::string symbols = read("readelf", {"--dyn-syms", "-W"});
  need(symbols.find(" __stack_chk_fail") != std::string::npos, "-fstack-protector-strong");
  need(std::regex_search(symbols, std::regex(R"( __\w+_chk\b)")), "-D_FORTIFY_SOURCE=2");
#if defined(__x86_64__)
  std::set<uint64_t> pads;
  bool probed = false;
  std::stringstream lines(read("objdump", {"-d", "--no-show-raw-insn", "-j", ".text"}));
  for (std::string line; std::getline(lines, line);) {
    const size_t colon = line.find(":\t");
    if (colon == std::string::npos) continue;
    const std::string instruction = line.substr(colon + 2);
    if (instruction.starts_with("endbr64")) pads.insert(std::stoull(line.substr(0, colon), nullptr, 16));
    // A page of a large frame touched as the stack grows: or $0x0,(%rsp) or at an offset from it.
    if (instruction.starts_with("or") && instruction.find("$0x0,") != std::string::npos &&
        instruction.ends_with("(%rsp)"))
      probed = true;
  }
  need(probed, "-fstack-clash-protection");
  int functions = 0, padded = 0;
  std::stringstream frames(read("readelf", {"--debug-dump=frames"}));
  for (std::string line; std::getline(frames, line);) {
    const size_t at = line.find(" FDE cie=");
    if (at == std::string::npos || line.find(" pc=", at) == std::string::npos) continue;
    ++functions;
    padded += pads.count(std::stoull(line.substr(line.find(" pc=", at) + 4), nullptr, 16));
  }
  need(functions > 0 && padded * 2 > functions, "-fcf-protection");
#endif
  return gaps;
}

// The text of a man page's block without filling (.nf to .fi), its escapes read back.
std::string ManualText(const std::string& page) {
  std::stringstream lines(page);
  std::string text;
  bool inside = false;
  for (std::string line; std::getline(lines, line);) {
    if (line == ".nf" || line == ".fi") {
      inside = line == ".nf";
      continue;
    }
    if (!inside) continue;
    if (line.starts_with("\\&")) line.erase(0, 2);
    for (size_t at = line.find('\\'); at != std::string::npos && at + 1 < line.size(); at = line.find('\\', at + 1)) {
      if (line[at + 1] == '-')
        line.erase(at, 1);
      else if (line[at + 1] == 'e')
        line.replace(at, 2, "\\");
    }
    text += line + "\n";
  }
  return text;
}

// Everything the install puts in the prefix, where the desktop looks for it: the game, its whole
// pack (the manifest's files and no player's file), the desktop entry and the metadata, both
// valid, the icon at every size, and the documents.
TEST(InstalledGame, PutsItsFilesWhereTheDesktopLooksAndTheyValidate) {
  const support::TempFolder root{support::FilesOnly{}};
  std::string said;
  const std::string prefix = Install(root.path() + "/prefix", &said);
  ASSERT_FALSE(prefix.empty()) << said;
  EXPECT_EQ(::access((prefix + "/bin/vantoric").c_str(), X_OK), 0);

  const std::string pack = prefix + "/share/vantoric";
  std::ifstream manifest(pack + "/datapack.manifest");
  ASSERT_TRUE(manifest) << said;
  int files = 0;
  for (std::string line; std::getline(manifest, line);) {
    if (line.empty() || line[0] == '#') continue;
    const std::string path = line.substr(line.find(' ', line.find(' ') + 1) + 1);
    const uintmax_t size = std::stoull(line.substr(0, line.find(' ')));
    EXPECT_EQ(fs::file_size(pack + "/" + path), size) << path;
    ++files;
  }
  EXPECT_GT(files, 100);
  EXPECT_EQ(Names(pack + "/save"), std::vector<std::string>{"Personen.dat"});

  const std::string desktop = prefix + "/share/applications/org.vantoric.Vantoric.desktop";
  const std::string metainfo = prefix + "/share/metainfo/org.vantoric.Vantoric.metainfo.xml";
  ASSERT_TRUE(Exists(desktop));
  ASSERT_TRUE(Exists(metainfo));
  // The menu starts the installed program by its whole path, whatever PATH the desktop has.
  EXPECT_EQ(DesktopExec(desktop), prefix + "/bin/vantoric");
  EXPECT_NE(support::ReadFile(desktop).find("\nIcon=vantoric\n"), std::string::npos);
  for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
    const std::string icon =
        prefix + "/share/icons/hicolor/" + std::to_string(size) + "x" + std::to_string(size) + "/apps/vantoric.png";
    int width = 0, height = 0;
    bool alpha = false;
    ASSERT_TRUE(PngHeader(icon, &width, &height, &alpha)) << icon;
    EXPECT_EQ(width, size);
    EXPECT_EQ(height, size);
    EXPECT_TRUE(alpha) << icon;
  }
  for (const char* doc : {"README.md", "CONTRIBUTING.md", "copyright", "changelog.gz", "docs/playing.md",
                          "docs/developing.md", "docs/architecture.md", "docs/screenshots/street.png"}) {
    EXPECT_TRUE(Exists(prefix + "/share/doc/vantoric/" + doc)) << doc;
  }
  // The man page holds the program's own text, as --help prints it.
  const support::RunResult page =
      support::RunProgram(FindTool("gzip"), {"-dc", prefix + "/share/man/man6/vantoric.6.gz"});
  ASSERT_EQ(page.exitCode, 0) << page.errors;
  const support::RunResult help = support::RunProgram(DesktopExec(desktop), {"--help"});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_GT(help.output.size(), 500u);
  EXPECT_EQ(ManualText(page.output), help.output) << page.output;

  for (const char* tool : {"desktop-file-validate", "appstreamcli"}) {
    if (FindTool(tool).empty()) GTEST_SKIP() << "not installed: " << tool << " (scripts/setup-deps installs it)";
  }
  const support::RunResult entry = support::RunProgram(FindTool("desktop-file-validate"), {desktop});
  EXPECT_EQ(entry.exitCode, 0) << entry.output << entry.errors;
  EXPECT_EQ(entry.output + entry.errors, "");
  // Without the network: nothing that it would fetch is needed. At the pedantic level it says only
  // that the id has capitals, which it keeps as the desktop entry's name and the window's class
  // (docs/install.md).
  const support::RunResult meta =
      support::RunProgram(FindTool("appstreamcli"), {"validate", "--pedantic", "--no-net", metainfo});
  EXPECT_EQ(meta.exitCode, 0) << meta.output << meta.errors;
  EXPECT_EQ(UnexpectedTags(meta.output + meta.errors, {"cid-contains-uppercase-letter"}), "") << meta.output;
}

// The installed game, started as its desktop entry says from another working folder with the XDG
// data folder in a folder of the test, shows its start screen; a second game on the same folder
// is refused; a game begun and saved there lands in that folder, nothing is written anywhere
// else, and after a new start the save loads back.
TEST(InstalledGame, StartsFromAnyFolderAndKeepsItsSavesInTheXdgFolder) {
  XSession x(1024, 768, false);
  SkipWithoutTools(x);
  ASSERT_TRUE(x.ready()) << "the X server did not start";
  const support::TempFolder root{support::FilesOnly{}};
  std::string said;
  const std::string prefix = Install(root.path() + "/prefix", &said);
  ASSERT_FALSE(prefix.empty()) << said;
  const std::string elsewhere = root.path() + "/elsewhere", home = root.path() + "/home", xdg = root.path() + "/xdg";
  ASSERT_TRUE(fs::create_directories(elsewhere) && fs::create_directories(home));
  const std::vector<std::pair<std::string, std::string>> env{
      {"HOME", home}, {"XDG_DATA_HOME", xdg}, {"VANTORIC_SAVE_DIR", ""}, {"VANTORIC_PACK_DIR", ""}};
  const View own{0, 0, 1};
  Match m;
  const std::string program = DesktopExec(prefix + "/share/applications/org.vantoric.Vantoric.desktop");
  ASSERT_EQ(program, prefix + "/bin/vantoric");
  // The installed game up to its title: its start screen first.
  auto startToTitle = [&] {
    ASSERT_TRUE(x.StartProgram(program, elsewhere, env)) << x.GameLog();
    ASSERT_TRUE(Shows(x, own, "Grafik/startup.bmp", 0.9, &m)) << m.shown << "\n" << x.GameLog();
    x.Click(own, 390, 452);
    ASSERT_TRUE(Shows(x, own, "Grafik/titel.bmp", 0.7, &m)) << m.shown;
  };

  ASSERT_NO_FATAL_FAILURE(startToTitle());
  // A second game on the same save folder is refused in one line while the first plays on (and
  // saves below); without a display to show its message box in, the line is all it says.
  {
    std::vector<std::pair<std::string, std::string>> second = env;
    second.insert(second.end(), {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"SDL_VIDEODRIVER", ""}});
    Child game({program}, second, elsewhere, root.path() + "/second.log");
    WaitFor([&] { return !game.Running(); });
    EXPECT_EQ(game.ExitCode(), 1);
  }
  EXPECT_EQ(support::ReadFile(root.path() + "/second.log"),
            "Vantoric is already running with the saves in " + xdg + "/vantoric/save\n");
  EXPECT_TRUE(x.GameRunning()) << x.GameLog();
  // A new company of mission 1, as the walk of a new game plays it.
  x.Click(own, 400, 250);
  ASSERT_TRUE(Shows(x, own, "Grafik/neues spiel.bmp", 0.6, &m)) << m.shown;
  x.Click(own, 300, 283);
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  x.Type("Keeper");
  x.Keys("Return");
  x.Click(own, 600, 440);
  ASSERT_TRUE(Shows(x, own, "Grafik/missionen.bmp", 0.6, &m)) << m.shown;
  x.Click(own, 311, 257);
  x.Click(own, 600, 440);
  // The street, then the status bar's options button (pressed until the options show, as the
  // street may still be loading its pictures) and the save screen's first slot.
  ASSERT_TRUE(WaitFor([&] {
    x.Click(own, 529, 579);
    WindowImage image;
    return x.Capture(&image) && Compare(image, own, "Grafik/Optionen.bmp").shown >= 0.8;
  })) << x.GameLog();
  x.Click(own, 397, 323);
  ASSERT_TRUE(Shows(x, own, "Grafik/Laden.bmp", 0.6, &m)) << m.shown;
  x.Click(own, 400, 245);
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  x.Type("Kept");
  x.Keys("Return");
  const std::string save = xdg + "/vantoric/save";
  ASSERT_TRUE(WaitFor([&] {
    std::error_code error;
    return fs::file_size(save + "/save1.dat", error) == 473272 && fs::file_size(save + "/name1.dat", error) == 100;
  })) << x.GameLog();
  EXPECT_TRUE(Names(elsewhere).empty());
  EXPECT_TRUE(Names(home).empty());
  EXPECT_EQ(Names(prefix + "/share/vantoric/save"), std::vector<std::string>{"Personen.dat"});
  x.StopGame();

  ASSERT_NO_FATAL_FAILURE(startToTitle());
  x.Click(own, 397, 287);
  ASSERT_TRUE(Shows(x, own, "Grafik/Laden.bmp", 0.6, &m)) << m.shown;
  // A game that loads goes on to the options; one that does not stays here with a notice.
  x.Click(own, 400, 245);
  ASSERT_TRUE(Shows(x, own, "Grafik/Optionen.bmp", 0.8, &m)) << m.shown << "\n" << x.GameLog();
  x.Click(own, 397, 248);
  EXPECT_TRUE(WaitFor([&] {
    WindowImage image;
    return x.Capture(&image) && Compare(image, own, "Grafik/Optionen.bmp").shown < 0.5;
  }));
  EXPECT_TRUE(x.GameRunning()) << x.GameLog();
}

// The game of a build tree (a copy of the program beside a pack of its own, as build/vantoric
// beside build/data): its first start copies the player's files of the pack's save folder into the
// XDG folder and says so, the second copies nothing and overwrites nothing the player has there.
// A program with no pack near it names the places it looked in.
TEST(InstalledGame, TheBuildTreesGameCopiesTheOldPlaceOnceAndTheProgramNamesWhereItLooked) {
  const support::TempFolder root{support::FilesOnly{}};
  const fs::path tree = fs::path(root.path()) / "tree", data = tree / "data";
  MakeGameTree(tree);
  support::WriteFile((data / "save" / "save1.dat").string(), std::string(473272, '\1'));
  support::WriteFile((data / "save" / "name1.dat").string(), "old name");
  const std::string xdg = root.path() + "/xdg", save = xdg + "/vantoric/save";
  auto start = [&](const std::string& program) {
    const std::string log = root.path() + "/game.log";
    {
      Child game({program},
                 {{"DISPLAY", ""},
                  {"WAYLAND_DISPLAY", ""},
                  {"SDL_VIDEODRIVER", ""},
                  {"SDL_AUDIODRIVER", "dummy"},
                  {"XDG_DATA_HOME", xdg},
                  {"VANTORIC_SAVE_DIR", ""},
                  {"VANTORIC_PACK_DIR", ""}},
                 root.path(), log);
      // Without a display it ends once the files are set up.
      WaitFor([&] { return !game.Running(); });
      EXPECT_EQ(game.ExitCode(), 1);
    }
    return support::ReadFile(log);
  };

  const std::string first = start((tree / "vantoric").string());
  EXPECT_NE(first.find("copied"), std::string::npos) << first;
  EXPECT_NE(first.find((data / "save").string()), std::string::npos) << first;
  EXPECT_NE(first.find("no display"), std::string::npos) << first;
  EXPECT_EQ(support::ReadFile(save + "/name1.dat"), "old name");
  EXPECT_EQ(fs::file_size(save + "/save1.dat"), 473272u);
  EXPECT_FALSE(Exists(save + "/Personen.dat"));

  support::WriteFile(save + "/name1.dat", "the player's new name");
  support::WriteFile((data / "save" / "name2.dat").string(), "appeared later");
  const std::string second = start((tree / "vantoric").string());
  EXPECT_EQ(second.find("copied"), std::string::npos) << second;
  EXPECT_EQ(support::ReadFile(save + "/name1.dat"), "the player's new name");
  EXPECT_FALSE(Exists(save + "/name2.dat"));

  const fs::path lonely = fs::path(root.path()) / "lonely" / "bin";
  fs::create_directories(lonely);
  fs::copy_file(VANTORIC_GAME, lonely / "vantoric");
  const std::string none = start((lonely / "vantoric").string());
  EXPECT_NE(none.find("no data pack"), std::string::npos) << none;
  EXPECT_NE(none.find((lonely / "data").string()), std::string::npos) << none;
  EXPECT_NE(none.find(root.path() + "/lonely/share/vantoric"), std::string::npos) << none;
}

// The Debian package of the build: making it builds nothing (the build step cpack runs first, the
// target preinstall, builds no target: scripts/package has built the game, its pack and its icon),
// its control file names the packages the game needs at run time (the libraries it links, as
// dpkg-shlibdeps finds them, and the fonts it draws with), it holds the game in /usr/games (where
// Debian has the games section's programs), its pack, the desktop entry (starting it there), the
// metadata, the icon, the man page and the copyright file, lintian finds nothing in it but the
// one exception docs/install.md names, and the game unpacked from it carries Debian's hardening
// and finds its pack.
TEST(DebianPackage, NamesTheRuntimePackagesAndHoldsTheInstalledGame) {
#ifdef VANTORIC_CHECKED_BUILD
  GTEST_SKIP() << "the package is made of the normal build";
#endif
  for (const char* tool : {"dpkg-deb", "dpkg-shlibdeps"}) {
    if (FindTool(tool).empty()) GTEST_SKIP() << "not installed: " << tool << " (scripts/setup-deps installs it)";
  }
#ifdef VANTORIC_MAKEFILES
  // The targets the package's build step runs, as make names them ("Built target NAME").
  const support::RunResult built =
      support::RunProgram(VANTORIC_CMAKE, {"--build", VANTORIC_BUILD_DIR, "--target", "preinstall"});
  ASSERT_EQ(built.exitCode, 0) << built.output << built.errors;
  std::string targets;
  std::stringstream lines(built.output);
  for (std::string line; std::getline(lines, line);) {
    if (const size_t at = line.find("Built target "); at != std::string::npos) targets += " " + line.substr(at + 13);
  }
  std::cout << "the package's build step ran these targets:" << (targets.empty() ? " none" : targets) << "\n";
  EXPECT_EQ(targets, "") << "the package's build step builds targets";
#endif
  const support::TempFolder root{support::FilesOnly{}};
  const support::RunResult made = support::RunProgram(
      VANTORIC_CPACK, {"-G", "DEB", "--config", VANTORIC_BUILD_DIR "/CPackConfig.cmake", "-B", root.path()});
  ASSERT_EQ(made.exitCode, 0) << made.output << made.errors;
  // Two packages of one version: the game for this architecture, its pack for every one.
  std::string deb, data;
  for (const std::string& name : Names(root.path())) {
    if (name.starts_with("vantoric_") && name.ends_with(".deb")) deb = root.path() + "/" + name;
    if (name.starts_with("vantoric-data_") && name.ends_with("_all.deb")) data = root.path() + "/" + name;
  }
  ASSERT_FALSE(deb.empty()) << made.output;
  ASSERT_FALSE(data.empty()) << made.output;
  const auto field = [](const std::string& package, const char* name) {
    std::string value = support::RunProgram(FindTool("dpkg-deb"), {"-f", package, name}).output;
    while (!value.empty() && value.back() == '\n') value.pop_back();
    return value;
  };
  EXPECT_EQ(field(data, "Architecture"), "all");
  EXPECT_EQ(field(data, "Version"), field(deb, "Version"));
  EXPECT_EQ(field(data, "Depends"), "");

  const std::string depends = field(deb, "Depends");
  for (const std::string& package :
       {std::string("libsdl2-2.0-0"), std::string("libsdl2-ttf-2.0-0"), std::string("libfontconfig1"),
        std::string("fonts-liberation2 | fonts-liberation"), "vantoric-data (= " + field(deb, "Version") + ")"}) {
    EXPECT_NE(depends.find(package), std::string::npos) << package << " in: " << depends;
  }
  // The game reads its film itself: no film library of any kind.
  for (const char* library : {"libav", "libswscale", "libswresample", "libpostproc"}) {
    EXPECT_EQ(depends.find(library), std::string::npos) << library << " in: " << depends;
  }
  const std::string contents = support::RunProgram(FindTool("dpkg-deb"), {"-c", deb}).output;
  for (const char* file : {"./usr/games/vantoric", "./usr/share/applications/org.vantoric.Vantoric.desktop",
                           "./usr/share/metainfo/org.vantoric.Vantoric.metainfo.xml",
                           "./usr/share/icons/hicolor/48x48/apps/vantoric.png", "./usr/share/man/man6/vantoric.6.gz",
                           "./usr/share/doc/vantoric/copyright", "./usr/share/doc/vantoric/changelog.gz"}) {
    EXPECT_NE(contents.find(file), std::string::npos) << file;
  }
  EXPECT_EQ(contents.find("./usr/bin/"), std::string::npos) << contents;
  EXPECT_EQ(contents.find("./usr/share/vantoric/"), std::string::npos) << "the game's package holds the pack";
  // The licence's text is the copyright file's: no second licence file.
  EXPECT_EQ(contents.find("./usr/share/doc/vantoric/LICENSE"), std::string::npos) << contents;
  const std::string dataContents = support::RunProgram(FindTool("dpkg-deb"), {"-c", data}).output;
  for (const char* file : {"./usr/share/vantoric/datapack.manifest", "./usr/share/vantoric/save/Personen.dat",
                           "./usr/share/vantoric/Grafik/vantoric.png", "./usr/share/doc/vantoric-data/copyright",
                           "./usr/share/doc/vantoric-data/changelog.gz"}) {
    EXPECT_NE(dataContents.find(file), std::string::npos) << file;
  }
  for (const char* file : {"./usr/games/", "./usr/share/applications/", "./usr/share/doc/vantoric/"}) {
    EXPECT_EQ(dataContents.find(file), std::string::npos) << file << " in the data package";
  }

  // At its pedantic level lintian names nothing in the game's package, and nothing in the pack's
  // but the one text that is in the game's own one-byte encoding, as its fonts index the letters
  // beyond ASCII (docs/install.md).
  if (!FindTool("lintian").empty()) {
    for (const auto& [package, allowed] :
         {std::pair{deb, std::set<std::string>{}}, std::pair{data, std::set<std::string>{"national-encoding"}}}) {
      const support::RunResult checked =
          support::RunProgram(FindTool("lintian"), {"--pedantic", "--info", "--tag-display-limit", "0", package});
      EXPECT_EQ(UnexpectedTags(checked.output, allowed), "") << package << "\n" << checked.output << checked.errors;
    }
  }
  // The program keeps no compiler's notes, as dh_strip leaves it.
  const std::string unpacked = root.path() + "/root";
  ASSERT_EQ(support::RunProgram(FindTool("dpkg-deb"), {"-x", deb, unpacked}).exitCode, 0);
  ASSERT_EQ(support::RunProgram(FindTool("dpkg-deb"), {"-x", data, unpacked}).exitCode, 0);
  EXPECT_EQ(support::RunProgram(FindTool("readelf"), {"-S", unpacked + "/usr/games/vantoric"}).output.find(".comment"),
            std::string::npos);

  // The game as the menu starts it, by the path of the entry's Exec line (which a root shell's
  // PATH does not hold), with Debian's hardening in it; the format warnings, which leave no mark
  // in a program, are in the command of every unit compiled.
  const std::string exec = DesktopExec(unpacked + "/usr/share/applications/org.vantoric.Vantoric.desktop");
  EXPECT_EQ(exec, "/usr/games/vantoric");
  const std::string program = unpacked + exec;
  EXPECT_EQ(HardeningGaps(program), std::vector<std::string>{}) << program;
  std::stringstream commands(support::ReadFile(VANTORIC_BUILD_DIR "/compile_commands.json"));
  int compiled = 0, unwarned = 0;
  std::string first;  // the first command without them
  for (std::string line; std::getline(commands, line);) {
    if (line.find("\"command\":") == std::string::npos) continue;
    ++compiled;
    if (line.find(" -Wformat ") == std::string::npos || line.find(" -Werror=format-security ") == std::string::npos) {
      if (unwarned++ == 0) first = line;
    }
  }
  EXPECT_GT(compiled, 100);
  EXPECT_EQ(unwarned, 0) << first;
  const std::string log = root.path() + "/game.log";
  {
    Child game({program},
               {{"DISPLAY", ""},
                {"WAYLAND_DISPLAY", ""},
                {"SDL_VIDEODRIVER", ""},
                {"XDG_DATA_HOME", root.path() + "/xdg"},
                {"VANTORIC_SAVE_DIR", ""},
                {"VANTORIC_PACK_DIR", ""}},
               root.path(), log);
    WaitFor([&] { return !game.Running(); });
  }
  const std::string words = support::ReadFile(log);
  EXPECT_EQ(words.find("no data pack"), std::string::npos) << words;
  EXPECT_NE(words.find("no display"), std::string::npos) << words;
}

// The package's copyright file, in Debian's machine-readable form, names the game's licence for
// everything and, for the files of the pack that carry others' work, theirs: the music played from
// the soundfont (every music line of the sound list) under its MIT licence, and the pictures drawn
// with the fonts under the fonts' licences (every sheet that draws with Liberation Sans Narrow
// under that font's own). Each licence it names has its text. The AppStream metadata's newest
// release is the program's version.
TEST(InstallFiles, TheCopyrightFileNamesTheWorkOfOthersThePackCarriesAndTheMetadataItsRelease) {
  const std::string copyright = support::ReadFile(VANTORIC_SOURCE_DIR "/tools/install/copyright");
  ASSERT_TRUE(copyright.starts_with("Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"));
  struct Paragraph {
    std::string files, license;
  };
  std::vector<Paragraph> paragraphs;
  std::set<std::string> texts;  // the licences given with their text
  std::stringstream blocks(copyright + "\n");
  std::string block, line;
  auto field = [](const std::string& b, const std::string& name) {
    const size_t at = b.starts_with(name + ":") ? 0 : b.find("\n" + name + ":");
    if (at == std::string::npos) return std::string();
    const size_t from = b.find(':', at) + 1;
    std::string value = b.substr(from, b.find('\n', from) - from);
    // Continuation lines of the field start with a space.
    for (size_t next = b.find('\n', from); next != std::string::npos && next + 1 < b.size() && b[next + 1] == ' ';
         next = b.find('\n', next + 1)) {
      value += " " + b.substr(next + 2, b.find('\n', next + 1) - next - 2);
    }
    return value.substr(value.find_first_not_of(' '));
  };
  while (std::getline(blocks, line)) {
    if (!line.empty()) {
      block += line + "\n";
      continue;
    }
    if (block.starts_with("Files:")) {
      paragraphs.push_back({" " + field(block, "Files") + " ", field(block, "License")});
    } else if (block.starts_with("License:") && block.find("\n ") != std::string::npos) {
      texts.insert(block.substr(9, block.find('\n') - 9));
    }
    block.clear();
  }
  ASSERT_FALSE(paragraphs.empty());
  EXPECT_EQ(paragraphs[0].files, " * ");
  EXPECT_EQ(paragraphs[0].license, "LicenseRef-Vantoric");
  for (const Paragraph& p : paragraphs) {
    std::string rest = p.license;
    for (size_t at; !rest.empty(); rest = at == std::string::npos ? "" : rest.substr(at + 5)) {
      at = rest.find(" and ");
      EXPECT_TRUE(texts.count(rest.substr(0, at))) << "no text of the licence " << rest.substr(0, at);
    }
  }
  // The licences of a pack's file: those of every paragraph that names it or a pattern of its folder.
  auto licences = [&](const std::string& packFile) {
    std::string all;
    const std::string path = "usr/share/vantoric/" + packFile;
    const std::string folder = path.substr(0, path.rfind('/') + 1) + "*";
    for (const Paragraph& p : paragraphs) {
      if (p.files.find(" " + path + " ") != std::string::npos || p.files.find(" " + folder + " ") != std::string::npos)
        all += p.license + " and ";
    }
    return all;
  };

  int music = 0, narrow = 0;
  std::ifstream sounds(VANTORIC_SOURCE_DIR "/data/sounds/sound_files.txt");
  for (std::string entry; std::getline(sounds, entry);) {
    std::stringstream words(entry);
    std::string file, kind;
    if (entry.starts_with("#") || !(words >> file >> kind) || kind != "music") continue;
    std::replace(file.begin(), file.end(), '\\', '/');
    EXPECT_NE(licences(file).find("MIT"), std::string::npos) << file;
    ++music;
  }
  for (const auto& sheet : fs::directory_iterator(VANTORIC_SOURCE_DIR "/data/sheets")) {
    const std::string text = support::ReadFile(sheet.path().string());
    const size_t named = text.find("\nsheet \"");
    if (named == std::string::npos) continue;
    std::string file = text.substr(named + 8, text.find('"', named + 8) - named - 8);
    std::replace(file.begin(), file.end(), '\\', '/');
    if (text.find("font=narrow") != std::string::npos) {
      EXPECT_NE(licences(file).find("GPL-2 with Font exception"), std::string::npos) << file;
      ++narrow;
    }
    if (text.find("\nlabel ") != std::string::npos) {
      EXPECT_NE(licences(file).find("OFL-1.1"), std::string::npos) << file;
    }
  }
  EXPECT_GT(music, 0);
  EXPECT_GT(narrow, 0);
  EXPECT_NE(licences("avi/orvelle.avi").find("OFL-1.1"), std::string::npos);
  for (const char* holder : {"Frank Wen", "Google Corporation", "Red Hat, Inc."})
    EXPECT_NE(copyright.find(holder), std::string::npos) << holder;

  const std::string metainfo =
      support::ReadFile(VANTORIC_SOURCE_DIR "/tools/install/org.vantoric.Vantoric.metainfo.xml");
  const size_t release = metainfo.find("<release version=\"");
  ASSERT_NE(release, std::string::npos);
  EXPECT_EQ(metainfo.substr(release + 18, metainfo.find('"', release + 18) - release - 18), VANTORIC_VERSION);
}

}  // namespace
