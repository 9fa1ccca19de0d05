// The market shares of the player and the two rivals as bars with their percentages: the laptop's
// share page and the share board of the office. Both show the histories' last entry, the share as
// it stood at the last change of day.
#include <algorithm>
#include <cstdio>

#include "engine/controls.h"
#include "engine/frame.h"
#include "engine/input.h"
#include "engine/scene_ids.h"
#include "engine/scene_values.h"
#include "engine/sound.h"
#include "engine/surfaces.h"
#include "engine/text.h"
#include "engine/textblock.h"
#include "generated/text_lines/laptop.h"
#include "generated/text_lines/sonstiges.h"
#include "office/laptop.h"
#include "office/office.h"
#include "office/office_room.h"
#include "state/records.h"

namespace {

constexpr int32_t kToday = 35;        // the last entry of the daily histories
constexpr int32_t kWholeShare = 200;  // half-percent

// A share as it sizes a bar: a damaged history's value is held to 0..200, so no bar leaves its
// background.
int32_t BarShare(int32_t share) { return std::clamp(share, 0, kWholeShare); }

// A bar of `height` pixels cut from the foot of its picture, its foot standing on `footY`.
void DrawBarFromFoot(const SheetRegion& bar, int32_t x, int32_t footY, int32_t height) {
  if (height <= 0) return;
  const Rect source{bar.source.left, bar.source.bottom - height, bar.source.right, bar.source.bottom};
  DrawSheetRect(bar.surfaceId, x, footY - height, source, BlitOpaque);
}

// The percent up to its sign, so that a one-digit share and a whole 100 read with it too.
void DrawPercent(TextBlock& text, int32_t percentSignX, int32_t y, int32_t share) {
  text.NumberEndingAt(percentSignX, y, share / 2);
  text.Text(percentSignX, y, "%");
}

// The share board's pictures.
enum BoardPicture : int32_t {
  kBoard,
  kBoardFan0,
  kBoardFan1,
  kBoardFan2,
  kBoardFan3,
  kBoardBarPlayer,
  kBoardBarRival2,
  kBoardBarRival1,
};
constexpr SceneSheet kBoardSheets[] = {
    {SurfaceSceneBackground, "Grafik\\image.bmp", kNoColorKey},
    {SurfaceSceneButtons, "Grafik\\image B1.bmp", kKeyMagenta},
    {SurfaceSceneExtra, "Grafik\\bueroanim.bmp", kNoColorKey},
};
constexpr SheetRegion kBoardRegions[] = {
    {kBoard, "share board", SurfaceSceneBackground, {0, 0, 800, 530}, BlitOpaque},
    {kBoardFan0, "fan frame 1 over the board", SurfaceSceneExtra, FanFrameSource(0), BlitOpaque},
    {kBoardFan1, "fan frame 2 over the board", SurfaceSceneExtra, FanFrameSource(1), BlitOpaque},
    {kBoardFan2, "fan frame 3 over the board", SurfaceSceneExtra, FanFrameSource(2), BlitOpaque},
    {kBoardFan3, "fan frame 4 over the board", SurfaceSceneExtra, FanFrameSource(3), BlitOpaque},
    {kBoardBarPlayer, "player's board bar", SurfaceSceneButtons, {6, 190, 84, 327}, BlitOpaque},
    {kBoardBarRival2, "second rival's board bar", SurfaceSceneButtons, {12, 20, 89, 157}, BlitOpaque},
    {kBoardBarRival1, "first rival's board bar", SurfaceSceneButtons, {124, 20, 202, 157}, BlitOpaque},
};
static_assert(RegionsInOrder(kBoardRegions));
constexpr int32_t kBoardBarHeight = 137;
constexpr int32_t kThreeBarsView = 3;

}  // namespace

const SceneLayout kMarketShareLayout{"Market share", kBoardSheets, kBoardRegions};

// The laptop's chart stands in the middle of the page, its bars in the order of the office's board
// (the player, the second rival, the first), each named under its percentage.
void DrawMarketShareApp() {
  constexpr int32_t kLeft = 320, kTop = 169;  // the heading bar's corner
  constexpr int32_t kPitch = 100, kBarTop = kTop + 16, kFootY = kTop + 216;
  DrawLaptopPicture(kSharesAppLit, 12, 118);
  DrawLaptopPicture(kHeading392, kLeft, kTop);
  DrawLaptopPicture(kDark392, kLeft, kFootY + 2);
  struct Column {
    int32_t share;
    LaptopPicture bar;
  };
  const Column columns[3] = {
      {g_playerShareHistory[kToday], kBarPlayer},
      {g_rival2ShareHistory[kToday], kBarRival2},
      {g_rival1ShareHistory[kToday], kBarRival1},
  };
  for (int32_t k = 0; k < 3; ++k) DrawLaptopPicture(kBarBack, kLeft + kPitch * k, kBarTop);
  for (int32_t k = 0; k < 3; ++k) {
    DrawBarFromFoot(LaptopRegion(columns[k].bar), kLeft + kPitch * k, kFootY, BarShare(columns[k].share));
  }

  const FileLines lines("text\\laptop.txt", kLineMarketShareHeading, kLineMarketShareTitle);
  char rivals[2][kTextLineBytes];
  ReadFileLine("text\\sonstiges.txt", kLineWorldRival1, rivals[0]);
  ReadFileLine("text\\sonstiges.txt", kLineWorldRival2, rivals[1]);
  const char* names[3] = {lines[kLineMarketShareYou], rivals[1], rivals[0]};
  TextBlock text(kLaptopBlack, g_fontArial16);
  text.Line(128, 18, lines[kLineMarketShareTitle]);
  text.Colour(kLaptopWhite);
  text.Line(kLeft + 5, kTop - 1, lines[kLineMarketShareHeading]);
  text.Colour(kLaptopBlack);
  for (int32_t k = 0; k < 3; ++k) {
    const int32_t middle = kLeft + kPitch * k + 42;
    DrawPercent(text, middle + 5, kFootY + 1, columns[k].share);
    const int32_t width = MeasureText(g_fontArial16, names[k], DrawnLineLength(names[k]));
    text.Line(middle - width / 2, kFootY + 20, names[k]);
  }
}

void RunMarketShareScene() {
  if (g_sceneLoaded == 0) {
    EnterScene(kMarketShareLayout, SceneEntry::Panels);
    g_marketShareView = kThreeBarsView;
  }
  DrawRegion(kBoardRegions[kBoard], 0, 0);
  DrawFanFrame(SurfaceSceneExtra);

  // The board's middle column is the second rival's, its right column the first's.
  // The title stands in the middle of the board's plate, each percentage in the middle of its bar,
  // over the name the board's picture writes under it.
  constexpr int32_t kPlateMiddle = 325;
  struct Column {
    int32_t share;
    int32_t barX;
    BoardPicture bar;
  };
  const Column columns[3] = {
      {g_playerShareHistory[kToday], 172, kBoardBarPlayer},
      {g_rival2ShareHistory[kToday], 284, kBoardBarRival2},
      {g_rival1ShareHistory[kToday], 396, kBoardBarRival1},
  };
  {
    char title[kTextLineBytes];
    ReadFileLine("text\\sonstiges.txt", kLineMarketSharesTitle, title);
    TextBlock text(kLaptopBlack, g_fontArial20Bold);
    text.LineCentredOn(kPlateMiddle, 47, title);
    for (const Column& c : columns) {
      const Rect& bar = kBoardRegions[c.bar].source;
      char percent[16];
      std::snprintf(percent, sizeof percent, "%d%%", static_cast<int>(c.share / 2));
      text.TextCentredOn(c.barX + (bar.right - bar.left) / 2, 407, percent);
    }
  }
  if (g_marketShareView == kThreeBarsView) {
    for (const Column& c : columns) {
      DrawBarFromFoot(kBoardRegions[c.bar], c.barX, 390, BarShare(c.share) * kBoardBarHeight / kWholeShare);
    }
  }

  if (g_rightClick == 1 && g_mouseY < kStatusBarTop) {
    SwitchScene(SceneOffice);
    g_leaveSceneRequest = 0;
    PlayClickSound();
  }
}
