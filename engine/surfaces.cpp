/*
 * Keeps the game's pictures in global slots and loads, keys and draws them. A surface id leads to
 * the address of a slot and also picks the target: two ids draw on the visible screen, the others
 * on the back buffer, which waits for the flip. A load makes a new surface from a bitmap file,
 * while a reload refills an existing one in place. A colour key can only be set on a surface that
 * has pixels, so it follows the load. Loads, copies and key changes raise a shared counter.
 */
#include "engine/surfaces.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>
#include <set>
#include <string>

#include "engine/scene_values.h"

DisplayDevice* g_directDraw = nullptr;
// The front and back buffers belong to the display device: shutdown only clears these two
// pointers, while sheets go through ReleaseSurface.
Surface* g_primarySurface = nullptr;
Surface* g_backBuffer = nullptr;
BitmapPalette* g_palette = nullptr;
// Owned here and replaced by AttachScreenClipper; while it is null, the back buffer is clipped to
// g_screenClipRect.
Rect* g_clipper = nullptr;
int32_t g_screenClipRect[4] = {0, 0, 800, 600};

Surface* g_commonSheet = nullptr;
Surface* g_sceneBackground = nullptr;
uint32_t g_sheetChanges = 0;
Surface* g_pointerSheet = nullptr;
Surface* g_debugSheet = nullptr;
Surface* g_sceneButtons = nullptr;
Surface* g_infoBarSheet = nullptr;
Surface* g_sceneSheetA = nullptr;
Surface* g_sceneSheetB = nullptr;
Surface* g_bitmapFontSheets[6] = {};
Surface* g_sceneExtra = nullptr;
Surface* g_figureSheets[16] = {};

// The id DrawSurfaceRect draws from; it stays in force between calls, so set it before drawing
// from another sheet.
int32_t g_blitSurfaceId = 1;

// Gives the slot's address, not the surface in it, so callers can refill the slot or compare slots
// even while it is empty. An unknown id gives nullptr.
Surface** SurfaceSlot(int32_t surfaceId) {
  switch (surfaceId) {
    case SurfacePointer: return &g_pointerSheet;
    case SurfaceSceneBackground:
    case SurfaceBackgroundToPrimary: return &g_sceneBackground;
    case SurfaceSceneButtons: return &g_sceneButtons;
    case SurfaceBitmapFont1: return &g_bitmapFontSheets[0];
    case SurfaceSceneExtra: return &g_sceneExtra;
    case SurfaceCommon:
    case SurfaceCommonToPrimary: return &g_commonSheet;
    case SurfaceBitmapFont2: return &g_bitmapFontSheets[1];
    case SurfaceBitmapFont3: return &g_bitmapFontSheets[2];
    case SurfaceBitmapFont4: return &g_bitmapFontSheets[3];
    case SurfaceInfoBar: return &g_infoBarSheet;
    case SurfaceFigures1: return &g_figureSheets[0];
    case SurfaceSceneSheetA: return &g_sceneSheetA;
    case SurfaceSceneSheetB: return &g_sceneSheetB;
    case SurfaceDebug: return &g_debugSheet;
    case SurfaceBitmapFont5: return &g_bitmapFontSheets[4];
    case SurfaceBitmapFont6: return &g_bitmapFontSheets[5];
    case SurfaceAlien: return &g_figureSheets[15];
    default:
      // The arithmetic needs the ids of each range to be consecutive: SurfaceFigures2 gives index
      // 1 and SurfaceFigures10 index 9; the second range runs from 10 to 14.
      if (surfaceId >= SurfaceFigures2 && surfaceId <= SurfaceFigures10) {
        return &g_figureSheets[1 + surfaceId - SurfaceFigures2];
      }
      if (surfaceId >= SurfaceFigures11 && surfaceId <= SurfaceFigures15) {
        return &g_figureSheets[10 + surfaceId - SurfaceFigures11];
      }
      return nullptr;
  }
}

// True means only that the id is known; the sheet or the destination may still be null, so callers
// test both.
bool GetBlitSurfaces(int32_t surfaceId, Surface** sheet, Surface** destination) {
  Surface** slot = SurfaceSlot(surfaceId);
  if (!slot) return false;
  *sheet = *slot;
  *destination =
      surfaceId == SurfaceCommonToPrimary || surfaceId == SurfaceBackgroundToPrimary ? g_primarySurface : g_backBuffer;
  return true;
}

// What a copy onto a destination is clipped to: the clipper on the back buffer, the visible screen
// otherwise.
static Rect ClipOf(const Surface* destination) {
  if (destination == g_backBuffer && g_clipper) return *g_clipper;
  return {g_screenClipRect[0], g_screenClipRect[1], g_screenClipRect[2], g_screenClipRect[3]};
}

void DrawSurfaceRect(int32_t x, int32_t y, int32_t srcLeft, int32_t srcTop, int32_t srcRight, int32_t srcBottom,
                     int32_t mode) {
  if (mode != 0 && mode != 1) return;
  Surface* sheet = nullptr;
  Surface* destination = nullptr;
  if (!GetBlitSurfaces(g_blitSurfaceId, &sheet, &destination) || !sheet || !destination) return;
  // A copy onto the visible screen is presented at once, and only if the blit reports success; the
  // loading bar relies on this, as it is drawn without a flip.
  if (BlitSurface(destination, x, y, sheet, srcLeft, srcTop, srcRight, srcBottom, mode == 1, ClipOf(destination)) &&
      destination == g_primarySurface) {
    PresentFrontBuffer();
  }
}

void DrawPictureRect(const Surface* picture, int32_t x, int32_t y, const Rect& source, bool keyed) {
  if (!picture || !g_backBuffer) return;
  BlitSurface(g_backBuffer, x, y, picture, source.left, source.top, source.right, source.bottom, keyed,
              ClipOf(g_backBuffer));
}

void ShadeBackBufferRect(const Rect& area) {
  if (!g_backBuffer) return;
  const Rect clip = ClipOf(g_backBuffer);
  // Intersects the area with the clip: with a clip of 0 to 800, an area from 780 to 850 is shaded
  // from 780 to 800.
  ShadeSurfaceRect(g_backBuffer, std::max(area.left, clip.left), std::max(area.top, clip.top),
                   std::min(area.right, clip.right), std::min(area.bottom, clip.bottom));
}

// A width or height of 0 takes that measure from the file; any other size stretches the picture to
// it. The caller owns the result, which is nullptr on failure.
Surface* LoadBitmapSurface(DisplayDevice* directDraw, const char* fileName, int32_t width, int32_t height) {
  (void)directDraw;
  Bitmap bitmap;
  if (!LoadBitmapFile(fileName, &bitmap)) return nullptr;
  const int32_t sheetWidth = width > 0 ? width : bitmap.width;
  const int32_t sheetHeight = height > 0 ? height : bitmap.height;
  if (sheetWidth == bitmap.width && sheetHeight == bitmap.height) {
    // The whole picture at its own size, as nearly every sheet is made: the sheet takes the
    // picture's pixels instead of a copy of them.
    Surface* sheet = CreateSurfaceFromBitmap(&bitmap);
    // Counted here because this path bypasses CopyBitmapToSurface, which does the counting for the
    // stretched one.
    if (sheet) ++g_sheetChanges;
    return sheet;
  }
  Surface* sheet = CreateSurface(sheetWidth, sheetHeight);
  if (!sheet) return nullptr;
  CopyBitmapToSurface(sheet, &bitmap, 0, 0, 0, 0);
  return sheet;
}

// Keeps the surface object and its size, so pointers to it stay valid; a file of another size is
// stretched to fit.
int32_t ReloadBitmapSurface(Surface* sheet, const char* fileName) {
  Bitmap bitmap;
  if (!LoadBitmapFile(fileName, &bitmap)) {
    OutputDebugStringA("handle is null\n");
    return kGenericFailure;
  }
  const int32_t result = CopyBitmapToSurface(sheet, &bitmap, 0, 0, 0, 0);
  if (result != 0) OutputDebugStringA("ddcopybitmap failed\n");
  return result;
}

int32_t CopyBitmapToSurface(Surface* sheet, const Bitmap* bitmap, int32_t srcX, int32_t srcY, int32_t srcWidth,
                            int32_t srcHeight) {
  if (!sheet || !bitmap || bitmap->width <= 0 || bitmap->height <= 0) return kGenericFailure;
  ++g_sheetChanges;
  // Zero means the bitmap's full width, not what is left beyond srcX: with srcX 10 on a bitmap 100
  // wide, the source runs from 10 to 110 and its last 10 columns lie outside.
  if (srcWidth == 0) srcWidth = bitmap->width;
  if (srcHeight == 0) srcHeight = bitmap->height;
  // The pixel counts are compared too, since the assignment would otherwise change the length of
  // the sheet's pixel store.
  if (srcX == 0 && srcY == 0 && srcWidth == bitmap->width && srcHeight == bitmap->height &&
      sheet->width == bitmap->width && sheet->height == bitmap->height &&
      bitmap->pixels.size() == sheet->pixels.size()) {
    sheet->pixels = bitmap->pixels;  // the whole picture 1:1, as nearly every sheet is made
    NoteSurfaceWritten(sheet);
    return 0;
  }
  // Stretch the source part over the whole sheet (1:1 when the sheet has the bitmap's size);
  // source pixels outside the bitmap stay as they were on the sheet.
  StretchBitmapOntoSurface(sheet, *bitmap, srcX, srcY, srcWidth, srcHeight);
  return 0;
}

// Starts from a built-in table with 3 bits of red, 3 of green and 2 of blue, so index 37 becomes
// 36, 36, 85. Colours from the file then overwrite the first entries; an unreadable file leaves
// the table as built. The caller owns the palette.
BitmapPalette* LoadBitmapPalette(DisplayDevice* directDraw, const char* fileName) {
  (void)directDraw;
  auto* palette = new BitmapPalette;
  for (int i = 0; i < 256; ++i) {
    palette->entries[i] =
        PaletteEntry{static_cast<uint8_t>(((i >> 5) & 7) * 255 / 7), static_cast<uint8_t>(((i >> 2) & 7) * 255 / 7),
                     static_cast<uint8_t>((i & 3) * 255 / 3), 0};
  }
  BitmapPaletteInfo info;
  if (ReadBitmapPaletteInfo(fileName, &info)) {
    int32_t n = 0;
    if (info.headerSize == 40 && info.bitCount <= 8) {
      // A count of 0 in the header means the full table for the depth, so 4 bits give 16 entries.
      // Deeper pictures leave n at 0 and keep the built-in colours.
      n = info.colorsUsed != 0 ? info.colorsUsed : (1 << info.bitCount);
    }
    if (n < 0 || n > 256) n = 256;  // the header may say anything; the table holds 256
    for (int32_t i = 0; i < n; ++i) {
      const uint32_t e = info.entries[i];  // blue, green, red, reserved
      palette->entries[i] = PaletteEntry{static_cast<uint8_t>((e >> 16) & 0xFF), static_cast<uint8_t>((e >> 8) & 0xFF),
                                         static_cast<uint8_t>(e & 0xFF), 0};
    }
  }
  return palette;
}

// Finds the stored 16-bit value by writing the colour into the first pixel, reading it back and
// restoring the pixel. With kInvalidColor it returns the value of the first pixel itself. Real
// values are never negative, so -1 can only mean a sheet without pixels.
int32_t MatchSurfaceColor(Surface* sheet, COLORREF color) {
  if (!sheet || sheet->pixels.empty()) return -1;
  const uint16_t remembered = sheet->pixels[0];
  if (color != kInvalidColor) sheet->pixels[0] = ColorTo565(color);
  const int32_t value = sheet->pixels[0];
  if (color != kInvalidColor) sheet->pixels[0] = remembered;
  return value;
}

int32_t SetSurfaceColorKey(Surface* sheet, COLORREF color) {
  const int32_t key = MatchSurfaceColor(sheet, color);
  if (key < 0) return kGenericFailure;
  ++g_sheetChanges;
  sheet->hasColorKey = true;
  sheet->colorKey = static_cast<uint16_t>(key);
  return 0;
}

// Empties just the five slots that change with the scene; fonts, figures and the other fixed
// sheets stay loaded.
void ReleaseSceneSurfaces() {
  ++g_sheetChanges;
  for (Surface** slot : {&g_sceneBackground, &g_sceneSheetA, &g_sceneSheetB, &g_sceneButtons, &g_sceneExtra}) {
    if (*slot) {
      ReleaseSurface(*slot);
      *slot = nullptr;
    }
  }
}

std::string PictureLoadFailure(const char* fileName) {
  const char* why = BitmapFileRefusal();
  return std::string("the picture ") + (fileName ? fileName : "") + " cannot be loaded: it " +
         (*why ? why : "is damaged");
}

// The old sheet goes first, so the slot is null if the load fails or throws. No colour key is set
// here; the caller sets it after each load.
void LoadSceneSurface(Surface** slot, const char* fileName) {
  ++g_sheetChanges;
  if (*slot) ReleaseSurface(*slot);
  *slot = nullptr;
  // Cleared so that an ENOMEM found below comes from this load and not from an earlier call.
  errno = 0;
  try {
    *slot = LoadBitmapSurface(g_directDraw, fileName, 0, 0);
  } catch (const std::bad_alloc&) {
    // Turned into the errno form, so that both ways of running out of memory meet the same tests
    // below.
    errno = ENOMEM;
  }
  // A picture that memory ran short for ends the start (StartupMemoryRanShort holds only during
  // the start, whose step names it) or the game, as an allocation that fails there does.
  if (!*slot && StartupMemoryRanShort()) throw std::bad_alloc();
  if (!*slot && errno == ENOMEM) {
    char what[200];
    std::snprintf(what, sizeof what, "the picture %s cannot be loaded", fileName ? fileName : "");
    // The exception carries the file's name, which PlayStepWithinMemory prints in place of the
    // scene's.
    throw NamedOutOfMemory(what);
  }
  // The scene goes on without it; the player (or whoever looks at the output) is told once a file.
  static std::set<std::string> told;
  // The name is inserted only after a failure, and insert reports true only the first time, so
  // later failures of the same file stay silent.
  if (!*slot && fileName && told.insert(fileName).second) {
    std::fprintf(stderr, "%s\n", PictureLoadFailure(fileName).c_str());
  }
}

// Our display never loses its surfaces, so nothing calls this in play; it still reloads every fixed
// sheet from its file as a display restore must.
int32_t RestoreSurfaces() {
  if (!g_primarySurface) return kGenericFailure;
  if (!g_pointerSheet) return kGenericFailure;
  // The scene's own sheets are not reloaded below; clearing the flag marks them as not loaded.
  g_sceneLoaded = 0;
  ReloadBitmapSurface(g_pointerSheet, "Grafik\\maus2.bmp");
  ReloadBitmapSurface(g_debugSheet, "Grafik\\debug.bmp");
  ReloadBitmapSurface(g_bitmapFontSheets[0], "Grafik\\schrift.bmp");
  char name[64];
  // Starts at 1 because the first font's file has no number: index 1 reads schrift2.bmp and index
  // 5 schrift6.bmp.
  for (int i = 1; i < 6; ++i) {
    std::snprintf(name, sizeof name, "Grafik\\schrift%d.bmp", i + 1);
    ReloadBitmapSurface(g_bitmapFontSheets[i], name);
  }
  ReloadBitmapSurface(g_commonSheet, "Grafik\\standard.bmp");
  ReloadBitmapSurface(g_infoBarSheet, "Grafik\\infoleiste.bmp");
  for (int i = 0; i < 15; ++i) {
    std::snprintf(name, sizeof name, "Grafik\\personen%d.bmp", i + 1);
    ReloadBitmapSurface(g_figureSheets[i], name);
  }
  ReloadBitmapSurface(g_figureSheets[15], "Grafik\\alien.bmp");
  return 0;
}

void FlipScreen() { FlipBuffers(); }
