// The street view's pictures in the generated data pack, read as the game reads them (RGB565, the
// key compared on that value): the panorama's sky and shaft, the walls it paints again over the
// figures, the pictures of front.bmp at the rectangles the street draws, the street-front pieces
// that must repeat the panorama, and the pavement tile that continues the panorama's paving.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/platform.h"
#include "street/street_regions.h"
#include "tests/test_support.h"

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
    std::filesystem::current_path(*previous_);
  }
  static void TearDownTestSuite() { delete previous_; }

  static uint16_t At(const Bitmap& b, int x, int y) { return b.pixels[static_cast<size_t>(y) * b.width + x]; }
  // The panorama at a world point.
  static uint16_t World(int x, int y) { return At(panorama_[x / kPanoramaSheetWidth], x % kPanoramaSheetWidth, y); }
  static int Keyed(const Bitmap& b, const StreetRect& r) {
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x) n += At(b, x, y) == kKey;
    return n;
  }
  static int Area(const StreetRect& r) { return r.width() * r.height(); }

  static inline std::filesystem::path* previous_ = nullptr;
  static inline Bitmap panorama_[3];
  static inline Bitmap front_;
  static inline Bitmap sky_;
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
  for (const StreetRect& wall : kUpperRoomWallRepaints) EXPECT_EQ(Keyed(panorama_[0], wall), 0);
  for (const StreetRect& wall : kLowerRoomWallRepaints) EXPECT_EQ(Keyed(panorama_[0], wall), 0);
  // At each stop the cabin is seen through the glass where the shaft's picture is drawn.
  for (int32_t top : kLiftShaftY) {
    const StreetRect glass{kLiftShaftWindow.left, top, kLiftShaftWindow.right,
                           std::min(top + kLiftShaft.height(), kLiftShaftWindow.bottom)};
    EXPECT_EQ(Keyed(panorama_[0], glass), Area(glass)) << "stop at " << top;
  }
}

TEST_F(StreetSheetsTest, FrontSheetHoldsEveryPictureTheStreetDraws) {
  struct Picture {
    const char* what;
    StreetRect r;
    bool opaque;
    int minInk;  // for keyed pictures
  };
  std::vector<Picture> pictures = {
      {"pavement tile", kPavementTile, true, 0},
      {"lift shaft", kLiftShaft, true, 0},
      {"lift cabin", kLiftCabin, true, 0},
      {"lower-stop indicator", kLowerStopIndicator, true, 0},
      {"upper-stop indicator", kUpperStopIndicator, true, 0},
      {"wide open door", kOpenDoorWide, true, 0},
      {"narrow open door", kOpenDoorNarrow, true, 0},
      {"pause picture", kPausePicture, true, 0},
      {"left door leaf", kLiftDoorLeftLeaf, false, Area(kLiftDoorLeftLeaf)},
      {"right door leaf", kLiftDoorRightLeaf, false, Area(kLiftDoorRightLeaf)},
      {"arrival lamp", kArrivalLamp, false, 50},
      {"lit street light", kStreetLightHead, false, 300},
  };
  for (int k = 0; k < kHoverObjectFrameCount; ++k) {
    const int32_t dx = kHoverObjectFrameStep * k;
    pictures.push_back({"a frame of the opening bin",
                        {kHoverObjectFirstFrame.left + dx, kHoverObjectFirstFrame.top, kHoverObjectFirstFrame.right + dx,
                         kHoverObjectFirstFrame.bottom},
                        false,
                        1000});
  }
  for (const Picture& p : pictures) {
    SCOPED_TRACE(p.what);
    const int keyed = Keyed(front_, p.r);
    if (p.opaque) {
      EXPECT_EQ(keyed, 0);
    } else {
      EXPECT_GE(Area(p.r) - keyed, p.minInk);
    }
  }
  // The indicators differ from each other, the bin's frames from the one before.
  int differing = 0;
  for (int y = 0; y < kLowerStopIndicator.height(); ++y)
    for (int x = 0; x < kLowerStopIndicator.width(); ++x)
      differing += At(front_, kLowerStopIndicator.left + x, kLowerStopIndicator.top + y) !=
                   At(front_, kUpperStopIndicator.left + x, kUpperStopIndicator.top + y);
  EXPECT_GT(differing, 10);
}

// The street-front layer repeats the panorama where it has pixels, so drawing it over the street
// changes nothing but the figures behind it; each town door is open in it, so that a figure in the
// doorway is seen, and nothing of it stands in the company building's door.
TEST_F(StreetSheetsTest, StreetFrontPiecesRepeatThePanoramaAndOpenTheDoors) {
  for (const StreetPicture& piece : kStreetFrontPieces) {
    SCOPED_TRACE("piece at " + std::to_string(piece.x) + "," + std::to_string(piece.y));
    int ink = 0, differing = 0;
    for (int y = 0; y < piece.source.height(); ++y)
      for (int x = 0; x < piece.source.width(); ++x) {
        const uint16_t p = At(front_, piece.source.left + x, piece.source.top + y);
        if (p == kKey) continue;
        ++ink;
        differing += p != World(piece.x + x, piece.y + y);
      }
    EXPECT_EQ(differing, 0);
    EXPECT_GT(ink, Area(piece.source) / 10);
  }
  auto frontAt = [&](int worldX, int y) -> int {  // the piece pixel drawn last there, -1 for none
    int found = -1;
    for (const StreetPicture& piece : kStreetFrontPieces) {
      const int x = worldX - piece.x, yy = y - piece.y;
      if (x < 0 || yy < 0 || x >= piece.source.width() || yy >= piece.source.height()) continue;
      const uint16_t p = At(front_, piece.source.left + x, piece.source.top + yy);
      if (p != kKey) found = p;
    }
    return found;
  };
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
    for (int y : {320, 350, 380}) EXPECT_EQ(frontAt(door.doorX + 22, y), -1) << "y " << y;
    // Inside, the facade covers the figure.
    for (int y : {320, 350, 380}) EXPECT_NE(frontAt(door.insideX + 22, y), -1) << "y " << y;
  }
  for (int y : {340, 375}) EXPECT_EQ(frontAt(640 + 22, y), -1) << "the company building's door";
}

// Every copy of the tile begins with the joint between two slabs and is the same in every other
// column, so copies 58 or 59 pixels apart, or overlapping, meet without a seam; the panorama's own
// paving has its joints at the same places.
TEST_F(StreetSheetsTest, PavementTileContinuesThePanoramasPaving) {
  int unlike = 0;
  for (int y = kPavementTile.top; y < kPavementTile.bottom; ++y)
    for (int x = kPavementTile.left + 3; x < kPavementTile.right; ++x) unlike += At(front_, x, y) != At(front_, x - 1, y);
  EXPECT_EQ(unlike, 0);
  const uint16_t joint = At(front_, kPavementTile.left, kPavementTile.top + 5);
  EXPECT_NE(joint, At(front_, kPavementTile.left + 2, kPavementTile.top + 5));
  for (int32_t x : kPavementTileX) EXPECT_EQ(World(x, kPavementY - 10), joint) << "joint at " << x;
  EXPECT_NE(World(kPavementTileX[5] + 20, kPavementY - 10), joint);
}

}  // namespace
