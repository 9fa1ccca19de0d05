/*
 * Holds the fixed tables behind the bitmap font and the clock's digits. GlyphTable fills its list
 * once, on the first call, and hands out that same list afterwards; letters and digits get their
 * cell from their index, signs and umlauts have theirs written out. The two display functions
 * belong together: a bit set by DisplayDigitSegments picks the rectangle at the same index in
 * DisplaySegments.
 */
#include "glyphs.h"

const std::vector<GlyphCell>& GlyphTable() {
  static const std::vector<GlyphCell> table = [] {
    std::vector<GlyphCell> t;
    // Small letters a..z (the letter keys without Shift, codes 65..90).
    const int small[26] = {7, 7, 7, 7, 7, 4, 7, 7, 3, 4, 7, 3, 11, 7, 7, 7, 7, 5, 7, 5, 7, 9, 11, 9, 9, 7};
    // Code 67, for example, has i = 2 and shows 'c' in the cell at x = 20.
    for (int i = 0; i < 26; ++i) t.push_back({65 + i, static_cast<uint32_t>('a' + i), 10 * i, small[i]});
    const int digits[10] = {7, 5, 7, 7, 7, 7, 7, 7, 7, 7};
    for (int i = 0; i < 10; ++i) t.push_back({48 + i, static_cast<uint32_t>('0' + i), 260 + 10 * i, digits[i]});
    t.push_back({1, 0, 360, 9});  // the typing marker
    // Capitals A..Z (the letter keys with Shift, codes 97..122).
    const int caps[26] = {9, 9, 8, 9, 8, 8, 9, 9, 3, 7, 9, 8, 11, 9, 9, 9, 9, 10, 8, 9, 9, 9, 11, 10, 11, 10};
    for (int i = 0; i < 26; ++i) t.push_back({97 + i, static_cast<uint32_t>('A' + i), 370 + 10 * i, caps[i]});
    const struct {
      int code;
      char ch;
      int x, adv;
    } signs[] = {{46, '.', 630, 3}, {58, ':', 640, 3}, {45, '-', 650, 7}, {43, '+', 660, 5}, {63, '?', 670, 7},
                 {36, '$', 680, 7}, {47, '/', 690, 5}, {44, ',', 700, 4}, {61, '=', 710, 7}, {37, '%', 720, 11}};
    for (const auto& s : signs) t.push_back({s.code, static_cast<uint32_t>(s.ch), s.x, s.adv});
    // The umlaut keys of the German layout.
    t.push_back({223, 0xC4, 740, 10});  // Ä
    t.push_back({193, 0xD6, 770, 9});   // Ö
    t.push_back({222, 0xE4, 830, 7});   // ä
    t.push_back({192, 0xF6, 860, 7});   // ö
    t.push_back({1860, 0xDC, 870, 9});  // Ü
    t.push_back({186, 0xFC, 910, 7});   // ü
    return t;
  }();
  return table;
}

const SegmentRect* DisplaySegments() {
  static const SegmentRect kSegments[7] = {
      {2, 0, 8, 2}, {8, 2, 10, 7}, {8, 8, 10, 13}, {2, 13, 8, 15}, {0, 8, 2, 13}, {0, 2, 2, 7}, {2, 6, 8, 8},
  };
  return kSegments;
}

uint8_t DisplayDigitSegments(int d) {
  static const uint8_t kDigits[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};
  // Digit 1 gives 0x06, bits 1 and 2, so the right-hand segments b and c; a number outside 0 to 9
  // lights nothing.
  return d >= 0 && d <= 9 ? kDigits[d] : 0;
}
