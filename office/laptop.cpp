// The laptop: the notebook on which the player reads the company's figures. Four application
// buttons choose the page; the date stands at the bottom right, since no status bar is drawn and
// the clock stands still while the laptop is open.
#include <cstdio>

#include "clock/calendar.h"
#include "clock/clock.h"
#include "engine/controls.h"
#include "engine/frame.h"
#include "engine/input.h"
#include "engine/scene_ids.h"
#include "engine/scene_table_types.h"
#include "engine/scene_values.h"
#include "engine/sound.h"
#include "engine/surfaces.h"
#include "engine/text.h"
#include "generated/text_lines/laptop.h"
#include "generated/text_lines/sonstiges.h"
#include "office/laptop.h"
#include "office/office.h"
#include "office/office_room.h"

namespace {

// The background goes in without a colour key, since it is drawn opaque over the whole screen. The
// buttons sheet has magenta as its key for the pieces drawn with BlitKeyed, the slider boxes. The
// appeal star is cut from SurfaceCommon, which is not in this list.
constexpr SceneSheet kLaptopSheets[] = {
    {SurfaceSceneBackground, "Grafik\\laptop.bmp", kNoColorKey},
    {SurfaceSceneButtons, "Grafik\\laptop b1.bmp", kKeyMagenta},
};
constexpr int32_t B = SurfaceSceneButtons;
// One row for each LaptopPicture, in the enum's order, because the enum value is the index into
// this table. Right and bottom edges lie just outside a piece: {0, 0, 32, 32} and {32, 0, 64, 32}
// are neighbours. Many stripes are the same pixels cut to different widths: the light row from x
// 107 is 173 wide up to 280 and 219 wide up to 326, so a left part drawn at 133 ends just before a
// right part at 307.
constexpr SheetRegion kLaptopRegions[] = {
    {kLaptopScreen, "laptop screen", SurfaceSceneBackground, {0, 0, 800, 600}, BlitOpaque},
    {kFinanceAppLit, "finance button lit", B, {0, 148, 106, 199}, BlitOpaque},
    {kSharesAppLit, "shares button lit", B, {0, 201, 106, 252}, BlitOpaque},
    {kPortfolioAppLit, "portfolio button lit", B, {0, 254, 106, 305}, BlitOpaque},
    {kStaffAppLit, "staff button lit", B, {0, 307, 106, 358}, BlitOpaque},
    {kTabWallet, "staff-costs tab", B, {0, 0, 32, 32}, BlitOpaque},
    {kTabBank, "bank tab", B, {32, 0, 64, 32}, BlitOpaque},
    {kTabProduction, "production tab", B, {64, 0, 96, 32}, BlitOpaque},
    {kTabJoystick, "games tab", B, {96, 0, 128, 32}, BlitOpaque},
    {kTabDocument, "statements and concepts tab", B, {128, 0, 160, 32}, BlitOpaque},
    {kTabWalletLit, "staff-costs tab lit", B, {0, 32, 32, 64}, BlitOpaque},
    {kTabBankLit, "bank tab lit", B, {32, 32, 64, 64}, BlitOpaque},
    {kTabProductionLit, "production tab lit", B, {64, 32, 96, 64}, BlitOpaque},
    {kTabJoystickLit, "games tab lit", B, {96, 32, 128, 64}, BlitOpaque},
    {kTabDocumentLit, "statements and concepts tab lit", B, {128, 32, 160, 64}, BlitOpaque},
    {kPageButtons, "page buttons", B, {0, 64, 82, 85}, BlitOpaque},
    {kLeftPagePressed, "left page button pressed", B, {0, 85, 41, 106}, BlitOpaque},
    {kRightPagePressed, "right page button pressed", B, {41, 85, 82, 106}, BlitOpaque},
    {kPickUpPressed, "pick-up button pressed", B, {0, 107, 33, 128}, BlitOpaque},
    {kPickUp, "pick-up button", B, {34, 107, 66, 128}, BlitOpaque},
    {kSliderEmpty, "empty slider box", B, {291, 89, 302, 100}, BlitKeyed},
    {kSliderFull, "filled slider box", B, {303, 89, 314, 100}, BlitKeyed},
    {kHeading500, "heading bar", B, {107, 169, 500, 183}, BlitOpaque},
    {kHeading392, "share heading bar", B, {107, 169, 392, 183}, BlitOpaque},
    {kHeading357, "sales heading bar", B, {107, 169, 357, 183}, BlitOpaque},
    {kLight280, "light row, left column", B, {107, 151, 280, 165}, BlitOpaque},
    {kDark280, "dark row, left column", B, {107, 187, 280, 201}, BlitOpaque},
    {kLight326, "light row, right column", B, {107, 151, 326, 165}, BlitOpaque},
    {kDark326, "dark row, right column", B, {107, 187, 326, 201}, BlitOpaque},
    {kLight300, "statement row, left part", B, {107, 151, 300, 165}, BlitOpaque},
    {kLight306, "statement row, right part", B, {107, 151, 306, 165}, BlitOpaque},
    {kLight260, "light sales row", B, {107, 151, 260, 165}, BlitOpaque},
    {kDark260, "dark sales row", B, {107, 187, 260, 201}, BlitOpaque},
    {kLight202, "light sales value", B, {107, 151, 202, 165}, BlitOpaque},
    {kDark202, "dark sales value", B, {107, 187, 202, 201}, BlitOpaque},
    {kDark392, "share foot stripe", B, {107, 187, 392, 201}, BlitOpaque},
    {kBarPlayer, "player's share bar", B, {107, 205, 192, 405}, BlitOpaque},
    {kBarRival1, "first rival's share bar", B, {193, 205, 278, 405}, BlitOpaque},
    {kBarRival2, "second rival's share bar", B, {279, 205, 364, 405}, BlitOpaque},
    {kBarBack, "share bar background", B, {365, 205, 450, 405}, BlitOpaque},
    {kAppealStar, "appeal star", SurfaceCommon, {110, 195, 127, 210}, BlitKeyed},
    {kTabProgrammer, "programmers' tab", B, {288, 0, 320, 32}, BlitOpaque},
    {kTabArtist, "artists' tab", B, {160, 0, 192, 32}, BlitOpaque},
    {kTabMusician, "musicians' tab", B, {192, 0, 224, 32}, BlitOpaque},
    {kTabProgrammerLit, "programmers' tab lit", B, {288, 32, 320, 64}, BlitOpaque},
    {kTabArtistLit, "artists' tab lit", B, {160, 32, 192, 64}, BlitOpaque},
    {kTabMusicianLit, "musicians' tab lit", B, {192, 32, 224, 64}, BlitOpaque},
    {kHeading273, "staff sheet heading", B, {107, 169, 380, 183}, BlitOpaque},
    {kLight126, "light staff label", B, {107, 151, 233, 165}, BlitOpaque},
    {kDark126, "dark staff label", B, {107, 187, 233, 201}, BlitOpaque},
    {kLight146, "light staff value", B, {107, 151, 253, 165}, BlitOpaque},
    {kDark146, "dark staff value", B, {107, 187, 253, 201}, BlitOpaque},
};
// Indexing is not checked at run time, so a row out of place would quietly draw another picture;
// the order is tested at compile time instead.
static_assert(RegionsInOrder(kLaptopRegions));

// The value is also the button's place from the top and the offset of its title line.
// LaptopAppStaff, 3, has its hit area from y 64 + 159 = 223 and its title three lines after the
// first.
enum LaptopApp : int32_t {
  LaptopAppFinance = 0,
  LaptopAppMarketShare = 1,
  LaptopAppPortfolio = 2,
  LaptopAppStaff = 3,
};
// Bounds the click loop, the titles drawn and the range of title lines read. Another application
// also needs its case in RunLaptopScene and its entry in kLaptopControls.
constexpr int32_t kAppCount = 4;
// The application buttons, 53 pixels apart: y 117, 170 and 223 lie between two of them.
constexpr HitArea AppButton(int32_t app) { return HitArea{XRange{11, 119}, YRange{64 + 53 * app, 116 + 53 * app}}; }

// Month 0 means the day of the year gave no month. It is passed on as a null name, because
// MonthNameLine would return 0 for it, which is not one of the month lines loaded here.
void DrawLaptopDateLine() {
  const FileLines months("text\\sonstiges.txt", kLineJanuary, kLineDecember);
  constexpr NamedDatePlaces kDate{629, 635, 706};
  TextBlock text(kLaptopBlack, g_fontArial16);
  const int32_t month = MonthOfDay(g_dayOfYear);
  text.NamedDate(kDate, 542, DayOfMonth(g_dayOfYear), month == 0 ? nullptr : months[MonthNameLine(month)], g_year);
}

void DrawAppTitles() {
  const FileLines titles("text\\laptop.txt", kLineLaptopFirstApp, kLineLaptopFirstApp + kAppCount - 1);
  TextBlock text(kLaptopBlack, g_fontArial16);
  for (int32_t i = 0; i < kAppCount; ++i) text.Line(55, 83 + 53 * i, titles[kLineLaptopFirstApp + i]);
}

// The applications' buttons as the screen's picture shows them, for the data pack's check and
// the tests.
constexpr PictureControl kLaptopControls[] = {
    {"the finance application", &kLaptopRegions[kLaptopScreen], 0, 0, AppButton(LaptopAppFinance), false},
    {"the market share application", &kLaptopRegions[kLaptopScreen], 0, 0, AppButton(LaptopAppMarketShare), false},
    {"the portfolio application", &kLaptopRegions[kLaptopScreen], 0, 0, AppButton(LaptopAppPortfolio), false},
    {"the staff application", &kLaptopRegions[kLaptopScreen], 0, 0, AppButton(LaptopAppStaff), false},
};
// The buttons the laptop draws itself, for the tests: the tabs of a page (each application draws
// its own pictures there) and the buttons at a page's foot.
constexpr DrawnControl kLaptopDrawnControls[] = {
    {"the page's tab 1", LaptopTabArea(0)},  {"the page's tab 2", LaptopTabArea(1)},
    {"the page's tab 3", LaptopTabArea(2)},  {"the page's tab 4", LaptopTabArea(3)},
    {"the left page button", kLeftPageArea}, {"the right page button", kRightPageArea},
    {"the pick-up button", kPickUpArea},
};

}  // namespace

const SceneLayout kLaptopLayout{"Laptop", kLaptopSheets, kLaptopRegions, kLaptopControls, kLaptopDrawnControls};

// The reference points into the static table, so it stays valid for the whole run. The picture
// must be one of the enum's values.
const SheetRegion& LaptopRegion(LaptopPicture picture) { return kLaptopRegions[picture]; }
void DrawLaptopPicture(LaptopPicture picture, int32_t x, int32_t y) { DrawRegion(kLaptopRegions[picture], x, y); }

// Each pressed picture lies one pixel inside its hit area and exactly over its half of the strip
// drawn at 127, 511: the left half is 41 wide, so the right one starts at 168.
const PictureButton kLeftPageButton{kLeftPageArea, 127, 511, &kLaptopRegions[kLeftPagePressed]};
const PictureButton kRightPageButton{kRightPageArea, 168, 511, &kLaptopRegions[kRightPagePressed]};

void DrawWideNumber(TextBlock& text, int32_t x, int32_t y, int64_t value) {
  // The longest value, the lowest 64-bit number, takes 20 characters with its sign, and one more
  // for the terminator.
  char digits[24];
  std::snprintf(digits, sizeof digits, "%lld", static_cast<long long>(value));
  text.Text(x, y, digits);
}

// Callers test the month before they look up a name, since 0 stands for no line.
int32_t MonthNameLine(int32_t month) { return month >= 1 && month <= 12 ? kMonthNameLineBase + month : 0; }

void RunLaptopScene() {
  // The choices are reset on entry only. On later frames the panel, tab and page keep their values
  // in the globals, which is how a click lasts beyond its frame.
  if (g_sceneLoaded == 0) {
    EnterScene(kLaptopLayout);
    g_scenePanel = LaptopAppFinance;
    g_listScroll = 0;
    g_sceneTab = 0;
    g_scenePage = 0;
    StopSoundsEnteringLaptop();  // the office's loop and the music play on
  }
  // Drawn first, as it covers the full 800 by 600 and wipes out the frame before.
  DrawLaptopPicture(kLaptopScreen, 0, 0);

  // Clearing the click keeps the page drawn below from taking the same press for one of its own
  // tabs. Tab and page return to 0 because their meaning differs by application: tab 3 is the
  // statements in finance, while the portfolio has only tabs 0 and 1.
  for (int32_t app = 0; app < kAppCount; ++app) {
    if (g_leftClick != 1 || !PointerIn(AppButton(app))) continue;
    g_listScroll = 0;
    g_scenePanel = app;
    g_leftClick = 0;
    g_sceneTab = 0;
    g_scenePage = 0;
    PlayClickSound();
  }

  // Chosen after the clicks, so a newly pressed application appears in the same frame. Any other
  // panel value leaves the page empty.
  switch (g_scenePanel) {
    case LaptopAppFinance: DrawFinanceApp(); break;
    case LaptopAppMarketShare: DrawMarketShareApp(); break;
    case LaptopAppPortfolio: DrawPortfolioApp(); break;
    case LaptopAppStaff: DrawStaffApp(); break;
    default: break;
  }
  // The titles must follow the application, which draws its lit button over the place of its
  // title: finance puts a picture 51 high at y 65, and its title stands at y 83.
  DrawLaptopDateLine();
  DrawAppTitles();

  // Tested last, so the page has been drawn and has handled its own clicks before the scene
  // changes.
  if (g_rightClick == 1) {
    // Back to the scene the laptop was opened from; a saved game whose way back names no scene
    // returns to the street rather than to the title.
    SwitchScene(IsSceneValue(g_returnScene) ? g_returnScene : SceneStreetView);
  }
}
