#pragma once

// One drawing block of text on the back buffer: its device context, a transparent background, one
// colour and font at a time, one pass per text. When the context cannot be had, every text of the
// block is skipped for the frame.
#include <cstdint>
#include <cstring>

#include "engine/bitmapfont.h"
#include "engine/surfaces.h"
#include "engine/text.h"
#include "platform/platform.h"

class TextBlock {
 public:
  // A null font keeps the device context's own.
  explicit TextBlock(COLORREF colour, HFONT font = nullptr) {
    ok_ = GetSurfaceDC(g_backBuffer, &dc_);
    if (!ok_) return;
    SetBkMode(dc_, TRANSPARENT);
    SetTextColor(dc_, colour);
    if (font) SelectObject(dc_, font);
    font_ = font;
  }
  ~TextBlock() {
    if (ok_) ReleaseSurfaceDC(g_backBuffer, dc_);
  }
  TextBlock(const TextBlock&) = delete;
  TextBlock& operator=(const TextBlock&) = delete;

  void Font(HFONT font) {
    if (ok_) SelectObject(dc_, font);
    font_ = font;
  }
  void Colour(COLORREF colour) {
    if (ok_) SetTextColor(dc_, colour);
  }
  void Text(int32_t x, int32_t y, const char* text) {
    if (ok_) TextOutA(dc_, x, y, text, static_cast<int>(std::strlen(text)));
  }
  // A line as read from a text file, without its line end.
  void Line(int32_t x, int32_t y, const char* line) {
    if (ok_) TextOutA(dc_, x, y, line, DrawnLineLength(line));
  }
  // A line as read from a text file, centred on centreX.
  void LineCentredOn(int32_t centreX, int32_t y, const char* line) {
    if (!ok_) return;
    const int length = DrawnLineLength(line);
    TextOutA(dc_, centreX - MeasureText(font_, line, length) / 2, y, line, length);
  }
  // A text centred on centreX.
  void TextCentredOn(int32_t centreX, int32_t y, const char* text) {
    if (!ok_) return;
    const int length = static_cast<int>(std::strlen(text));
    TextOutA(dc_, centreX - MeasureText(font_, text, length) / 2, y, text, length);
  }
  // A title or a name of character codes (a game's, the company's), in the block's font.
  void Title(int32_t x, int32_t y, const int32_t* codes) {
    if (!ok_) return;
    char title[kTitleTextBytes];
    TextOutA(dc_, x, y, title, TitleText(codes, title));
  }
  void Number(int32_t x, int32_t y, int32_t value) {
    if (ok_) DrawNumberText(dc_, x, y, value);
  }
  // An amount of money ("$512,466") from x on.
  void Money(int32_t x, int32_t y, int64_t dollars) {
    if (!ok_) return;
    char money[kMoneyTextBytes];
    TextOutA(dc_, x, y, money, FormatMoneyText(dollars, money));
  }
  // An amount of money that ends at endX, for a column of amounts read down their last digits.
  void MoneyEndingAt(int32_t endX, int32_t y, int64_t dollars) {
    if (!ok_) return;
    char money[kMoneyTextBytes];
    const int32_t length = FormatMoneyText(dollars, money);
    TextOutA(dc_, endX - MeasureText(font_, money, length), y, money, length);
  }
  // A number that ends at endX as an amount of money does, for a column of figures read down
  // their last digits.
  void CountEndingAt(int32_t endX, int32_t y, int32_t value) {
    if (!ok_) return;
    FormatNumberText(value);
    TextOutA(dc_, endX - MeasureText(font_, g_numberText, g_numberTextLength), y, g_numberText, g_numberTextLength);
  }
  // A number that ends where the piece after it starts (its sign, the point after a day), with
  // the pixel a digit keeps clear on its right in the face's own widths between them. A shorter
  // value moves right up to the piece and a longer one left, so that the two read as one at any
  // length.
  void NumberEndingAt(int32_t endX, int32_t y, int32_t value) {
    if (!ok_) return;
    FormatNumberText(value);
    const int width = MeasureText(font_, g_numberText, g_numberTextLength);
    TextOutA(dc_, endX - width - 1, y, g_numberText, g_numberTextLength);
  }
  // A date with its month's name: the day ends at its point, the name starts at the place of the
  // row and the year follows the name after a space, wherever a short or long name ends. Without a
  // name (a day outside the calendar) only the point and the year at its own place are drawn.
  void NamedDate(const NamedDatePlaces& at, int32_t y, int32_t day, const char* monthLine, int32_t year) {
    if (!monthLine) {
      Text(at.pointX, y, ".");
      Number(at.yearX, y, year);
      return;
    }
    NumberEndingAt(at.pointX, y, day);
    Text(at.pointX, y, ".");
    Line(at.monthX, y, monthLine);
    Number(at.monthX + MeasureText(font_, monthLine, DrawnLineLength(monthLine)) + MeasureText(font_, " ", 1), y, year);
  }

 private:
  HDC dc_ = nullptr;
  HFONT font_ = nullptr;  // null: the device context's default font
  bool ok_ = false;
};
