// The laptop's portfolio: the player's games, one a page, with their facts, scores, costs and sales,
// from which a finished game is taken into the hand; and the finished concepts that no project has
// taken yet, with their settings.
#include <iterator>

#include "clock/calendar.h"
#include "clock/uses_from_above.h"
#include "engine/controls.h"
#include "engine/input.h"
#include "engine/pointer.h"
#include "engine/scene_values.h"
#include "engine/scratch.h"
#include "engine/sound.h"
#include "engine/surfaces.h"
#include "engine/text.h"
#include "engine/textblock.h"
#include "generated/text_lines/laptop.h"
#include "generated/text_lines/sonstiges.h"
#include "office/laptop.h"
#include "office/office.h"
#include "office/office_room.h"
#include "state/genres.h"
#include "state/records.h"
#include "state/uses_from_above.h"

namespace {

enum PortfolioTab : int32_t {
  PortfolioTabGames = 0,
  PortfolioTabConcepts = 1,
};
constexpr HitArea kGamesTab = LaptopTabArea(0);
constexpr HitArea kConceptsTab = LaptopTabArea(1);
constexpr PictureButton kPickUpButton{kPickUpArea, 209, 511, nullptr};

constexpr int32_t kLastGameRecord = 300;
constexpr int32_t kLastLicence = 116;
constexpr int32_t X = g_laptopOriginX;

// The table background of a page: light and dark rows alternating from the first, each cut in a
// left part at X + 123 and a right part at X + 297.
void DrawRows(std::initializer_list<int32_t> rows) {
  bool light = true;
  for (int32_t y : rows) {
    DrawLaptopPicture(light ? kLight280 : kDark280, X + 123, y);
    DrawLaptopPicture(light ? kLight326 : kDark326, X + 297, y);
    light = !light;
  }
}

// The title of a record, 20 character codes, the page's heading in the page's ink.
void DrawTitle(const int32_t* title) {
  TextBlock text(kLaptopBlack, g_fontArial16Heavy);
  text.Title(X + 128, 96, title);
}

// A genre's name, line kLineGenreNameBase + genre of text\sonstiges.txt; nothing for a value that is no genre.
void DrawGenre(TextBlock& text, const FileLines& other, int32_t x, int32_t y, int32_t genre) {
  if (IsGenre(genre)) text.Line(x, y, other[kLineGenreNameBase + genre]);
}

// "---" without a licence, else its name from text\lizenzen.txt (nothing for a value that names none).
void DrawLicence(TextBlock& text, int32_t x, int32_t y, int32_t licence) {
  if (licence == 0) {
    text.Text(x, y, "---");
    return;
  }
  if (licence < 1 || licence > kLastLicence) return;
  char name[kTextLineBytes];
  ReadFileLine("text\\lizenzen.txt", LicenceNameLine(licence), name);
  text.Line(x, y, name);
}

// A platform's name: 0 and 1 from the laptop's lines, 2 from text\sonstiges.txt line 214.
void DrawPlatform(TextBlock& text, const FileLines& laptop, const FileLines& other, int32_t x, int32_t y,
                  int32_t platform, int32_t firstLaptopLine) {
  if (platform == 0 || platform == 1) text.Line(x, y, laptop[firstLaptopLine + platform]);
  if (platform == 2) text.Line(x, y, other[kLineCdConsole]);
}

// ---------------------------------------------------------------------------------------------
// The games tab

// Listed: the player's own records that are started, or the project's record whatever its stage.
bool GameListed(int32_t index) {
  const GameRecord& game = g_games[index];
  return game.owner == 1 && (game.stage > 0 || index == g_currentGame);
}

// The list from record 300 down: g_scratchB counts the listed records, g_scratchC becomes the one at
// position g_scenePage.
void FindShownGame() {
  g_scratchB = 0;
  g_scratchC = 0;
  for (g_loopI = kLastGameRecord; g_loopI >= 0; --g_loopI) {
    LOOP_HOLDS(g_loopI);
    if (g_scratchB == g_scenePage) g_scratchC = g_loopI;
    if (GameListed(g_loopI)) ++g_scratchB;
  }
}

// The previous and next buttons step on the press and repeat while held.
void StepGamePages() {
  const bool back = HoldRepeatButton(kLeftPageButton) != HoldStep::None;
  if (back && g_scenePage >= 1) --g_scenePage;
  if (HoldRepeatButton(kRightPageButton) != HoldStep::None) {
    FindShownGame();
    if (g_scratchB > g_scenePage + 1) ++g_scenePage;
  }
}

void DrawAppealStars(int32_t appeal) {
  constexpr int32_t kThresholds[7] = {0, 14, 29, 44, 59, 74, 89};
  for (int32_t k = 0; k < 7; ++k) {
    if (appeal > kThresholds[k]) DrawLaptopPicture(kAppealStar, X + 522 + 20 * k, 192);
  }
}

void DrawGamesBackground() {
  DrawLaptopPicture(kPageButtons, kPageButtonsX, kPageButtonsY);
  for (int32_t y : {96, 235, 314}) DrawLaptopPicture(kHeading500, X + 123, y);
  DrawRows({113, 128, 143, 158, 173, 188, 203, 218});
  DrawRows({252, 267, 282, 297});
  DrawRows({331, 346, 361, 376, 391, 406, 421, 436, 451, 466});
  DrawLaptopPicture(kHeading357, X + 517, 96);
  bool light = true;
  for (int32_t y : {113, 128, 143, 158}) {
    DrawLaptopPicture(light ? kLight260 : kDark260, X + 517, y);
    DrawLaptopPicture(light ? kLight202 : kDark202, X + 671, y);
    light = !light;
  }
  DrawLaptopPicture(kHeading357, X + 517, 175);
  DrawLaptopPicture(kPickUp, 209, 511);
}

void DrawGameFacts(const GameRecord& game, bool isProject) {
  const FileLines laptop("text\\laptop.txt", kLineGameFirstLabel, kLineGameInProgress);
  const FileLines other("text\\sonstiges.txt", 1, kLineCdConsole);
  TextBlock text(kLaptopBlack, g_fontArial16);
  constexpr int32_t kValueX = X + 302;
  constexpr int32_t kPercentX = X + 327;
  DrawGenre(text, other, kValueX, 112, game.genre);
  DrawPlatform(text, laptop, other, kValueX, 127, game.platform, kLineGameFirstPlatform);
  DrawLicence(text, kValueX, 142, game.licenceId);
  if (isProject) {
    for (int32_t y : {157, 172, 187, 202}) text.Line(kValueX, y, laptop[kLineGameInProgress]);
  } else {
    // A two-digit day starts at the values' column, as the values under it do.
    constexpr NamedDatePlaces kDate{kValueX + 15, kValueX + 23, kValueX + 90};
    const int32_t month = MonthOfDay(game.completedDay);
    text.NamedDate(kDate, 157, DayOfMonth(game.completedDay), month > 0 ? other[MonthNameLine(month)] : nullptr,
                   game.completedYear);
    text.Number(kValueX, 172, game.daysInDevelopment);
    if (game.inAssortment == 0 || game.inAssortment == 1)
      text.Line(kValueX, 187, laptop[kLineGameNotOnSale + game.inAssortment]);
    text.Number(kValueX, 202, game.daysFinished);
  }
  text.Money(kValueX, 217, game.price);
  const struct {
    int32_t y, value;
  } percents[] = {{251, game.scoreA}, {266, game.scoreB}, {281, game.scoreC}, {296, game.rating}};
  for (const auto& p : percents) {
    text.NumberEndingAt(kPercentX, p.y, p.value);
    text.Text(kPercentX, p.y, "%");
  }
  const int64_t totalCost = int64_t{game.wageCost[0]} + game.wageCost[1] + game.wageCost[2] + game.productionCost +
                            game.extrasCost + game.levelOptionsCost + game.marketingSpend;
  const struct {
    int32_t y;
    int64_t value;
  } money[] = {{330, game.wageCost[0]},      {345, game.wageCost[1]},
               {360, game.wageCost[2]},      {375, game.productionCost},
               {390, game.marketingSpend},   {405, game.extrasCost},
               {420, game.levelOptionsCost}, {435, totalCost},
               {450, game.revenueTotal},     {465, game.revenueTotal - totalCost}};
  for (const auto& m : money) text.Money(kValueX, m.y, m.value);
  text.Number(X + 676, 112, game.unitsSold);
  text.Number(X + 676, 127, game.unitsLastMonth);
  text.Number(X + 676, 142, game.unitsThisMonth);
  text.Number(X + 676, 157, game.stock);

  // The labels, the white headings among them.
  constexpr int32_t kRowY[] = {112, 127, 142, 157, 172, 187, 202, 217, 234, 251, 266, 281,
                               296, 313, 330, 345, 360, 375, 390, 405, 420, 435, 450, 465};
  static_assert(std::size(kRowY) == kLineGameLastLabel - kLineGameFirstLabel + 1, "a row for each label");
  for (int32_t line = kLineGameFirstLabel; line <= kLineGameLastLabel; ++line) {
    const bool heading = line == kLineGameScoresHeading || line == kLineGameCostsHeading;
    text.Colour(heading ? kLaptopWhite : kLaptopBlack);
    text.Line(X + 128, kRowY[line - kLineGameFirstLabel], laptop[line]);
  }
  const struct {
    int32_t line, y;
    bool heading;
  } sales[] = {{kLineGameSalesHeading, 95, true}, {kLineGameCopiesSold, 112, false}, {kLineGameLastMonth, 127, false},
               {kLineGameThisMonth, 142, false},  {kLineGameInStock, 157, false},    {kLineGameAppeal, 174, true}};
  for (const auto& s : sales) {
    text.Colour(s.heading ? kLaptopWhite : kLaptopBlack);
    text.Line(X + 522, s.y, laptop[s.line]);
  }
}

}  // namespace

void DrawPortfolioGamesTab() {
  {
    char title[kTextLineBytes];
    ReadFileLine("text\\laptop.txt", kLineGamesTitle, title);
    TextBlock text(kLaptopBlack, g_fontArial16);
    text.Line(128, 18, title);
  }
  DrawGamesBackground();
  StepGamePages();
  FindShownGame();
  if (!GameListed(g_scratchC)) return;
  const GameRecord& game = g_games[g_scratchC];

  // The pick-up acts on the release, only with an empty hand and a finished game; the game stays
  // listed and can be taken again.
  if (g_carriedItem == ItemNone && game.stage == 2 && PointerIn(kPickUpButton.area)) {
    if (g_leftClick == 1) DrawLaptopPicture(kPickUpPressed, kPickUpButton.x, kPickUpButton.y);
    if (g_leftClick == 2) {
      g_leftClick = 0;
      PlayClickSound();
      g_carriedItem = ItemFinishedGame;
      g_carriedItemValue = g_scratchC;
    }
  }
  DrawAppealStars(game.appeal);
  DrawTitle(game.title);
  // The project's record reads "in progress" until it is finished; a finished game that still
  // waits on the development desk shows its date and its days since, which already count.
  DrawGameFacts(game, g_scratchC == g_currentGame && game.stage != 2);
}

// ---------------------------------------------------------------------------------------------
// The concepts tab

namespace {

bool ConceptListed(int32_t slot) { return g_concepts[slot].finished == 1 && g_concepts[slot].inDevelopment == 0; }

// The list in slot order: g_scratchB counts the listed slots, g_scratchC becomes the one at
// position g_scenePage.
void FindShownConcept() {
  g_scratchB = 0;
  g_scratchC = 0;
  for (g_loopI = 0; g_loopI <= kLastConceptSlot; ++g_loopI) {
    LOOP_HOLDS(g_loopI);
    if (g_scratchB == g_scenePage) g_scratchC = g_loopI;
    if (ConceptListed(g_loopI)) ++g_scratchB;
  }
}

void DrawConceptFacts(const ConceptRecord& shown) {
  const FileLines laptop("text\\laptop.txt", kLineConceptFirstLabel, kLineConceptLastLevels);
  const FileLines other("text\\sonstiges.txt", 1, kLineCdConsole);
  TextBlock text(kLaptopBlack, g_fontArial16);
  constexpr int32_t kRowY[] = {112, 127, 142, 157, 173, 188, 203, 218, 234, 250, 265, 280, 295, 311};
  static_assert(std::size(kRowY) == kLineConceptLastLabel - kLineConceptFirstLabel + 1, "a row for each label");
  for (int32_t line = kLineConceptFirstLabel; line <= kLineConceptLastLabel; ++line)
    text.Line(X + 128, kRowY[line - kLineConceptFirstLabel], laptop[line]);
  constexpr int32_t kValueX = X + 302;
  DrawPlatform(text, laptop, other, kValueX, 112, shown.platform, kLineConceptFirstPlatform);
  DrawGenre(text, other, kValueX, 127, shown.genre);
  DrawGenre(text, other, kValueX, 142, shown.subGenres[0]);
  DrawGenre(text, other, kValueX, 157, shown.subGenres[1]);
  DrawLicence(text, kValueX, 234, shown.licenceId);
  for (int32_t i = 0; i < 4; ++i)
    text.Line(kValueX, kRowY[9 + i],
              laptop[shown.extras[i] == 1 ? kLineConceptExtraChosen : kLineConceptExtraNotChosen]);
  for (int32_t i = 0; i < 3; ++i) {
    if (shown.levelOptions[i] == 1) text.Line(kValueX, 311, laptop[kLineConceptFirstLevels + i]);
  }
}

}  // namespace

void DrawPortfolioConceptsTab() {
  {
    char title[kTextLineBytes];
    ReadFileLine("text\\laptop.txt", kLineConceptsTitle, title);
    TextBlock text(kLaptopBlack, g_fontArial16);
    text.Line(128, 18, title);
  }
  DrawLaptopPicture(kPageButtons, kPageButtonsX, kPageButtonsY);
  DrawLaptopPicture(kHeading500, X + 123, 96);
  DrawRows({113, 128, 143, 158, 174, 189, 204, 219, 235, 251, 266, 281, 296, 312});

  // One step a release, without a sound and without repeat.
  if (SmallButton(kLeftPageButton) && g_scenePage >= 1) --g_scenePage;
  if (SmallButton(kRightPageButton)) {
    FindShownConcept();
    if (g_scratchB > g_scenePage + 1) ++g_scenePage;
  }
  FindShownConcept();
  if (!ConceptListed(g_scratchC)) return;
  const ConceptRecord& shown = g_concepts[g_scratchC];

  for (int32_t k = 0; k < 4; ++k) {
    for (int32_t i = 0; i < 5; ++i) DrawLaptopPicture(kSliderEmpty, X + 302 + 13 * i, 176 + 15 * k);
  }
  DrawTitle(shown.title);
  DrawConceptFacts(shown);
  for (int32_t k = 0; k < 4; ++k) {
    for (int32_t i = 0; i <= shown.sliders[k] && i < 5; ++i)
      DrawLaptopPicture(kSliderFull, X + 302 + 13 * i, 176 + 15 * k);
  }
}

void DrawPortfolioApp() {
  DrawLaptopPicture(kTabJoystick, 131, 47);
  DrawLaptopPicture(kTabDocument, 166, 47);
  DrawLaptopPicture(kPortfolioAppLit, 12, 171);
  if (g_sceneTab == PortfolioTabGames) DrawLaptopPicture(kTabJoystickLit, 131, 47);
  if (g_sceneTab == PortfolioTabConcepts) DrawLaptopPicture(kTabDocumentLit, 166, 47);

  if (g_leftClick == 1 && PointerIn(kGamesTab)) {
    g_leftClick = 0;
    g_sceneTab = PortfolioTabGames;
    g_scenePage = 0;
    PlayClickSound();
  }
  if (g_leftClick == 1 && PointerIn(kConceptsTab)) {
    g_leftClick = 0;
    g_sceneTab = PortfolioTabConcepts;
    g_scenePage = 0;
    PlayClickSound();
  }
  if (g_sceneTab == PortfolioTabConcepts) DrawPortfolioConceptsTab();
  if (g_sceneTab == PortfolioTabGames) DrawPortfolioGamesTab();
}
