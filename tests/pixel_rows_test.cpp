// The vector row loops against the plain ones, byte for byte: single rows of every short width at
// every alignment, and whole copies with clipping, keys at the ends of runs and sources at a
// sheet's edge.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/pixel_rows.h"
#include "platform/platform.h"

namespace {

constexpr uint16_t kKey = 0xF81F;
constexpr uint16_t kGuard = 0x5A5A;

// The vector paths this processor runs (SSE2 always does on x86-64).
std::vector<PixelPath> VectorPaths() {
  std::vector<PixelPath> paths;
  for (PixelPath path : kPixelPaths) {
    if (path != PixelPath::Plain && PixelPathRuns(path)) paths.push_back(path);
  }
  return paths;
}

// Source rows: where the keys (or the mask's empty bytes) lie decides which branches a block takes.
enum class Holes { None, All, FirstAndLast, Alternate, Scattered };
constexpr Holes kHoles[] = {Holes::None, Holes::All, Holes::FirstAndLast, Holes::Alternate, Holes::Scattered};

bool IsHole(Holes holes, int i, int n) {
  switch (holes) {
    case Holes::None: return false;
    case Holes::All: return true;
    case Holes::FirstAndLast: return i == 0 || i == n - 1;
    case Holes::Alternate: return i % 2 == 0;
    case Holes::Scattered: return (i * 7 + 3) % 5 < 2;
  }
  return false;
}

// A row of n pixels drawn at offset `at` into a buffer with guard pixels on both sides, by one
// path's loop; the whole buffer comes back, so a loop that writes past the row's ends shows.
struct RowCase {
  int n, srcAt, dstAt;
  Holes holes;
};

std::vector<uint16_t> RunRow(const PixelRowLoops& loops, int kind, const RowCase& c) {
  std::vector<uint16_t> source(static_cast<size_t>(c.n + 40), kGuard);
  std::vector<uint8_t> mask(static_cast<size_t>(c.n + 40), 0xEE);
  for (int i = 0; i < c.n; ++i) {
    const bool hole = IsHole(c.holes, i, c.n);
    source[c.srcAt + i] = hole ? kKey : static_cast<uint16_t>(0x1000 + 37 * i);
    mask[c.srcAt + i] = hole ? 0 : static_cast<uint8_t>(1 + i % 3);
  }
  std::vector<uint16_t> out(static_cast<size_t>(c.n + 40));
  for (size_t i = 0; i < out.size(); ++i) out[i] = static_cast<uint16_t>(0x0100 + i);
  uint16_t* d = out.data() + 16 + c.dstAt;
  if (kind == 0) loops.keyed(d, source.data() + c.srcAt, c.n, kKey);
  if (kind == 1) loops.fill(d, c.n, 0x7BEF);
  if (kind == 2) loops.masked(d, mask.data() + c.srcAt, c.n, 0x07E0);
  if (kind == 3) loops.copy(d, source.data() + c.srcAt, c.n);
  return out;
}

TEST(PixelRows, VectorRowsMatchThePlainLoopsAtEveryWidthAndAlignment) {
  const std::vector<PixelPath> paths = VectorPaths();
  ASSERT_FALSE(paths.empty());
  const PixelRowLoops& plain = PixelRowsOf(PixelPath::Plain);
  const char* kinds[] = {"keyed", "fill", "masked", "copy"};
  for (int n = 0; n <= 70; ++n) {
    for (int srcAt = 0; srcAt < 4; ++srcAt) {
      for (int dstAt = 0; dstAt < 4; dstAt += 3) {
        for (Holes holes : kHoles) {
          const RowCase c{n, srcAt, dstAt, holes};
          for (int kind = 0; kind < 4; ++kind) {
            const std::vector<uint16_t> expected = RunRow(plain, kind, c);
            for (PixelPath path : paths) {
              ASSERT_EQ(RunRow(PixelRowsOf(path), kind, c), expected)
                  << PixelPathName(path) << " " << kinds[kind] << " n " << n << " source at " << srcAt
                  << " destination at " << dstAt << " holes " << static_cast<int>(holes);
            }
          }
        }
      }
    }
  }
}

// The plain loops themselves: a keyed row keeps the destination under every key, a masked row
// under every empty mask byte, a copied row takes the keys too, and none touches the guard pixels.
TEST(PixelRows, PlainLoopsDrawExactlyTheRow) {
  const PixelRowLoops& plain = PixelRowsOf(PixelPath::Plain);
  const RowCase c{9, 1, 3, Holes::Scattered};
  for (int kind = 0; kind < 4; ++kind) {
    const std::vector<uint16_t> out = RunRow(plain, kind, c);
    for (int i = 0; i < static_cast<int>(out.size()); ++i) {
      const int col = i - 16 - c.dstAt;
      const uint16_t before = static_cast<uint16_t>(0x0100 + i);
      if (col < 0 || col >= c.n) {
        EXPECT_EQ(out[i], before) << "kind " << kind << " outside at " << col;
        continue;
      }
      const bool hole = IsHole(c.holes, col, c.n);
      const uint16_t drawn = kind == 0 || kind == 3 ? static_cast<uint16_t>(0x1000 + 37 * col)
                             : kind == 1            ? 0x7BEF
                                                    : 0x07E0;
      const uint16_t expected = kind == 3 ? (hole ? kKey : drawn) : hole && kind != 1 ? before : drawn;
      EXPECT_EQ(out[i], expected) << "kind " << kind << " column " << col;
    }
  }
}

// Whole copies through BlitSurface, keyed and opaque, with each path in turn against the plain
// path (the checked build makes opaque copies with the row loops too): widths 1..17 at odd offsets, clipped at every
// edge of the clip rectangle and of the destination, keys in the first and last pixel of every row, sources that reach
// a sheet's right and bottom edge.
TEST(PixelRows, KeyedAndOpaqueCopiesMatchThePlainPathByteForByte) {
  Surface* sheet = CreateSurface(37, 23);
  for (int y = 0; y < sheet->height; ++y) {
    for (int x = 0; x < sheet->width; ++x) {
      sheet->pixels[y * sheet->width + x] = (x * 5 + y * 3) % 7 == 0 ? kKey : static_cast<uint16_t>(x + 64 * y + 1);
    }
  }
  sheet->hasColorKey = true;
  sheet->colorKey = kKey;
  Surface* target = CreateSurface(61, 45);

  struct Copy {
    int x, y;
    Rect source, clip;
  };
  const Rect all{0, 0, 61, 45};
  const Rect inner{5, 4, 50, 40};
  std::vector<Copy> copies;
  for (int w = 1; w <= 17; ++w) {
    copies.push_back({1 + w % 4, 2, {3, 1, 3 + w, 6}, all});               // odd offsets on both sides
    copies.push_back({2, 3, {37 - w, 23 - w % 5 - 1, 37, 23}, all});       // at the sheet's right and bottom edge
    copies.push_back({0, 0, {0, 0, w, 4}, all});                           // at its left and top edge
    copies.push_back({inner.left - w / 2, 10, {1, 2, 1 + w, 9}, inner});   // clipped on the left
    copies.push_back({inner.right - w / 2, 10, {1, 2, 1 + w, 9}, inner});  // on the right
    copies.push_back({9, inner.top - 3, {2, 0, 2 + w, 8}, inner});         // at the top
    copies.push_back({9, inner.bottom - 3, {2, 0, 2 + w, 8}, inner});      // at the bottom
    copies.push_back({61 - w / 3 - 1, 45 - 2, {4, 4, 4 + w, 10}, {-9, -9, 99, 99}});  // the destination's edge
  }
  copies.push_back({-3, -2, {0, 0, 37, 23}, all});  // the whole sheet, off the top-left corner
  copies.push_back({30, 28, {0, 0, 37, 23}, all});  // off the bottom-right corner

  bool keyed = true;
  auto draw = [&](const Copy& c) {
    for (size_t i = 0; i < target->pixels.size(); ++i) target->pixels[i] = static_cast<uint16_t>(0x8000 + i);
    // Keys in the first and the last pixel of each row of the copy.
    std::vector<uint16_t> saved = sheet->pixels;
    const auto [left, top, right, bottom] = c.source;
    for (int y = top; y < bottom; ++y) {
      sheet->pixels[y * sheet->width + left] = kKey;
      sheet->pixels[y * sheet->width + right - 1] = kKey;
    }
    BlitSurface(target, c.x, c.y, sheet, left, top, right, bottom, keyed, c.clip);
    sheet->pixels = saved;
    return target->pixels;
  };
  const std::vector<PixelPath> paths = VectorPaths();
  for (bool withKey : {true, false}) {
    keyed = withKey;
    for (const Copy& c : copies) {
      ASSERT_TRUE(UsePixelPath(PixelPath::Plain));
      const std::vector<uint16_t> expected = draw(c);
      for (PixelPath path : paths) {
        ASSERT_TRUE(UsePixelPath(path));
        EXPECT_EQ(draw(c), expected) << PixelPathName(path) << (keyed ? " keyed" : " opaque") << " copy of "
                                     << c.source.left << "," << c.source.top << "-" << c.source.right << ","
                                     << c.source.bottom << " to " << c.x << "," << c.y;
      }
    }
  }
  UsePixelPath(ChosenPixelPath());
  // An opaque copy takes the keys along; rows of the sheet's full width take the block path.
  for (PixelPath path : kPixelPaths) {
    if (!UsePixelPath(path)) continue;
    keyed = false;
    const std::vector<uint16_t> opaque = draw({10, 10, {3, 1, 9, 3}, all});
    EXPECT_EQ(opaque[10 * 61 + 10], kKey) << PixelPathName(path);
    EXPECT_EQ(opaque[10 * 61 + 11], sheet->pixels[1 * 37 + 4]) << PixelPathName(path);
    EXPECT_EQ(opaque[12 * 61 + 11], static_cast<uint16_t>(0x8000 + 12 * 61 + 11)) << PixelPathName(path);
    Surface* wide = CreateSurface(37, 5);
    BlitSurface(wide, 0, 0, sheet, 0, 7, 37, 12, false, {0, 0, 37, 5});
    EXPECT_TRUE(std::equal(wide->pixels.begin(), wide->pixels.end(), sheet->pixels.begin() + 7 * 37))
        << PixelPathName(path);
    ReleaseSurface(wide);
  }
  UsePixelPath(ChosenPixelPath());
  keyed = true;
  // The plain path draws something at all: a 2-row copy away from every edge leaves its keys out.
  UsePixelPath(PixelPath::Plain);
  const Copy probe{10, 10, {3, 1, 9, 3}, all};
  const std::vector<uint16_t> drawn = draw(probe);
  UsePixelPath(ChosenPixelPath());
  EXPECT_EQ(drawn[10 * 61 + 10], 0x8000 + 10 * 61 + 10);                         // the key at the row's start
  EXPECT_EQ(drawn[10 * 61 + 11], sheet->pixels[1 * 37 + 4]);                     // the pixel after it
  EXPECT_EQ(drawn[11 * 61 + 15], 0x8000 + 11 * 61 + 15);                         // the key at the row's end
  EXPECT_EQ(drawn[12 * 61 + 11], static_cast<uint16_t>(0x8000 + 12 * 61 + 11));  // below the copy
  ReleaseSurface(target);
  ReleaseSurface(sheet);
}

}  // namespace
