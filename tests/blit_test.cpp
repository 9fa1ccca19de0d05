#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <iterator>
#include <utility>
#include <vector>

#include "engine/surfaces.h"
#include "platform/backend.h"
#include "platform/little_endian.h"
#include "platform/platform.h"
#include "tests/support/test_support.h"

namespace {

// A sheet whose pixel (x, y) holds x + 100 * y (distinct values, none of them a key).
Surface* NumberedSheet(int w, int h) {
  Surface* s = CreateSurface(w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) s->pixels[y * w + x] = static_cast<uint16_t>(1000 + x + 100 * y);
  }
  return s;
}

uint16_t Pixel(const Surface* s, int x, int y) { return s->pixels[y * s->width + x]; }

class BlitTest : public support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    sheet_ = NumberedSheet(40, 30);
    g_commonSheet = sheet_;
    FillSurfaceRect(g_backBuffer, 0, 0, 800, 600, 7);
    FillSurfaceRect(g_primarySurface, 0, 0, 800, 600, 7);
  }
  void TearDown() override {
    g_commonSheet = nullptr;
    ReleaseSurface(sheet_);
    EngineTest::TearDown();
  }
  // Counts back-buffer pixels that are no longer the fill value.
  int Drawn(const Surface* s) const {
    int n = 0;
    for (uint16_t p : s->pixels) n += p != 7;
    return n;
  }
  Surface* sheet_ = nullptr;
};

// A copy reaching past an edge shows exactly the part inside, with the matching part of the source.
TEST_F(BlitTest, ClipsAtEveryScreenEdge) {
  struct Case {
    int x, y;  // destination of a 10 x 10 copy from source (5, 5)
    int insideW, insideH;
    int firstX, firstY;  // first visible screen pixel
    int srcX, srcY;      // the source pixel that lands there
  };
  const Case cases[] = {
      {-3, 20, 7, 10, 0, 20, 8, 5},     // left
      {795, 20, 5, 10, 795, 20, 5, 5},  // right
      {20, -4, 10, 6, 20, 0, 5, 9},     // top
      {20, 596, 10, 4, 20, 596, 5, 5},  // bottom
      {-8, -9, 2, 1, 0, 0, 13, 14},     // corner
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "at " << c.x << "," << c.y);
    FillSurfaceRect(g_backBuffer, 0, 0, 800, 600, 7);
    g_blitSurfaceId = SurfaceCommon;
    DrawSurfaceRect(c.x, c.y, 5, 5, 15, 15, 0);
    EXPECT_EQ(Drawn(g_backBuffer), c.insideW * c.insideH);
    EXPECT_EQ(Pixel(g_backBuffer, c.firstX, c.firstY), Pixel(sheet_, c.srcX, c.srcY));
  }
}

TEST_F(BlitTest, CopiesOneToOneWithExclusiveRightAndBottom) {
  g_blitSurfaceId = SurfaceCommon;
  DrawSurfaceRect(100, 200, 2, 3, 12, 8, 0);
  EXPECT_EQ(Drawn(g_backBuffer), 10 * 5);
  EXPECT_EQ(Pixel(g_backBuffer, 100, 200), Pixel(sheet_, 2, 3));
  EXPECT_EQ(Pixel(g_backBuffer, 109, 204), Pixel(sheet_, 11, 7));
  EXPECT_EQ(Pixel(g_backBuffer, 110, 204), 7);
  EXPECT_EQ(Pixel(g_backBuffer, 109, 205), 7);
}

// An empty source, one reaching outside its sheet, a bad mode or a bad id draw nothing at all.
TEST_F(BlitTest, InvalidCopiesDrawNothing) {
  struct Case {
    int id;
    Rect source;
    int mode;
  };
  const Case cases[] = {
      {SurfaceCommon, {5, 5, 5, 15}, 0},
      {SurfaceCommon, {5, 5, 15, 5}, 0},
      {SurfaceCommon, {35, 5, 41, 10}, 0},
      {SurfaceCommon, {0, 25, 10, 31}, 0},
      {SurfaceCommon, {-1, 0, 10, 10}, 0},
      {SurfaceCommon, {0, 0, 10, 10}, 2},
      {0, {0, 0, 10, 10}, 0},
      {32, {0, 0, 10, 10}, 0},
      {98, {0, 0, 10, 10}, 0},
      {101, {0, 0, 10, 10}, 0},
      {SurfaceSceneExtra, {0, 0, 10, 10}, 0},  // an empty slot
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "id " << c.id << " src " << c.source.left << "," << c.source.top << ","
                                    << c.source.right << "," << c.source.bottom << " mode " << c.mode);
    g_blitSurfaceId = c.id;
    DrawSurfaceRect(10, 10, c.source.left, c.source.top, c.source.right, c.source.bottom, c.mode);
    EXPECT_EQ(Drawn(g_backBuffer), 0);
    EXPECT_EQ(Drawn(g_primarySurface), 0);
  }
}

// Keys compare the 16-bit value: a colour that truncates to magenta's 565 value is transparent too.
TEST_F(BlitTest, KeyedCopyLeavesOutExactlyTheKeyValue) {
  const support::TempFolder dirFolder{support::FilesOnly{}};
  const std::string& dir = dirFolder.path();
  support::WriteBmp24(dir + "/keyed.bmp", 4, 1, [](int x, int) -> uint32_t {
    const uint32_t colours[] = {0xFF00FF, 0xFC03FC, 0xF000F0, 0x123456};
    return colours[x];
  });
  Surface* keyed = LoadBitmapSurface(g_directDraw, (dir + "/keyed.bmp").c_str(), 0, 0);
  ASSERT_NE(keyed, nullptr);
  ASSERT_EQ(SetSurfaceColorKey(keyed, kKeyMagenta), 0);
  EXPECT_EQ(keyed->colorKey, 0xF81F);
  g_commonSheet = keyed;
  g_blitSurfaceId = SurfaceCommon;
  DrawSurfaceRect(0, 0, 0, 0, 4, 1, 1);
  EXPECT_EQ(Pixel(g_backBuffer, 0, 0), 7);
  EXPECT_EQ(Pixel(g_backBuffer, 1, 0), 7);  // (252, 3, 252) truncates to the key
  EXPECT_EQ(Pixel(g_backBuffer, 2, 0), Rgb565(0xF0, 0, 0xF0));
  EXPECT_EQ(Pixel(g_backBuffer, 3, 0), Rgb565(0x12, 0x34, 0x56));
  DrawSurfaceRect(0, 1, 0, 0, 4, 1, 0);  // opaque writes the key pixels
  EXPECT_EQ(Pixel(g_backBuffer, 0, 1), 0xF81F);
  g_commonSheet = sheet_;
  ReleaseSurface(keyed);
}

// A keyed row wider than the blocks the copy works in, clipped on the left so that it starts
// inside the source row: every pixel is the source's, except where the source holds the key.
// Copying a surface onto itself draws nothing.
TEST_F(BlitTest, KeyedRowsOfAnyWidthAndNoCopyOntoItself) {
  Surface* keyed = NumberedSheet(40, 2);
  keyed->colorKey = 0xF81F;
  keyed->hasColorKey = true;
  const int keyAt[] = {3, 15, 16, 31, 32, 39};  // in the first block, at both block edges, the tail
  for (int x : keyAt) keyed->pixels[x] = 0xF81F;
  g_commonSheet = keyed;
  g_blitSurfaceId = SurfaceCommon;
  DrawSurfaceRect(-2, 50, 0, 0, 40, 1, 1);  // source x 2..39 lands on screen x 0..37
  for (int x = 2; x < 40; ++x) {
    const bool key = std::find(std::begin(keyAt), std::end(keyAt), x) != std::end(keyAt);
    EXPECT_EQ(Pixel(g_backBuffer, x - 2, 50), key ? 7 : 1000 + x) << "source x " << x;
  }
  EXPECT_EQ(Pixel(g_backBuffer, 38, 50), 7);
  EXPECT_EQ(Drawn(g_backBuffer), 38 - 6);

  const Rect all{0, 0, 40, 2};
  EXPECT_FALSE(BlitSurface(keyed, 1, 0, keyed, 0, 0, 39, 2, true, all));
  EXPECT_EQ(keyed->pixels[1], 1001);
  g_commonSheet = sheet_;
  ReleaseSurface(keyed);
}

TEST_F(BlitTest, KeyedCopyFromASheetWithoutKeyIsOpaque) {
  ASSERT_FALSE(sheet_->hasColorKey);
  g_blitSurfaceId = SurfaceCommon;
  DrawSurfaceRect(0, 0, 0, 0, 10, 10, 1);
  EXPECT_EQ(Drawn(g_backBuffer), 100);
}

// Ids 99 and 100 draw into the visible screen at once (also clipped), never into the back buffer.
TEST_F(BlitTest, FrontBufferIdsDrawOnTheVisibleScreen) {
  Surface* background = NumberedSheet(20, 20);
  g_sceneBackground = background;
  g_blitSurfaceId = SurfaceCommonToPrimary;
  DrawSurfaceRect(-2, 0, 0, 0, 10, 10, 0);
  g_blitSurfaceId = SurfaceBackgroundToPrimary;
  DrawSurfaceRect(795, 595, 0, 0, 10, 10, 0);
  EXPECT_EQ(Drawn(g_backBuffer), 0);
  EXPECT_EQ(Drawn(g_primarySurface), 8 * 10 + 5 * 5);
  EXPECT_EQ(Pixel(g_primarySurface, 0, 0), Pixel(sheet_, 2, 0));
  EXPECT_EQ(Pixel(g_primarySurface, 799, 599), Pixel(background, 4, 4));
  // The next flip replaces the visible screen with the back buffer.
  FlipScreen();
  EXPECT_EQ(Drawn(g_primarySurface), 0);
  g_sceneBackground = nullptr;
  ReleaseSurface(background);
}

// Counts the pictures the display hands to its backend, with the size of the last.
class PictureCountingBackend final : public PlatformBackend {
 public:
  bool OpenWindow(const char*) override { return true; }
  void CloseWindow() override {}
  void PumpEvents(MessageQueue&) override {}
  void Present(const Surface&, int32_t width, int32_t height) override {
    ++presents;
    lastSize = {width, height};
    lastAreas.assign(1, Rect{0, 0, width, height});
  }
  void PresentAreas(const Surface&, int32_t width, int32_t height, const Rect* areas, int32_t count) override {
    ++presents;
    lastSize = {width, height};
    lastAreas.assign(areas, areas + count);
  }
  uint32_t Now() override { return 0; }
  void PacingWait(uint32_t) override {}
  int presents = 0;
  std::pair<int32_t, int32_t> lastSize{0, 0};
  std::vector<Rect> lastAreas;  // the whole picture where it came whole
};

// A frame equal to the picture on the screen is not handed on again; any other is, whether it
// differs in its last pixel, follows a drawing straight onto the screen or has another size; a
// change outside a smaller display mode's part of the buffer does not show and is not handed on.
// A frame of the size shown comes as the areas that changed, one of another size whole.
TEST_F(BlitTest, OnlyAFrameThatChangesTheScreenIsShown) {
  PictureCountingBackend backend;
  SetPlatformBackend(&backend);
  struct Step {
    const char* what;
    std::function<void()> draw;  // after the back buffer is filled with 7 (the whole frame drawn)
    int presents;                // so far
    std::vector<Rect> areas;     // given with the last
  };
  const Rect last{784, 592, 800, 600};
  const Step steps[] = {
      {"the first frame", [] {}, 1, {{0, 0, 800, 600}}},
      {"the same frame again", [] {}, 1, {{0, 0, 800, 600}}},
      {"the last pixel changed", [] { g_backBuffer->pixels.back() = 9; }, 2, {last}},
      {"that frame again", [] { g_backBuffer->pixels.back() = 9; }, 2, {last}},
      {"the first one back", [] {}, 3, {last}},
      {"after drawing straight onto the screen",
       [] {
         g_blitSurfaceId = SurfaceCommonToPrimary;
         DrawSurfaceRect(0, 0, 0, 0, 10, 10, 0);  // shown at once
       },
       5,
       {{0, 0, 16, 16}}},
      {"the same frame again", [] {}, 5, {{0, 0, 16, 16}}},
      {"a smaller display mode", [] { SetDisplayMode(512, 384, 16); }, 6, {{0, 0, 512, 384}}},
      {"changed outside its part", [] { g_backBuffer->pixels[500 * 800 + 700] = 9; }, 6, {{0, 0, 512, 384}}},
      {"changed in its last row", [] { g_backBuffer->pixels[383 * 800 + 511] = 9; }, 7, {{496, 376, 512, 384}}},
  };
  for (const Step& step : steps) {
    FillSurfaceRect(g_backBuffer, 0, 0, 800, 600, 7);
    step.draw();
    FlipScreen();
    EXPECT_EQ(backend.presents, step.presents) << step.what;
    EXPECT_EQ(backend.lastAreas, step.areas) << step.what;
  }
  EXPECT_EQ(backend.lastSize, std::make_pair(512, 384));
  InstallHeadlessBackend();
}

// The back buffer's bands that show the screen's picture: a copy that changes none of their
// pixels writes nothing and the flip hands nothing on; what a frame does change (a copy, a keyed
// copy, a fill, pixels written straight into the buffer and told, a copy of a picture changed
// since the same copy before it) comes as its areas, the picture the back buffer still holds
// (drawn onto the front buffer after it was shown) included.
TEST_F(BlitTest, ABandThatShowsTheScreensPictureIsComparedOnlyWhereDrawnOn) {
  PictureCountingBackend backend;
  SetPlatformBackend(&backend);
  Surface* picture = CreateSurface(800, 600);
  uint32_t state = 5;
  for (uint16_t& p : picture->pixels) {
    state = state * 1103515245u + 12345u;
    p = static_cast<uint16_t>((state >> 8) | 1);  // never 0, the patch's key
  }
  const std::vector<uint16_t> original = picture->pixels;
  Surface* patch = CreateSurface(20, 12);  // 0 around a 10 x 6 block of 9 at (5, 3)
  FillSurfaceRect(patch, 5, 3, 15, 9, 9);
  patch->hasColorKey = true;
  const auto whole = [&] { BlitSurface(g_backBuffer, 0, 0, picture, 0, 0, 800, 600, false, {0, 0, 800, 600}); };
  const auto patched = [&] {
    whole();
    BlitSurface(g_backBuffer, 100, 100, patch, 0, 0, 20, 12, true, {0, 0, 800, 600});
  };
  const std::vector<Rect> wholeArea{{0, 0, 800, 600}}, patchArea{{96, 96, 128, 112}};
  struct Step {
    const char* what;
    std::function<void()> draw;
    int presents;             // so far
    std::vector<Rect> areas;  // given with the last
  };
  const Step steps[] = {
      {"the first frame", whole, 1, wholeArea},
      {"the same frame onto the frame before", whole, 1, wholeArea},
      {"the same frame onto itself", whole, 1, wholeArea},
      {"a keyed copy onto it", patched, 2, patchArea},
      {"that frame again", patched, 2, patchArea},
      {"only a keyed copy of what is there",
       [&] {
         BlitSurface(g_backBuffer, 100, 100, patch, 0, 0, 20, 12, true, {0, 0, 800, 600});
       },
       2, patchArea},
      {"the patch gone", whole, 3, patchArea},
      {"a fill",
       [&] {
         whole();
         FillSurfaceRect(g_backBuffer, 700, 500, 701, 501, 0);
       },
       4,
       {{688, 496, 704, 504}}},
      {"nothing drawn: the frame before comes back", [] {}, 5, {{688, 496, 704, 504}}},
      {"written straight in and told",
       [&] {
         whole();
         g_backBuffer->pixels[599 * 800 + 799] ^= 1;
         NoteBuffersWritten();
       },
       6,
       {{784, 592, 800, 600}}},
      {"the frame before that", whole, 7, {{784, 592, 800, 600}}},
      {"the same frame", whole, 7, {{784, 592, 800, 600}}},
      {"drawn onto the front buffer after it was shown",
       [&] {
         whole();
         BlitSurface(g_primarySurface, 300, 300, patch, 0, 0, 20, 12, true, {0, 0, 800, 600});
       },
       7,
       {{784, 592, 800, 600}}},
      {"nothing drawn: the front buffer's drawing comes", [] {}, 8, {{304, 296, 320, 312}}},
      {"its picture filled in one place",
       [&] {
         FillSurfaceRect(picture, 400, 200, 401, 201, 0);
         whole();
       },
       9,
       {{400, 200, 416, 208}, {304, 296, 320, 312}}},
      {"that frame again", whole, 9, {{400, 200, 416, 208}, {304, 296, 320, 312}}},
      {"its picture loaded again",
       [&] {
         Bitmap again{800, 600, original};
         CopyBitmapToSurface(picture, &again, 0, 0, 0, 0);
         whole();
       },
       10,
       {{400, 200, 416, 208}}},
      {"that frame again", whole, 10, {{400, 200, 416, 208}}},
  };
  for (const Step& step : steps) {
    step.draw();
    FlipScreen();
    EXPECT_EQ(backend.presents, step.presents) << step.what;
    EXPECT_EQ(backend.lastAreas, step.areas) << step.what;
  }
  EXPECT_TRUE(g_primarySurface->pixels == original);
  ReleaseSurface(patch);
  ReleaseSurface(picture);
  InstallHeadlessBackend();
}

TEST_F(BlitTest, BitmapsConvertTo565ByTruncation) {
  const support::TempFolder dirFolder{support::FilesOnly{}};
  const std::string& dir = dirFolder.path();
  support::WriteBmp24(dir + "/c.bmp", 3, 2, [](int x, int y) -> uint32_t { return y == 0 ? 0xFFFFFF >> x : 0x0F070F; });
  Bitmap bitmap;
  ASSERT_TRUE(LoadBitmapFile((dir + "/c.bmp").c_str(), &bitmap));
  ASSERT_EQ(bitmap.width, 3);
  ASSERT_EQ(bitmap.height, 2);
  EXPECT_EQ(bitmap.pixels[0], 0xFFFF);
  EXPECT_EQ(bitmap.pixels[1], Rgb565(0x7F, 0xFF, 0xFF));
  EXPECT_EQ(bitmap.pixels[3], ((0x0F >> 3) << 11) | ((0x07 >> 2) << 5) | (0x0F >> 3));  // top row first
}

// A BMP of 16 bits a pixel in bit fields (red, green, blue masks), bottom-up for a positive height
// and top-down for a negative one, with the 40-byte info header and the masks after it or with
// the 56-byte one that holds them; `rows` of its rows written.
std::string Bmp16(int32_t width, int32_t height, uint32_t headerSize, const std::array<uint32_t, 3>& masks,
                  const std::function<uint16_t(int, int)>& pixel, int rows) {
  const int h = height < 0 ? -height : height;
  const uint32_t rowBytes = (static_cast<uint32_t>(width) * 2 + 3) & ~3u;
  const uint32_t pixelsAt = 14 + headerSize + (headerSize == 40 ? 12 : 0);
  std::string b = "BM";
  PutLe32(&b, pixelsAt + rowBytes * static_cast<uint32_t>(h));
  PutLe32(&b, 0);
  PutLe32(&b, pixelsAt);
  PutLe32(&b, headerSize);
  PutLe32(&b, static_cast<uint32_t>(width));
  PutLe32(&b, static_cast<uint32_t>(height));
  PutLe16(&b, 1);
  PutLe16(&b, 16);
  PutLe32(&b, 3);
  PutLe32(&b, rowBytes * static_cast<uint32_t>(h));
  for (int i = 0; i < 4; ++i) PutLe32(&b, 0);
  for (uint32_t mask : masks) PutLe32(&b, mask);
  b.append(pixelsAt - b.size(), '\0');
  for (int r = 0; r < rows; ++r) {
    const int y = height < 0 ? r : h - 1 - r;
    for (int x = 0; x < width; ++x) PutLe16(&b, pixel(x, y));
    b.append(rowBytes - static_cast<uint32_t>(width) * 2, '\0');
  }
  return b;
}

// A 16-bit picture of 5-6-5 bit fields is taken as it is stored, however its rows lie and
// whichever header holds its masks; one of other bit fields is converted to 5-6-5; one whose rows
// the file does not hold is refused.
TEST_F(BlitTest, SixteenBitPicturesAreTakenAsTheyAreStored) {
  const std::array<uint32_t, 3> fields565{0xF800, 0x07E0, 0x001F}, fields555{0x7C00, 0x03E0, 0x001F};
  const auto pixel = [](int x, int y) { return static_cast<uint16_t>(0x1234 + 0x0101 * x + 0x2000 * y); };
  const struct {
    const char* what;
    int32_t width, height;
    uint32_t headerSize;
    std::array<uint32_t, 3> masks;
    int rows;
    bool loads;
  } cases[] = {
      {"bottom-up, rows padded", 5, 3, 40, fields565, 3, true},
      {"top-down, rows not padded", 4, -3, 40, fields565, 3, true},
      {"the masks in a longer header", 6, 2, 56, fields565, 2, true},
      {"bottom-up, a row missing", 5, 3, 40, fields565, 2, false},
      {"5-5-5 bit fields", 4, 2, 40, fields555, 2, true},
  };
  const support::TempFolder dirFolder{support::FilesOnly{}};
  const std::string file = dirFolder.path() + "/p.bmp";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    support::WriteFile(file, Bmp16(c.width, c.height, c.headerSize, c.masks, pixel, c.rows));
    Bitmap bitmap;
    ASSERT_EQ(LoadBitmapFile(file.c_str(), &bitmap), c.loads);
    if (!c.loads) continue;
    const int h = c.height < 0 ? -c.height : c.height;
    ASSERT_EQ(bitmap.width, c.width);
    ASSERT_EQ(bitmap.height, h);
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < c.width; ++x) {
        const uint16_t stored = pixel(x, y);
        const uint16_t got = bitmap.pixels[static_cast<size_t>(y) * c.width + x];
        if (c.masks == fields565) {
          EXPECT_EQ(got, stored) << x << ", " << y;
        } else {  // 5-5-5: red and blue as they are, the green's 5 bits the top 5 of the 6
          EXPECT_EQ(got >> 11, stored >> 10 & 31) << x << ", " << y;
          EXPECT_EQ(got >> 6 & 31, stored >> 5 & 31) << x << ", " << y;
          EXPECT_EQ(got & 31, stored & 31) << x << ", " << y;
        }
      }
    }
  }
}

// A sheet loaded from a picture holds the picture's pixels: at the picture's own size (asked for
// as 0 x 0 or as that size) the very pixels the picture reads as, stretched over a larger or
// smaller sheet the picture's pixel under each of the sheet's; every sheet made counts as a change
// of the sheets, and a picture that cannot be read makes none.
TEST_F(BlitTest, SheetsHoldThePicturesPixelsAtItsOwnSizeOrStretched) {
  const support::TempFolder dirFolder{support::FilesOnly{}};
  const std::string file = dirFolder.path() + "/sheet.bmp";
  support::WriteBmp24(file, 5, 3,
                      [](int x, int y) -> uint32_t { return 0x102030u * static_cast<uint32_t>(1 + x + 5 * y); });
  Bitmap picture;
  ASSERT_TRUE(LoadBitmapFile(file.c_str(), &picture));
  const Surface read{5, 3, picture.pixels, false, 0};
  struct Case {
    int32_t width, height;  // asked for
    int32_t sheetWidth, sheetHeight;
  };
  const Case cases[] = {{0, 0, 5, 3}, {5, 3, 5, 3}, {10, 6, 10, 6}, {3, 2, 3, 2}, {0, 6, 5, 6}};
  for (const Case& c : cases) {
    const uint32_t changes = g_sheetChanges;
    Surface* sheet = LoadBitmapSurface(g_directDraw, file.c_str(), c.width, c.height);
    ASSERT_NE(sheet, nullptr) << c.width << " x " << c.height;
    EXPECT_EQ(g_sheetChanges, changes + 1);
    ASSERT_EQ(sheet->width, c.sheetWidth);
    ASSERT_EQ(sheet->height, c.sheetHeight);
    ASSERT_EQ(sheet->pixels.size(), static_cast<size_t>(c.sheetWidth * c.sheetHeight));
    EXPECT_FALSE(sheet->hasColorKey);
    for (int32_t y = 0; y < c.sheetHeight; ++y) {
      for (int32_t x = 0; x < c.sheetWidth; ++x) {
        EXPECT_EQ(Pixel(sheet, x, y), Pixel(&read, x * 5 / c.sheetWidth, y * 3 / c.sheetHeight))
            << c.width << " x " << c.height << " at " << x << ", " << y;
      }
    }
    ReleaseSurface(sheet);
  }
  const uint32_t changes = g_sheetChanges;
  EXPECT_EQ(LoadBitmapSurface(g_directDraw, (dirFolder.path() + "/absent.bmp").c_str(), 0, 0), nullptr);
  EXPECT_EQ(g_sheetChanges, changes);
}

// A part of a picture stretched over a sheet: each of the sheet's pixels takes the picture's pixel
// under it, pixel for pixel as a plain loop over every pixel finds it, and keeps its own where that
// lies outside the picture (a part reaching past any edge, or running backwards).
TEST_F(BlitTest, PartsOfAPictureStretchOverASheetPixelForPixel) {
  Bitmap picture;
  picture.width = 7;
  picture.height = 5;
  for (int i = 0; i < 35; ++i) picture.pixels.push_back(static_cast<uint16_t>(0x1000 + 37 * i));
  struct Case {
    int32_t sheetWidth, sheetHeight, srcX, srcY, srcWidth, srcHeight;
  };
  const Case cases[] = {
      {7, 5, 0, 0, 7, 5},   {16, 11, 0, 0, 7, 5}, {3, 2, 0, 0, 7, 5},     {20, 3, 2, 1, 3, 2},
      {9, 9, -3, -2, 7, 5}, {9, 9, 4, 3, 7, 5},   {12, 8, 6, 4, -7, -5},  {5, 5, -10, 0, 7, 5},
      {6, 4, 0, 0, 0, 0},   {1, 1, 3, 2, 1, 1},   {13, 17, -1, -1, 9, 7}, {4, 6, 8, 0, 7, 5},
  };
  for (const Case& c : cases) {
    Surface* sheet = CreateSurface(c.sheetWidth, c.sheetHeight);
    ASSERT_NE(sheet, nullptr);
    for (size_t i = 0; i < sheet->pixels.size(); ++i) sheet->pixels[i] = static_cast<uint16_t>(0xA000 + i);
    std::vector<uint16_t> expected = sheet->pixels;
    const int32_t srcWidth = c.srcWidth == 0 ? picture.width : c.srcWidth;
    const int32_t srcHeight = c.srcHeight == 0 ? picture.height : c.srcHeight;
    for (int32_t y = 0; y < c.sheetHeight; ++y) {
      const int64_t sy = c.srcY + static_cast<int64_t>(y) * srcHeight / c.sheetHeight;
      for (int32_t x = 0; x < c.sheetWidth; ++x) {
        const int64_t sx = c.srcX + static_cast<int64_t>(x) * srcWidth / c.sheetWidth;
        if (sx >= 0 && sx < picture.width && sy >= 0 && sy < picture.height) {
          expected[static_cast<size_t>(y * c.sheetWidth + x)] =
              picture.pixels[static_cast<size_t>(sy * picture.width + sx)];
        }
      }
    }
    EXPECT_EQ(CopyBitmapToSurface(sheet, &picture, c.srcX, c.srcY, c.srcWidth, c.srcHeight), 0);
    EXPECT_EQ(sheet->pixels, expected) << c.sheetWidth << " x " << c.sheetHeight << " from " << c.srcX << ", " << c.srcY
                                       << " (" << c.srcWidth << " x " << c.srcHeight << ")";
    ReleaseSurface(sheet);
  }
}

// A sheet made at the picture's own size takes the picture's pixels: the very ones the picture
// read as, and one that cannot be a sheet (a side past the largest) is refused with the picture
// left as it was.
TEST_F(BlitTest, ASheetTakesThePicturesPixels) {
  Bitmap picture;
  picture.width = 3;
  picture.height = 2;
  picture.pixels = {1, 2, 3, 4, 5, 6};
  Surface* sheet = CreateSurfaceFromBitmap(&picture);
  ASSERT_NE(sheet, nullptr);
  EXPECT_EQ(sheet->width, 3);
  EXPECT_EQ(sheet->height, 2);
  EXPECT_EQ(sheet->pixels, (std::vector<uint16_t>{1, 2, 3, 4, 5, 6}));
  EXPECT_FALSE(sheet->hasColorKey);
  EXPECT_TRUE(picture.pixels.empty());
  ReleaseSurface(sheet);

  Bitmap wide;
  wide.width = kMaxSurfaceSide + 1;
  wide.height = 1;
  wide.pixels.assign(static_cast<size_t>(wide.width), 7);
  EXPECT_EQ(CreateSurfaceFromBitmap(&wide), nullptr);
  EXPECT_EQ(wide.pixels.size(), static_cast<size_t>(kMaxSurfaceSide + 1));
  Bitmap uneven;
  uneven.width = 2;
  uneven.height = 2;
  uneven.pixels = {1, 2, 3};
  EXPECT_EQ(CreateSurfaceFromBitmap(&uneven), nullptr);
  EXPECT_EQ(uneven.pixels.size(), 3u);
}

#if defined(VANTORIC_CHECKED_BUILD)
// The checked build runs the keyed and fill row loops unchecked after one check of the rows they
// run over: a surface whose size claims more rows than its pixels hold (the last row reaching past
// them) stops the program before a pixel is written, whether it is the copy's source, its target
// or the filled surface, and whether the rows start at the left edge or inside.
TEST(BlitRowCheck, RowsPastASurfacesPixelsStopTheCheckedProgram) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  struct Case {
    const char* what;
    bool shortTarget;
    bool fill;
    int32_t left;
  };
  const Case cases[] = {
      {"keyed copy from a short source", false, false, 0},
      {"keyed copy from a short source, rows inside", false, false, 7},
      {"keyed copy onto a short target", true, false, 0},
      {"fill of a short surface", true, true, 3},
  };
  for (const Case& c : cases) {
    auto make = [](bool tooShort) {
      auto* s = new Surface;
      s->width = 64;
      s->height = 48;
      // A short surface ends halfway along its last row.
      s->pixels.assign(64 * 48 - (tooShort ? 32 : 0), 0x1234);
      s->hasColorKey = true;
      s->colorKey = 0xF81F;
      return s;
    };
    Surface* source = make(!c.shortTarget);
    Surface* target = make(c.shortTarget);
    const Rect all{0, 0, 64, 48};
    EXPECT_DEATH(
        {
          if (c.fill) {
            FillSurfaceRect(target, c.left, 0, 64, 48, 0x0F0F);
          } else {
            BlitSurface(target, c.left, 0, source, 0, 0, 64 - c.left, 48, true, all);
          }
        },
        "")
        << c.what;
    // The same rows within whole surfaces are drawn.
    Surface* whole = make(false);
    if (c.fill) {
      FillSurfaceRect(whole, c.left, 0, 64, 48, 0x0F0F);
      EXPECT_EQ(whole->pixels.back(), 0x0F0F) << c.what;
    } else {
      Surface* from = make(false);
      from->pixels.back() = 0x4321;
      EXPECT_TRUE(BlitSurface(whole, c.left, 0, from, 0, 0, 64 - c.left, 48, true, all)) << c.what;
      EXPECT_EQ(whole->pixels[47 * 64 + 63], c.left == 0 ? 0x4321 : 0x1234) << c.what;
      delete from;
    }
    delete whole;
    delete source;
    delete target;
  }
}
#endif

}  // namespace
