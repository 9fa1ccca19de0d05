#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "platform/backend.h"
#include "platform/pixel_rows.h"

#if defined(__x86_64__)
#include <emmintrin.h>
#define VANTORIC_VECTOR_TILES 1
#endif

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/asan_interface.h>
#endif
#endif

Surface* CreateSurface(int32_t width, int32_t height) {
  if (width <= 0 || height <= 0 || width > kMaxSurfaceSide || height > kMaxSurfaceSide) return nullptr;
  auto* s = new Surface;
  s->width = width;
  s->height = height;
  s->pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
  s->stamp = NewSurfaceStamp();
  return s;
}

uint64_t NewSurfaceStamp() {
  static uint64_t stamps = 0;
  return ++stamps;
}

void NoteSurfaceWritten(Surface* surface) {
  if (surface && surface->stamp != 0) surface->stamp = NewSurfaceStamp();
}

void ReleaseSurface(Surface* surface) { delete surface; }

namespace {

// The checked build checks the block of rows a loop is about to run over once, before the
// unchecked row loops run: from the first row's start to the last row's end, `n` pixels a row of
// a surface as wide as its rows are apart. The block must lie inside the surface's own pixels (its
// two ends compared with theirs, which is exact: a block that leaves the surface by a single pixel
// fails, as does one that would still land in another live allocation), and those pixels must be
// live (the sanitizer's marks of the block's first and last row: the pixels are one allocation,
// which is marked or unmarked as a whole). The comparison costs the same for any block, where the
// sanitizer's marks of the whole block cost a read of an eighth of its bytes, from the first row to
// the last at the full width of the surface: for a glyph drawn onto the screen, fifty times its own
// pixels.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VANTORIC_CHECK_ROWS 1
#endif
#endif
inline void CheckBlock(const Surface& surface, const uint16_t* p, int32_t n, int32_t rows) {
#ifdef VANTORIC_CHECK_ROWS
  const auto begin = reinterpret_cast<uintptr_t>(surface.pixels.data());
  const uintptr_t end = begin + surface.pixels.size() * sizeof(uint16_t);
  const auto first = reinterpret_cast<uintptr_t>(p);
  const size_t rowBytes = static_cast<size_t>(n) * sizeof(uint16_t);
  const size_t blockBytes =
      (static_cast<size_t>(rows - 1) * static_cast<size_t>(surface.width) + static_cast<size_t>(n)) * sizeof(uint16_t);
  if (n <= 0 || rows <= 0 || first < begin || first > end || blockBytes > end - first) __builtin_trap();
  auto* const firstRow = const_cast<uint16_t*>(p);
  auto* const lastRow = reinterpret_cast<uint16_t*>(first + blockBytes - rowBytes);
  if (__asan_region_is_poisoned(firstRow, rowBytes) || __asan_region_is_poisoned(lastRow, rowBytes)) {
    __builtin_trap();
  }
#else
  (void)surface;
  (void)p;
  (void)n;
  (void)rows;
#endif
}

// Whether two rows of n pixels differ: the checked build's own loop, the C library's compare in
// the others (for the reason of the copies' row loops above).
inline bool RowsDiffer(const uint16_t* a, const uint16_t* b, int32_t n) {
#ifdef VANTORIC_CHECK_ROWS
  return PixelRowsDiffer(a, b, n);
#else
  return std::memcmp(a, b, static_cast<size_t>(n) * sizeof(uint16_t)) != 0;
#endif
}

// What a band of rows of one of the display's buffers holds where an opaque copy of whole rows of
// the band put it: the columns left..right of src (at the stamp it had) at the offset dx, dy, and
// nothing drawn over them since; no source where nothing is known.
struct BandOrigin {
  const Surface* src = nullptr;
  uint64_t stamp = 0;
  int64_t dx = 0, dy = 0;
  int32_t left = 0, right = 0;
  bool operator==(const BandOrigin&) const = default;
};

// The display's back buffer, a band of rows (kChangeBand) at a time: a flag for each band known to
// show what the screen shows, and what each band holds. A copy that would give a band the very
// pixels it holds writes nothing; onto a band that shows the screen's picture it writes only where
// it changes it, and leaves the flag then; any other drawing there clears it, and the next flip
// compares only the bands without it with the screen's picture.
struct BackBands {
  uint8_t* same;
  BandOrigin* origin;
};
// The back buffer's bands, for the back buffer; none for any other surface.
bool BackBandsOf(const Surface* surface, BackBands* bands);

}  // namespace

bool BlitSurface(Surface* dst, int32_t x, int32_t y, const Surface* src, int32_t srcLeft, int32_t srcTop,
                 int32_t srcRight, int32_t srcBottom, bool keyed, const Rect& clip) {
  if (!dst || !src || dst == src) return false;
  if (srcRight <= srcLeft || srcBottom <= srcTop) return false;
  if (srcLeft < 0 || srcTop < 0 || srcRight > src->width || srcBottom > src->height) return false;

  // Destination clip: the given rectangle within the destination surface. 64-bit sums so that
  // extreme coordinates cannot wrap.
  const int64_t clipLeft = std::max<int64_t>(clip.left, 0);
  const int64_t clipTop = std::max<int64_t>(clip.top, 0);
  const int64_t clipRight = std::min<int64_t>(clip.right, dst->width);
  const int64_t clipBottom = std::min<int64_t>(clip.bottom, dst->height);
  int64_t dl = x, dt = y;
  int64_t dr = dl + (srcRight - srcLeft), db = dt + (srcBottom - srcTop);
  int64_t sl = srcLeft, st = srcTop;
  if (dl < clipLeft) {
    sl += clipLeft - dl;
    dl = clipLeft;
  }
  if (dt < clipTop) {
    st += clipTop - dt;
    dt = clipTop;
  }
  if (dr > clipRight) dr = clipRight;
  if (db > clipBottom) db = clipBottom;
  if (dr <= dl || db <= dt) return true;

  const int32_t w = static_cast<int32_t>(dr - dl);
  const int32_t h = static_cast<int32_t>(db - dt);
  const uint16_t* s = src->pixels.data() + st * src->width + sl;
  uint16_t* d = dst->pixels.data() + dt * dst->width + dl;
  const bool opaque = !keyed || !src->hasColorKey;
  if (BackBands bands{}; BackBandsOf(dst, &bands)) {
    const auto& rows = PixelRows();
    const uint16_t key = src->colorKey;
    CheckBlock(*dst, d, w, h);
    CheckBlock(*src, s, w, h);
    const BandOrigin origin{opaque && src->stamp != 0 ? src : nullptr,
                            src->stamp,
                            sl - dl,
                            st - dt,
                            static_cast<int32_t>(dl),
                            static_cast<int32_t>(dr)};
    for (int32_t row = 0, y = static_cast<int32_t>(dt); row < h;) {
      const int32_t band = y / kChangeBand;
      const int32_t bandTop = band * kChangeBand;
      const bool whole = origin.src && bandTop >= dt && bandTop + kChangeBand <= db;
      if (whole && y == bandTop && bands.origin[band] == origin) {  // holds just these pixels
        row += kChangeBand;
        y += kChangeBand;
        s += static_cast<ptrdiff_t>(kChangeBand) * src->width;
        d += static_cast<ptrdiff_t>(kChangeBand) * dst->width;
        continue;
      }
      uint8_t& same = bands.same[band];
      if (same != 0 && (opaque ? RowsDiffer(d, s, w) : KeyedRowChanges(d, s, w, key))) same = 0;
      if (same == 0) {
        if (opaque) {
          rows.copy(d, s, w);
        } else {
          rows.keyed(d, s, w, key);
        }
      }
      bands.origin[band] = whole ? origin : BandOrigin{};
      ++row;
      ++y;
      s += src->width;
      d += dst->width;
    }
    return true;
  }
  NoteDrawnRows(dst, static_cast<int32_t>(dt), static_cast<int32_t>(db));
  if (opaque) {
#ifdef VANTORIC_CHECK_ROWS
    // The checked build copies with the row loop after one check of each block: the C library's
    // copy would have the sanitizer check every row's two ranges again.
    const auto copyRow = PixelRows().copy;
    CheckBlock(*dst, d, w, h);
    CheckBlock(*src, s, w, h);
    for (int32_t row = 0; row < h; ++row) {
      copyRow(d, s, w);
      s += src->width;
      d += dst->width;
    }
#else
    if (w == src->width && w == dst->width) {  // whole rows: one block
      std::memcpy(d, s, static_cast<size_t>(w) * static_cast<size_t>(h) * sizeof(uint16_t));
      return true;
    }
    for (int32_t row = 0; row < h; ++row) {
      std::memcpy(d, s, static_cast<size_t>(w) * sizeof(uint16_t));
      s += src->width;
      d += dst->width;
    }
#endif
  } else {
    const auto keyedRow = PixelRows().keyed;
    const uint16_t key = src->colorKey;
    CheckBlock(*dst, d, w, h);
    CheckBlock(*src, s, w, h);
    for (int32_t row = 0; row < h; ++row) {
      keyedRow(d, s, w, key);
      s += src->width;
      d += dst->width;
    }
  }
  return true;
}

// A rectangle cut to the surface; false when nothing of it is left (or there is no surface).
static bool ClipToSurface(const Surface* dst, int32_t& left, int32_t& top, int32_t& right, int32_t& bottom) {
  if (!dst) return false;
  left = std::max(left, 0);
  top = std::max(top, 0);
  right = std::min(right, dst->width);
  bottom = std::min(bottom, dst->height);
  return right > left && bottom > top;
}

void FillSurfaceRect(Surface* dst, int32_t left, int32_t top, int32_t right, int32_t bottom, uint16_t color) {
  if (!ClipToSurface(dst, left, top, right, bottom)) return;
  NoteDrawnRows(dst, top, bottom);
  const auto fillRow = PixelRows().fill;
  CheckBlock(*dst, dst->pixels.data() + static_cast<size_t>(top) * dst->width + left, right - left, bottom - top);
  for (int32_t yy = top; yy < bottom; ++yy) {
    uint16_t* d = dst->pixels.data() + static_cast<size_t>(yy) * dst->width + left;
    fillRow(d, right - left, color);
  }
}

void ShadeSurfaceRect(Surface* dst, int32_t left, int32_t top, int32_t right, int32_t bottom) {
  if (!ClipToSurface(dst, left, top, right, bottom)) return;
  NoteDrawnRows(dst, top, bottom);
  CheckBlock(*dst, dst->pixels.data() + static_cast<size_t>(top) * dst->width + left, right - left, bottom - top);
  // 5-6-5: a quarter of each channel (the pixel shifted down two bits, the bits that would cross
  // into the next channel cleared) taken off it, which never borrows from its neighbour.
  constexpr uint16_t kQuarterMask = 0x39E7;
  for (int32_t yy = top; yy < bottom; ++yy) {
    uint16_t* d = dst->pixels.data() + static_cast<size_t>(yy) * dst->width + left;
    for (int32_t xx = 0; xx < right - left; ++xx) d[xx] = static_cast<uint16_t>(d[xx] - ((d[xx] >> 2) & kQuarterMask));
  }
}

constexpr int32_t kBufferWidth = 800;
constexpr int32_t kBufferHeight = 600;
constexpr int32_t kBands = (kBufferHeight + kChangeBand - 1) / kChangeBand;

struct DisplayDevice {
  Surface front;
  Surface back;
  // The picture on the screen: the front buffer's pixels as the backend was given them last.
  std::vector<uint16_t> shown;
  int32_t width = 800;
  int32_t height = 600;
  int32_t bitsPerPixel = 16;
  // The size of the part of the front buffer the backend was given last; 0 before the first.
  int32_t shownWidth = 0;
  int32_t shownHeight = 0;
  // A flag for each band of the back buffer that shows, within the shown size, the very pixels of
  // the picture on the screen, and what the bands of either buffer hold (BackBands); whether the
  // front buffer was drawn on since it was last shown.
  std::array<uint8_t, kBands> backSame{};
  std::array<BandOrigin, kBands> backOrigin{}, frontOrigin{};
  bool frontDrawn = false;
};

static DisplayDevice* g_display = nullptr;

DisplayDevice* CreateDisplayDevice() {
  if (g_display) return g_display;
  PlatformBackend* backend = GetPlatformBackend();
  if (!backend || !backend->OpenDisplay()) return nullptr;
  g_display = new DisplayDevice;
  for (Surface* s : {&g_display->front, &g_display->back}) {
    s->width = kBufferWidth;
    s->height = kBufferHeight;
    s->pixels.assign(static_cast<size_t>(kBufferWidth) * kBufferHeight, 0);
  }
  g_display->shown.assign(static_cast<size_t>(kBufferWidth) * kBufferHeight, 0);
  return g_display;
}

void ReleaseDisplayDevice(DisplayDevice* device) {
  if (device && device == g_display) {
    delete g_display;
    g_display = nullptr;
  }
}

bool SetDisplayMode(int32_t width, int32_t height, int32_t bitsPerPixel) {
  if (!g_display) return false;
  if (width <= 0 || height <= 0 || width > kBufferWidth || height > kBufferHeight) return false;
  g_display->width = width;
  g_display->height = height;
  g_display->bitsPerPixel = bitsPerPixel;
  NoteBuffersWritten();
  if (PlatformBackend* b = GetPlatformBackend()) b->DisplayModeChanged(width, height);
  return true;
}

int32_t GetDisplayWidth() { return g_display ? g_display->width : kBufferWidth; }
int32_t GetDisplayHeight() { return g_display ? g_display->height : kBufferHeight; }
Surface* GetFrontBuffer() { return g_display ? &g_display->front : nullptr; }
Surface* GetBackBuffer() { return g_display ? &g_display->back : nullptr; }

namespace {
bool BackBandsOf(const Surface* surface, BackBands* bands) {
  if (!g_display || surface != &g_display->back) return false;
  *bands = BackBands{g_display->backSame.data(), g_display->backOrigin.data()};
  return true;
}
}  // namespace

void NoteDrawnRows(Surface* surface, int32_t top, int32_t bottom) {
  NoteSurfaceWritten(surface);
  if (!g_display || bottom <= top) return;
  DisplayDevice& d = *g_display;
  const bool front = surface == &d.front;
  if (!front && surface != &d.back) return;
  d.frontDrawn = d.frontDrawn || front;
  const int32_t first = std::max(top, 0) / kChangeBand;
  const int32_t last = std::min(bottom - 1, kBufferHeight - 1) / kChangeBand;
  for (int32_t band = first; band <= last; ++band) {
    if (front) {
      d.frontOrigin[band] = BandOrigin{};
    } else {
      d.backOrigin[band] = BandOrigin{};
      d.backSame[band] = 0;
    }
  }
}

void NoteBuffersWritten() {
  if (!g_display) return;
  g_display->backSame.fill(0);
  g_display->backOrigin.fill(BandOrigin{});
  g_display->frontOrigin.fill(BandOrigin{});
  g_display->frontDrawn = true;
}

namespace {

// Whether the n pixels at a and b differ: a tile of 16 in two 16-byte compares of each side, a
// shorter piece (a row's last tile) pixel by pixel.
inline bool TileDiffers(const uint16_t* a, const uint16_t* b, int32_t n) {
#ifdef VANTORIC_VECTOR_TILES
  if (n == kChangeTile) {
    const __m128i lo = _mm_cmpeq_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(a)),
                                       _mm_loadu_si128(reinterpret_cast<const __m128i*>(b)));
    const __m128i hi = _mm_cmpeq_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(a + 8)),
                                       _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + 8)));
    return _mm_movemask_epi8(_mm_and_si128(lo, hi)) != 0xFFFF;
  }
#endif
  uint16_t differs = 0;
  for (int32_t i = 0; i < n; ++i) differs |= static_cast<uint16_t>(a[i] ^ b[i]);
  return differs != 0;
}

// The changed tiles of each band, `tiles` flags a band (1 where a tile changed), after each band's
// own flag (1 where any tile of it changed); a band flagged in `same` (if given) is known to be
// unchanged and is not looked at. An unchanged row is passed over by the C library's
// compare; a changed row is compared tile by tile in the same loop, past the tiles of its band
// already found changed.
void MarkChangedTiles(const uint16_t* picture, const uint16_t* shown, int32_t stride, int32_t width, int32_t height,
                      const uint8_t* same, int32_t tiles, uint8_t* marks) {
  for (int32_t top = 0, band = 0; top < height; top += kChangeBand, ++band) {
    uint8_t* any = marks + static_cast<size_t>(band) * static_cast<size_t>(tiles + 1);
    uint8_t* changed = any + 1;
    *any = 0;
    std::memset(changed, 0, static_cast<size_t>(tiles));
    if (same && same[band] != 0) continue;
    const int32_t bottom = std::min(top + kChangeBand, height);
    for (int32_t y = top; y < bottom; ++y) {
      const uint16_t* a = picture + static_cast<size_t>(y) * static_cast<size_t>(stride);
      const uint16_t* b = shown + static_cast<size_t>(y) * static_cast<size_t>(stride);
      if (std::memcmp(a, b, static_cast<size_t>(width) * sizeof(uint16_t)) == 0) continue;
      *any = 1;
      for (int32_t t = 0, x = 0; t < tiles; ++t, x += kChangeTile) {
        if (changed[t] == 0) changed[t] = TileDiffers(a + x, b + x, std::min(kChangeTile, width - x)) ? 1 : 0;
      }
    }
  }
}

// The areas of the marked tiles, with runs of changed tiles taken together where fewer than `gap`
// unchanged ones lie between them; -1 where more areas than `capacity` would be needed.
int32_t AreasOfMarks(const uint8_t* marks, int32_t tiles, int32_t width, int32_t height, int32_t gap, Rect* areas,
                     int32_t capacity) {
  int32_t count = 0;
  for (int32_t top = 0, band = 0; top < height; top += kChangeBand, ++band) {
    const uint8_t* any = marks + static_cast<size_t>(band) * static_cast<size_t>(tiles + 1);
    if (*any == 0) continue;
    const uint8_t* changed = any + 1;
    const int32_t bottom = std::min(top + kChangeBand, height);
    const int32_t bandStart = count;
    for (int32_t t = 0; t < tiles;) {
      if (changed[t] == 0) {
        ++t;
        continue;
      }
      int32_t last = t;
      for (int32_t u = t + 1; u < tiles && u <= last + gap; ++u) {
        if (changed[u] != 0) last = u;
      }
      const Rect area{t * kChangeTile, top, std::min((last + 1) * kChangeTile, width), bottom};
      t = last + 1;
      // The same columns changed in the band above: one area.
      bool joined = false;
      for (int32_t i = 0; i < bandStart && !joined; ++i) {
        if (areas[i].left == area.left && areas[i].right == area.right && areas[i].bottom == top) {
          areas[i].bottom = bottom;
          joined = true;
        }
      }
      if (joined) continue;
      if (count == capacity) return -1;
      areas[count++] = area;
    }
  }
  return count;
}

}  // namespace

// ChangedAreas, with the bands flagged in `same` (if given) known to be unchanged; `changedBands`
// (if given) gets a flag for each band that changed.
int32_t FindChangedAreas(const uint16_t* picture, const uint16_t* shown, int32_t stride, int32_t width, int32_t height,
                         const uint8_t* same, Rect* areas, int32_t capacity, uint8_t* changedBands) {
  if (capacity <= 0 || width <= 0 || height <= 0) return 0;
  const int32_t tiles = (width + kChangeTile - 1) / kChangeTile;
  const int32_t bands = (height + kChangeBand - 1) / kChangeBand;
  // The marks of the last picture's size, kept for the next (one frame's: 75 x 51 bytes).
  thread_local std::vector<uint8_t> marks;
  marks.resize(static_cast<size_t>(bands) * static_cast<size_t>(tiles + 1));
  MarkChangedTiles(picture, shown, stride, width, height, same, tiles, marks.data());
  if (changedBands) {
    for (int32_t band = 0; band < bands; ++band) changedBands[band] = marks[static_cast<size_t>(band) * (tiles + 1)];
  }
  int32_t count = AreasOfMarks(marks.data(), tiles, width, height, kChangeGap, areas, capacity);
  // Changed in more places: each band's changes as one run from its first changed tile to its last.
  if (count < 0) count = AreasOfMarks(marks.data(), tiles, width, height, kMaxSurfaceSide, areas, capacity);
  if (count < 0) {  // more bands than areas: the whole picture
    areas[0] = Rect{0, 0, width, height};
    count = 1;
  }
  return count;
}

int32_t ChangedAreas(const uint16_t* picture, const uint16_t* shown, int32_t stride, int32_t width, int32_t height,
                     Rect* areas, int32_t capacity) {
  return FindChangedAreas(picture, shown, stride, width, height, nullptr, areas, capacity, nullptr);
}

namespace {

// Hands the backend what differs between the front buffer and the picture on the screen: nothing
// for the same picture, the changed areas for a picture of the same size, the whole of one of
// another size. `same` flags the bands of the front buffer known to be unchanged (those of a back
// buffer just flipped), or is nullptr. The back buffer's flags are then those of the bands that did
// not change: after a flip the back buffer holds the picture shown before, which is the one shown
// now wherever nothing changed.
void ShowChanges(const uint8_t* same) {
  PlatformBackend* b = GetPlatformBackend();
  DisplayDevice& d = *g_display;
  const int32_t width = d.width, height = d.height, stride = d.front.width;
  auto& backSame = d.backSame;
  // The front buffer drawn on after it was shown: the back buffer of a flip is not the picture
  // shown before.
  const bool backWasShown = !d.frontDrawn;
  d.frontDrawn = false;
  if (d.shownWidth == width && d.shownHeight == height) {
    Rect areas[kMaxChangedAreas];
    uint8_t changed[kBands] = {};
    const int32_t count = FindChangedAreas(d.front.pixels.data(), d.shown.data(), stride, width, height, same, areas,
                                           kMaxChangedAreas, changed);
    const int32_t bands = (height + kChangeBand - 1) / kChangeBand;
    for (size_t band = 0; band < backSame.size(); ++band) {
      const bool unchanged = static_cast<int32_t>(band) < bands && changed[band] == 0;
      // After a flip the back buffer is the picture shown before; after drawing onto the front
      // buffer it is what it was.
      backSame[band] = unchanged && (same ? backWasShown : backSame[band] != 0) ? 1 : 0;
    }
    if (count == 0) return;
    for (int32_t i = 0; i < count; ++i) {
      for (int32_t y = areas[i].top; y < areas[i].bottom; ++y) {
        const size_t at = static_cast<size_t>(y) * static_cast<size_t>(stride) + static_cast<size_t>(areas[i].left);
        std::memcpy(d.shown.data() + at, d.front.pixels.data() + at,
                    static_cast<size_t>(areas[i].Width()) * sizeof(uint16_t));
      }
    }
    if (b) b->PresentAreas(d.front, width, height, areas, count);
    return;
  }
  backSame.fill(0);
  d.shown = d.front.pixels;
  d.shownWidth = width;
  d.shownHeight = height;
  if (b) b->Present(d.front, width, height);
}

}  // namespace

// The screen always shows the front buffer: it is shown after every flip and after every drawing
// straight onto it, as far as it differs from the picture the screen shows (a still scene's frame
// is not handed to the backend again; the backend shows its last picture again where the window
// needs it: exposed, resized, switched).
void FlipBuffers() {
  if (!g_display) return;
  std::swap(g_display->front.pixels, g_display->back.pixels);
  std::swap(g_display->frontOrigin, g_display->backOrigin);
  const std::array<uint8_t, kBands> drawnSame = g_display->backSame;
  ShowChanges(drawnSame.data());
}

void PresentFrontBuffer() {
  if (g_display) ShowChanges(nullptr);
}

Rect FitPicture(int32_t windowWidth, int32_t windowHeight, int32_t width, int32_t height) {
  if (width <= 0 || height <= 0 || windowWidth <= 0 || windowHeight <= 0) return {0, 0, width, height};
  int64_t viewWidth = 0, viewHeight = 0;
  const int64_t steps = std::min(int64_t{windowWidth} / width, int64_t{windowHeight} / height);
  if (steps >= 1) {
    viewWidth = steps * width;
    viewHeight = steps * height;
  } else if (int64_t{windowWidth} * height <= int64_t{windowHeight} * width) {
    // Narrower than the picture's shape: the full width, the height in proportion.
    viewWidth = windowWidth;
    viewHeight = std::max<int64_t>(1, int64_t{windowWidth} * height / width);
  } else {
    viewHeight = windowHeight;
    viewWidth = std::max<int64_t>(1, int64_t{windowHeight} * width / height);
  }
  const auto left = static_cast<int32_t>((windowWidth - viewWidth) / 2);
  const auto top = static_cast<int32_t>((windowHeight - viewHeight) / 2);
  return {left, top, left + static_cast<int32_t>(viewWidth), top + static_cast<int32_t>(viewHeight)};
}

void WindowPointToPicture(const Rect& view, int32_t width, int32_t height, int32_t windowX, int32_t windowY, int32_t* x,
                          int32_t* y) {
  auto map = [](int32_t at, int32_t start, int32_t span, int32_t size) {
    if (span <= 0 || size <= 0) return 0;
    const int64_t p = (int64_t{at} - start) * size / span;
    return static_cast<int32_t>(std::clamp<int64_t>(p, 0, size - 1));
  };
  *x = map(windowX, view.left, view.Width(), width);
  *y = map(windowY, view.top, view.Height(), height);
}
