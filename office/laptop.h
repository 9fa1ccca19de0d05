#pragma once

// The laptop's pages share its sheet's pieces, its text rules and its page buttons.
#include <cstdint>

#include "engine/colours.h"
#include "engine/controls.h"
#include "engine/textblock.h"

// The pieces of Grafik\laptop.bmp and Grafik\laptop b1.bmp, and the star of the common sheet.
enum LaptopPicture : int32_t {
  kLaptopScreen,
  kFinanceAppLit,
  kSharesAppLit,
  kPortfolioAppLit,
  kStaffAppLit,
  kTabWallet,
  kTabBank,
  kTabProduction,
  kTabJoystick,
  kTabDocument,
  kTabWalletLit,
  kTabBankLit,
  kTabProductionLit,
  kTabJoystickLit,
  kTabDocumentLit,
  kPageButtons,
  kLeftPagePressed,
  kRightPagePressed,
  kPickUpPressed,
  kPickUp,
  kSliderEmpty,
  kSliderFull,
  kHeading500,
  kHeading392,
  kHeading357,
  kLight280,
  kDark280,
  kLight326,
  kDark326,
  kLight300,
  kLight306,
  kLight260,
  kDark260,
  kLight202,
  kDark202,
  kDark392,
  kBarPlayer,
  kBarRival1,
  kBarRival2,
  kBarBack,
  kAppealStar,
  kTabProgrammer,
  kTabArtist,
  kTabMusician,
  kTabProgrammerLit,
  kTabArtistLit,
  kTabMusicianLit,
  kHeading273,
  kLight126,
  kDark126,
  kLight146,
  kDark146,
};
void DrawLaptopPicture(LaptopPicture picture, int32_t x, int32_t y);
// The region of a piece (for the bars, drawn from their foot up).
const SheetRegion& LaptopRegion(LaptopPicture picture);

// Text on the laptop: one colour at a time, the standard font, no shadow.
constexpr COLORREF kLaptopBlack = Rgb(0, 0, 0);
constexpr COLORREF kLaptopWhite = Rgb(255, 255, 255);
// A number that may lie past the 32-bit range, as its decimal text.
void DrawWideNumber(TextBlock& text, int32_t x, int32_t y, int64_t value);

// The page buttons at the foot of a page: the strip, and the two halves' hit areas and pressed
// pictures (older or previous on the left, newer or next on the right).
constexpr int32_t kPageButtonsX = 127;
constexpr int32_t kPageButtonsY = 511;
constexpr HitArea kLeftPageArea{XRange{126, 168}, YRange{510, 532}};
constexpr HitArea kRightPageArea{XRange{167, 209}, YRange{510, 532}};
// The portfolio's pick-up button, right of the page buttons.
constexpr HitArea kPickUpArea{XRange{208, 242}, YRange{510, 532}};
// The tabs along the top of a page, 35 pixels apart: the first is tab 0.
constexpr HitArea LaptopTabArea(int32_t tab) { return HitArea{XRange{129 + 35 * tab, 160 + 35 * tab}, YRange{46, 76}}; }
extern const PictureButton kLeftPageButton;
extern const PictureButton kRightPageButton;

// The finance pages stand in the middle of the page (x 124..800, y 83..505), as the staff sheet and
// the share chart do: their rows, given from the page's upper-left corner (stripes from x 133,
// labels at 138, values at 312, the heading at y 95), move right by kFinancePageX and down by the
// page's own amount: the staff costs and the bank (y 95..237), the three blocks of the production
// lines (y 95..477), the month statement (y 95..349).
constexpr int32_t kFinancePageX = 132;
constexpr int32_t kAccountsPageY = 128;
constexpr int32_t kLinesPageY = 8;
constexpr int32_t kStatementPageY = 72;

// The month name line of text\sonstiges.txt for month 1..12; 0 for any other month.
int32_t MonthNameLine(int32_t month);

// The pages, one a frame, chosen by the application shown (g_scenePanel).
void DrawFinanceApp();
void DrawStatementPages();
void DrawMarketShareApp();
void DrawPortfolioApp();
void DrawPortfolioGamesTab();
void DrawPortfolioConceptsTab();
// The staff application (office/staff_app.cpp).
void DrawStaffApp();
