// The front end's buttons as the data pack draws them: every one is of the menus' one style (a
// rounded face lit from above inside a dark outline, flat at its ends, without studs or a cast
// shadow), of one of the few sizes, and lies inside the place where it answers the pointer, so that
// a press anywhere on it counts. Lit and pressed, it keeps its place and size, and the picture drawn
// over it repeats the backing around it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>

#include "clock/bank.h"
#include "clock/clock.h"
#include "dialogs/dialog_kit.h"
#include "dialogs/dialogs.h"
#include "engine/controls.h"
#include "engine/input.h"
#include "engine/scene_ids.h"
#include "engine/scene_values.h"
#include "engine/surfaces.h"
#include "platform/backend.h"
#include "state/frontend.h"
#include "state/missions.h"
#include "state/newgame.h"
#include "state/records.h"
#include "state/save_screens.h"
#include "tests/support/pack_pictures.h"
#include "tests/support/scene_mouse.h"
#include "tests/support/test_support.h"

namespace {

// The sizes a front-end button comes in.
enum class Size {
  Menu,    // a menu's button with a word or a few: 145 x 25
  Short,   // the short menu button (music) and the difficulties, 100 wide
  Square,  // the small buttons with an icon or "OK": 35 x 35
  Tile,    // a mission's tile: 45 x 45
};
struct Extent {
  int width, height;
};
constexpr Extent SizeOf(Size s) {
  switch (s) {
    case Size::Menu: return {145, 25};
    case Size::Short: return {100, 0};  // the music's 25, the difficulties' 19
    case Size::Square: return {35, 35};
    case Size::Tile: return {45, 45};
  }
  return {0, 0};
}

// How the pointer makes a button show that it is under it: not at all, by the lit picture while it
// is over it, by the pressed picture while it is over it, by that while the left button is held on
// it, or by the lit picture of the chosen one from the frame after a press.
enum class Shows { Nothing, Hover, HoverPressed, Hold, Choose };

struct ButtonCase {
  const char* name;
  int32_t scene;
  int32_t returnScene;  // the options and the end screen differ by where they were opened from
  int32_t year;
  HitArea hit;
  Size size;
  Shows shows;
};

constexpr HitArea Hit(int l, int r, int t, int b) { return HitArea{XRange{l, r}, YRange{t, b}}; }

const ButtonCase kButtons[] = {
    {"start: to the title", SceneStart, 0, 1990, Hit(310, 470, 440, 465), Size::Menu, Shows::Nothing},
    {"start: the film", SceneStart, 0, 1990, Hit(310, 470, 470, 495), Size::Menu, Shows::Nothing},
    {"start: quit", SceneStart, 0, 1990, Hit(310, 470, 500, 525), Size::Menu, Shows::Nothing},
    {"title: new game", SceneTitle, 0, 1990, Hit(299, 499, 229, 269), Size::Menu, Shows::Hover},
    {"title: load", SceneTitle, 0, 1990, Hit(254, 541, 269, 305), Size::Menu, Shows::Hover},
    {"title: options", SceneTitle, 0, 1990, Hit(318, 476, 305, 343), Size::Menu, Shows::Hover},
    {"title: credits", SceneTitle, 0, 1990, Hit(293, 502, 343, 374), Size::Menu, Shows::Hover},
    {"title: quit", SceneTitle, 0, 1990, Hit(325, 471, 380, 412), Size::Menu, Shows::Hover},
    {"options: sound effects", SceneOptions, SceneOffice, 1990, Hit(321, 476, 342, 374), Size::Menu, Shows::Hover},
    {"options: music", SceneOptions, SceneOffice, 1990, Hit(344, 448, 379, 413), Size::Short, Shows::Hover},
    {"options: load", SceneOptions, SceneOffice, 1990, Hit(287, 507, 269, 304), Size::Menu, Shows::Hover},
    {"options: save", SceneOptions, SceneOffice, 1990, Hit(268, 527, 305, 342), Size::Menu, Shows::Hover},
    {"options: back", SceneOptions, SceneOffice, 1990, Hit(263, 532, 227, 269), Size::Menu, Shows::Hover},
    {"options: credits", SceneOptions, SceneOffice, 1990, Hit(293, 504, 414, 452), Size::Menu, Shows::Hover},
    {"options: to the title", SceneOptions, SceneOffice, 1990, Hit(324, 471, 452, 489), Size::Menu, Shows::Hover},
    {"load: back", SceneLoadGame, SceneTitle, 1990, Hit(279, 556, 465, 511), Size::Menu, Shows::HoverPressed},
    {"save: back", SceneSaveGame, SceneOffice, 1990, Hit(279, 556, 465, 511), Size::Menu, Shows::HoverPressed},
    {"end: play on", SceneEnd, SceneOffice, 1990, Hit(319, 480, 467, 493), Size::Menu, Shows::Hold},
    {"end: to the title", SceneEnd, SceneOffice, 1990, Hit(319, 480, 497, 523), Size::Menu, Shows::Hold},
    {"end of 2005: to the title", SceneEnd, SceneOffice, 2005, Hit(319, 480, 497, 523), Size::Menu, Shows::Hold},
    {"new game: easy", SceneNewGame, 0, 1990, Hit(207, 325, 301, 320), Size::Short, Shows::Choose},
    {"new game: normal (chosen)", SceneNewGame, 0, 1990, Hit(347, 465, 301, 320), Size::Short, Shows::Nothing},
    {"new game: hard", SceneNewGame, 0, 1990, Hit(487, 605, 301, 320), Size::Short, Shows::Choose},
    {"new game: logo minus", SceneNewGame, 0, 1990, Hit(323, 358, 384, 419), Size::Square, Shows::Hold},
    {"new game: logo plus", SceneNewGame, 0, 1990, Hit(452, 487, 384, 419), Size::Square, Shows::Hold},
    {"new game: back", SceneNewGame, 0, 1990, Hit(538, 573, 420, 455), Size::Square, Shows::Hold},
    {"new game: OK", SceneNewGame, 0, 1990, Hit(580, 615, 420, 455), Size::Square, Shows::Hold},
    {"missions: briefing", SceneMissionSelect, 0, 1990, Hit(540, 575, 420, 455), Size::Square, Shows::Hold},
    {"missions: back", SceneMissionSelect, 0, 1990, Hit(500, 535, 420, 455), Size::Square, Shows::Hold},
    {"missions: start", SceneMissionSelect, 0, 1990, Hit(580, 615, 420, 455), Size::Square, Shows::Hold},
    {"missions: 1", SceneMissionSelect, 0, 1990, Hit(287, 335, 233, 281), Size::Tile, Shows::Nothing},
    {"missions: 4 (locked)", SceneMissionSelect, 0, 1990, Hit(557, 605, 233, 281), Size::Tile, Shows::Nothing},
    {"missions: 5 (locked)", SceneMissionSelect, 0, 1990, Hit(557, 605, 293, 341), Size::Tile, Shows::Nothing},
    {"missions: 9 (locked)", SceneMissionSelect, 0, 1990, Hit(198, 246, 293, 341), Size::Tile, Shows::Nothing},
    {"missions: 14 (locked)", SceneMissionSelect, 0, 1990, Hit(557, 605, 353, 401), Size::Tile, Shows::Nothing},
};

// The dark outline every button is drawn in.
const uint16_t kOutline = Rgb565(0x10, 0x14, 0x1c);

uint16_t At(int x, int y) { return GetBackBuffer()->pixels[y * 800 + x]; }

// A button as found on the screen: its outline's columns and rows, where it crosses the row and
// the column through the middle of the place where the button answers the pointer.
struct Found {
  int left = -1, right = -1, top = -1, bottom = -1;
  int Width() const { return right - left + 1; }
  int Height() const { return bottom - top + 1; }
};

// The first pixel of the outline from `from` towards `to` along a row or a column; -1 when none.
int FirstOutline(int from, int to, int fixed, bool alongRow) {
  for (int i = from; i != to + (to > from ? 1 : -1); i += to > from ? 1 : -1) {
    if ((alongRow ? At(i, fixed) : At(fixed, i)) == kOutline) return i;
  }
  return -1;
}

// The search starts three pixels outside the place, so that a button that reaches past it is seen
// there, and stops in its middle, short of the neighbours, which stand at least five pixels off.
Found FindButton(const HitArea& hit) {
  Found f;
  const int cx = (hit.left + 1 + hit.right) / 2, cy = (hit.top + 1 + hit.bottom) / 2;
  f.left = FirstOutline(hit.left - 3, cx, cy, true);
  f.right = FirstOutline(hit.right + 3, cx, cy, true);
  if (f.left < 0 || f.right < 0) return f;
  const int column = f.left + std::min(10, f.Width() / 4);
  f.top = FirstOutline(hit.top - 3, cy, column, false);
  f.bottom = FirstOutline(hit.bottom + 3, cy, column, false);
  return f;
}

// What makes the menus' one style, checked on a found button: the outline at its four sides and
// none at its corners (rounded), one colour along the middle row near both ends (a face without
// studs), no cast shadow (the backing the same just beyond its right and its bottom side as beyond
// its left and its top), and its face lighter at the top than at the bottom (darker when pressed).
// A label that comes nearer its ends than a fifth of the button (the bank's) leaves only `reach`
// pixels of each end to look at; on a patterned backing (the bank's paper) the shadow cannot be
// told by comparing the backing's sides.
void ExpectTheStyle(const Found& f, bool pressed, int reach = 12, bool plainBacking = true) {
  const int cy = (f.top + f.bottom) / 2;
  for (const auto& [x, y] : {std::pair{f.left, f.top}, {f.right, f.top}, {f.left, f.bottom}, {f.right, f.bottom}}) {
    EXPECT_NE(At(x, y), kOutline) << "a square corner at " << x << "," << y;
  }
  reach = std::min(reach, f.Width() / 5 - 2);  // short of an icon, which keeps a fifth free
  for (int d = 3; d <= reach; ++d) {
    EXPECT_EQ(At(f.left + d, cy), At(f.left + 2, cy)) << "a stud or a mark at the left end, " << d << " in";
    EXPECT_EQ(At(f.right - d, cy), At(f.right - 2, cy)) << "a stud or a mark at the right end, " << d << " in";
  }
  // Five rows down, clear of the trail that links the mission tiles.
  if (plainBacking) {
    EXPECT_EQ(At(f.right + 2, f.top + 5), At(f.left - 2, f.top + 5)) << "a shadow beyond the right side";
    EXPECT_EQ(At(f.left + 6, f.bottom + 2), At(f.left + 6, f.top - 2)) << "a shadow below the bottom side";
  }
  const int x = f.left + std::min(6, reach + 1);
  const double top = support::Luminance(At(x, f.top + 3)), bottom = support::Luminance(At(x, f.bottom - 3));
  if (pressed) {
    EXPECT_LT(top, bottom) << "a pressed face not darker at the top";
  } else {
    EXPECT_GT(top, bottom) << "a face not lit from above";
  }
}

class MenuButtonsTest : public support::EngineTest, public ::testing::WithParamInterface<ButtonCase> {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    namespace fs = std::filesystem;
    for (const char* folder : {"Grafik", "text"}) {
      fs::create_directory_symlink(fs::path(VANTORIC_DATA_DIR) / folder, fs::path(folder_.path()) / folder);
    }
    fs::create_directory(fs::path(folder_.path()) / "save");
    ASSERT_NE(getcwd(oldDir_, sizeof oldDir_), nullptr);
    ASSERT_EQ(chdir(folder_.path().c_str()), 0);
  }
  void TearDown() override {
    ASSERT_EQ(chdir(oldDir_), 0);
    EngineTest::TearDown();
  }

  // One frame of the case's scene with the pointer at (x, y) and the left button in `click`.
  static void Frame(const ButtonCase& c, int x, int y, int32_t click) {
    g_mouseX = x;
    g_mouseY = y;
    g_leftClick = click;
    g_sceneId = c.scene;
    switch (c.scene) {
      case SceneStart: RunStartScene(); break;
      case SceneTitle: RunTitleScene(); break;
      case SceneOptions: RunOptionsScene(); break;
      case SceneLoadGame: RunLoadGameScene(); break;
      case SceneSaveGame: RunSaveGameScene(); break;
      case SceneEnd: RunEndScene(); break;
      case SceneNewGame: RunNewGameScene(); break;
      case SceneMissionSelect: RunMissionSelectScene(); break;
      default: FAIL() << "no front-end scene " << c.scene;
    }
    // Leaves a shot of the frame for a look at it, when asked to.
    if (const char* dir = std::getenv("VANTORIC_SHOT_DIR")) {
      std::string name = c.name;
      for (char& ch : name) ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '-';
      WriteSurfacePng((std::string(dir) + "/button-" + name + (click || x > 5 ? "-lit" : "") + ".png").c_str(),
                      *GetBackBuffer(), 800, 600);
    }
  }

  const support::TempFolder folder_{support::FilesOnly{}};
  char oldDir_[4096] = {};
};

TEST_P(MenuButtonsTest, HasTheOneStyleAndSizeInsideItsPlace) {
  const ButtonCase& c = GetParam();
  g_returnScene = c.returnScene;
  g_year = c.year;
  g_sceneLoaded = 0;
  Frame(c, 2, 2, 0);  // the first frame, the pointer away in the corner
  const Found plain = FindButton(c.hit);
  ASSERT_GE(plain.left, 0) << "no outline across the middle row";
  ASSERT_GE(plain.top, 0) << "no outline across the column";
  SCOPED_TRACE(testing::Message() << "drawn x " << plain.left << ".." << plain.right << ", y " << plain.top << ".."
                                  << plain.bottom);

  // The size.
  const Extent size = SizeOf(c.size);
  EXPECT_EQ(plain.Width(), size.width);
  if (size.height) {
    EXPECT_EQ(plain.Height(), size.height);
  }
  // Inside the place, by the game's hit rule: every pixel drawn answers the pointer.
  EXPECT_TRUE(Contains(c.hit, plain.left, plain.top) && Contains(c.hit, plain.right, plain.bottom));
  ExpectTheStyle(plain, false);

  if (c.shows == Shows::Nothing) return;
  const int cx = (plain.left + plain.right) / 2, cy = (plain.top + plain.bottom) / 2;
  const uint16_t plainFace = At(plain.left + 2, cy), plainBacking = At(plain.left - 2, cy);
  if (c.shows == Shows::Choose) Frame(c, cx, cy, 1);
  Frame(c, cx, cy, c.shows == Shows::Hold ? 1 : 0);
  const Found lit = FindButton(c.hit);
  EXPECT_EQ(lit.left, plain.left);
  EXPECT_EQ(lit.right, plain.right);
  EXPECT_EQ(lit.top, plain.top);
  EXPECT_EQ(lit.bottom, plain.bottom);
  if (lit.left < 0 || lit.top < 0) return;
  EXPECT_NE(At(lit.left + 2, cy), plainFace) << "the face does not change under the pointer";
  EXPECT_EQ(At(lit.left - 2, cy), plainBacking) << "the lit picture does not repeat the backing";
  ExpectTheStyle(lit, c.shows == Shows::HoverPressed || c.shows == Shows::Hold);
}

std::string CaseName(const testing::TestParamInfo<ButtonCase>& info) {
  std::string name;
  for (const char* p = info.param.name; *p; ++p) {
    if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(FrontEnd, MenuButtonsTest, ::testing::ValuesIn(kButtons), CaseName);

// The dialogs' OK, yes and no over a front-end scene (the title) wear the menus' one style as well:
// the same rounded corner, the same face colour as the title's blue menu buttons, lit from above
// and pressed darker at the top, inside the place where each answers the pointer.
class DialogButtonsTest : public MenuButtonsTest {
 protected:
  void SetUp() override {
    MenuButtonsTest::SetUp();
    LoadSceneSurface(&g_commonSheet, "Grafik\\Standard.bmp");
    ASSERT_NE(g_commonSheet, nullptr);
    SetSurfaceColorKey(g_commonSheet, kKeyMagenta);
  }
  void TearDown() override {
    g_openDialog = 0;
    ReleaseSurface(g_commonSheet);
    g_commonSheet = nullptr;
    MenuButtonsTest::TearDown();
  }
  // The title's frame with the dialog over it, the pointer at (x, y) and the left button in `click`.
  static void DialogFrame(int32_t dialog, int x, int y, int32_t click) {
    g_mouseX = x;
    g_mouseY = y;
    g_leftClick = 0;
    g_popupClick = click;
    g_sceneId = SceneTitle;
    RunTitleScene();
    g_openDialog = dialog;
    UpdateModalDialog();
  }
  // Where the outline leaves the top side of a button: how far its corner is rounded.
  static int CornerInset(const Found& f) {
    int inset = 0;
    while (inset < f.Width() / 2 && At(f.left + inset, f.top) != kOutline) ++inset;
    return inset;
  }
};

TEST_F(DialogButtonsTest, OkYesAndNoWearTheFrontEndsButtonFace) {
  g_returnScene = 0;
  g_year = 1990;
  g_sceneLoaded = 0;
  Frame(kButtons[3], 2, 2, 0);  // the title, its first frame
  const Found menu = FindButton(kButtons[3].hit);
  ASSERT_GE(menu.top, 0);
  const int menuInset = CornerInset(menu);
  const uint16_t menuFace = At(menu.left + 6, (menu.top + menu.bottom) / 2);
  const struct {
    const char* name;
    int32_t dialog;
    HitArea hit;
  } buttons[] = {
      {"a notice's OK", 5, kOkButton.area},
      {"a question's yes", 17, kYesButton.area},
      {"a question's no", 17, kNoButton.area},
  };
  for (const auto& b : buttons) {
    SCOPED_TRACE(b.name);
    DialogFrame(b.dialog, 2, 2, 0);
    const Found plain = FindButton(b.hit);
    ASSERT_GE(plain.left, 0) << "no outline across the middle row";
    ASSERT_GE(plain.top, 0) << "no outline across the column";
    EXPECT_TRUE(Contains(b.hit, plain.left, plain.top) && Contains(b.hit, plain.right, plain.bottom));
    ExpectTheStyle(plain, false);
    EXPECT_EQ(CornerInset(plain), menuInset) << "a corner unlike the menus'";
    const uint16_t face = At(plain.left + 6, (plain.top + plain.bottom) / 2);
    EXPECT_LT(std::abs(support::Luminance(face) - support::Luminance(menuFace)), 0.03) << "a face unlike the menus'";
    EXPECT_GT((face & 0x1F) << 3, ((face >> 11) << 3) + 40) << "not the menus' blue";
    // Held down, the pressed picture keeps the place and the style.
    DialogFrame(b.dialog, (plain.left + plain.right) / 2, (plain.top + plain.bottom) / 2, 1);
    const Found pressed = FindButton(b.hit);
    EXPECT_EQ(pressed.left, plain.left);
    EXPECT_EQ(pressed.right, plain.right);
    EXPECT_EQ(pressed.top, plain.top);
    EXPECT_EQ(pressed.bottom, plain.bottom);
    if (pressed.left >= 0 && pressed.top >= 0) ExpectTheStyle(pressed, true);
  }
}

// The bank's text buttons stand on the same rounded face, in a light colour under their black
// labels, the label in its middle, the face inside the place where it answers the pointer.
TEST_F(DialogButtonsTest, TheBanksTextButtonsWearTheFrontEndsButtonFace) {
  const struct {
    int32_t panel;
    const char* control;
  } buttons[] = {
      {BankPanelLoanDesk, "the loan desk's take"},
      {BankPanelLoanDesk, "the loan desk's repay"},
      {BankPanelLoanDesk, "the loan desk's back"},
      {BankPanelLoanOffers, "the offers' take"},
      {BankPanelLoanOffers, "the offers' back"},
      {BankPanelRepayment, "the repayment's pay"},
      {BankPanelRepayment, "the repayment's back"},
      {BankPanelInvestmentDesk, "the investment desk's savings"},
      {BankPanelInvestmentDesk, "the investment desk's back"},
      {BankPanelDepositA, "the deposit's OK"},
      {BankPanelDepositA, "the deposit's back"},
      {BankPanelSavings, "the savings' back"},
  };
  g_sceneId = SceneBank;
  g_sceneLoaded = 0;
  g_mouseX = g_mouseY = 2;
  RunBankScene();
  for (const auto& b : buttons) {
    SCOPED_TRACE(b.control);
    const HitArea& hit = support::ControlArea(SceneBank, b.control);
    g_scenePanel = b.panel;
    g_leftClick = 0;
    g_mouseX = g_mouseY = 2;
    RunBankScene();
    // The face fills the place where the button answers: its outline on the place's four sides.
    // (The buttons of a panel stand two pixels apart, too near for FindButton's search.)
    const Found f{hit.left + 1, hit.right, hit.top + 1, hit.bottom};
    const int cx = (f.left + f.right) / 2, cy = (f.top + f.bottom) / 2;
    ASSERT_EQ(At(f.left, cy), kOutline);
    ASSERT_EQ(At(f.right, cy), kOutline);
    ASSERT_EQ(At(f.left + 10, f.top), kOutline);
    ASSERT_EQ(At(f.left + 10, f.bottom), kOutline);
    EXPECT_NE(At(f.left - 1, cy), kOutline) << "the face reaches past the place";
    EXPECT_NE(At(cx, f.bottom + 1), kOutline) << "the face reaches past the place";
    ExpectTheStyle(f, false, 3, false);
    EXPECT_GT(support::Luminance(At(f.left + 3, (f.top + f.bottom) / 2)), 0.5) << "a dark face under black words";
    // The label's ink (its darkest pixels) in the face's middle: as far from its left end as from
    // its right, within a pixel or two.
    int inkLeft = f.right, inkRight = f.left;
    for (int y = f.top + 2; y < f.bottom - 1; ++y) {
      for (int x = f.left + 2; x < f.right - 1; ++x) {
        if (support::Luminance(At(x, y)) > 0.05) continue;
        inkLeft = std::min(inkLeft, x);
        inkRight = std::max(inkRight, x);
      }
    }
    ASSERT_LT(inkLeft, inkRight) << "no label on the face";
    EXPECT_NEAR(inkLeft - f.left, f.right - inkRight, 3);
  }
}

}  // namespace
