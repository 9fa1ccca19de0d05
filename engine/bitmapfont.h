#pragma once

// Bitmap-font text: names stored as one character code per int32, drawn from a sheet of 10 x 15
// glyph cells (one row), proportionally or at a fixed pitch; and numbers turned into digit codes.
#include <cstdint>

constexpr int kBitmapTextLength = 201;
constexpr int32_t kTypingMarkerCode = 1;

// The codes to draw, element 0 first. Every drawing walks all 201 elements and empties them after.
extern int32_t g_bitmapText[kBitmapTextLength];
extern int32_t g_bitmapTextX;
extern int32_t g_bitmapTextY;
extern int32_t g_bitmapTextPen;
// The digit codes of a number in elements 2 (the place of 10^9) to 11 (the ones).
extern int32_t g_digitCodes[kBitmapTextLength];
extern int32_t g_digitSums[10];
// 1 while DrawBitmapNumber draws at the fixed pitch of 17 pixels.
extern int32_t g_numberFixedPitch;

// A code's glyph: its cell's left edge on the sheet and the pen advance.
struct BitmapGlyph {
  int32_t cellX;
  int32_t advance;
};
// The glyph of a code; false for a code with no cell (0, the space, included).
bool FindBitmapGlyph(int32_t code, BitmapGlyph* glyph);
// True for the six codes of the umlaut keys.
bool IsUmlautCode(int32_t code);

// Draws g_bitmapText at (g_bitmapTextX, g_bitmapTextY) from the sheet of g_blitSurfaceId: each code
// with a cell advances the pen by its advance, code 0 by 4, any other code not at all.
void DrawBitmapText();
// The same at 17 pixels a place; code 0 and the umlaut codes leave their place empty.
void DrawBitmapTextFixedPitch();
// Draws the first 20 codes of a title or a name (a game's, a slot's, the company's) at (x, y) from
// the sheet of surfaceId, as DrawBitmapText draws them.
constexpr int kTitleCodes = 20;
void DrawBitmapTitle(const int32_t* codes, int32_t x, int32_t y, int32_t surfaceId);
// The first 20 codes of a title or a name as the bytes the text fonts draw (the code page of the
// text files): each code with a glyph its letter, digit, sign or umlaut, code 0 a space, any other
// code nothing, the spaces after the last letter dropped. Returns the length; the text ends in a 0.
// So the lists write the player's rows in the very face of the rivals' rows beside them.
constexpr int kTitleTextBytes = kTitleCodes + 1;
int32_t TitleText(const int32_t* codes, char (&text)[kTitleTextBytes]);
// Draws n in decimal with its origin at (x, y), by g_numberFixedPitch.
void DrawBitmapNumber(int32_t x, int32_t y, uint32_t n);

// The figures of a number column, drawn proportionally from the sheet of surfaceId so that the last
// glyph's pen advance ends at endX: a count ("17050") or an amount of money ("$1,500", the form of
// engine/text.h). A column of them reads down its last digits.
void DrawBitmapCountEndingAt(int32_t endX, int32_t y, int64_t n, int32_t surfaceId);
void DrawBitmapMoneyEndingAt(int32_t endX, int32_t y, int64_t dollars, int32_t surfaceId);
// Where a column of figures ends that DrawBitmapNumber would draw at the fixed pitch from x: after
// the ones place.
constexpr int32_t FixedPitchColumnEnd(int32_t x) { return x + 187 + 7; }
