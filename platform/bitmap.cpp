#include <SDL.h>
#include <lz4.h>
#include <sys/stat.h>

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/backend.h"
#include "platform/bitmap_format.h"
#include "platform/little_endian.h"
#include "platform/platform.h"

namespace {

// The largest picture taken: no side above that of a surface (16,384 pixels) and at most 16 M
// pixels in all. The game's biggest sheets are far below that; a damaged header asking for more is
// refused before anything of that size is allocated.
constexpr int64_t kMaxBitmapSide = kMaxSurfaceSide;
constexpr int64_t kMaxBitmapPixels = int64_t{1} << 24;

// Reads the size fields of a BMP header and refuses a picture too large to take, or one whose
// uncompressed rows the file cannot hold.
bool BitmapHeaderIsSane(const std::vector<uint8_t>& file) {
  if (file.size() < 14 + 12 || file[0] != 'B' || file[1] != 'M') return false;
  const uint32_t headerSize = ReadLe32(&file[14]);
  int64_t width = 0;
  int64_t height = 0;
  uint32_t bitCount = 0;
  uint32_t compression = 0;
  if (headerSize == 12) {  // the old core header: 16-bit sizes
    width = ReadLe16(&file[18]);
    height = ReadLe16(&file[20]);
    bitCount = ReadLe16(&file[24]);
  } else {
    if (headerSize < 40 || file.size() < 14 + 40) return false;
    width = static_cast<int32_t>(ReadLe32(&file[18]));
    height = static_cast<int32_t>(ReadLe32(&file[22]));
    bitCount = ReadLe16(&file[28]);
    compression = ReadLe32(&file[30]);
  }
  if (height < 0) height = -height;  // a top-down picture
  if (width <= 0 || height <= 0 || width > kMaxBitmapSide || height > kMaxBitmapSide ||
      width * height > kMaxBitmapPixels) {
    return false;
  }
  const bool uncompressed = compression == 0 || compression == 3;  // plain rows or bit fields
  if (uncompressed) {
    const int64_t rowBytes = (width * bitCount + 31) / 32 * 4;
    const int64_t available = static_cast<int64_t>(file.size()) - 14 - headerSize;
    if (rowBytes * height > available) return false;
  }
  return true;
}

// The largest picture file read: the pack's largest sheet is about 3.3 MB unpacked; a file larger than
// this is refused as damaged before it is read.
constexpr int64_t kMaxBitmapFileBytes = int64_t{16} << 20;

// The rest of an open picture file, from its start.
bool ReadWholeFile(FILE* f, std::vector<uint8_t>* bytes) {
  if (std::fseek(f, 0, SEEK_SET) != 0) return false;
  uint8_t chunk[65536];
  size_t got = 0;
  // A file that grows while it is read is read no further than the bound.
  while (bytes->size() <= static_cast<size_t>(kMaxBitmapFileBytes) &&
         (got = std::fread(chunk, 1, sizeof chunk, f)) > 0) {
    bytes->insert(bytes->end(), chunk, chunk + got);
  }
  return std::ferror(f) == 0 && bytes->size() <= static_cast<size_t>(kMaxBitmapFileBytes);
}

// The three kinds of picture the pack holds, read from the file straight into the picture's
// pixels: 16 bits a pixel in 5-6-5 bit fields, the display's own format, taken as they are, plain
// or packed (platform/bitmap_format.h), and 24 bits, truncated to 5-6-5 row by row as they are
// read. Any other kind is left to the general reader.
enum class StoredRead { Read, Damaged, OtherKind };

StoredRead ReadStoredBitmap(FILE* f, int64_t fileSize, Bitmap* out) {
  // The file header, the info header's first 40 bytes and the three masks that follow them (or,
  // in the longer headers, close them).
  uint8_t head[kBmpHeadersSize] = {};
  const size_t got = std::fread(head, 1, sizeof head, f);
  if (got < 14 + 40 || head[0] != 'B' || head[1] != 'M') return StoredRead::OtherKind;
  const uint32_t pixelsAt = ReadLe32(&head[10]);
  const uint32_t headerSize = ReadLe32(&head[14]);
  const int64_t width = static_cast<int32_t>(ReadLe32(&head[18]));
  int64_t height = static_cast<int32_t>(ReadLe32(&head[22]));
  const uint32_t bitCount = ReadLe16(&head[28]);
  const uint32_t compression = ReadLe32(&head[30]);
  const int64_t storedBytes = ReadLe32(&head[34]);
  const bool masks565 = bitCount == 16 && got == sizeof head && ReadLe32(&head[54]) == kBmpRedMask &&
                        ReadLe32(&head[58]) == kBmpGreenMask && ReadLe32(&head[62]) == kBmpBlueMask;
  const bool packed = masks565 && compression == kBmpPackedBitFields;
  const bool fields565 = masks565 && (compression == kBmpBitFields || packed);
  const bool rgb24 = bitCount == 24 && compression == 0;
  if (headerSize < 40 || (!fields565 && !rgb24)) return StoredRead::OtherKind;
  const bool topDown = height < 0;
  if (topDown) height = -height;
  if (width <= 0 || height <= 0 || width > kMaxBitmapSide || height > kMaxBitmapSide ||
      width * height > kMaxBitmapPixels) {
    return StoredRead::Damaged;
  }
  // Plain rows are padded to four bytes, packed ones are not.
  const int64_t rowBytes = packed ? width * 2 : (width * bitCount + 31) / 32 * 4;
  const int64_t headersEnd = 14 + int64_t{headerSize} + (fields565 && headerSize == 40 ? 12 : 0);
  const int64_t fileBytes = packed ? storedBytes : rowBytes * height;
  if (pixelsAt < headersEnd || pixelsAt > fileSize || fileBytes > fileSize - pixelsAt || (packed && storedBytes == 0) ||
      std::fseek(f, static_cast<long>(pixelsAt), SEEK_SET) != 0) {
    return StoredRead::Damaged;
  }
  const auto w = static_cast<size_t>(width);
  const auto h = static_cast<size_t>(height);
  out->width = static_cast<int32_t>(width);
  out->height = static_cast<int32_t>(height);
  out->pixels.resize(w * h);
  // The picture's row y (from the top) of the file's row r.
  const auto rowOf = [&](size_t r) { return out->pixels.data() + (topDown ? r : h - 1 - r) * w; };
  const auto turnTopDown = [&] {
    if (topDown) return;
    for (size_t y = 0; y < h / 2; ++y) {
      std::swap_ranges(out->pixels.data() + y * w, out->pixels.data() + (y + 1) * w,
                       out->pixels.data() + (h - 1 - y) * w);
    }
  };
  if (packed) {
    // The block unpacked straight into the pixels, to exactly their size; a block that is cut,
    // short or long is damaged.
    std::vector<char> block(static_cast<size_t>(storedBytes));
    if (std::fread(block.data(), 1, block.size(), f) != block.size()) return StoredRead::Damaged;
    const int64_t pixelBytes = static_cast<int64_t>(w * h * 2);
    if (LZ4_decompress_safe(block.data(), reinterpret_cast<char*>(out->pixels.data()), static_cast<int>(block.size()),
                            static_cast<int>(pixelBytes)) != pixelBytes) {
      return StoredRead::Damaged;
    }
    turnTopDown();
  } else if (fields565 && rowBytes == static_cast<int64_t>(w * 2)) {
    // Rows without padding: the pixels in one read, then the rows turned top-down in place.
    if (std::fread(out->pixels.data(), w * 2, h, f) != h) return StoredRead::Damaged;
    turnTopDown();
  } else if (fields565) {
    uint8_t padding[2];
    for (size_t r = 0; r < h; ++r) {
      if (std::fread(rowOf(r), 2, w, f) != w || std::fread(padding, 1, 2, f) != 2) return StoredRead::Damaged;
    }
  } else {
    std::vector<uint8_t> row(static_cast<size_t>(rowBytes));
    for (size_t r = 0; r < h; ++r) {
      if (std::fread(row.data(), 1, row.size(), f) != row.size()) return StoredRead::Damaged;
      uint16_t* pixels = rowOf(r);
      for (size_t x = 0; x < w; ++x) pixels[x] = Rgb565(row[x * 3 + 2], row[x * 3 + 1], row[x * 3]);
    }
  }
  if constexpr (std::endian::native == std::endian::big) {
    if (fields565) {
      for (uint16_t& p : out->pixels) p = static_cast<uint16_t>(p << 8 | p >> 8);
    }
  }
  return StoredRead::Read;
}

}  // namespace

namespace {

struct KeptBitmap {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  timespec changed{};
  Bitmap bitmap;
};

bool g_keepBitmaps = false;
const char* g_bitmapRefusal = "";

std::unordered_map<std::string, KeptBitmap>& KeptBitmaps() {
  static std::unordered_map<std::string, KeptBitmap> kept;
  return kept;
}

bool SameFile(const struct stat& st, const KeptBitmap& kept) {
  return st.st_dev == kept.device && st.st_ino == kept.inode && st.st_size == kept.size &&
         st.st_mtim.tv_sec == kept.changed.tv_sec && st.st_mtim.tv_nsec == kept.changed.tv_nsec;
}

// A change within the file system's clock step (two seconds on the coarsest) need not change a
// file's time: only a file whose time lies three whole seconds back is known to show any later
// change in it.
constexpr time_t kStillSeconds = 3;
bool StoodStill(const struct stat& st) {
  timespec now{};
  return ::clock_gettime(CLOCK_REALTIME, &now) == 0 && now.tv_sec - st.st_mtim.tv_sec >= kStillSeconds;
}

bool DecodeBitmapFile(const char* gameFileName, Bitmap* out);

}  // namespace

const char* BitmapFileRefusal() { return g_bitmapRefusal; }

void KeepLoadedBitmaps(bool keep) {
  g_keepBitmaps = keep;
  if (!keep) KeptBitmaps().clear();
}

bool LoadBitmapFile(const char* gameFileName, Bitmap* out) {
  g_bitmapRefusal = "is missing";
  if (!gameFileName || !out) return false;
  if (!g_keepBitmaps) return DecodeBitmapFile(gameFileName, out);
  const std::string path = ResolveGamePath(gameFileName);
  struct stat st;
  const bool still = ::stat(path.c_str(), &st) == 0 && StoodStill(st);
  auto kept = KeptBitmaps().find(path);
  if (still && kept != KeptBitmaps().end() && SameFile(st, kept->second)) {
    *out = kept->second.bitmap;
    g_bitmapRefusal = "";
    return true;
  }
  if (kept != KeptBitmaps().end()) KeptBitmaps().erase(kept);
  if (!DecodeBitmapFile(gameFileName, out)) return false;
  // Kept only when the file is still the one it was before the decoding began.
  KeptBitmap seen{st.st_dev, st.st_ino, st.st_size, st.st_mtim, {}};
  struct stat after;
  if (still && ::stat(path.c_str(), &after) == 0 && SameFile(after, seen)) {
    seen.bitmap = *out;
    KeptBitmaps()[path] = std::move(seen);
  }
  return true;
}

namespace {

bool DecodeBitmapFile(const char* gameFileName, Bitmap* out) {
  FILE* f = OpenGameFileToRead(gameFileName, kMaxBitmapFileBytes);
  if (!f) {
    g_bitmapRefusal = *GameFileRefusal() ? GameFileRefusal() : "cannot be read";
    return false;
  }
  struct stat st;
  const int64_t fileSize = ::fstat(::fileno(f), &st) == 0 ? st.st_size : 0;
  g_bitmapRefusal = fileSize == 0 ? "is empty" : "is damaged";
  const StoredRead stored = ReadStoredBitmap(f, fileSize, out);
  if (stored != StoredRead::OtherKind) {
    const bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (stored == StoredRead::Damaged || failed) {
      *out = Bitmap{};
      if (failed) g_bitmapRefusal = "cannot be read";
      return false;
    }
    g_bitmapRefusal = "";
    return true;
  }
  // Any other kind of BMP: its file read whole and decoded by SDL.
  std::vector<uint8_t> file;
  const bool read = ReadWholeFile(f, &file);
  std::fclose(f);
  if (!read) {
    g_bitmapRefusal = "cannot be read";
    return false;
  }
  g_bitmapRefusal = file.empty() ? "is empty" : "is damaged";
  if (!BitmapHeaderIsSane(file)) return false;
  SDL_RWops* source = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
  if (!source) return false;
  SDL_Surface* loaded = SDL_LoadBMP_RW(source, 1);
  if (!loaded) return false;
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  if (!argb) return false;
  out->width = argb->w;
  out->height = argb->h;
  out->pixels.resize(static_cast<size_t>(argb->w) * static_cast<size_t>(argb->h));
  SDL_LockSurface(argb);
  for (int y = 0; y < argb->h; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) +
                                                        static_cast<size_t>(y) * static_cast<size_t>(argb->pitch));
    uint16_t* dst = out->pixels.data() + static_cast<size_t>(y) * argb->w;
    for (int x = 0; x < argb->w; ++x) {
      const uint32_t p = row[x];
      dst[x] = Rgb565((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
    }
  }
  SDL_UnlockSurface(argb);
  SDL_FreeSurface(argb);
  if (out->width <= 0 || out->height <= 0) return false;
  g_bitmapRefusal = "";
  return true;
}

}  // namespace

Surface* CreateSurfaceFromBitmap(Bitmap* bitmap) {
  if (!bitmap || bitmap->width <= 0 || bitmap->height <= 0 || bitmap->width > kMaxSurfaceSide ||
      bitmap->height > kMaxSurfaceSide ||
      bitmap->pixels.size() != static_cast<size_t>(bitmap->width) * static_cast<size_t>(bitmap->height)) {
    return nullptr;
  }
  auto* sheet = new Surface;
  sheet->width = bitmap->width;
  sheet->height = bitmap->height;
  sheet->stamp = NewSurfaceStamp();
  sheet->pixels = std::move(bitmap->pixels);
  bitmap->pixels.clear();
  bitmap->width = bitmap->height = 0;
  return sheet;
}

void StretchBitmapOntoSurface(Surface* sheet, const Bitmap& bitmap, int32_t srcX, int32_t srcY, int32_t srcWidth,
                              int32_t srcHeight) {
  NoteSurfaceWritten(sheet);
  if (!sheet || sheet->width <= 0 || sheet->height <= 0) return;
  // The picture's column under each of the sheet's. It moves one way only as the sheet's column
  // grows, so the columns that lie inside the picture are one run, first..last.
  std::vector<int32_t> columns(static_cast<size_t>(sheet->width));
  int32_t first = sheet->width;
  int32_t last = -1;
  for (int32_t x = 0; x < sheet->width; ++x) {
    const int64_t sx = srcX + static_cast<int64_t>(x) * srcWidth / sheet->width;
    if (sx < 0 || sx >= bitmap.width) continue;
    columns[static_cast<size_t>(x)] = static_cast<int32_t>(sx);
    first = std::min(first, x);
    last = x;
  }
  if (last < first) return;
  const size_t runPixels = static_cast<size_t>(last - first) + 1;
  int64_t previousSy = -1;
  for (int32_t y = 0; y < sheet->height; ++y) {
    const int64_t sy = srcY + static_cast<int64_t>(y) * srcHeight / sheet->height;
    if (sy < 0 || sy >= bitmap.height) continue;
    uint16_t* row = sheet->pixels.data() + static_cast<size_t>(y) * sheet->width;
    if (sy == previousSy) {
      // The row above took the same picture row (the rows between them lie inside the picture too,
      // since the picture's row moves one way only): its run is this row's.
      std::memcpy(row + first, row - sheet->width + first, runPixels * sizeof(uint16_t));
      continue;
    }
    previousSy = sy;
    const uint16_t* source = bitmap.pixels.data() + static_cast<size_t>(sy) * bitmap.width;
    for (int32_t x = first; x <= last; ++x) row[x] = source[columns[static_cast<size_t>(x)]];
  }
}

bool ReadBitmapPaletteInfo(const char* gameFileName, BitmapPaletteInfo* out) {
  if (!out) return false;
  *out = BitmapPaletteInfo{};
  FILE* f = OpenGameFile(gameFileName, "rb");
  if (!f) return false;
  out->opened = true;
  uint8_t fileHeader[14];
  uint8_t infoHeader[40];
  std::memset(infoHeader, 0, sizeof infoHeader);
  bool ok = std::fread(fileHeader, 1, sizeof fileHeader, f) == sizeof fileHeader &&
            std::fread(infoHeader, 1, sizeof infoHeader, f) == sizeof infoHeader;
  if (ok) {
    out->headerSize = static_cast<int32_t>(ReadLe32(infoHeader));
    out->bitCount = infoHeader[14] | (infoHeader[15] << 8);
    out->colorsUsed = static_cast<int32_t>(ReadLe32(infoHeader + 32));
    uint8_t table[1024];
    std::memset(table, 0, sizeof table);
    const size_t got = std::fread(table, 1, sizeof table, f);
    for (size_t i = 0; i < 256 && i * 4 + 4 <= got; ++i) out->entries[i] = ReadLe32(table + i * 4);
  }
  std::fclose(f);
  return ok;
}
