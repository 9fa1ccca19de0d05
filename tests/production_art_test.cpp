// The production building's pictures in the data pack fit together: every piece the machine room,
// the packing table and the warehouse draw opaque over their scene (lamps lit, switches, tabs,
// pressed buttons) joins the scene without a seam at each of its places, and shows something the
// scene there does not.
#include <gtest/gtest.h>

#include <string>

#include "platform/platform.h"
#include "tests/support/pack_pictures.h"

namespace {

using support::kMagenta565;
using support::LoadPackPicture;
using support::PixelAt;

struct Piece {
  const char* what;
  Rect source;           // on the piece's sheet
  int screenX, screenY;  // where the scene draws it
};

// Of a piece drawn at its place: the pixels of its outermost ring that differ from the scene
// beneath, and all the pixels that do.
struct Difference {
  int ring = 0;
  int all = 0;
};
Difference Compare(const Bitmap& sheet, const Piece& p, const Bitmap& scene) {
  const auto [left, top, right, bottom] = p.source;
  Difference d;
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      if (PixelAt(sheet, x, y) == PixelAt(scene, p.screenX + x - left, p.screenY + y - top)) continue;
      ++d.all;
      if (y == top || y == bottom - 1 || x == left || x == right - 1) ++d.ring;
    }
  }
  return d;
}

void ExpectPiecesJoin(const char* sheetFile, const char* sceneFile, const std::vector<Piece>& pieces) {
  const Bitmap sheet = LoadPackPicture(sheetFile);
  const Bitmap scene = LoadPackPicture(sceneFile);
  ASSERT_EQ(scene.width, 800);
  ASSERT_EQ(scene.height, 530);
  for (const Piece& piece : pieces) {
    SCOPED_TRACE(std::string(sheetFile) + ": " + piece.what);
    const Rect& source = piece.source;
    ASSERT_LE(source.right, sheet.width);
    ASSERT_LE(source.bottom, sheet.height);
    const Difference d = Compare(sheet, piece, scene);
    EXPECT_EQ(d.ring, 0);
    EXPECT_GT(d.all, (source.right - source.left) * (source.bottom - source.top) / 20);
  }
}

TEST(ProductionArt, MachineRoomPiecesJoinTheDeskAtEveryPlace) {
  ExpectPiecesJoin("maschinen B1.bmp", "maschinen.bmp",
                   {
                       {"speed lamp 1", {0, 0, 14, 14}, 280, 138},
                       {"speed lamp 5", {0, 0, 14, 14}, 352, 138},
                       {"speed plus pressed", {16, 0, 35, 21}, 465, 117},
                       {"quantity plus pressed", {16, 0, 35, 21}, 35, 153},
                       {"speed minus pressed", {36, 0, 55, 21}, 487, 117},
                       {"quantity minus pressed", {36, 0, 55, 21}, 59, 153},
                       {"switch pressed while off", {0, 22, 180, 43}, 15, 236},
                       {"buy pressed", {0, 44, 118, 65}, 545, 191},
                       {"sell pressed", {0, 66, 118, 87}, 671, 191},
                       {"tab of line 0 lit", {119, 44, 161, 67}, 322, 379},
                       {"tab of line 2 lit", {119, 44, 161, 67}, 442, 379},
                       {"running lamp of line 1", {0, 88, 42, 129}, 382, 331},
                       {"running lamp of the shown line", {0, 88, 42, 129}, 206, 226},
                       {"switch on", {0, 130, 180, 151}, 15, 236},
                       {"switch pressed while on", {0, 152, 180, 173}, 15, 236},
                   });
}

TEST(ProductionArt, PackingTableButtonsJoinTheTable) {
  ExpectPiecesJoin("verpackung b1.bmp", "verpackung 1.bmp",
                   {
                       {"take back pressed", {0, 0, 119, 31}, 664, 436},
                       {"clear pressed", {0, 32, 120, 61}, 663, 463},
                       {"finish pressed", {0, 62, 117, 90}, 666, 488},
                       {"price up pressed", {30, 91, 58, 124}, 755, 366},
                       {"price down pressed", {0, 91, 29, 127}, 729, 365},
                   });
}

TEST(ProductionArt, WarehouseScrollButtonsJoinTheBoard) {
  ExpectPiecesJoin("lagerhalle b1.bmp", "lagerhalle.bmp",
                   {
                       {"scroll up pressed", {0, 154, 31, 172}, 584, 409},
                       {"scroll down pressed", {33, 154, 64, 171}, 617, 410},
                   });
}

}  // namespace
