#include "engine/bitmapfont.h"

#include <cstdio>

#include "engine/scratch.h"
#include "engine/surfaces.h"
#include "engine/text.h"

int32_t g_bitmapText[kBitmapTextLength] = {};
int32_t g_bitmapTextX = 0;
int32_t g_bitmapTextY = 0;
int32_t g_bitmapTextPen = 0;
int32_t g_digitCodes[kBitmapTextLength] = {};
int32_t g_digitSums[10] = {};
int32_t g_numberFixedPitch = 0;

namespace {

constexpr int32_t kCellWidth = 10;
constexpr int32_t kCellHeight = 15;
constexpr int32_t kSpaceAdvance = 4;
constexpr int32_t kFixedPitch = 17;

// The small letters a..z stand on the letter keys' own codes 65..90, the capitals on 97..122.
constexpr int32_t kSmallAdvances[26] = {7, 7, 7, 7, 7, 4, 7, 7, 3, 4, 7, 3, 11, 7, 7, 7, 7, 5, 7, 5, 7, 9, 11, 9, 9, 7};
constexpr int32_t kDigitAdvances[10] = {7, 5, 7, 7, 7, 7, 7, 7, 7, 7};
constexpr int32_t kCapitalAdvances[26] = {9, 9, 8, 9, 8,  8, 9, 9, 3, 7,  9,  8,  11,
                                          9, 9, 9, 9, 10, 8, 9, 9, 9, 11, 10, 11, 10};

struct SingleGlyph {
  int32_t code;
  BitmapGlyph glyph;
};
constexpr SingleGlyph kSingleGlyphs[] = {
    {kTypingMarkerCode, {360, 9}},
    {46, {630, 3}},    // .
    {58, {640, 3}},    // :
    {45, {650, 7}},    // -
    {43, {660, 5}},    // +
    {63, {670, 7}},    // ?
    {36, {680, 7}},    // $
    {47, {690, 5}},    // /
    {44, {700, 4}},    // ,
    {61, {710, 7}},    // =
    {37, {720, 11}},   // %
    {223, {740, 10}},  // capital A umlaut
    {193, {770, 9}},   // capital O umlaut
    {222, {830, 7}},   // small a umlaut
    {192, {860, 7}},   // small o umlaut
    {1860, {870, 9}},  // capital U umlaut
    {186, {910, 7}},   // small u umlaut
};

void DrawGlyph(int32_t x, int32_t y, const BitmapGlyph& glyph) {
  DrawSurfaceRect(x, y, glyph.cellX, 0, glyph.cellX + kCellWidth, kCellHeight, 1);
}

void ClearBitmapBuffers() {
  for (int32_t& code : g_bitmapText) code = 0;
  for (g_loopJ = 0; g_loopJ <= 150; ++g_loopJ) {
    LOOP_HOLDS(g_loopJ);
    g_digitCodes[g_loopJ] = 0;
  }
}

}  // namespace

bool FindBitmapGlyph(int32_t code, BitmapGlyph* glyph) {
  if (code == 0) return false;  // a space, as most of a text's codes are
  if (code >= 65 && code <= 90) {
    *glyph = {(code - 65) * kCellWidth, kSmallAdvances[code - 65]};
    return true;
  }
  if (code >= 48 && code <= 57) {
    *glyph = {260 + (code - 48) * kCellWidth, kDigitAdvances[code - 48]};
    return true;
  }
  if (code >= 97 && code <= 122) {
    *glyph = {370 + (code - 97) * kCellWidth, kCapitalAdvances[code - 97]};
    return true;
  }
  for (const SingleGlyph& single : kSingleGlyphs) {
    if (single.code == code) {
      *glyph = single.glyph;
      return true;
    }
  }
  return false;
}

bool IsUmlautCode(int32_t code) {
  return code == 186 || code == 1860 || code == 192 || code == 193 || code == 222 || code == 223;
}

void DrawBitmapText() {
  g_bitmapTextPen = 0;
  for (g_loopJ = 0; g_loopJ < kBitmapTextLength; ++g_loopJ) {
    LOOP_HOLDS(g_loopJ);
    const int32_t code = g_bitmapText[g_loopJ];
    BitmapGlyph glyph;
    if (FindBitmapGlyph(code, &glyph)) {
      DrawGlyph(g_bitmapTextX + g_bitmapTextPen, g_bitmapTextY, glyph);
      g_bitmapTextPen += glyph.advance;
    } else if (code == 0) {
      g_bitmapTextPen += kSpaceAdvance;
    }
  }
  ClearBitmapBuffers();
}

void DrawBitmapTitle(const int32_t* codes, int32_t x, int32_t y, int32_t surfaceId) {
  for (int i = 0; i < kTitleCodes; ++i) g_bitmapText[i] = codes[i];
  g_bitmapTextX = x;
  g_bitmapTextY = y;
  g_blitSurfaceId = surfaceId;
  DrawBitmapText();
}

int32_t TitleText(const int32_t* codes, char (&text)[kTitleTextBytes]) {
  // The bytes of the glyph table's signs and umlauts, by code.
  struct CodeByte {
    int32_t code;
    unsigned char byte;
  };
  static constexpr CodeByte kSigns[] = {{46, '.'},   {58, ':'},   {45, '-'},    {43, '+'},  {63, '?'},   {36, '$'},
                                        {47, '/'},   {44, ','},   {61, '='},    {37, '%'},  {223, 0xC4}, {193, 0xD6},
                                        {222, 0xE4}, {192, 0xF6}, {1860, 0xDC}, {186, 0xFC}};
  int32_t length = 0;
  int32_t shown = 0;  // the length up to the last letter
  for (int i = 0; i < kTitleCodes; ++i) {
    const int32_t code = codes[i];
    unsigned char byte = 0;
    if (code == 0) byte = ' ';
    if (code >= 65 && code <= 90) byte = static_cast<unsigned char>('a' + (code - 65));
    if (code >= 97 && code <= 122) byte = static_cast<unsigned char>('A' + (code - 97));
    if (code >= 48 && code <= 57) byte = static_cast<unsigned char>(code);
    for (const CodeByte& sign : kSigns) {
      if (sign.code == code) byte = sign.byte;
    }
    if (byte == 0) continue;
    text[length++] = static_cast<char>(byte);
    if (byte != ' ') shown = length;
  }
  text[shown] = 0;
  return shown;
}

void DrawBitmapTextFixedPitch() {
  for (g_loopJ = 0; g_loopJ < kBitmapTextLength; ++g_loopJ) {
    LOOP_HOLDS(g_loopJ);
    const int32_t code = g_bitmapText[g_loopJ];
    BitmapGlyph glyph;
    if (!IsUmlautCode(code) && FindBitmapGlyph(code, &glyph)) {
      DrawGlyph(g_bitmapTextX + kFixedPitch * g_loopJ, g_bitmapTextY, glyph);
    }
  }
  ClearBitmapBuffers();
}

namespace {

// Characters that are their own codes in the glyph table: the digits, "$", "," and "-".
void DrawFiguresEndingAt(int32_t endX, int32_t y, const char* figures, int32_t surfaceId) {
  int32_t width = 0;
  int32_t n = 0;
  for (; figures[n] != 0 && n < kBitmapTextLength; ++n) {
    g_bitmapText[n] = static_cast<unsigned char>(figures[n]);
    BitmapGlyph glyph;
    if (FindBitmapGlyph(g_bitmapText[n], &glyph)) width += glyph.advance;
  }
  g_bitmapTextX = endX - width;
  g_bitmapTextY = y;
  g_blitSurfaceId = surfaceId;
  // The buffer's other elements are 0 between drawings: make them no code at all, so that they
  // add no space after the figures.
  for (int32_t i = n; i < kBitmapTextLength; ++i) g_bitmapText[i] = -1;
  DrawBitmapText();
}

}  // namespace

void DrawBitmapCountEndingAt(int32_t endX, int32_t y, int64_t n, int32_t surfaceId) {
  char figures[24];
  std::snprintf(figures, sizeof figures, "%lld", static_cast<long long>(n));
  DrawFiguresEndingAt(endX, y, figures, surfaceId);
}

void DrawBitmapMoneyEndingAt(int32_t endX, int32_t y, int64_t dollars, int32_t surfaceId) {
  char money[kMoneyTextBytes];
  FormatMoneyText(dollars, money);
  DrawFiguresEndingAt(endX, y, money, surfaceId);
}

// The digits come from comparisons alone: for each place from 10^9 down to 10, the largest digit d
// with n - (the part already turned into digits) >= d * 10^p. A place above n stays empty (code 0),
// so there are no leading zeros; the ones place is always written.
void DrawBitmapNumber(int32_t x, int32_t y, uint32_t n) {
  g_bitmapTextX = x;
  g_bitmapTextY = y;
  for (int32_t& sum : g_digitSums) sum = 0;
  static constexpr uint32_t kPowers[10] = {1u,      10u,      100u,      1000u,      10000u,
                                           100000u, 1000000u, 10000000u, 100000000u, 1000000000u};
  for (int p = 9; p >= 1; --p) {
    const uint32_t power = kPowers[p];
    if (n < power) continue;
    const uint32_t done = static_cast<uint32_t>(g_digitSums[9 - p]);
    const uint32_t maxDigit = p == 9 ? 4 : 9;
    uint32_t digit = 0;
    for (uint32_t d = 1; d <= maxDigit; ++d) {
      if (n - done >= d * power) digit = d;
    }
    g_digitCodes[11 - p] = 48 + static_cast<int32_t>(digit);
    g_digitSums[10 - p] = static_cast<int32_t>(done + digit * power);
  }
  g_digitCodes[11] = 48 + static_cast<int32_t>(n - static_cast<uint32_t>(g_digitSums[9]));
  for (int i = 0; i < kBitmapTextLength; ++i) g_bitmapText[i] = g_digitCodes[i];
  if (g_numberFixedPitch == 0) {
    DrawBitmapText();
  } else if (g_numberFixedPitch == 1) {
    DrawBitmapTextFixedPitch();
  }
}
