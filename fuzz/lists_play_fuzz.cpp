// The list texts as their scenes draw them: the input is one of the texts that the magazine's
// issue, its review pages, the charts and the rival games' titles are drawn from (its first byte
// picks which; the others stay the pack's), and its bytes also pick the article and news
// lines, three games of the month (the player's and each rival's: genre, platform, title, scores,
// any values a save could hold) and which of them is reviewed. Each scene that draws from the text
// (the magazine, the review, the charts, the all-time charts), made ready once, draws a frame of
// it with the pointer where the input says, without reading or writing outside anything. About 230
// inputs a second of one core in the checked build, most of it the scenes' frames, each of which
// reads through up to 3,300 lines of a text to the lines it draws.
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <iterator>
#include <vector>

#include "engine/frame.h"
#include "engine/input.h"
#include "fuzz/support.h"
#include "market/market.h"
#include "market/press.h"
#include "state/newgame.h"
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
    PackText(0);
    ResetGameState();
    fuzz::KeepAsBaseState();
    return true;
  }();
  (void)newGame;
  fuzz::ResetToBaseState();

  static int replaced = -1;
  const int file = size > 0 ? data[0] % kFileCount : 0;
  if (replaced >= 0 && replaced != file) fuzz::WriteGameFile(kTexts[replaced].file, PackText(replaced));
  fuzz::WriteGameFile(kTexts[file].file, data, size);
  replaced = file;

  fuzz::InputReader in(data, size);
  constexpr int32_t kFirst = kGameSlotCount - 3;
  SetUpGame(g_games[kFirst], OwnerPlayer, in);
  SetUpGame(g_games[kFirst + 1], OwnerRival1, in);
  SetUpGame(g_games[kFirst + 2], OwnerRival2, in);
  // As the clock chooses an issue (the December one from the whole news file).
  g_magazineArticleLine = in.Byte() % 300 * 11 + 3;
  g_magazineNewsLines[0] = in.Byte() % 180 * 2 + 1;
  g_magazineNewsLines[1] = in.Byte() % 180 * 2 + 1;
  g_reviewedGame = kFirst + in.Byte() % 3;
  g_reviewFromList = in.Byte() & 1;
  g_listScroll = in.Byte() % 4;
  for (int32_t scene : kTexts[file].scenes) {
    g_leftClick = 0;
    g_rightClick = 0;
    fuzz::RunPreparedFrame(scene, in.Byte() * 800 / 256, in.Byte() * 600 / 256);
  }
  return 0;
}
