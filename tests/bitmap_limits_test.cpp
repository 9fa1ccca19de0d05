// Damaged picture headers: a few bytes that ask for a picture of gigabytes are refused before
// anything of that size is allocated, and rows the file cannot hold are not taken.
#include <SDL.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <lz4.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <string>

#include "platform/bitmap_format.h"
#include "platform/little_endian.h"
#include "platform/platform.h"
#include "tests/support/test_support.h"

namespace {

// SDL's allocations, watched for the largest single request.
size_t g_largestRequest = 0;
SDL_malloc_func g_malloc = nullptr;
SDL_calloc_func g_calloc = nullptr;
SDL_realloc_func g_realloc = nullptr;
SDL_free_func g_free = nullptr;

void* WatchedMalloc(size_t n) {
  g_largestRequest = std::max(g_largestRequest, n);
  return g_malloc(n);
}
void* WatchedCalloc(size_t count, size_t n) {
  g_largestRequest = std::max(g_largestRequest, count * n);
  return g_calloc(count, n);
}
void* WatchedRealloc(void* p, size_t n) {
  g_largestRequest = std::max(g_largestRequest, n);
  return g_realloc(p, n);
}

// A BMP file: the two headers for the given size, depth and compression, then `pixelBytes` bytes.
std::string Bmp(int32_t width, int32_t height, uint16_t bitCount, uint32_t compression, size_t pixelBytes) {
  std::string b = "BM";
  auto put = [&b](uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) b.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
  };
  const uint32_t paletteBytes = bitCount <= 8 ? 4u << bitCount : 0;
  put(54 + paletteBytes + pixelBytes, 4);
  put(0, 4);
  put(54 + paletteBytes, 4);
  put(40, 4);
  put(static_cast<uint32_t>(width), 4);
  put(static_cast<uint32_t>(height), 4);
  put(1, 2);
  put(bitCount, 2);
  put(compression, 4);
  put(pixelBytes, 4);
  put(2835, 4);
  put(2835, 4);
  put(0, 4);
  put(0, 4);
  b.append(paletteBytes + pixelBytes, '\x40');
  return b;
}

TEST(BitmapLimits, HugeOrShortPicturesAreRefusedWithoutLargeAllocations) {
  struct Case {
    const char* name;
    std::string file;
  };
  const Case cases[] = {
      {"32-bit, 30,000 x 30,000, no rows", Bmp(30000, 30000, 32, 0, 0)},
      {"top-down 24-bit, 20,000 x 20,000, one row", Bmp(20000, -20000, 24, 0, 60000)},
      {"RLE 8-bit, 16,384 x 16,384", Bmp(16384, 16384, 8, 1, 16)},
      {"a side above 16,384, the largest of a sheet", Bmp(16385, 1, 8, 1, 16)},
      {"24-bit, 100 x 100, half of its rows", Bmp(100, 100, 24, 0, 300 * 50)},
  };
  const support::TempFolder dirFolder{support::FilesOnly{}};
  const std::string& dir = dirFolder.path();
  SDL_GetMemoryFunctions(&g_malloc, &g_calloc, &g_realloc, &g_free);
  ASSERT_EQ(SDL_SetMemoryFunctions(WatchedMalloc, WatchedCalloc, WatchedRealloc, g_free), 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    support::WriteFile(dir + "/damaged.bmp", c.file);
    g_largestRequest = 0;
    Bitmap bitmap;
    EXPECT_FALSE(LoadBitmapFile((dir + "/damaged.bmp").c_str(), &bitmap));
    EXPECT_LT(g_largestRequest, size_t{1} << 20);
  }
  SDL_SetMemoryFunctions(g_malloc, g_calloc, g_realloc, g_free);
}

TEST(BitmapLimits, LargePicturesWithTheirRowsStillLoad) {
  const support::TempFolder dirFolder{support::FilesOnly{}};
  const std::string& dir = dirFolder.path();
  // 4,096 x 1,024 at 8 bits: 4 M pixels, every row present.
  support::WriteFile(dir + "/wide.bmp", Bmp(4096, 1024, 8, 0, 4096u * 1024u));
  Bitmap bitmap;
  ASSERT_TRUE(LoadBitmapFile((dir + "/wide.bmp").c_str(), &bitmap));
  EXPECT_EQ(bitmap.width, 4096);
  EXPECT_EQ(bitmap.height, 1024);
  EXPECT_EQ(bitmap.pixels.size(), 4096u * 1024u);
}

// A 16-bit 5-6-5 picture of the pack's kind: the headers with the masks, then `stored` (the rows,
// plain or packed) under the given compression; `storedSize` is the header's size of them.
std::string Bmp565(int32_t width, int32_t height, uint32_t compression, const std::string& stored,
                   uint32_t storedSize) {
  std::string b = "BM";
  PutLe32(&b, kBmpHeadersSize + static_cast<uint32_t>(stored.size()));
  PutLe32(&b, 0);
  PutLe32(&b, kBmpHeadersSize);
  PutLe32(&b, 40);
  PutLe32(&b, static_cast<uint32_t>(width));
  PutLe32(&b, static_cast<uint32_t>(height));
  PutLe16(&b, 1);
  PutLe16(&b, 16);
  PutLe32(&b, compression);
  PutLe32(&b, storedSize);
  for (int i = 0; i < 4; ++i) PutLe32(&b, i < 2 ? 2835 : 0);
  PutLe32(&b, kBmpRedMask);
  PutLe32(&b, kBmpGreenMask);
  PutLe32(&b, kBmpBlueMask);
  return b + stored;
}

// The rows of a `width` x `height` picture whose every pixel differs from its neighbours, top-down
// or bottom-up, padded to four bytes as plain rows are or not as packed ones are.
std::string Rows565(int32_t width, int32_t height, bool topDown, bool padded) {
  std::string rows;
  for (int32_t r = 0; r < height; ++r) {
    const int32_t y = topDown ? r : height - 1 - r;
    for (int32_t x = 0; x < width; ++x) PutLe16(&rows, static_cast<uint32_t>(x * 37 + y * 1009));
    if (padded && width % 2) PutLe16(&rows, 0);
  }
  return rows;
}

std::string Packed(const std::string& bytes) {
  std::string out(static_cast<size_t>(LZ4_compressBound(static_cast<int>(bytes.size()))), '\0');
  const int size =
      LZ4_compress_default(bytes.data(), out.data(), static_cast<int>(bytes.size()), static_cast<int>(out.size()));
  EXPECT_GT(size, 0);
  out.resize(static_cast<size_t>(std::max(size, 0)));
  return out;
}

// The pack's pictures are stored packed: each reads as its plain twin, top-down or bottom-up, of
// an even or an odd width; a block that is cut, unpacks short or long, is followed by bytes of its
// own size or is longer than the file is refused, never taken in part.
TEST(BitmapLimits, PackedPicturesReadAsTheirPlainTwinsAndDamagedOnesAreRefused) {
  const support::TempFolder dirFolder{support::FilesOnly{}};
  const std::string file = dirFolder.path() + "/picture.bmp";
  const auto load = [&](const std::string& bytes, Bitmap* bitmap) {
    support::WriteFile(file, bytes);
    return LoadBitmapFile(file.c_str(), bitmap);
  };
  const auto size = [](const std::string& s) { return static_cast<uint32_t>(s.size()); };
  for (const auto& [width, height] : {std::pair{40, -30}, std::pair{37, -30}, std::pair{37, 30}}) {
    SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
    const bool topDown = height < 0;
    const int32_t rowCount = topDown ? -height : height;
    const std::string plainRows = Rows565(width, rowCount, false, true);
    const std::string block = Packed(Rows565(width, rowCount, topDown, false));
    Bitmap plain, packed;
    ASSERT_TRUE(load(Bmp565(width, rowCount, kBmpBitFields, plainRows, size(plainRows)), &plain));
    ASSERT_TRUE(load(Bmp565(width, height, kBmpPackedBitFields, block, size(block)), &packed));
    EXPECT_EQ(packed.width, plain.width);
    EXPECT_EQ(packed.height, plain.height);
    EXPECT_EQ(packed.pixels, plain.pixels);
  }
  const std::string rows = Rows565(37, 30, true, false);
  const std::string block = Packed(rows);
  const std::string shortBlock = Packed(rows.substr(0, rows.size() - 2));
  const std::string longBlock = Packed(rows + "xy");
  const std::string cut = block.substr(0, block.size() / 2);
  struct Case {
    const char* name;
    std::string file;
  };
  const Case damaged[] = {
      {"the block cut in half", Bmp565(37, -30, kBmpPackedBitFields, cut, size(cut))},
      {"a pixel short", Bmp565(37, -30, kBmpPackedBitFields, shortBlock, size(shortBlock))},
      {"a pixel too many", Bmp565(37, -30, kBmpPackedBitFields, longBlock, size(longBlock))},
      {"bytes after the block's end", Bmp565(37, -30, kBmpPackedBitFields, block + "zz", size(block) + 2)},
      {"a stored size beyond the file", Bmp565(37, -30, kBmpPackedBitFields, block, size(block) + 1)},
      {"no stored size", Bmp565(37, -30, kBmpPackedBitFields, block, 0)},
      {"a block marked plain", Bmp565(37, -30, kBmpBitFields, block, size(block))},
  };
  for (const Case& c : damaged) {
    SCOPED_TRACE(c.name);
    Bitmap bitmap;
    EXPECT_FALSE(load(c.file, &bitmap));
    EXPECT_TRUE(bitmap.pixels.empty());
  }
}

// Kept pictures: while the program keeps them, a picture read from a file that has stood still is
// handed out again as long as the file is the same (size and time); a change, a removal or a file
// that has just been written is read from the disk.
TEST(BitmapLimits, KeptPicturesLastAsLongAsTheirFiles) {
  const support::TempFolder dirFolder{support::FilesOnly{}};
  const std::string path = dirFolder.path() + "/kept.bmp";
  // 2 x 2 at 24 bits: rows of 8 bytes; the last byte of the first row's pixels picks the colour.
  const auto picture = [](char red) {
    std::string file = Bmp(2, 2, 24, 0, 16);
    file[54 + 2] = red;
    return file;
  };
  // One moment for every setting, so that "the same time" stays the same across a second's turn.
  const time_t now = std::time(nullptr);
  const auto setTime = [&path, now](time_t secondsAgo) {
    const timespec times[2] = {{0, UTIME_OMIT}, {now - secondsAgo, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
  };
  const auto red = [&path]() -> int {
    Bitmap bitmap;
    if (!LoadBitmapFile(path.c_str(), &bitmap)) return -1;
    return bitmap.pixels[2] >> 11;  // the bottom row comes first in the file
  };
  KeepLoadedBitmaps(true);
  support::WriteFile(path, picture('\xF8'));
  setTime(60);
  EXPECT_EQ(red(), 31);
  // The same size and time: the kept picture.
  support::WriteFile(path, picture('\x00'));
  setTime(60);
  EXPECT_EQ(red(), 31);
  // Another time: read again.
  setTime(50);
  EXPECT_EQ(red(), 0);
  // Just written: read every time, and not kept.
  support::WriteFile(path, picture('\x80'));
  EXPECT_EQ(red(), 16);
  support::WriteFile(path, picture('\xF8'));
  EXPECT_EQ(red(), 31);
  std::remove(path.c_str());
  EXPECT_EQ(red(), -1);
  // Turned off, what was kept is let go.
  support::WriteFile(path, picture('\xF8'));
  setTime(60);
  EXPECT_EQ(red(), 31);
  KeepLoadedBitmaps(false);
  support::WriteFile(path, picture('\x00'));
  setTime(60);
  EXPECT_EQ(red(), 0);
}

}  // namespace
