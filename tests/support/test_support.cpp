/*
 * Prepares what the tests run the game on and runs it. Some helpers write files into a folder
 * (pictures, sounds, films, save images, a whole data folder). Others set the engine's globals in
 * this process, and RunProgram starts a child process and collects what it wrote. The file writers
 * all end in WriteFile, which makes the parent folders and fails the test when the file cannot be
 * opened. The state helpers share the engine's single set of globals, so what one test leaves
 * there is what the next one meets unless a fixture or a reset sets it again.
 */
#include "tests/support/test_support.h"

#include <fcntl.h>
#include <png.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

#include "engine/input.h"
#include "engine/random.h"
#include "engine/scene_ids.h"
#include "engine/scene_values.h"
#include "engine/sound.h"
#include "engine/startup.h"
#include "engine/surfaces.h"
#include "platform/backend.h"
#include "platform/headless.h"
#include "platform/kept_files.h"
#include "platform/little_endian.h"
#include "platform/platform.h"
#include "state/newgame.h"
#include "state/save_blocks.h"
#include "state/save_file.h"

namespace support {

std::string PackFolderWithNewGameSave(const std::function<void()>& change) {
  std::string error;
  const std::string dir =
      support::MakePackWorkingFolder(VANTORIC_DATA_DIR, support::SaveFolder::TownFiguresOnly, &error);
  // An empty name means no folder was made: the test is failed here, `change` is not run, and the
  // caller gets the empty name back.
  if (dir.empty()) {
    ADD_FAILURE() << error;
    return dir;
  }
  SaveNewGameIn(dir, change);
  return dir;
}

void WriteStateAsSave(const std::string& dir) {
  const std::vector<uint8_t> image = BuildSaveImage(false);
  WriteFile(dir + "/save/save1.dat", std::string(image.begin(), image.end()));
}

// Works in the globals of this process: after the call they still hold the new game as `change`
// left it.
void SaveNewGameIn(const std::string& dir, const std::function<void()>& change) {
  // The save goes by the working directory, which the whole process shares, so it is moved to
  // `dir` for the reset and the save and then put back. The file copies are forgotten after each
  // move, so that nothing kept for one folder answers for the other.
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(dir);
  ForgetFileCopies();
  // The reset comes before `change`; the other way round it would overwrite what `change` sets.
  ResetGameState();
  change();
  EXPECT_TRUE(SaveGameSlot(1));
  std::filesystem::current_path(before);
  ForgetFileCopies();
}

bool LoadDumpedState(const std::string& path) {
  // A missing file reads as an empty string, so ApplySaveImage is then handed zero bytes.
  const std::string bytes = ReadFile(path);
  return ApplySaveImage(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), false);
}

// Makes each folder above the last slash, outermost first: "a/b/c.txt" makes "a", then "a/b".
// Starting at 1 skips the leading slash of an absolute path. The results of mkdir are ignored
// because the folder usually exists already; a real failure shows when WriteFile opens the file.
static void MakeParents(const std::string& path) {
  for (size_t i = 1; i < path.size(); ++i) {
    if (path[i] == '/') ::mkdir(path.substr(0, i).c_str(), 0755);
  }
}

void WriteFile(const std::string& path, const std::string& bytes) {
  MakeParents(path);
  std::ofstream f(path, std::ios::binary);
  f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // A failed open leaves the stream in a failed state too, so this one check also covers a path
  // that could not be opened.
  if (!f) ADD_FAILURE() << "cannot write " << path;
}

// A file that cannot be opened gives an empty string and no test failure; a caller that must tell
// it from an empty file has to check for itself.
std::string ReadFile(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

void WriteBmp24(const std::string& path, int width, int height, const std::function<uint32_t(int, int)>& colour) {
  // BMP rows are padded to a multiple of four bytes: a width of 5 needs 15 bytes, and (15 + 3) &
  // ~3 gives 16, so one zero byte follows the pixels.
  const int rowBytes = (width * 3 + 3) & ~3;
  std::string data;
  data.reserve(static_cast<size_t>(rowBytes) * height);
  for (int y = height - 1; y >= 0; --y) {  // bottom-up
    for (int x = 0; x < width; ++x) {
      const uint32_t c = colour(x, y);
      // The format stores blue first, then green, then red, so the lowest byte of 0xRRGGBB goes
      // out first.
      data.push_back(static_cast<char>(c & 0xFF));
      data.push_back(static_cast<char>((c >> 8) & 0xFF));
      data.push_back(static_cast<char>((c >> 16) & 0xFF));
    }
    data.append(static_cast<size_t>(rowBytes - width * 3), '\0');
  }
  std::string file = "BM";
  // 54 is the 14-byte file header plus the 40-byte info header; it counts in the file size here
  // and is also the offset of the pixels two fields on.
  PutLe32(&file, static_cast<uint32_t>(54 + data.size()));
  PutLe32(&file, 0);
  PutLe32(&file, 54);
  PutLe32(&file, 40);
  PutLe32(&file, static_cast<uint32_t>(width));
  // A positive height says that the bottom row comes first, which matches the loop above.
  PutLe32(&file, static_cast<uint32_t>(height));
  PutLe16(&file, 1);
  PutLe16(&file, 24);
  PutLe32(&file, 0);
  PutLe32(&file, static_cast<uint32_t>(data.size()));
  PutLe32(&file, 2835);
  PutLe32(&file, 2835);
  PutLe32(&file, 0);
  PutLe32(&file, 0);
  WriteFile(path, file + data);
}

void WriteSilentWav(const std::string& path, int samples) {
  std::string file = "RIFF";
  const uint32_t dataBytes = static_cast<uint32_t>(samples) * 2;
  // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
  // for the data header make 36. With 64 samples there are 128 data bytes, the field holds 164 and
  // the file has 172 bytes.
  PutLe32(&file, 36 + dataBytes);
  file += "WAVEfmt ";
  PutLe32(&file, 16);
  PutLe16(&file, 1);
  PutLe16(&file, 1);
  PutLe32(&file, 22050);
  PutLe32(&file, 44100);
  PutLe16(&file, 2);
  PutLe16(&file, 16);
  file += "data";
  PutLe32(&file, dataBytes);
  file.append(dataBytes, '\0');
  WriteFile(path, file);
}

void WriteFixtureDataDir(const std::string& dir, const std::vector<std::string>& leaveOut) {
  // Names are compared exactly, with forward slashes and the same case as in the calls below.
  auto wanted = [&](const std::string& name) {
    for (const std::string& l : leaveOut) {
      if (l == name) return false;
    }
    return true;
  };
  // The inner function copies the colour, since it is called after flat has returned.
  auto flat = [](uint32_t c) { return [c](int, int) { return c; }; };
  if (wanted("Grafik/Standard.bmp")) {
    // Only two areas differ from the magenta ground: the bar's frame, 311 by 19 pixels at the
    // bottom left, and one segment, 7 by 15 pixels, to the right of it. They do not overlap, so
    // the order of the two tests does not matter.
    WriteBmp24(dir + "/Grafik/Standard.bmp", 1200, 768, [](int x, int y) -> uint32_t {
      if (y >= 749 && x < 311) return kFixtureBarFrameColour;
      if (x >= 313 && x < 320 && y >= 751 && y < 766) return kFixtureBarSegmentColour;
      return 0xFF00FF;
    });
  }
  if (wanted("Grafik/loading.bmp")) WriteBmp24(dir + "/Grafik/loading.bmp", 800, 600, flat(kFixtureLoadingColour));
  if (wanted("Grafik/startup.bmp")) WriteBmp24(dir + "/Grafik/startup.bmp", 800, 600, flat(kFixtureStartColour));
  const std::pair<const char*, uint32_t> frontEnd[] = {
      {"Grafik/titel.bmp", kFixtureTitleColour},     {"Grafik/Optionen.bmp", kFixtureOptionsColour},
      {"Grafik/credits.bmp", kFixtureCreditsColour}, {"Grafik/gameover.bmp", kFixtureGameOverColour},
      {"Grafik/ende.bmp", kFixtureEndColour},        {"Grafik/Laden.bmp", kFixtureSlotScreenColour},
  };
  for (const auto& [name, colour] : frontEnd) {
    if (wanted(name)) WriteBmp24(dir + "/" + name, 800, 600, flat(colour));
  }
  if (wanted("Grafik/Optionen b1.bmp")) {
    WriteBmp24(dir + "/Grafik/Optionen b1.bmp", 600, 370, flat(kFixtureMenuButtonsColour));
  }
  if (wanted("Grafik/missionbutton.bmp")) {
    WriteBmp24(dir + "/Grafik/missionbutton.bmp", 160, 50, flat(kFixtureEndButtonColour));
  }
  std::vector<std::string> sheets = {"maus2",    "debug",    "infoleiste", "schrift",  "schrift2",
                                     "schrift3", "schrift4", "schrift5",   "schrift6", "alien"};
  for (int i = 1; i <= 15; ++i) sheets.push_back("personen" + std::to_string(i));
  for (const std::string& s : sheets) {
    const std::string name = "Grafik/" + s + ".bmp";
    if (wanted(name)) WriteBmp24(dir + "/" + name, 700, 200, flat(s == "maus2" ? 0xFFFFFF : 0xFF00FF));
  }
  for (const SoundSlotRow& row : kSoundSlots) {
    std::string name = row.file;
    // The sound table writes its names with a backslash. It becomes a slash before the test
    // against `leaveOut`, so sounds are left out by the same kind of name as pictures. Each name
    // in the table must hold a backslash.
    name[name.find('\\')] = '/';
    if (wanted(name)) WriteSilentWav(dir + "/" + name, 64);
  }
  WriteFile(dir + "/text/startup.txt", "Title  \nLogo film  \nQuit  \nx  \n");
  ::mkdir((dir + "/save").c_str(), 0755);
}

std::vector<uint8_t> SaveImageWith(const std::vector<std::pair<const int32_t*, int32_t>>& values) {
  std::vector<uint8_t> image(kSaveFileBytes, 0);
  for (const auto& [address, value] : values) {
    const SaveBlock* blocks = SaveBlockTable();
    size_t offset = 0;
    // A slot save has no autosave header, so the search starts behind those blocks with offset 0.
    // If the first two blocks there held 4 and 8 bytes, the third would start at 12.
    int i = kAutosaveHeaderBlocks;
    // Only the start of a block matches; an address inside a larger block is reported as a
    // failure.
    for (; i < kSaveBlockCount && blocks[i].address != address; ++i) offset += blocks[i].bytes;
    if (i == kSaveBlockCount) {
      ADD_FAILURE() << "not a block of the save file";
      continue;
    }
    std::memcpy(image.data() + offset, &value, sizeof value);
  }
  return image;
}

void WriteFlatAvi(const std::string& path, int width, int height, int fps, const std::vector<uint32_t>& colours) {
  // One picture for each colour, the picture's number being the index into `colours`.
  WriteAvi(path, width, height, fps, static_cast<int>(colours.size()),
           [&](int picture, int, int) { return colours[static_cast<size_t>(picture)]; });
}

void WriteAvi(const std::string& path, int width, int height, int fps, int pictures,
              const std::function<uint32_t(int picture, int x, int y)>& colour) {
  WriteFile(path, support::AviBytes(width, height, fps, pictures, colour));
}

RunResult RunHeadless(const std::vector<std::string>& args) { return RunProgram(VANTORIC_HEADLESS, args); }

RunResult RunProgram(const std::string& programPath, const std::vector<std::string>& args) {
  RunResult result;
  const support::TempFolder folder{support::FilesOnly{}};
  // The output goes to files, not pipes, so a program that writes a lot cannot block on a full
  // pipe while the test waits for its end.
  const std::string errFile = folder.path() + "/stderr.txt";
  const std::string outFile = folder.path() + "/stdout.txt";
  const pid_t pid = fork();
  if (pid == 0) {
    // Plain descriptors only: the test may run several programs at once from its threads.
    const int err = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int out = ::open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // 126 tells a failed redirection and 127 below a program that could not be started. _exit
    // leaves without running the exit handlers or flushing the streams inherited from the test.
    if (err < 0 || out < 0 || ::dup2(err, 2) < 0 || ::dup2(out, 1) < 0) _exit(126);
    std::vector<char*> argv;
    std::string program = programPath;
    argv.push_back(program.data());
    // execv wants writable, null-terminated strings, so the arguments are copied; `copies` must
    // not change once its pointers are in argv.
    std::vector<std::string> copies = args;
    for (std::string& a : copies) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  // A program ended by a signal gives 128 plus its number, as a shell does: an abort, signal 6,
  // gives 134.
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  result.errors = ReadFile(errFile);
  result.output = ReadFile(outFile);
  return result;
}

bool ReadPng(const std::string& path, int* width, int* height, std::vector<uint32_t>* pixels) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
  // Asking for RGB makes libpng convert whatever the file holds to three bytes a pixel. It must be
  // set before PNG_IMAGE_SIZE, which depends on the format.
  image.format = PNG_FORMAT_RGB;
  std::vector<uint8_t> buf(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, buf.data(), 0, nullptr)) return false;
  *width = static_cast<int>(image.width);
  *height = static_cast<int>(image.height);
  pixels->resize(static_cast<size_t>(*width) * *height);
  for (size_t i = 0; i < pixels->size(); ++i) {
    (*pixels)[i] =
        (static_cast<uint32_t>(buf[i * 3]) << 16) | (static_cast<uint32_t>(buf[i * 3 + 1]) << 8) | buf[i * 3 + 2];
  }
  return true;
}

void ZeroPersistedState() {
  const SaveBlock* blocks = SaveBlockTable();
  // Counts from 0, so the autosave's header blocks are cleared too; globals outside the table keep
  // their values.
  for (int i = 0; i < kSaveBlockCount; ++i) std::memset(blocks[i].address, 0, blocks[i].bytes);
}

void OpenEveryClickBlocker() {
  for (const ClickBlocker& blocker : ClickBlockers()) *blocker.flag = blocker.openValue;
}

std::string FirstOpenClickBlocker() {
  for (const ClickBlocker& blocker : ClickBlockers()) {
    // Any value but 0 counts as open, not just the row's openValue.
    if (*blocker.flag != 0) return blocker.name;
  }
  return "";
}

// `draws` may be called many times before it succeeds, so it should do nothing but draw and judge.
void SetGeneratorWhere(const std::function<bool()>& draws) {
  for (uint32_t state = 1; state <= 1000000; ++state) {
    g_randomState = state;
    if (!draws()) continue;
    // The trial has moved the generator on, so the state is set back: the code under test then
    // gets the very draws that were just accepted.
    g_randomState = state;
    return;
  }
  ADD_FAILURE() << "no generator state gives the draws";
}

namespace {

// The generator's seam is given a free function, which carries no object, so the script lives here
// and only one can be in force at a time.
std::vector<int32_t> g_scriptedDraws;
size_t g_scriptedDrawsTaken = 0;

int32_t NextScriptedDraw() {
  // An overrun does not advance the count, so taken() stays at the script's length.
  if (g_scriptedDrawsTaken >= g_scriptedDraws.size()) {
    ADD_FAILURE() << "a draw past the script's " << g_scriptedDraws.size();
    return 0;
  }
  return g_scriptedDraws[g_scriptedDrawsTaken++];
}

}  // namespace

ScriptedDraws::ScriptedDraws(std::vector<int32_t> draws) {
  g_scriptedDraws = std::move(draws);
  g_scriptedDrawsTaken = 0;
  g_randomSource = NextScriptedDraw;
}

// Clears the source instead of restoring an earlier one, so these objects must not be nested.
ScriptedDraws::~ScriptedDraws() { g_randomSource = nullptr; }

size_t ScriptedDraws::taken() const { return g_scriptedDrawsTaken; }

// A draw ending in 50, such as 150, fires a table. When the first does, the second is not drawn.
bool NoRandomEventDraws() { return GameRand() % 100 != 50 && GameRand() % 100 != 50; }

void EngineTest::SetUp() {
  InstallHeadlessBackend();
  // The queue is shared by the tests of a process; messages left by an earlier one must not reach
  // this one.
  GetMessageQueue().Clear();
  g_directDraw = CreateDisplayDevice();
  ASSERT_NE(g_directDraw, nullptr);
  SetDisplayMode(800, 600, 16);
  // The buffers are fetched after the mode is set, and the clipper then gets the full 800 by 600
  // screen.
  g_primarySurface = GetFrontBuffer();
  g_backBuffer = GetBackBuffer();
  g_screenClipRect[0] = 0;
  g_screenClipRect[1] = 0;
  g_screenClipRect[2] = 800;
  g_screenClipRect[3] = 600;
  AttachScreenClipper(g_screenClipRect, 1);
  g_sceneId = SceneStart;
  g_sceneLoaded = 0;
  g_leftClick = g_rightClick = g_popupClick = g_personWindowClick = 0;
  g_mouseX = g_mouseY = 0;
}

void EngineTest::TearDown() {
  // The scene's surfaces go first, while the display still stands.
  ReleaseSceneSurfaces();
  ReleaseDisplay();
}

}  // namespace support
