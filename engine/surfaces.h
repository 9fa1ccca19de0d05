#pragma once

// Sheets, the blit primitive and the flip.
#include <cstdint>
#include <string>

#include "engine/colours.h"
#include "platform/platform.h"

// The source of DrawSurfaceRect. Ids 1..31 copy to the back buffer, 99 and 100 to the visible screen.
enum SurfaceId : int32_t {
  SurfacePointer = 1,
  SurfaceSceneBackground = 2,
  SurfaceSceneButtons = 3,
  SurfaceBitmapFont1 = 4,
  SurfaceSceneExtra = 5,
  SurfaceCommon = 6,
  SurfaceBitmapFont2 = 7,
  SurfaceBitmapFont3 = 8,
  SurfaceBitmapFont4 = 9,
  SurfaceInfoBar = 10,
  SurfaceFigures1 = 11,
  SurfaceSceneSheetA = 12,
  SurfaceSceneSheetB = 13,
  SurfaceDebug = 14,
  SurfaceFigures2 = 15,
  SurfaceFigures3 = 16,
  SurfaceFigures4 = 17,
  SurfaceFigures5 = 18,
  SurfaceFigures6 = 19,
  SurfaceFigures7 = 20,
  SurfaceFigures8 = 21,
  SurfaceFigures9 = 22,
  SurfaceFigures10 = 23,
  SurfaceBitmapFont5 = 24,
  SurfaceFigures11 = 25,
  SurfaceFigures12 = 26,
  SurfaceFigures13 = 27,
  SurfaceFigures14 = 28,
  SurfaceFigures15 = 29,
  SurfaceBitmapFont6 = 30,
  SurfaceAlien = 31,
  SurfaceCommonToPrimary = 99,
  SurfaceBackgroundToPrimary = 100,
};

// Colour keys given as 0x00BBGGRR.
constexpr COLORREF kKeyMagenta = Rgb(255, 0, 255);
constexpr COLORREF kKeyBlack = kBlack;
constexpr int32_t kGenericFailure = -1;
constexpr COLORREF kInvalidColor = 0xFFFFFFFF;

// A 256-entry palette built from a bitmap's colour table (kept; the 16-bit display does not use it).
struct PaletteEntry {
  uint8_t red, green, blue, flags;
};
struct BitmapPalette {
  PaletteEntry entries[256];
};

extern DisplayDevice* g_directDraw;
extern Surface* g_primarySurface;
extern Surface* g_backBuffer;
extern BitmapPalette* g_palette;
extern Rect* g_clipper;
extern int32_t g_screenClipRect[4];

extern Surface* g_commonSheet;
extern Surface* g_sceneBackground;
extern Surface* g_pointerSheet;
extern Surface* g_debugSheet;
extern Surface* g_sceneButtons;
extern Surface* g_infoBarSheet;
extern Surface* g_sceneSheetA;
extern Surface* g_sceneSheetB;
extern Surface* g_bitmapFontSheets[6];
extern Surface* g_sceneExtra;
extern Surface* g_figureSheets[16];

extern int32_t g_blitSurfaceId;

// Copies (srcLeft, srcTop)-(srcRight, srcBottom) of the sheet of g_blitSurfaceId with its top-left
// at (x, y). mode 1 keyed, 0 opaque, anything else draws nothing.
void DrawSurfaceRect(int32_t x, int32_t y, int32_t srcLeft, int32_t srcTop, int32_t srcRight, int32_t srcBottom,
                     int32_t mode);
// The same copy from a picture of the scene's own (one it composed once to draw it again) to the back
// buffer, clipped as DrawSurfaceRect clips there.
void DrawPictureRect(const Surface* picture, int32_t x, int32_t y, const Rect& source, bool keyed);
// Shades a rectangle of the back buffer (right and bottom exclusive), clipped as DrawSurfaceRect
// clips there: what it shows reads dimmed and stays readable (a locked item under its lock).
void ShadeBackBufferRect(const Rect& area);
// The sheet and destination an id copies between; false for an id outside the table.
bool GetBlitSurfaces(int32_t surfaceId, Surface** sheet, Surface** destination);
// The global that holds the sheet of an id (g_commonSheet for SurfaceCommon, ...); nullptr for an id
// outside the table.
Surface** SurfaceSlot(int32_t surfaceId);

Surface* LoadBitmapSurface(DisplayDevice* directDraw, const char* fileName, int32_t width, int32_t height);
int32_t ReloadBitmapSurface(Surface* sheet, const char* fileName);
int32_t CopyBitmapToSurface(Surface* sheet, const Bitmap* bitmap, int32_t srcX, int32_t srcY, int32_t srcWidth,
                            int32_t srcHeight);
BitmapPalette* LoadBitmapPalette(DisplayDevice* directDraw, const char* fileName);
int32_t MatchSurfaceColor(Surface* sheet, COLORREF color);
int32_t SetSurfaceColorKey(Surface* sheet, COLORREF color);
void ReleaseSceneSurfaces();
// A scene's first frame: replaces the sheet in one of the per-scene slots by a picture file at its
// own size (none when the file cannot be read, said on stderr once for each file).
void LoadSceneSurface(Surface** slot, const char* fileName);
// What the last failed load of a picture says: "the picture NAME cannot be loaded: it is missing"
// (or "is damaged", "is empty", "is not a regular file", ...).
std::string PictureLoadFailure(const char* fileName);
int32_t RestoreSurfaces();
void FlipScreen();
// Counts the changes to the sheets made through the functions above (pictures copied in, colour
// keys, scene sheets loaded and released), so that a picture composed from sheets knows when to be
// composed again.
extern uint32_t g_sheetChanges;
