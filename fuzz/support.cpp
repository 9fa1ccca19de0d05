#include "fuzz/support.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <map>
#include <string>
#include <utility>

#include "clock/bank.h"
#include "clock/events.h"
#include "clock/uses_from_above.h"
#include "dialogs/dialogs.h"
#include "dialogs/discard_box.h"
#include "dialogs/rooms.h"
#include "dialogs/uses_from_above.h"
#include "engine/bitmapfont.h"
#include "engine/controls.h"
#include "engine/input.h"
#include "engine/random.h"
#include "engine/scene_table_types.h"
#include "engine/scene_values.h"
#include "engine/scratch.h"
#include "engine/sound.h"
#include "engine/startup.h"
#include "engine/surfaces.h"
#include "engine/text.h"
#include "engine/uses_from_above.h"
#include "market/market.h"
#include "office/office.h"
#include "platform/backend.h"
#include "platform/headless.h"
#include "platform/kept_files.h"
#include "platform/pixel_rows.h"
#include "platform/platform.h"
#include "rivals/awards.h"
#include "rivals/rivals.h"
#include "state/missions.h"
#include "state/records.h"
#include "state/save_blocks.h"
#include "state/save_file.h"
#include "state/small_files.h"
#include "state/uses_from_above.h"
#include "street/street.h"
#include "street/street_steps.h"
#include "tests/support/folders.h"
#include "tests/support/game_start.h"

namespace fuzz {

namespace {

std::string g_folder;
// The file named by VANTORIC_FUZZ_STATE_FILE, written at exit (below).
std::string g_stateFile;
void WriteStateFile();

void RemoveWorkingFolder() { support::RemoveFolder(g_folder); }

std::string HostPath(const char* gameFileName) {
  std::string path = gameFileName;
  for (char& c : path) {
    if (c == '\\') c = '/';
  }
  return path;
}

// A path among libFuzzer's arguments, made absolute: a plain argument (a corpus folder or a file) or
// the value of an option that names a file or folder.
std::string AbsoluteArgument(const std::string& arg) {
  static const char* const kPathOptions[] = {
      "-artifact_prefix=", "-exact_artifact_path=", "-dict=", "-features_dir=", "-merge_control_file="};
  auto absolute = [](const std::string& path) {
    return path.empty() || path[0] == '/' ? path : (std::filesystem::current_path() / path).string();
  };
  if (arg.empty() || arg[0] != '-') return absolute(arg);
  for (const char* option : kPathOptions) {
    const std::string prefix = option;
    if (arg.compare(0, prefix.size(), prefix) == 0) {
      std::string value = absolute(arg.substr(prefix.size()));
      // An artifact prefix that names a folder keeps its closing slash.
      if (!arg.empty() && arg.back() == '/' && (value.empty() || value.back() != '/')) value += '/';
      return prefix + value;
    }
  }
  return arg;
}

}  // namespace

int Initialize(int* argc, char*** argv, bool withDataPack) {
  static std::vector<std::string> arguments;
  static std::vector<char*> pointers;
  bool artifactsPlaced = false;
  for (int i = 0; i < *argc; ++i) {
    arguments.push_back(i == 0 ? (*argv)[i] : AbsoluteArgument((*argv)[i]));
    artifactsPlaced = artifactsPlaced || arguments.back().rfind("-artifact_prefix=", 0) == 0 ||
                      arguments.back().rfind("-exact_artifact_path=", 0) == 0;
  }
  // Inputs that break a contract are kept where the program was started, not in the working folder.
  if (!artifactsPlaced) arguments.push_back("-artifact_prefix=" + std::filesystem::current_path().string() + "/");
  *argc = static_cast<int>(arguments.size());
  for (std::string& a : arguments) pointers.push_back(a.data());
  pointers.push_back(nullptr);
  *argv = pointers.data();

  std::string error;
  g_folder = withDataPack ? support::MakePackWorkingFolder(VANTORIC_DATA_DIR, support::SaveFolder::Copy, &error)
                          : support::MakeTempFolder("vantoric-fuzz");
  if (g_folder.empty()) {
    std::fprintf(stderr, "cannot make the working folder %s\n", error.c_str());
    std::abort();
  }
  std::atexit(RemoveWorkingFolder);
  if (const char* stateFile = std::getenv("VANTORIC_FUZZ_STATE_FILE"); stateFile && *stateFile) {
    g_stateFile = AbsoluteArgument(stateFile);
    std::atexit(WriteStateFile);
  }
  if (!withDataPack) {
    for (const char* dir : {"Grafik", "Sound", "text", "avi", "save"})
      std::filesystem::create_directory(g_folder + "/" + dir);
  }
  std::filesystem::create_directory(g_folder + "/fuzz");
  if (chdir(g_folder.c_str()) != 0) {
    std::perror("chdir");
    std::abort();
  }
  return 0;
}

void CopyPackTexts() {
  std::error_code failed;
  std::filesystem::remove(g_folder + "/text", failed);
  if (!failed) {
    std::filesystem::copy(std::string(VANTORIC_DATA_DIR) + "/text", g_folder + "/text", failed);
  }
  if (failed) {
    std::fprintf(stderr, "cannot copy the pack's texts: %s\n", failed.message().c_str());
    std::abort();
  }
}

// One write: a stream's small buffer would make a save file a hundred writes, which cost more than
// its reader. The file is made anew rather than truncated: a file system that journals its data
// (ext4) pushes a truncated file's new blocks to the disk when it is closed, and waiting for that
// made the programs that write an input a few times (or nineteen sound files) ten times slower on
// a busy disk than in a memory file system. A new file also never writes through a link into the
// data pack.
void WriteGameFile(const char* gameFileName, const uint8_t* data, size_t size) {
  const std::string path = HostPath(gameFileName);
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
    std::fprintf(stderr, "cannot replace %s\n", gameFileName);
    std::abort();
  }
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
  bool written = fd >= 0;
  for (size_t done = 0; written && done < size;) {
    const ssize_t n = ::write(fd, data + done, size - done);
    written = n > 0;
    if (written) done += static_cast<size_t>(n);
  }
  if (fd < 0 || ::close(fd) != 0 || !written) {
    std::fprintf(stderr, "cannot write %s\n", gameFileName);
    std::abort();
  }
  ForgetFileCopies();  // the game reads the new file, not its copy of the one before
}

void WriteGameFile(const char* gameFileName, const std::vector<uint8_t>& bytes) {
  WriteGameFile(gameFileName, bytes.data(), bytes.size());
}

void RemoveGameFile(const char* gameFileName) { std::remove(HostPath(gameFileName).c_str()); }

void LinkGameFile(const char* gameFileName, const char* targetGameFileName) {
  std::error_code failed;
  std::filesystem::remove(HostPath(gameFileName), failed);
  if (!failed)
    std::filesystem::create_symlink(g_folder + "/" + HostPath(targetGameFileName), HostPath(gameFileName), failed);
  if (failed) {
    std::fprintf(stderr, "cannot link %s: %s\n", gameFileName, failed.message().c_str());
    std::abort();
  }
}

void OpenDisplay() {
  static bool opened = false;
  if (opened) return;
  opened = true;
  InstallHeadlessBackend();
  g_directDraw = CreateDisplayDevice();
  SetDisplayMode(800, 600, 16);
  g_primarySurface = GetFrontBuffer();
  g_backBuffer = GetBackBuffer();
  AttachScreenClipper(g_screenClipRect, 1);
}

namespace {

// The values outside the save that frames and days read and step (the random generator, the
// scenes' timers, the street's lamps and rain, the popups that are not saved, the lines last read
// from the text files, ...): a state is these and a save image, so that an input starts from the
// same state whatever the inputs before it did. What a subsystem keeps to itself in its own file is
// left, since putting it back would change no value and no pixel: the picked items that a scene's
// first frame sets again, the person a bonus or holiday panel of the personnel office was opened
// for (set only by a click, which no program makes; a new entry clears it) and the concept
// editor's page composed from its two fixed sheets (a cache of their pixels, composed again when
// the page, a sheet or the count of sheet changes differs, and the same pixels whichever input
// composed it).
struct UnsavedValue {
  void* address;
  size_t bytes;
  const char* name;
};
#define UNSAVED(value) \
  UnsavedValue { &(value), sizeof(value), #value }
const UnsavedValue kUnsavedValues[] = {
    UNSAVED(g_randomState),
    UNSAVED(g_placeClickStates),
    UNSAVED(g_placeClickTimer),
    UNSAVED(g_sceneAnimTimer),
    UNSAVED(g_sceneAnimTimer2),
    UNSAVED(g_sceneAnimFrame),
    UNSAVED(g_sceneAnimFrame2),
    UNSAVED(g_scratchD),
    UNSAVED(g_streetPaused),
    UNSAVED(g_streetPauseRequest),
    UNSAVED(g_walkStep),
    UNSAVED(g_leftClick),
    UNSAVED(g_rightClick),
    UNSAVED(g_mouseFrozen),
    UNSAVED(g_textEntry),
    UNSAVED(g_textLines),
    UNSAVED(g_skipLineBuffer),
    UNSAVED(g_numberText),
    UNSAVED(g_tooltipTextX),
    UNSAVED(g_bitmapText),
    UNSAVED(g_digitCodes),
    UNSAVED(g_pointerOffers),
    UNSAVED(g_sheetChanges),
    UNSAVED(g_soundStatus),
    UNSAVED(g_rainDrops),
    UNSAVED(g_rainFramesLeft),
    UNSAVED(g_lampTimers),
    UNSAVED(g_signFrame),
    UNSAVED(g_signReverse),
    UNSAVED(g_streetHoverFrame),
    UNSAVED(g_drawOrderGrid),
    UNSAVED(g_pinBoardLine),
    UNSAVED(g_showBankOverview),
    UNSAVED(g_showClosedStatement),
    UNSAVED(g_showRunningStatement),
    UNSAVED(g_objectDialogItem),
    UNSAVED(g_discardBoxKinds),
    UNSAVED(g_discardBoxValues),
    UNSAVED(g_failureNoticeFrames),
    UNSAVED(g_failureNoticeLine),
    UNSAVED(g_failureNoticeCause),
    UNSAVED(g_nameTextColour),
    UNSAVED(g_estimatedDaysLeft),
    UNSAVED(g_newMagazineIssue),
    UNSAVED(g_loanBase),
    UNSAVED(g_jobCentreAnimOn),
    UNSAVED(g_magazineKeepFiles),
    UNSAVED(g_marketingDaysFirst),
    UNSAVED(g_reviewFromList),
    UNSAVED(g_licencePrice),
    UNSAVED(g_awardBestScore),
    UNSAVED(g_awardWinners),
    UNSAVED(g_missionDone),
    UNSAVED(g_saveSlotNames),
    UNSAVED(g_slotFilesRead),
};
#undef UNSAVED

struct GameState {
  std::vector<uint8_t> saved;
  std::vector<uint8_t> unsaved;
  // The display's two buffers: a frame draws over what the frames before left where it does not
  // draw everything, and after a flip the other buffer holds the frame before.
  std::vector<uint16_t> front;
  std::vector<uint16_t> back;
  // Checked when it was taken: it loads as a save of it would (see Keep).
  bool checked = false;
};

void Capture(GameState* state) {
  BuildSaveImageInto(&state->saved, true);
  state->unsaved.clear();
  for (const UnsavedValue& value : kUnsavedValues) {
    const auto* bytes = static_cast<const uint8_t*>(value.address);
    state->unsaved.insert(state->unsaved.end(), bytes, bytes + value.bytes);
  }
  if (const Surface* front = GetFrontBuffer()) state->front = front->pixels;
  if (const Surface* back = GetBackBuffer()) state->back = back->pixels;
  state->checked = false;
}

// A state the program goes back to before every input (the start, the base, a new game): taken and
// checked once, as loading it would check it, so that putting it back is a copy of its bytes (the
// check of every value costs more than most inputs' reading).
void Keep(GameState* state, const char* which) {
  Capture(state);
  const std::string outOfRange = FindStateValueOutOfRange();
  if (!outOfRange.empty()) {
    std::fprintf(stderr, "%s would not load back: it holds %s\n", which, outOfRange.c_str());
    std::abort();
  }
  state->checked = true;
}

// The state taken back exactly; a state the game made that does not load again is a fault of the
// game.
void PutBack(const GameState& state, const char* which) {
  if (state.checked) {
    CopyImageIntoState(state.saved.data(), true);
  } else if (!ApplySaveImage(state.saved.data(), state.saved.size(), true)) {
    std::fprintf(stderr, "%s does not load back: it holds %s\n", which, FindStateValueOutOfRange().c_str());
    std::abort();
  }
  const uint8_t* bytes = state.unsaved.data();
  for (const UnsavedValue& value : kUnsavedValues) {
    std::memcpy(value.address, bytes, value.bytes);
    bytes += value.bytes;
  }
  // The buffers' pixels with the copy row loop, the whole buffer as one row once its size is the
  // kept one's (the C library's copy would have the sanitizer read the marks of both megabytes for
  // every input).
  const auto copyRow = PixelRows().copy;
  for (const auto& [buffer, pixels] :
       {std::pair{GetFrontBuffer(), &state.front}, std::pair{GetBackBuffer(), &state.back}}) {
    if (buffer && buffer->pixels.size() == pixels->size() && !pixels->empty()) {
      copyRow(buffer->pixels.data(), pixels->data(), static_cast<int32_t>(pixels->size()));
    }
  }
  NoteBuffersWritten();
}

// For scripts/check-fuzz-reset: the state after the last input, written when the program ends, a
// line for each save block, each value of kUnsavedValues and each of the display's two buffers,
// with a hash of its bytes; running B alone and after A must write the same lines.
uint64_t HashBytes(const void* data, size_t bytes) {
  uint64_t hash = 1469598103934665603u;
  const auto* p = static_cast<const uint8_t*>(data);
  for (size_t i = 0; i < bytes; ++i) hash = (hash ^ p[i]) * 1099511628211u;
  return hash;
}

void WriteStateFile() {
  FILE* out = std::fopen(g_stateFile.c_str(), "w");
  if (!out) {
    std::fprintf(stderr, "cannot write %s\n", g_stateFile.c_str());
    std::_Exit(1);
  }
  const SaveBlock* blocks = SaveBlockTable();
  for (int i = 0; i < kSaveBlockCount; ++i) {
    std::fprintf(out, "saved %s %016llx\n", blocks[i].name,
                 static_cast<unsigned long long>(HashBytes(blocks[i].address, static_cast<size_t>(blocks[i].bytes))));
  }
  for (const UnsavedValue& value : kUnsavedValues) {
    std::fprintf(out, "unsaved %s %016llx\n", value.name,
                 static_cast<unsigned long long>(HashBytes(value.address, value.bytes)));
  }
  for (const auto& [name, buffer] : {std::pair{"front", GetFrontBuffer()}, std::pair{"back", GetBackBuffer()}}) {
    if (buffer) {
      std::fprintf(
          out, "display %s %016llx\n", name,
          static_cast<unsigned long long>(HashBytes(buffer->pixels.data(), buffer->pixels.size() * sizeof(uint16_t))));
    }
  }
  if (std::fclose(out) != 0) std::_Exit(1);
}

GameState& StartGameState() {
  static GameState state;
  return state;
}

GameState& BaseGameState() {
  static GameState state;
  return state;
}

}  // namespace

void StartLikeTheGame() {
  static bool started = false;
  if (started) return;
  started = true;
  // The pack's pictures are the same for every input: each is decoded once, however often a scene
  // loads its sheets.
  KeepLoadedBitmaps(true);
  // The real start-up, up to the end of the first frame; everything it loaded stays.
  if (!support::StartGameInProcess()) {
    std::fprintf(stderr, "the game does not start from the data pack %s\n", VANTORIC_DATA_DIR);
    std::abort();
  }
  Keep(&StartGameState(), "the start state");
  BaseGameState() = StartGameState();
}

namespace {

// As support::PutStateBack leaves it: the scene's sheets released, so that the next frame is a
// first frame, and no click pending.
void PutBackToEnter(const GameState& state, const char* which) {
  PutBack(state, which);
  ReleaseSceneSurfaces();
  g_sceneLoaded = 0;
  g_leftClick = 0;
  g_rightClick = 0;
}

}  // namespace

void ResetToStartState() { PutBackToEnter(StartGameState(), "the start state"); }

void KeepAsBaseState() { Keep(&BaseGameState(), "the base state"); }

void ResetToBaseState() { PutBackToEnter(BaseGameState(), "the base state"); }

namespace {

// The per-scene sheet slots, and the sheets each prepared scene keeps in them, slot by slot.
Surface** const kSceneSlots[] = {&g_sceneBackground, &g_sceneSheetA, &g_sceneSheetB, &g_sceneButtons, &g_sceneExtra};
using SceneSheets = std::array<Surface*, std::size(kSceneSlots)>;

std::map<int32_t, SceneSheets>& PreparedScenes();

void ReleasePreparedScenes() {
  for (auto& [scene, sheets] : PreparedScenes()) {
    for (Surface* sheet : sheets) ReleaseSurface(sheet);
  }
  PreparedScenes().clear();
}

// Made once and never destroyed, so that the sheets are released at exit while it still stands.
std::map<int32_t, SceneSheets>& PreparedScenes() {
  static auto* const prepared = [] {
    auto* made = new std::map<int32_t, SceneSheets>();
    std::atexit(ReleasePreparedScenes);
    return made;
  }();
  return *prepared;
}

}  // namespace

namespace {

// A scene made ready from a fixed state, whatever the input has done: the front end's scenes from
// the state after start-up, the others from a new game in the street. The state of the input is
// put back afterwards. Null when the scene's first frame leaves it from there.
const SceneSheets* Prepare(int32_t scene) {
  static GameState input;
  Capture(&input);
  const SceneRow* row = FindSceneRow(scene);
  const bool frontEnd =
      !row || row->group == SceneGroupStart || row->group == SceneGroupLogoVideo || row->group == SceneGroupFrontEnd;
  if (frontEnd) {
    PutBackToEnter(StartGameState(), "the start state");
  } else {
    static const GameState newGame = [] {
      PutBackToEnter(StartGameState(), "the start state");
      if (!support::PutStateBack(support::NewGameState())) {
        std::fprintf(stderr, "a new game's state does not load back\n");
        std::abort();
      }
      GameState made;
      Keep(&made, "a new game's state");
      return made;
    }();
    PutBackToEnter(newGame, "a new game's state");
  }
  g_sceneId = scene;
  g_sceneLoaded = 0;
  support::RunGameFrames(1, 0, 0);
  const SceneSheets* made = nullptr;
  if (g_sceneId == scene && g_sceneLoaded != 0) {
    SceneSheets& sheets = PreparedScenes()[scene];
    for (size_t i = 0; i < sheets.size(); ++i) {
      sheets[i] = *kSceneSlots[i];
      *kSceneSlots[i] = nullptr;
    }
    made = &sheets;
  } else {
    static std::map<int32_t, bool> told;
    if (!told[scene]) std::fprintf(stderr, "scene %d leaves on its first frame: it is entered for each input\n", scene);
    told[scene] = true;
  }
  PutBack(input, "the state of the input");
  return made;
}

}  // namespace

void RunPreparedFrame(int32_t scene, int32_t x, int32_t y) {
  // What other frames left in the slots belongs to no prepared scene.
  ReleaseSceneSurfaces();
  std::map<int32_t, SceneSheets>& prepared = PreparedScenes();
  const auto found = prepared.find(scene);
  const SceneSheets* kept = found != prepared.end() ? &found->second : Prepare(scene);
  g_sceneId = scene;
  if (!kept) {
    g_sceneLoaded = 0;
  } else {
    for (size_t i = 0; i < kept->size(); ++i) *kSceneSlots[i] = (*kept)[i];
    if (g_sceneLoaded == 0) g_sceneLoaded = 1;
    ++g_sheetChanges;
  }
  support::RunGameFrames(1, x, y);

  if (kept && g_sceneId == scene && g_sceneLoaded != 0) {
    SceneSheets& now = prepared[scene];
    for (size_t i = 0; i < now.size(); ++i) {
      now[i] = *kSceneSlots[i];
      *kSceneSlots[i] = nullptr;
    }
    return;
  }
  // The frame left the scene (the scene switch released its sheets; the next showing makes it
  // ready again), or it entered a scene that could not be made ready: what the slots hold now is
  // released here, so that no input keeps sheets for the next.
  if (kept) prepared.erase(scene);
  ReleaseSceneSurfaces();
  g_sceneLoaded = 0;
}

void Fail(const char* what, const char* file, int line) {
  std::fprintf(stderr, "%s:%d: contract broken: %s\n", file, line, what);
  std::abort();
}

}  // namespace fuzz
