// The list texts as their scenes draw them: the input is one of the texts that the magazine's
// issue, its review pages, the charts and the rival games' titles are drawn from (its first byte
// picks which; the others stay the pack's), and its bytes also pick the article and news
// lines, three games of the month (the player's and each rival's: genre, platform, title, scores,
// any values a save could hold), which of them is reviewed and which of the scenes that draw from
// the text (the magazine, the review, the charts, the all-time charts) shows it. That scene, made
// ready once, draws a frame of it with the pointer where the input says, without reading or
// writing outside anything.
//
// The texts the program writes (the input, and the pack's text it replaced before) are given times
// of their own in the past, so that the scenes read them as they read the game's texts, from the
// file layer's copy in memory; the file layer's reading of a file changed just now (from the disk at
// every opening) is what lists and text run. 1,500 to 1,900 inputs a second of one core in the
// checked build. Besides the frame, which runs the street's life behind the room and reads through
// up to 3,300 lines of a text to the lines it draws, libFuzzer runs an input again whenever it
// leaves more allocations than it freed, as every input does whose lines the text drawing has not
// rendered before (it keeps what it rendered until its cache is full).
#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

#include "engine/input.h"
#include "engine/scene_ids.h"
#include "engine/scene_values.h"
#include "fuzz/support.h"
#include "market/market.h"
#include "market/press.h"
#include "state/newgame.h"
#include "state/news_kinds.h"
#include "state/records.h"
#include "state/save_file.h"

namespace {

// Each text with the scenes that draw from it: the review's verdicts, comments and labels and the
// issue's caption; the article; its news; the rival games' titles wherever a game is named.
struct ListText {
  const char* file;
  std::initializer_list<int32_t> scenes;
};
const ListText kTexts[] = {
    {"text\\zeitschrift.txt", {SceneMagazine, SceneMagazineReview}},
    {"text\\zeitschrift1.txt", {SceneMagazine}},
    {"text\\zeitschrift2.txt", {SceneMagazine}},
    {"text\\spiele.txt", {SceneMagazine, SceneMagazineReview, SceneCharts, SceneAllTimeCharts}},
};
constexpr int kFileCount = static_cast<int>(std::size(kTexts));

// The pack's texts, to put back when the next input replaces another one.
const std::vector<uint8_t>& PackText(int file) {
  static const std::vector<std::vector<uint8_t>> texts = [] {
    std::vector<std::vector<uint8_t>> read(kFileCount);
    for (int i = 0; i < kFileCount; ++i) {
      if (!ReadGameFile(kTexts[i].file, 1 << 20, &read[i])) {
        std::fprintf(stderr, "cannot read the pack's %s\n", kTexts[i].file);
        std::abort();
      }
    }
    return read;
  }();
  return texts[static_cast<size_t>(file)];
}

// Writes a text as the program's input or puts the pack's back, then gives the file a time of its
// own in the past (an hour before the program started, one microsecond later for every file
// written), so that the file layer takes the text as a settled file, as the game's texts are: it
// reads it once into its copy and the scenes read from there, instead of from the disk for every
// opening. The times never repeat, so the layer always sees a written file as changed.
void WriteSettledText(const char* gameFileName, const uint8_t* data, size_t size) {
  static const int64_t start = [] {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return (int64_t{now.tv_sec} - 3600) * 1'000'000'000;
  }();
  static int64_t written = 0;
  fuzz::WriteGameFile(gameFileName, data, size);
  const int64_t at = start + 1000 * written++;
  const timespec times[2] = {{at / 1'000'000'000, at % 1'000'000'000}, {at / 1'000'000'000, at % 1'000'000'000}};
  std::string path = gameFileName;
  for (char& c : path) {
    if (c == '\\') c = '/';
  }
  struct stat st;
  if (::utimensat(AT_FDCWD, path.c_str(), times, 0) != 0 || ::stat(path.c_str(), &st) != 0 ||
      st.st_mtim.tv_sec != times[1].tv_sec || st.st_mtim.tv_nsec != times[1].tv_nsec) {
    std::fprintf(stderr, "cannot give %s its own time\n", gameFileName);
    std::abort();
  }
}

// A game of this month's issue, with what the input gives it: the ranges a load accepts for the
// values it indexes with, any value for the rest.
void SetUpGame(GameRecord& game, int32_t owner, fuzz::InputReader& in) {
  game = GameRecord{};
  game.occupied = 1;
  game.stage = GameStageFinished;
  game.owner = owner;
  for (int i = 0; i < 8; ++i) game.title[i] = 'A' + in.Byte() % 26;
  game.genre = in.Byte() % 16;
  game.platform = in.Byte() % 3;
  game.screenshotIndex = in.Byte() % 26;
  game.rivalTitleIndex = in.Byte() % 51;
  game.scoreA = static_cast<int32_t>(in.Word());
  game.scoreB = static_cast<int32_t>(in.Word());
  game.scoreC = static_cast<int32_t>(in.Word());
  game.rating = static_cast<int32_t>(in.Word());
  game.unitsSold = static_cast<int32_t>(in.Word());
  game.unitsThisMonth = static_cast<int32_t>(in.Word());
  game.releaseYear = g_year;
  game.releaseDay = FirstDayOfMonthOf(g_dayOfYear);
  game.completedYear = g_year;
  game.completedDay = game.releaseDay;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  const int result = fuzz::Initialize(argc, argv, true);
  fuzz::CopyPackTexts();
  return result;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::StartLikeTheGame();
  static const bool newGame = [] {
    for (int i = 0; i < kFileCount; ++i) WriteSettledText(kTexts[i].file, PackText(i).data(), PackText(i).size());
    ResetGameState();
    fuzz::KeepAsBaseState();
    return true;
  }();
  (void)newGame;
  fuzz::ResetToBaseState();

  static int replaced = -1;
  const int file = size > 0 ? data[0] % kFileCount : 0;
  if (replaced >= 0 && replaced != file) {
    const std::vector<uint8_t>& pack = PackText(replaced);
    WriteSettledText(kTexts[replaced].file, pack.data(), pack.size());
  }
  WriteSettledText(kTexts[file].file, data, size);
  replaced = file;

  fuzz::InputReader in(data, size);
  constexpr int32_t kFirst = kGameSlotCount - 3;
  SetUpGame(g_games[kFirst], OwnerPlayer, in);
  SetUpGame(g_games[kFirst + 1], OwnerRival1, in);
  SetUpGame(g_games[kFirst + 2], OwnerRival2, in);
  // As the clock chooses an issue, of any month.
  g_magazineArticleLine = in.Byte() % 300 * 11 + 3;
  const int32_t month = 1 + in.Byte() % 12;
  g_magazineNewsLines[0] = NewsHeadingLine(month, in.Byte() % NewsItemsOfMonth(month));
  g_magazineNewsLines[1] = NewsHeadingLine(month, in.Byte() % NewsItemsOfMonth(month));
  g_reviewedGame = kFirst + in.Byte() % 3;
  g_reviewFromList = in.Byte() & 1;
  g_listScroll = in.Byte() % 4;
  const std::initializer_list<int32_t>& scenes = kTexts[file].scenes;
  const int32_t scene = scenes.begin()[in.Byte() % scenes.size()];
  g_leftClick = 0;
  g_rightClick = 0;
  fuzz::RunPreparedFrame(scene, in.Byte() * 800 / 256, in.Byte() * 600 / 256);
  return 0;
}
