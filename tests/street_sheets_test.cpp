// The street view's pictures in the generated data pack, read as the game reads them (RGB565, the
// key compared on that value): the panorama's sky and shaft, the walls it paints again over the
// figures, the stop indicators, the street-front pieces that must repeat the panorama and leave
// the corridors open, the pavement tile that continues the panorama's paving, the kiosk sign's
// pictures and the rain's drop. That every picture of the street's table
// lies inside its sheet, opaque ones without a key pixel, is the data-pack test's.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "platform/platform.h"
#include "street/street_regions.h"
#include "tests/support/test_support.h"

namespace {

constexpr uint16_t kKey = 0xF81F;

class StreetSheetsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    previous_ = new std::filesystem::path(std::filesystem::current_path());
    std::filesystem::current_path(VANTORIC_DATA_DIR);
    for (int s = 0; s < 3; ++s) {
      const std::string name = "Grafik\\haus" + std::to_string(s + 1) + ".bmp";
      ASSERT_TRUE(LoadBitmapFile(name.c_str(), &panorama_[s])) << name;
    }
    ASSERT_TRUE(LoadBitmapFile("Grafik\\front.bmp", &front_));
    ASSERT_TRUE(LoadBitmapFile("Grafik\\back1.bmp", &sky_));
    ASSERT_TRUE(LoadBitmapFile("Grafik\\Standard.bmp", &common_));
    std::filesystem::current_path(*previous_);
  }
  static void TearDownTestSuite() { delete previous_; }

  static uint16_t At(const Bitmap& b, int x, int y) { return b.pixels[static_cast<size_t>(y) * b.width + x]; }
  // The panorama at a world point.
  static uint16_t World(int x, int y) { return At(panorama_[x / kPanoramaSheetWidth], x % kPanoramaSheetWidth, y); }
  static int Keyed(const Bitmap& b, const Rect& r) {
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x) n += At(b, x, y) == kKey;
    return n;
  }
  static int Area(const Rect& r) { return RectWidth(r) * RectHeight(r); }
  static const Rect& Source(int32_t picture) { return StreetRegion(picture).source; }
  // The street-front pixel drawn last at a world point, -1 for none.
  static int FrontAt(int worldX, int y) {
    int found = -1;
    for (const StreetPlacement& piece : kStreetFrontPieces) {
      const Rect& source = Source(piece.picture);
      const int x = worldX - piece.x, yy = y - piece.y;
      if (x < 0 || yy < 0 || x >= RectWidth(source) || yy >= RectHeight(source)) continue;
      const uint16_t p = At(front_, source.left + x, source.top + yy);
      if (p != kKey) found = p;
    }
    return found;
  }

  static inline std::filesystem::path* previous_ = nullptr;
  static inline Bitmap panorama_[3];
  static inline Bitmap front_;
  static inline Bitmap sky_;
  static inline Bitmap common_;
};

TEST_F(StreetSheetsTest, SheetsHaveTheirSizes) {
  for (const Bitmap& b : panorama_) {
    EXPECT_EQ(b.width, kPanoramaSheetWidth);
    EXPECT_EQ(b.height, kPanoramaSheetHeight);
  }
  EXPECT_GE(front_.width, kFrontSheetMinWidth);
  EXPECT_GE(front_.height, kFrontSheetMinHeight);
  // The sky's slice runs from x 0 to 2272 / 11 + 800.
  EXPECT_GE(sky_.width, 2272 / kSkyParallaxDivisor + 800);
  EXPECT_GE(sky_.height, kSkyHeight);
}

// The sky shows through the panorama only above row 300 and through the shaft's glass; the walls
// that the row pass paints again (opaque) hold no key.
TEST_F(StreetSheetsTest, PanoramaIsKeyedOnlyInTheSkyAndTheShaft) {
  int stray = 0, sky = 0;
  for (int y = 0; y < kPanoramaSheetHeight; ++y) {
    for (int x = 0; x < kStreetWorldWidth; ++x) {
      if (World(x, y) != kKey) continue;
      const bool inShaft = x >= kLiftShaftWindow.left && x < kLiftShaftWindow.right && y >= kLiftShaftWindow.top &&
                           y < kLiftShaftWindow.bottom;
      if (y < kPanoramaSkyRows) ++sky;
      if (y >= kPanoramaSkyRows && !inShaft) ++stray;
    }
  }
  EXPECT_EQ(stray, 0);
  EXPECT_GT(sky, 3072 * 40) << "the sky shows above the roofs";
  for (int wall = StreetFirstUpperWallRepaint; wall < StreetFirstLowerWallRepaint + 2; ++wall) {
    EXPECT_EQ(Keyed(panorama_[0], Source(wall)), 0) << StreetRegion(wall).name;
  }
  // At each stop the cabin is seen through the glass where the shaft's picture is drawn, and on
  // its way between them through the glass with its few bars.
  for (int32_t top : kLiftShaftY) {
    const Rect glass{kLiftShaftWindow.left, top, kLiftShaftWindow.right,
                     std::min(top + RectHeight(Source(StreetLiftShaft)), kLiftShaftWindow.bottom)};
    EXPECT_EQ(Keyed(panorama_[0], glass), Area(glass)) << "stop at " << top;
  }
  const Rect between{kLiftShaftWindow.left, kLiftShaftY[0] + RectHeight(Source(StreetLiftShaft)),
                     kLiftShaftWindow.right, kLiftShaftY[1]};
  EXPECT_GE(Keyed(panorama_[0], between), Area(between) * 9 / 10);
}

// Nothing of the street-front layer stands before the company building's corridors above the
// lower floor's ledge (a figure walks them at y 160 and 352 and is drawn from 42 rows above), so
// that whoever walks them is seen down to the knees; only the entrance's two posts rise higher.
TEST_F(StreetSheetsTest, StreetFrontHidesNoOneInTheCorridors) {
  constexpr int kCorridorLeft = 244, kCorridorRight = 951, kLedgeTop = 366;
  const struct { int top, bottom; } rows[] = {{160 - 42, 192}, {320 - 42, kLedgeTop}};
  int hidden = 0;
  for (int x = kCorridorLeft; x < kCorridorRight; ++x) {
    if ((x >= 584 && x < 592) || (x >= 688 && x < 696)) continue;  // the entrance's posts
    for (const auto& row : rows)
      for (int y = row.top; y < row.bottom; ++y) hidden += FrontAt(x, y) != -1;
  }
  EXPECT_EQ(hidden, 0);
}

// The kiosk sign runs through six pictures, forwards and back: all six differ from one another.
TEST_F(StreetSheetsTest, SignPicturesAllDiffer) {
  for (int a = 0; a < 6; ++a) {
    for (int b = a + 1; b < 6; ++b) {
      const Rect& p = Source(StreetFirstSignImage + a);
      const Rect& q = Source(StreetFirstSignImage + b);
      ASSERT_EQ(RectWidth(p), RectWidth(q));
      ASSERT_EQ(RectHeight(p), RectHeight(q));
      int differing = 0;
      for (int y = 0; y < RectHeight(p); ++y)
        for (int x = 0; x < RectWidth(p); ++x)
          differing += At(common_, p.left + x, p.top + y) != At(common_, q.left + x, q.top + y);
      EXPECT_GT(differing, 10) << "pictures " << a + 1 << " and " << b + 1;
    }
  }
}

// The poster on the marketing agency's tower (world x 1574..1668, y 96..160) holds its cream
// tagline: none of the tagline's colour shows on the glass beside it.
TEST_F(StreetSheetsTest, ThePostersTaglineStaysOnThePoster) {
  auto cream = [](uint16_t p) {
    return (p >> 11) << 3 >= 0xE8 && ((p >> 5) & 63) << 2 >= 0xD8 && (p & 31) << 3 <= 0xD8;
  };
  int onPoster = 0;
  for (int y = 126; y < 160; ++y) {
    for (int x = 1554; x < 1690; ++x) {
      if (!cream(World(x, y))) continue;
      EXPECT_TRUE(x >= 1578 && x < 1664) << "tagline at " << x << ", " << y;
      ++onPoster;
    }
  }
  EXPECT_GT(onPoster, 30);
}

// Relative luminance of a 16-bit pixel, and the contrast ratio of two (1 alike .. 21).
double Luminance(uint16_t p) {
  auto channel = [](int v) {
    const double c = v / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel((p >> 11) << 3) + 0.7152 * channel(((p >> 5) & 63) << 2) + 0.0722 * channel((p & 31) << 3);
}
double Contrast(uint16_t a, uint16_t b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The rain's drop (one colour, 2 x 2) stands out against the sky it falls over and the pavement
// below the buildings (the panorama's rows down to the pavement tiles, and the tile), almost
// everywhere by at least 2 : 1.
TEST_F(StreetSheetsTest, RainDropReadsOverTheSkyAndThePavement) {
  const Rect& drop = Source(StreetRainDrop);
  const uint16_t colour = At(common_, drop.left, drop.top);
  for (int y = drop.top; y < drop.bottom; ++y)
    for (int x = drop.left; x < drop.right; ++x) ASSERT_EQ(At(common_, x, y), colour);
  auto share = [&](auto&& each) {
    int seen = 0, clear = 0;
    each([&](uint16_t p) {
      ++seen;
      clear += Contrast(colour, p) >= 2.0;
    });
    return static_cast<double>(clear) / seen;
  };
  const double sky = share([&](auto&& look) {
    for (int y = 0; y < kSkyHeight; ++y)
      for (int x = 0; x < 2272 / kSkyParallaxDivisor + 800; ++x) look(At(sky_, x, y));
  });
  const double pavement = share([&](auto&& look) {
    // The panorama's last 74 rows, from the building line down to where the tiles are copied.
    for (int y = kPavementY - RectHeight(Source(StreetPavementTile)); y < kPanoramaSheetHeight; ++y)
      for (int x = 0; x < kStreetWorldWidth; ++x) look(World(x, y));
    const Rect& tile = Source(StreetPavementTile);
    for (int y = tile.top; y < tile.bottom; ++y)
      for (int x = tile.left; x < tile.right; ++x) look(At(front_, x, y));
  });
  EXPECT_GE(sky, 0.95);
  EXPECT_GE(pavement, 0.95);
}

// The two stop indicators share their places, so they must tell the stops apart.
TEST_F(StreetSheetsTest, StopIndicatorsDiffer) {
  const Rect& lower = Source(StreetLowerStopIndicator);
  const Rect& upper = Source(StreetUpperStopIndicator);
  ASSERT_EQ(RectWidth(lower), RectWidth(upper));
  ASSERT_EQ(RectHeight(lower), RectHeight(upper));
  int differing = 0;
  for (int y = 0; y < RectHeight(lower); ++y)
    for (int x = 0; x < RectWidth(lower); ++x)
      differing += At(front_, lower.left + x, lower.top + y) != At(front_, upper.left + x, upper.top + y);
  EXPECT_GT(differing, 10);
}

// The street-front layer repeats the panorama where it has pixels, so drawing it over the street
// changes nothing but the figures behind it; each town door is open in it, so that a figure in the
// doorway is seen, and nothing of it stands in the company building's door.
TEST_F(StreetSheetsTest, StreetFrontPiecesRepeatThePanoramaAndOpenTheDoors) {
  for (const StreetPlacement& piece : kStreetFrontPieces) {
    SCOPED_TRACE(StreetRegion(piece.picture).name);
    const Rect& source = Source(piece.picture);
    int differing = 0;
    for (int y = 0; y < RectHeight(source); ++y)
      for (int x = 0; x < RectWidth(source); ++x) {
        const uint16_t p = At(front_, source.left + x, source.top + y);
        if (p != kKey) differing += p != World(piece.x + x, piece.y + y);
      }
    EXPECT_EQ(differing, 0);
  }
  // Each door, and the x inside where the patrol figures wait behind the facade.
  const struct {
    int32_t doorX, insideX;
  } doors[] = {{1120, 1280}, {1440, 1536}, {1856, 1664}, {2976, 2880},
               {2560, 2816}, {2368, 2240}, {2208, 2144}, {1600, 1536}};
  int placesWithDoors = 0;
  for (const StreetPlace& place : kStreetPlaces) placesWithDoors += place.doorX != 0;
  EXPECT_EQ(placesWithDoors, 8);
  for (const auto& door : doors) {
    SCOPED_TRACE("door at " + std::to_string(door.doorX));
    // A figure standing in the door (y 352) covers x doorX .. doorX + 44, y 310 .. 383; its body the
    // middle of it.
    for (int y : {320, 350, 380}) EXPECT_EQ(FrontAt(door.doorX + 22, y), -1) << "y " << y;
    // Inside, the facade covers the figure.
    for (int y : {320, 350, 380}) EXPECT_NE(FrontAt(door.insideX + 22, y), -1) << "y " << y;
  }
  for (int y : {340, 375}) EXPECT_EQ(FrontAt(640 + 22, y), -1) << "the company building's door";
}

// Every copy of the tile begins with the joint between two slabs and is the same in every other
// column, so copies 58 or 59 pixels apart, or overlapping, meet without a seam; the panorama's own
// paving has its joints at the same places.
TEST_F(StreetSheetsTest, PavementTileContinuesThePanoramasPaving) {
  const Rect& tile = Source(StreetPavementTile);
  int unlike = 0;
  for (int y = tile.top; y < tile.bottom; ++y)
    for (int x = tile.left + 3; x < tile.right; ++x) unlike += At(front_, x, y) != At(front_, x - 1, y);
  EXPECT_EQ(unlike, 0);
  const uint16_t joint = At(front_, tile.left, tile.top + 5);
  EXPECT_NE(joint, At(front_, tile.left + 2, tile.top + 5));
  for (int32_t x : kPavementTileX) EXPECT_EQ(World(x, kPavementY - 10), joint) << "joint at " << x;
  EXPECT_NE(World(kPavementTileX[5] + 20, kPavementY - 10), joint);
}

}  // namespace
