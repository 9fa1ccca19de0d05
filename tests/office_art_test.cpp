// The office's pictures in the data pack fit together: what the game draws opaque over the office
// (the fan's frames, the lamp switched on) joins it without a seam, the open cupboard's
// pigeonholes lie on the cells the game tests, and the market-share bars fill their columns.
#include <gtest/gtest.h>

#include <string>

#include "platform/platform.h"
#include "tests/support/pack_pictures.h"

namespace {

using support::kMagenta565;
using support::LoadPackPicture;
using support::PixelAt;

// The outermost ring of pixels of a picture drawn with its top-left at (screenX, screenY) over
// another picture: the pixels that differ from what lies beneath them there.
int SeamPixels(const Bitmap& over, const Rect& source, const Bitmap& under, int screenX, int screenY) {
  const auto [left, top, right, bottom] = source;
  int differing = 0;
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      const bool ring = y == top || y == bottom - 1 || x == left || x == right - 1;
      if (ring && PixelAt(over, x, y) != PixelAt(under, screenX + x - left, screenY + y - top)) ++differing;
    }
  }
  return differing;
}

TEST(OfficeArt, OpaquePiecesJoinTheOfficeWithoutASeam) {
  const Bitmap office = LoadPackPicture("buero.bmp");
  const Bitmap pieces = LoadPackPicture("bueroanim.bmp");
  const Bitmap shareScreen = LoadPackPicture("image.bmp");
  ASSERT_EQ(office.width, 800);
  ASSERT_EQ(office.height, 530);
  ASSERT_GE(pieces.width, 566);
  ASSERT_GE(pieces.height, 587);
  struct Piece {
    const char* what;
    Rect source;
    int screenX, screenY;
  };
  const Piece kPieces[] = {
      {"fan frame 0", {0, 83, 258, 165}, 541, 0},         {"fan frame 1", {0, 166, 258, 248}, 541, 0},
      {"fan frame 2", {0, 249, 258, 331}, 541, 0},        {"fan frame 3", {0, 332, 258, 414}, 541, 0},
      {"lamp switched on", {5, 415, 103, 520}, 439, 235},
  };
  for (const Piece& piece : kPieces) {
    SCOPED_TRACE(piece.what);
    EXPECT_EQ(SeamPixels(pieces, piece.source, office, piece.screenX, piece.screenY), 0);
  }
  // The fan turns over the market-share screen as well.
  for (int frame = 0; frame < 4; ++frame) {
    SCOPED_TRACE(frame);
    EXPECT_EQ(SeamPixels(pieces, {0, 83 + 83 * frame, 258, 165 + 83 * frame}, shareScreen, 541, 0), 0);
  }
  // The lamp's picture shows something the office does not: the light.
  int lit = 0;
  for (int y = 415; y < 520; ++y)
    for (int x = 5; x < 103; ++x) lit += PixelAt(pieces, x, y) != PixelAt(office, 439 + x - 5, 235 + y - 415);
  EXPECT_GT(lit, 500);
}

TEST(OfficeArt, OpenCupboardHasAnOpaqueCellUnderEveryGridPlace) {
  // The open cupboard is drawn keyed at (464, 116) from (259, 0); cell (col, row) is the screen's
  // x 584 + 25 col .. 608 + 25 col, y 163 + 25 row .. 187 + 25 row.
  const Bitmap pieces = LoadPackPicture("bueroanim.bmp");
  for (int col = 0; col < 5; ++col) {
    for (int row = 0; row < 6; ++row) {
      SCOPED_TRACE(testing::Message() << col << "," << row);
      int keyed = 0;
      for (int y = 163 + 25 * row; y <= 187 + 25 * row; ++y)
        for (int x = 584 + 25 * col; x <= 608 + 25 * col; ++x)
          keyed += PixelAt(pieces, x - 464 + 259, y - 116) == kMagenta565;
      EXPECT_EQ(keyed, 0);
    }
  }
}

TEST(OfficeArt, ShareBarsFillTheirWholeColumns) {
  struct Bar {
    const char* file;
    const char* what;
    Rect area;
    bool sameAllTheWayUp;
  };
  const Bar kBars[] = {
      {"image B1.bmp", "player", {6, 190, 84, 327}, true},
      {"image B1.bmp", "rival 2", {12, 20, 89, 157}, true},
      {"image B1.bmp", "rival 1", {124, 20, 202, 157}, true},
      {"laptop b1.bmp", "player", {107, 205, 192, 405}, true},
      {"laptop b1.bmp", "rival 1", {193, 205, 278, 405}, true},
      {"laptop b1.bmp", "rival 2", {279, 205, 364, 405}, true},
      {"laptop b1.bmp", "bar background", {365, 205, 450, 405}, false},
  };
  for (const Bar& bar : kBars) {
    SCOPED_TRACE(std::string(bar.file) + " " + bar.what);
    const Bitmap sheet = LoadPackPicture(bar.file);
    const auto [left, top, right, bottom] = bar.area;
    ASSERT_GE(sheet.width, right);
    ASSERT_GE(sheet.height, bottom);
    int keyed = 0;
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x) keyed += PixelAt(sheet, x, y) == kMagenta565;
    EXPECT_EQ(keyed, 0);
    // Drawn from its foot up, a bar of any height shows the same row: it is the same all the way up.
    if (!bar.sameAllTheWayUp) continue;
    for (int x = left; x < right; ++x) EXPECT_EQ(PixelAt(sheet, x, top), PixelAt(sheet, x, bottom - 1)) << x;
  }
}

}  // namespace
