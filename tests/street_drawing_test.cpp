// The street view's pictures, checked by the pixels they leave on the screen: the sky and the three
// panorama slices, the pavement, the lift's layers, the fixed pictures of the rows and the figures
// from their sheets. The sheets are test sheets whose pictures are painted in colours that name
// them.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/scene_ids.h"
#include "engine/scene_values.h"
#include "engine/surfaces.h"
#include "state/records.h"
#include "street/street.h"
#include "street/street_regions.h"
#include "street/street_steps.h"
#include "tests/support/drawing_support.h"
#include "tests/support/test_support.h"

using namespace support;

namespace {

// Colours that name what a pixel shows; none is the key or the screen's background.
uint16_t Panorama(int32_t worldX) { return static_cast<uint16_t>(4000 + worldX); }  // 4000..7071
uint16_t Sky(int32_t x) { return static_cast<uint16_t>(8000 + x); }                 // 8000..9023
uint16_t Tile(int32_t column) { return static_cast<uint16_t>(10000 + column); }
// The cell (k, row) of figure sheet `sheet` marks the pixel (k, row) from its top-left corner.
uint16_t FigureMark(int sheet, int k, int row) { return static_cast<uint16_t>(20000 + 100 * sheet + 10 * row + k); }
constexpr uint16_t kShaft = 30001, kCabin = 30002, kLowerIndicator = 30003, kUpperIndicator = 30004,
                   kLampColour = 30005, kOpenWide = 30006, kOpenNarrow = 30007, kFront = 30008, kWallRepaint = 30009,
                   kFilledFigure = 30010;
uint16_t LeftLeaf(int column) { return static_cast<uint16_t>(31000 + column); }
uint16_t RightLeaf(int column) { return static_cast<uint16_t>(32000 + column); }
uint16_t HoverFrame(int k) { return static_cast<uint16_t>(33000 + k); }

void Fill(Surface* s, const Rect& r, uint16_t colour) { PaintRect(s, r.left, r.top, r.right, r.bottom, colour); }
// The source rectangle of a picture of the street's table.
const Rect& Source(int32_t picture) { return StreetRegion(picture).source; }

class StreetDrawingTest : public ::testing::Test {
 protected:
  StreetDrawingTest() {
    ZeroPersistedState();
    g_sceneId = SceneStreetView;
    g_sceneLoaded = 1;
    g_walkStep = kNormalWalkStep;
    std::memset(g_drawOrderGrid, 0, sizeof g_drawOrderGrid);
    for (FigureRecord& f : g_figures) f.x = f.targetX = f.y = f.targetY = -100;
    // The panorama: keyed in its sky rows, below them each pixel names its world x.
    Surface** panorama[3] = {&g_sceneBackground, &g_sceneButtons, &g_sceneExtra};
    for (int s = 0; s < 3; ++s) {
      Surface* sheet = MakeKeyedSheet(kPanoramaSheetWidth, kPanoramaSheetHeight);
      for (int x = 0; x < kPanoramaSheetWidth; ++x) {
        PaintRect(sheet, x, kPanoramaSkyRows, x + 1, kPanoramaSheetHeight, Panorama(1024 * s + x));
      }
      if (s == 0) Fill(sheet, kLiftShaftWindow, kMagenta565);
      *panorama[s] = sheet;
    }
    g_sceneSheetB = CreateSurface(kSkySheetWidth, kSkyHeight);
    for (int x = 0; x < kSkySheetWidth; ++x) PaintRect(g_sceneSheetB, x, 0, x + 1, kSkyHeight, Sky(x));
    g_sceneSheetA = MakeKeyedSheet(800, 800);
    const Rect& tile = Source(StreetPavementTile);
    for (int x = tile.left; x < tile.right; ++x) {
      PaintRect(g_sceneSheetA, x, tile.top, x + 1, tile.bottom, Tile(x - tile.left));
    }
    Fill(g_sceneSheetA, Source(StreetLiftShaft), kShaft);
    Fill(g_sceneSheetA, Source(StreetLiftCabin), kCabin);
    Fill(g_sceneSheetA, Source(StreetLowerStopIndicator), kLowerIndicator);
    Fill(g_sceneSheetA, Source(StreetUpperStopIndicator), kUpperIndicator);
    Fill(g_sceneSheetA, Source(StreetArrivalLamp), kLampColour);
    Fill(g_sceneSheetA, Source(StreetOpenDoorWide), kOpenWide);
    Fill(g_sceneSheetA, Source(StreetOpenDoorNarrow), kOpenNarrow);
    const Rect& leftLeaf = Source(StreetLiftLeftLeaf);
    const Rect& rightLeaf = Source(StreetLiftRightLeaf);
    for (int c = 0; c < 39; ++c) {
      PaintRect(g_sceneSheetA, leftLeaf.left + c, leftLeaf.top, leftLeaf.left + c + 1, leftLeaf.bottom, LeftLeaf(c));
      PaintRect(g_sceneSheetA, rightLeaf.left + c, rightLeaf.top, rightLeaf.left + c + 1, rightLeaf.bottom,
                RightLeaf(c));
    }
    for (int k = 0; k < kHoverObjectFrameCount; ++k) {
      const Rect& frame = Source(StreetFirstBinFrame + k);
      PaintRect(g_sceneSheetA, frame.left, frame.top, frame.left + 1, frame.top + 1, HoverFrame(k));
    }
    for (int sheet = 0; sheet < 16; ++sheet) {
      savedFigures_[sheet] = g_figureSheets[sheet];
      g_figureSheets[sheet] = MakeKeyedSheet(471, 305);
      for (int row = 0; row < 4; ++row) {
        for (int k = 0; k < 10; ++k) {
          const int x = 1 + 47 * k + k, y = 1 + 76 * row + row;
          PaintRect(g_figureSheets[sheet], x, y, x + 1, y + 1, FigureMark(sheet, k, row));
        }
      }
    }
  }
  ~StreetDrawingTest() override {
    ReleaseSceneSurfaces();
    for (int sheet = 0; sheet < 16; ++sheet) {
      ReleaseSurface(g_figureSheets[sheet]);
      g_figureSheets[sheet] = savedFigures_[sheet];
    }
    g_sceneId = SceneStart;
  }

  static FigureRecord& Place(int i, int32_t x, int32_t y, int32_t targetX, int32_t targetY, int32_t look,
                             int32_t facing) {
    FigureRecord& f = g_figures[i];
    f = FigureRecord{};
    f.x = x;
    f.y = y;
    f.targetX = targetX;
    f.targetY = targetY;
    f.active = 1;
    f.stepInterval = 1;
    f.look = look;
    f.facing = facing;
    return f;
  }
  void Pass() {
    screen_.Clear();
    RebuildDrawOrderGrid();
    RunStreetRowPass();
  }

  ScreenFixture screen_;
  Surface* savedFigures_[16] = {};
};

// Camera 64: sheet 1 gives 64..864 at screen 0; 1000: sheet 1 gives 1000..1024 and sheet 2 0..776
// at screen 24; 2272: sheet 3 gives 224..1024 at screen 0. The sky moves at one eleventh: its
// slice starts at 5, 90 and 206.
TEST_F(StreetDrawingTest, SkyAndPanoramaSlicesFollowTheCamera) {
  struct Case {
    int32_t camera, skyLeft;
  };
  for (const Case& c : {Case{64, 5}, Case{1000, 90}, Case{2272, 206}}) {
    SCOPED_TRACE("camera " + std::to_string(c.camera));
    g_cameraX = c.camera;
    screen_.Clear();
    DrawStreetBackdrop();
    int wrongSky = 0, wrongPanorama = 0;
    for (int x = 0; x < 800; ++x) {
      if (ScreenPixel(x, 420) != Panorama(c.camera + x)) ++wrongPanorama;
      if (x >= 873 - c.camera && x < 951 - c.camera) continue;  // the lift, seen through the shaft
      if (ScreenPixel(x, 150) != Sky(c.skyLeft + x) && wrongSky++ == 0)
        ADD_FAILURE() << "sky at " << x << ": " << ScreenPixel(x, 150);
    }
    EXPECT_EQ(wrongSky, 0);
    EXPECT_EQ(wrongPanorama, 0);
  }
  EXPECT_EQ(ScreenPixel(799, 420), Panorama(3071));
}

// All 58 copies, in their order: a later copy covers an earlier one where they overlap.
TEST_F(StreetDrawingTest, PavementTilesLieAtTheirWorldPositions) {
  struct Case {
    int32_t camera, screenX, wantColumn;
  };
  const Case cases[] = {
      {64, 0, 1},       // world 64: the copy at 63
      {64, 469, 0},     // world 533: the copy at 533 (and its twin)
      {64, 470, 0},     // world 534: the copy at 534 covers the one at 533
      {64, 528, 58},    // world 592: the last column of the copy at 534 (593 starts after it)
      {1500, 517, 13},  // world 2017: the copy at 2004, before the one at 2018 begins
      {1500, 518, 0},   // world 2018
      {2272, 799, 52},  // world 3071: the copy at 3019
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("camera " + std::to_string(c.camera) + ", screen x " + std::to_string(c.screenX));
    g_cameraX = c.camera;
    screen_.Clear();
    DrawStreetPavement();
    EXPECT_EQ(ScreenPixel(c.screenX, kPavementY), Tile(c.wantColumn));
    EXPECT_EQ(ScreenPixel(c.screenX, kPavementY + 73), Tile(c.wantColumn));
    EXPECT_EQ(ScreenPixel(c.screenX, kPavementY - 1), kBackground565);
  }
}

// The lift behind the panorama: the shaft at both stops, the cabin at g_liftY, the stop indicators
// (the upper stop's drawn last at the same two places) and the arrival lamp of the stop.
TEST_F(StreetDrawingTest, LiftLayersOfTheBackdrop) {
  struct Case {
    const char* what;
    int32_t liftY, callLower, callUpper;
    uint16_t wantIndicator, wantUpperLamp, wantLowerLamp;
  };
  const Case cases[] = {
      {"at the upper stop, called below", 62, 1, 0, kUpperIndicator, kLampColour, kBackground565},
      {"at the lower stop", 255, 0, 0, kLowerIndicator, kBackground565, kLampColour},
      {"travelling, called above", 120, 0, 1, kUpperIndicator, kBackground565, kBackground565},
      {"travelling, no call", 120, 0, 0, kBackground565, kBackground565, kBackground565},
  };
  ReleaseSurface(g_sceneSheetB);  // no sky, so that what the lift leaves undrawn stays empty
  g_sceneSheetB = nullptr;
  g_cameraX = 500;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g_liftY = c.liftY;
    g_liftCallLower = c.callLower;
    g_liftCallUpper = c.callUpper;
    screen_.Clear();
    DrawStreetBackdrop();
    for (int32_t y : kStopIndicatorY) EXPECT_EQ(ScreenPixel(855 - 500, y + 5), c.wantIndicator);
    EXPECT_EQ(ScreenPixel(907 - 500, 46), c.wantUpperLamp);
    EXPECT_EQ(ScreenPixel(907 - 500, 239), c.wantLowerLamp);
    // The cabin over the shaft, seen through the shaft's window; the shaft where the cabin is not.
    EXPECT_EQ(ScreenPixel(900 - 500, c.liftY), kCabin);
    EXPECT_EQ(ScreenPixel(900 - 500, c.liftY + 90), kCabin);
    EXPECT_EQ(ScreenPixel(900 - 500, c.liftY < 150 ? 300 : 70), kShaft);
  }
}

// The lift door leaves slide apart: at 38 each is one pixel wide (the left keeps its place, the
// right moves right by 38), from 39 on neither is drawn.
TEST_F(StreetDrawingTest, LiftDoorLeavesOpenByTheDoorValue) {
  struct Case {
    int32_t door;
    int32_t leftAt873, rightAt;  // -1: nothing drawn there
  };
  const Case cases[] = {{0, 0, 912}, {10, 10, 922}, {38, 38, 950}, {39, -1, -1}, {69, -1, -1}};
  g_cameraX = 500;
  for (const Case& c : cases) {
    SCOPED_TRACE("door " + std::to_string(c.door));
    for (int floor = 0; floor < 2; ++floor) {
      g_liftDoorUpper = floor == 0 ? c.door : 69;
      g_liftDoorLower = floor == 1 ? c.door : 69;
      const int32_t y = kLiftDoorY[floor] + 50;
      screen_.Clear();
      DrawRowObjects(floor == 0 ? 4 : 10);
      EXPECT_EQ(ScreenPixel(873 - 500, y), c.leftAt873 < 0 ? kBackground565 : LeftLeaf(c.leftAt873));
      if (c.rightAt > 0) {
        EXPECT_EQ(ScreenPixel(c.rightAt - 500, y), RightLeaf(0));
        EXPECT_EQ(ScreenPixel(c.rightAt - 501, y), c.door == 0 ? LeftLeaf(38) : kBackground565);
        EXPECT_EQ(ScreenPixel(950 - 500, y), RightLeaf(38 - c.door));
      } else {
        EXPECT_EQ(ScreenPixel(930 - 500, y), kBackground565);
      }
    }
  }
}

// Open room doors: the wide picture at the office, room B, the development room and room A, the
// narrow one at rooms C and D; a closed door draws nothing.
TEST_F(StreetDrawingTest, OpenRoomDoors) {
  struct Case {
    const char* what;
    int32_t* flag;
    int32_t row, x, y;
    uint16_t picture;
  };
  const Case cases[] = {
      {"office", &g_doorOpenUpperLeft, 4, 307, 78, kOpenWide},
      {"room B", &g_doorOpenUpperRight, 4, 660, 77, kOpenWide},
      {"room C", &g_doorOpenUpperMiddle, 4, 468, 77, kOpenNarrow},
      {"room D", &g_doorOpenLowerLeft, 10, 308, 269, kOpenNarrow},
      {"development room", &g_doorOpenLowerMiddle, 10, 469, 269, kOpenWide},
      {"room A", &g_doorOpenLowerRight, 10, 658, 271, kOpenWide},
  };
  g_cameraX = 64;
  g_liftDoorUpper = g_liftDoorLower = 69;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (int32_t open : {0, 1}) {
      *c.flag = open;
      screen_.Clear();
      DrawRowObjects(c.row);
      EXPECT_EQ(ScreenPixel(c.x - 64, c.y), open ? c.picture : kBackground565);
      EXPECT_EQ(ScreenPixel(c.x - 64 + 55, c.y + 80), open ? c.picture : kBackground565);
      EXPECT_EQ(ScreenPixel(c.x - 65, c.y), kBackground565);
    }
    *c.flag = 0;
  }
}

// The opening object shows frame g_streetHoverFrame at (2496, 324): frame 0 from (225, 156), frame
// 8 from (577, 156).
TEST_F(StreetDrawingTest, OpeningObjectShowsItsFrame) {
  g_cameraX = 2000;
  for (int32_t k : {0, 4, 8}) {
    SCOPED_TRACE("frame " + std::to_string(k));
    g_streetHoverFrame = k;
    screen_.Clear();
    DrawRowObjects(12);
    EXPECT_EQ(ScreenPixel(496, 324), HoverFrame(k));
  }
}

// A figure of a known look, facing and walk frame: look 7 walking left with walk frame 23 shows
// pose 4 of row 1 (after its count to 24) where it stands, and pose 5 one frame later, two pixels
// further left.
TEST_F(StreetDrawingTest, FigureShowsItsPoseFromItsSheet) {
  g_cameraX = 64;
  FigureRecord& f = Place(20, 500, 416, 300, 416, 7, FacingRight);
  f.walkFrame = 23;
  f.stepInterval = 2;
  Pass();
  // Sprite at (500 - 64, 416 - 42); pose 4 of row 1 marks (4, 1) from there.
  EXPECT_EQ(ScreenPixel(436 + 4, 374 + 1), FigureMark(7, 4, 1));
  EXPECT_EQ(f.facing, FacingLeft);
  Pass();
  EXPECT_EQ(f.x, 498);
  EXPECT_EQ(ScreenPixel(434 + 5, 374 + 1), FigureMark(7, 5, 1));
  EXPECT_EQ(ScreenPixel(436 + 4, 374 + 1), kBackground565);

  // Standing: the standing pose (cell 9) of its facing's row; the visitor from space from its own
  // sheet.
  Place(21, 700, 448, 700, 448, kAlienLook, FacingDown);
  Pass();
  EXPECT_EQ(ScreenPixel(636 + 9, 406 + 3), FigureMark(15, 9, 3));
}

// A blocked pedestrian shows its standing pose; an overshoot is drawn twice, the second time
// turned; a damaged look or facing moves the figure but draws nothing.
TEST_F(StreetDrawingTest, BlockedOvershootingAndDamagedFigures) {
  g_cameraX = 64;
  FigureRecord& walker = Place(10, 100, 416, 600, 416, 2, FacingRight);
  walker.pedestrian = 1;
  Place(20, 128, 416, 128, 416, 3, FacingLeft).pedestrian = 1;
  Pass();
  EXPECT_EQ(walker.blocked, 1);
  EXPECT_EQ(ScreenPixel(36 + 9, 374), FigureMark(2, 9, 0));

  Place(10, 100, 384, 101, 384, 2, FacingRight);
  g_figures[20].x = -100;
  Pass();
  EXPECT_EQ(ScreenPixel(38 + 0, 342 + 0), FigureMark(2, 0, 0)) << "walking right, pose 0";
  EXPECT_EQ(ScreenPixel(38 + 0, 342 + 1), FigureMark(2, 0, 1)) << "then turned left, pose 0";

  struct Damaged {
    const char* what;
    int32_t look, facing, targetX, walkFrame, wantX;
    bool wantDrawn;
  };
  const Damaged damaged[] = {
      {"a sound figure, for comparison", 2, FacingRight, 800, 0, 702, true},
      {"look 16", 16, FacingRight, 800, 0, 702, false},
      {"look -1", -1, FacingRight, 800, 0, 702, false},
      {"facing 8, standing", 2, 8, 700, 0, 700, false},
      {"walk frame -7", 2, FacingRight, 800, -7, 702, false},
  };
  for (const Damaged& d : damaged) {
    SCOPED_TRACE(d.what);
    FigureRecord& f = Place(10, 700, 416, d.targetX, 416, d.look, d.facing);
    f.walkFrame = d.walkFrame;
    Pass();
    EXPECT_EQ(f.x, d.wantX);
    int drawn = 0;
    for (int y = 370; y < 380; ++y) {
      for (int x = 630; x < 650; ++x) drawn += ScreenPixel(x, y) != kBackground565;
    }
    EXPECT_EQ(drawn > 0, d.wantDrawn);
  }
}

// The street-front layer at row 12 covers a figure in a doorway (y 352) and lies under one on the
// lane (y 384); the wall right of room C covers a figure inside the room (y 128) and not one in
// the corridor (y 160). The player is drawn again on top of the other figures of its cell.
TEST_F(StreetDrawingTest, FixedPicturesCoverTheRowsAbove) {
  // The first street-front piece (the company building's ground floor) and the walls right of the
  // upper rooms painted whole.
  Fill(g_sceneSheetA, Source(kStreetFrontPieces[0].picture), kFront);
  for (int wall = 0; wall < 2; ++wall)
    Fill(g_sceneBackground, Source(StreetFirstUpperWallRepaint + wall), kWallRepaint);
  g_cameraX = 64;
  for (int sheet : {0, 1, kLastPeopleLook}) PaintRect(g_figureSheets[sheet], 424, 229, 469, 303, kFilledFigure + sheet);
  struct Case {
    const char* what;
    int32_t x, y;
    int32_t screenX, screenY;
    uint16_t want;
  };
  const Case cases[] = {
      {"in a doorway of the ground floor", 300, 352, 250, 350, kFront},
      {"on the lane", 300, 384, 250, 350, kFilledFigure},
      {"inside room C", 544, 128, 490, 100, kWallRepaint},
      {"in the corridor before room C", 544, 160, 490, 130, kFilledFigure},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Place(30, c.x, c.y, c.x, c.y, 0, FacingDown);
    Pass();
    EXPECT_EQ(ScreenPixel(c.screenX, c.screenY), c.want);
  }
  g_figures[30].x = -100;

  Place(kPlayerFigure, 700, 416, 700, 416, kLastPeopleLook, FacingDown);
  Place(5, 700, 416, 700, 416, 1, FacingDown);
  Pass();
  EXPECT_EQ(ScreenPixel(650, 400), kFilledFigure + kLastPeopleLook);
  EXPECT_EQ(std::memcmp(&g_figures[kPlayerMirrorFigure], &g_figures[kPlayerFigure], sizeof(FigureRecord)), 0);
}

// Riders are drawn with the cabin, standing and facing the viewer: the patrol figures from their
// fixed sheets whatever their look, the player only as the player's look or the visitor's.
TEST_F(StreetDrawingTest, LiftRidersFromTheirFixedSheets) {
  struct Case {
    const char* what;
    int figure;
    int32_t look;
    int wantSheet;  // -1: not drawn
  };
  const Case cases[] = {
      {"patrol figure 1", 1, 3, 13},
      {"patrol figure 2", 2, 3, 11},
      {"the player", kPlayerFigure, 14, 14},
      {"the player as the visitor", kPlayerFigure, 15, 15},
      {"the player in another look", kPlayerFigure, 3, -1},
  };
  g_cameraX = 500;
  g_liftY = 100;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (FigureRecord& f : g_figures) f.inLiftCabin = 0;
    FigureRecord& f = Place(c.figure, 896, 128, 896, 128, c.look, FacingUp);
    f.inLiftCabin = 1;
    screen_.Clear();
    DrawStreetBackdrop();
    // Standing pose of row 3 at (896 - 500, 100 + 15), marking (9, 3) from there.
    const uint16_t pixel = ScreenPixel(396 + 9, 115 + 3);
    if (c.wantSheet < 0) {
      EXPECT_EQ(pixel, kCabin);
    } else {
      EXPECT_EQ(pixel, FigureMark(c.wantSheet, 9, 3));
    }
  }
}

}  // namespace

namespace {

// A street sheet that could not be loaded leaves its pictures out; the rest of the street is drawn.
TEST_F(StreetDrawingTest, AMissingSheetLeavesItsPicturesOut) {
  ReleaseSurface(g_sceneSheetA);
  g_sceneSheetA = nullptr;
  g_cameraX = 64;
  g_liftDoorUpper = 0;
  Place(20, 300, 416, 300, 416, 2, FacingDown);
  screen_.Clear();
  DrawStreetPavement();
  DrawStreetBackdrop();
  RebuildDrawOrderGrid();
  RunStreetRowPass();
  EXPECT_EQ(ScreenPixel(100, 500), kBackground565) << "no pavement";
  EXPECT_EQ(ScreenPixel(100, 420), Panorama(164)) << "the panorama";
  EXPECT_EQ(ScreenPixel(100, 150), Sky(5 + 100)) << "the sky";
  EXPECT_EQ(ScreenPixel(236 + 9, 374 + 3), FigureMark(2, 9, 3)) << "the figure";
}

}  // namespace
