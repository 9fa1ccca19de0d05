#pragma once

// Text files addressed by line number, GDI text on the back buffer, numbers and tooltips.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <span>

#include "platform/platform.h"

// The eight fonts, made before the program starts. The 16-pixel fonts (and the device context's
// default font) draw their digits 7 pixels wide, the width the rows count with where they put a
// number and its sign, or a date's day, month and year, in pieces at fixed places.
constexpr int kDigitAdvance16 = 7;
extern HFONT g_fontArial35;
extern HFONT g_fontArial20Heavy;
extern HFONT g_fontLucida12;
extern HFONT g_fontArial16;
extern HFONT g_fontArial14;
extern HFONT g_fontArial20Bold;
extern HFONT g_fontArial16Heavy;
extern HFONT g_fontCourier20Heavy;

HFONT CreateFontArial35();
HFONT CreateFontArial20Heavy();
HFONT CreateFontLucida12();
HFONT CreateFontArial16();
HFONT CreateFontArial14();
HFONT CreateFontArial20Bold();
HFONT CreateFontArial16Heavy();
HFONT CreateFontCourier20Heavy();

constexpr int kTextLineCount = 99;
constexpr int kTextLineBytes = 100;

extern FILE* g_textFile;
extern char g_textLines[kTextLineCount][kTextLineBytes];
extern char g_skipLineBuffer[kTextLineBytes];
extern HDC g_backBufferDC;

// 1 while the help button is held: the scenes draw all their hints at once.
extern int32_t g_showAllHints;
// Characters of the last number measured.
extern int32_t g_numberTextLength;

// Opens a text file ("text\\startup.txt") into g_textFile, closing one that is open.
void OpenTextFile(const char* fileName);
void CloseTextFile();
// Reads and discards n - 1 lines, so that the next line read is line n.
void SkipTextLines(int32_t n);
// Opens a text file, skips to the 1-based line and reads it into a 100-byte buffer; the file stays
// open for the caller (or the tooltip that shows the line) to close. A missing file or a line past
// its end gives an empty buffer.
void OpenTextAtLine(const char* fileName, int32_t line, char* buffer);
// Line n (1-based) of a text file into a 100-byte buffer, the file closed again.
void ReadFileLine(const char* fileName, int32_t line, char* buffer);
// Reads one line (at most 99 bytes up to and including the line break) into a 100-byte buffer.
// Without an open file, or past the end of the file, the buffer becomes empty.
void ReadTextLine(char* buffer);
// The drawn length of a line as read: its length minus 3, never below 0.
int32_t DrawnLineLength(const char* line);

// The usual drawing: black, then white one pixel right and down, transparent background. The fields
// of the drawn lines are filled in from `fields`, in the placements' order (see FillTextFields).
struct TextLinePlacement {
  int32_t line;  // 1-based line of the file; the placements go in rising line order
  int32_t x;
  int32_t y;
};
struct TextField;
void DrawTextFileLines(const char* fileName, HFONT font, const TextLinePlacement* placements, int count,
                       std::span<const TextField> fields = {});

// Tooltips: the bubble with the text of g_textLines element 0 left of the pointer, right of it, or
// at (x, y); each closes g_textFile. A bubble beside the pointer counts in g_pointerOffers, one at
// (x, y) does not: it stands at its own place, wherever the pointer is.
extern float g_tooltipTextX;
void ShowTooltipLeft();
void ShowTooltipRight();
void ShowTooltipAt(int32_t x, int32_t y);
// A line of text\hints.txt as a tooltip left or right of the pointer, or at (x, y).
// A hint's fields are filled from `fields` (see FillTextFields).
void ShowHintLeft(int32_t line, std::span<const TextField> fields = {});
void ShowHintRight(int32_t line, std::span<const TextField> fields = {});
void ShowHintAt(int32_t line, int32_t x, int32_t y, std::span<const TextField> fields = {});
// The width of the tooltips' bubble: a hint that stands beside a row of buttons, where a bubble at
// the pointer would cover the row's other buttons, has its bubble end this far right of its corner.
constexpr int32_t kTooltipBubbleWidth = 166;
// The tooltips' and the help button's regions of the common sheet (engine/controls.h).
struct SheetRegion;
const SheetRegion& TooltipBubble();
struct SceneLayout;
extern const SceneLayout kTooltipLayout;

// Numbers as GDI text: the decimal text of the last number and its length in characters.
constexpr int kNumberTextBytes = 256;
extern char g_numberText[kNumberTextBytes];
// Sets g_numberTextLength to the length of v's decimal text, a minus sign included (1..11).
void CountNumberChars(int32_t v);
// CountNumberChars, then the decimal text of v into g_numberText.
void FormatNumberText(int32_t v);
// Draws v's decimal text with TextOutA inside a drawing block the caller has opened.
void DrawNumberText(HDC dc, int32_t x, int32_t y, int32_t v);

// Money as every screen writes it: the dollar sign before the whole dollars, with a comma between
// each group of three digits ("$512,466", "$0", a debt "-$12,500"). Writes the text, ended by a
// zero, and returns its length.
constexpr int kMoneyTextBytes = 32;
int32_t FormatMoneyText(int64_t dollars, char (&text)[kMoneyTextBytes]);

// Fields in the lines of the text files: a "{}" in a line stands for a number that the code holds
// (a price, an amount, a year, a goal), so that the texts never repeat a figure of the rules. The
// drawing fills each field with the next value of its list, in the form the value asks for.
enum class FieldForm : int32_t {
  Digits,       // "1987", "15"
  Count,        // "30,000": a comma between each group of three digits
  Money,        // "$512,466", "-$100,000", as FormatMoneyText writes it
  HalfPercent,  // half-percent points as a percentage's figure: 66 is "33", 67 is "33.5"
};

struct TextField {
  int64_t value;
  FieldForm form;
};
constexpr TextField DigitsField(int64_t value) { return {value, FieldForm::Digits}; }
constexpr TextField CountField(int64_t value) { return {value, FieldForm::Count}; }
constexpr TextField MoneyField(int64_t dollars) { return {dollars, FieldForm::Money}; }
constexpr TextField HalfPercentField(int64_t points) { return {points, FieldForm::HalfPercent}; }

// The field's value as the texts write it, ended by a zero; returns its length.
int32_t FormatTextField(const TextField& field, char (&text)[kMoneyTextBytes]);

// Fills the fields of a line in place: each "{}" becomes fields[next], and next counts on, so that
// the lines of one block can take the fields of one list one after another. A "{}" past the last
// field stays as it is; the line is cut to a line buffer's length.
void FillTextFields(char (&line)[kTextLineBytes], std::span<const TextField> fields, size_t& next);

// Lines first..last of a text file that the code fills from one list of fields, one after another:
// what the data test holds the pack's "{}" to, where a block's lines and fields are the code's own.
struct FilledTextBlock {
  const char* file;  // "text\\maschinen.txt"
  int32_t first;
  int32_t last;
  std::span<const TextField> fields;
};

// A line with its fields filled in from the first field on.
struct FilledLine {
  FilledLine(const char* line, std::span<const TextField> fields);
  FilledLine(const char* line, std::initializer_list<TextField> fields)
      : FilledLine(line, std::span<const TextField>(fields.begin(), fields.size())) {}
  char text[kTextLineBytes];
};

// Where a row draws a date with its month's name in pieces: the day's point, the name, and the
// year's place when no name is drawn (a day outside the calendar).
struct NamedDatePlaces {
  int32_t pointX;
  int32_t monthX;
  int32_t yearX;
};

// The status bar's help and person-pick buttons; run once a frame after the scene.
void UpdateHelpAndPickButtons();
