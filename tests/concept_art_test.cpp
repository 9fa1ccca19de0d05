// The concept editor's pictures in the data pack: every region the editor draws lies inside its
// sheet, pictures drawn opaque hold no key colour and keyed ones are drawn on, the genre icons
// differ from each other, and the plan backdrop's cells lie where the plan grid is tested.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "concept/concept.h"
#include "engine/controls.h"
#include "engine/surfaces.h"
#include "office/office_room.h"
#include "platform/platform.h"
#include "tests/support/pack_pictures.h"

namespace {

using support::kMagenta565;
using support::LoadPackPicture;
using support::PixelAt;

int KeyPixels(const Bitmap& picture, const Rect& r) {
  int key = 0;
  for (int y = r.top; y < r.bottom; ++y) {
    for (int x = r.left; x < r.right; ++x) key += PixelAt(picture, x, y) == kMagenta565 ? 1 : 0;
  }
  return key;
}

TEST(ConceptArt, EveryRegionLiesOnItsSheetOpaqueOnesWithoutKeyKeyedOnesDrawn) {
  const struct {
    int32_t surfaceId;
    const char* file;
  } kSheets[] = {
      {SurfaceSceneBackground, "buero.bmp"},
      {SurfaceSceneButtons, "konzept.bmp"},
      {SurfaceSceneSheetA, "konzeptb1.bmp"},
      {SurfaceCommon, "Standard.bmp"},
  };
  for (const auto& sheet : kSheets) {
    const Bitmap picture = LoadPackPicture(sheet.file);
    for (int32_t i = 0; i < kConceptRegionCount; ++i) {
      const SheetRegion& region = ConceptRegionAt(i);
      if (region.surfaceId != sheet.surfaceId) continue;
      SCOPED_TRACE(std::string(region.name) + " in " + sheet.file);
      const Rect& r = region.source;
      ASSERT_TRUE(r.left >= 0 && r.top >= 0 && r.left < r.right && r.top < r.bottom && r.right <= picture.width &&
                  r.bottom <= picture.height);
      const int area = (r.right - r.left) * (r.bottom - r.top);
      if (region.mode == BlitOpaque) {
        EXPECT_EQ(KeyPixels(picture, r), 0);
      } else {
        EXPECT_LE(KeyPixels(picture, r), area - area / 10);
      }
    }
  }
}

TEST(ConceptArt, SheetSizesGenreIconsAndThePlanCells) {
  const Bitmap sheet = LoadPackPicture("konzept.bmp");
  EXPECT_GE(sheet.width, 1138);
  EXPECT_GE(sheet.height, 900);
  const Bitmap licence = LoadPackPicture("konzeptb1.bmp");
  EXPECT_EQ(licence.width, 240);
  EXPECT_EQ(licence.height, 180);
  // The office's fan frames, drawn opaque at (541, 0) over the office behind the folder.
  const Bitmap fan = LoadPackPicture("bueroanim.bmp");
  ASSERT_GE(fan.height, FanFrameSource(3).bottom);
  for (int f = 0; f < 4; ++f) EXPECT_EQ(KeyPixels(fan, FanFrameSource(f)), 0) << f;
  // The table's fifteen genre icons: 30 x 30 each, no two alike.
  std::set<std::basic_string<uint16_t>> icons;
  int named = 0;
  for (int32_t i = 0; i < kConceptRegionCount; ++i) {
    const SheetRegion& region = ConceptRegionAt(i);
    if (std::string(region.name).rfind("genre icon ", 0) != 0) continue;
    ++named;
    const Rect& r = region.source;
    EXPECT_EQ(r.right - r.left, 30) << region.name;
    EXPECT_EQ(r.bottom - r.top, 30) << region.name;
    std::basic_string<uint16_t> pixels;
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x) pixels.push_back(PixelAt(sheet, x, y));
    icons.insert(pixels);
  }
  EXPECT_EQ(named, 15);
  EXPECT_EQ(icons.size(), 15u);
  // The backdrop drawn at (99, 168) from (0, 635) puts cell (c, r) of the grid tested at
  // (110 + 16c, 184 + 26r) on its sheet point (11 + 16c, 651 + 26r): every cell has its corner
  // in the line colour and its middle in the cell colour.
  const uint16_t line = PixelAt(sheet, 11, 651), cell = PixelAt(sheet, 19, 664);
  EXPECT_NE(line, cell);
  for (int r = 0; r < 9; ++r) {
    for (int c = 0; c < 15; ++c) {
      EXPECT_EQ(PixelAt(sheet, 11 + 16 * c, 651 + 26 * r), line) << c << "," << r;
      EXPECT_EQ(PixelAt(sheet, 19 + 16 * c, 664 + 26 * r), cell) << c << "," << r;
    }
  }
}

}  // namespace
