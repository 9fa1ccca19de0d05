/*
 * Turns numbered lines of text files, and plain numbers, into GDI text on the back buffer, and
 * builds the tooltips and two status bar buttons on top of that. A line is found by reading
 * forward from the start of its file, lands in g_textLines, has its "{}" fields filled and is then
 * drawn in black and again in white. One open file, one device context and one set of line and
 * number buffers serve all of this, so a later call overwrites what an earlier one left. A hint
 * opens the file and fills element 0, and the tooltip that draws it closes the file again.
 */
#include "engine/text.h"

#include <algorithm>
#include <cstring>

#include "engine/colours.h"
#include "engine/controls.h"
#include "engine/input.h"
#include "engine/pointer.h"
#include "engine/scene_ids.h"
#include "engine/scene_values.h"
#include "engine/sound.h"
#include "engine/surfaces.h"
#include "generated/text_lines/hints.h"
#include "platform/text_lines.h"

HFONT g_fontArial35 = nullptr;
HFONT g_fontArial20Heavy = nullptr;
HFONT g_fontLucida12 = nullptr;
HFONT g_fontArial16 = nullptr;
HFONT g_fontArial14 = nullptr;
HFONT g_fontArial20Bold = nullptr;
HFONT g_fontArial16Heavy = nullptr;
HFONT g_fontCourier20Heavy = nullptr;

HFONT CreateFontArial35() { return g_fontArial35 = CreateFontA(35, 0, 0, 0, 850, 0, 0, 0, 0, 0, 0, 0, 0, "Arial"); }
HFONT CreateFontArial20Heavy() {
  return g_fontArial20Heavy = CreateFontA(20, 0, 0, 0, 850, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
}
HFONT CreateFontLucida12() {
  g_fontLucida12 = CreateFontA(12, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0, "Lucida Console");
  SetFontFixedAdvance(g_fontLucida12, 7);  // the tooltip layout counts 7 pixels a character
  return g_fontLucida12;
}
HFONT CreateFontArial16() {
  g_fontArial16 = CreateFontA(16, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
  SetFontDigitAdvance(g_fontArial16, kDigitAdvance16);
  return g_fontArial16;
}
HFONT CreateFontArial14() { return g_fontArial14 = CreateFontA(14, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0, "Arial"); }
HFONT CreateFontArial20Bold() {
  return g_fontArial20Bold = CreateFontA(20, 0, 0, 0, 700, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
}
HFONT CreateFontArial16Heavy() {
  g_fontArial16Heavy = CreateFontA(16, 0, 0, 0, 850, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
  SetFontDigitAdvance(g_fontArial16Heavy, kDigitAdvance16);
  return g_fontArial16Heavy;
}
HFONT CreateFontCourier20Heavy() {
  g_fontCourier20Heavy = CreateFontA(20, 0, 0, 0, 850, 0, 0, 0, 0, 0, 0, 0, 0, "Courier");
  SetFontFixedAdvance(g_fontCourier20Heavy, 12);  // the credits layout counts 12 pixels a character
  return g_fontCourier20Heavy;
}

// The fonts are made by static initialisers, in the order of the font table, before the program's
// entry point runs.
static void InitFontArial35() { CreateFontArial35(); }
static void InitFontArial20Heavy() { CreateFontArial20Heavy(); }
static void InitFontLucida12() { CreateFontLucida12(); }
static void InitFontArial16() { CreateFontArial16(); }
static void InitFontArial14() { CreateFontArial14(); }
static void InitFontArial20Bold() { CreateFontArial20Bold(); }
static void InitFontArial16Heavy() { CreateFontArial16Heavy(); }
static void InitFontCourier20Heavy() { CreateFontCourier20Heavy(); }
namespace {
// The font globals start as constant null pointers, so they are already in place when this
// constructor assigns them. The order against static initialisers in other source files is not
// fixed, so those must not count on the fonts being there.
struct FontInitialisers {
  FontInitialisers() {
    InitFontArial35();
    InitFontArial20Heavy();
    InitFontLucida12();
    InitFontArial16();
    InitFontArial14();
    InitFontArial20Bold();
    InitFontArial16Heavy();
    InitFontCourier20Heavy();
    SetFontDigitAdvance(GetDefaultFont(), kDigitAdvance16);
  }
} g_fontInitialisers;
}  // namespace

FILE* g_textFile = nullptr;
// DrawTextFileLines fills this from element 0 up and the tooltips use element 0 too, so a line has
// to be drawn or copied before the next hint or block is read.
char g_textLines[kTextLineCount][kTextLineBytes] = {};
char g_skipLineBuffer[kTextLineBytes] = {};
// Holds a context only between GetSurfaceDC and ReleaseSurfaceDC inside one drawing block; nothing
// may draw through it after that.
HDC g_backBufferDC = nullptr;
int32_t g_showAllHints = 0;
int32_t g_numberTextLength = 0;
float g_tooltipTextX = 0.0f;
char g_numberText[kNumberTextBytes] = {};

void OpenTextFile(const char* fileName) {
  CloseTextFile();
  g_textFile = OpenGameFileForReading(fileName);
}

// Clearing the pointer makes a second close harmless, which matters because tooltips, ReadFileLine
// and OpenTextFile each close without asking who opened the file.
void CloseTextFile() {
  if (g_textFile) std::fclose(g_textFile);
  g_textFile = nullptr;
}

void ReadTextLine(char* buffer) {
  if (g_textFile) {
    ReadTextFileLine(g_textFile, buffer, kTextLineBytes);
  } else {
    buffer[0] = '\0';
  }
}

void SkipTextLines(int32_t n) {
  int32_t i = 1;
  // All but the last line skipped at once: the last is read into the skip buffer, as it always was.
  if (g_textFile && n > 2) i += SkipTextFileLines(g_textFile, n - 2, kTextLineBytes);
  for (; i < n; ++i) {
    if (!g_textFile || std::feof(g_textFile)) {
      g_skipLineBuffer[0] = '\0';
      return;  // past the end every further line is empty
    }
    ReadTextLine(g_skipLineBuffer);
  }
}

void OpenTextAtLine(const char* fileName, int32_t line, char* buffer) {
  OpenTextFile(fileName);
  SkipTextLines(line);
  ReadTextLine(buffer);
}

void ReadFileLine(const char* fileName, int32_t line, char* buffer) {
  OpenTextAtLine(fileName, line, buffer);
  CloseTextFile();
}

// A line of 20 bytes draws 17. The floor of 0 covers the empty buffer of a missing file or line,
// which would otherwise hand TextOutA a negative count.
int32_t DrawnLineLength(const char* line) {
  const int32_t len = static_cast<int32_t>(std::strlen(line)) - 3;
  return len > 0 ? len : 0;
}

// Works in three steps: read all the lines, fill their fields, then draw. The file is closed at
// the end even when no device context could be had and nothing was drawn.
void DrawTextFileLines(const char* fileName, HFONT font, const TextLinePlacement* placements, int count,
                       std::span<const TextField> fields) {
  if (count > kTextLineCount) count = kTextLineCount;
  OpenTextFile(fileName);
  int32_t next = 1;  // the line the next read gives
  for (int i = 0; i < count; ++i) {
    const int32_t line = placements[i].line;
    if (line > next) {
      SkipTextLines(line - next + 1);
      next = line;
    }
    ReadTextLine(g_textLines[i]);
    ++next;
  }
  // One counter runs across all the lines, so the second line's first "{}" takes the value after
  // the first line's last one. Filling before the drawing passes means both passes show the same
  // text and each value is used once.
  size_t field = 0;
  for (int i = 0; i < count; ++i) FillTextFields(g_textLines[i], fields, field);
  if (GetSurfaceDC(g_backBuffer, &g_backBufferDC)) {
    // All black copies go down before any white one, so the shadow of one line cannot cover the
    // white text of a neighbour.
    for (int pass = 0; pass < 2; ++pass) {
      SetTextColor(g_backBufferDC, pass == 0 ? kBlack : kWhite);
      SetBkColor(g_backBufferDC, kBlack);
      SetBkMode(g_backBufferDC, TRANSPARENT);
      SelectObject(g_backBufferDC, font);
      for (int i = 0; i < count; ++i) {
        TextOutA(g_backBufferDC, placements[i].x + pass, placements[i].y + pass, g_textLines[i],
                 DrawnLineLength(g_textLines[i]));
      }
    }
    ReleaseSurfaceDC(g_backBuffer, g_backBufferDC);
    g_backBufferDC = nullptr;
  }
  CloseTextFile();
}

namespace {

// The tooltips' bubble and the help button's pressed picture on the common sheet.
enum TextPicture : int32_t {
  kTooltipBubble,
  kHelpButtonPressed,
};
// Indexed with TextPicture values, so the rows must stand in the order of that enum.
constexpr SheetRegion kTextRegions[] = {
    {kTooltipBubble, "tooltip bubble", SurfaceCommon, {133, 481, 133 + kTooltipBubbleWidth, 499}, BlitKeyed},
    {kHelpButtonPressed, "help button pressed", SurfaceCommon, {328, 382, 360, 417}, BlitOpaque},
};
static_assert(RegionsInOrder(kTextRegions));

// The status bar's help button and passer-by picker, which name themselves.
enum ButtonPlace : int32_t { kHelpButton, kPickButton };
// Indexed with ButtonPlace. The two areas do not overlap, so the pointer is on one button at most.
constexpr HintPlace kButtonHints[] = {
    HintPlace{HitArea{XRange{486, 512}, YRange{566, 591}}, kLineHintShowAllHints, HintSide::Right},
    HintPlace{HitArea{XRange{455, 482}, YRange{565, 591}}, kLineHintPickPasserBy, HintSide::Right},
};

}  // namespace

const SheetRegion& TooltipBubble() { return kTextRegions[kTooltipBubble]; }
const SceneLayout kTooltipLayout{"Tooltips", {}, kTextRegions, {}, {}, kButtonHints};

// A bubble beside the pointer tells a tool that plays the game that the pointer is on something;
// one that stands at its own place (the help button's, all at once) does not.
static void ShowTooltipBubble(int32_t bx, int32_t by, bool besidePointer) {
  DrawRegion(kTextRegions[kTooltipBubble], bx, by);
  if (besidePointer) ++g_pointerOffers;
  const int32_t len = DrawnLineLength(g_textLines[0]);
  // Centres the text in the bubble: 81 is the middle and 3.5 is half of the 7 pixels a character
  // takes. A text of 20 characters starts at 81 - 70 = 11 pixels from the bubble's left edge and
  // ends at 151. Up to 23 characters start inside the bubble. Odd lengths give half a pixel, which
  // the casts below drop.
  g_tooltipTextX = static_cast<float>(81.0 - 3.5 * len + bx);
  if (GetSurfaceDC(g_backBuffer, &g_backBufferDC)) {
    SetBkColor(g_backBufferDC, kBlack);
    SetBkMode(g_backBufferDC, TRANSPARENT);
    SelectObject(g_backBufferDC, g_fontLucida12);
    SetTextColor(g_backBufferDC, kBlack);
    TextOutA(g_backBufferDC, static_cast<int>(g_tooltipTextX), by + 2, g_textLines[0], len);
    SetTextColor(g_backBufferDC, kWhite);
    TextOutA(g_backBufferDC, static_cast<int>(g_tooltipTextX + 1), by + 3, g_textLines[0], len);
    ReleaseSurfaceDC(g_backBuffer, g_backBufferDC);
    g_backBufferDC = nullptr;
  }
  // Ends what OpenTextAtLine began; it stands outside the block above so that the file is closed
  // even without a device context.
  CloseTextFile();
}

// The bubble is 166 wide, so starting 164 to the left brings its right edge 2 pixels past the
// pointer's x.
void ShowTooltipLeft() { ShowTooltipBubble(g_mouseX - 164, g_mouseY, true); }
void ShowTooltipRight() { ShowTooltipBubble(g_mouseX + 35, g_mouseY, true); }
void ShowTooltipAt(int32_t x, int32_t y) { ShowTooltipBubble(x, y, false); }

// Starts with one digit, plus one for a minus sign, and adds one per division by ten: -120 starts
// at 2, goes 120, 12, 1 and ends at 4.
void CountNumberChars(int32_t v) {
  // Counted on the magnitude as unsigned, so the most negative value has its 10 digits too.
  uint32_t magnitude = v < 0 ? 0u - static_cast<uint32_t>(v) : static_cast<uint32_t>(v);
  int32_t length = v < 0 ? 2 : 1;
  while (magnitude >= 10) {
    magnitude /= 10;
    ++length;
  }
  g_numberTextLength = length;
}

// Sets text and length together; both last only until the next number is formatted, so draw or
// copy them first.
void FormatNumberText(int32_t v) {
  CountNumberChars(v);
  std::snprintf(g_numberText, sizeof g_numberText, "%d", static_cast<int>(v));
}

void DrawNumberText(HDC dc, int32_t x, int32_t y, int32_t v) {
  FormatNumberText(v);
  TextOutA(dc, x, y, g_numberText, g_numberTextLength);
}

// For -12500 the buffer collects "005,21$-", which turned round reads "-$12,500". The loop runs at
// least once, so zero still gives "$0". The longest value has 19 digits, 6 commas, the dollar sign
// and the minus: 27 characters and the closing zero, within the 32 bytes.
int32_t FormatMoneyText(int64_t dollars, char (&text)[kMoneyTextBytes]) {
  // The digits from the ones up, on the magnitude as unsigned so that the most negative value
  // keeps its digits too, then turned round.
  uint64_t magnitude = dollars < 0 ? 0u - static_cast<uint64_t>(dollars) : static_cast<uint64_t>(dollars);
  char reversed[kMoneyTextBytes];
  int32_t n = 0;
  int32_t digits = 0;
  do {
    if (digits > 0 && digits % 3 == 0) reversed[n++] = ',';
    reversed[n++] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
    ++digits;
  } while (magnitude != 0);
  reversed[n++] = '$';
  if (dollars < 0) reversed[n++] = '-';
  for (int32_t i = 0; i < n; ++i) text[i] = reversed[n - 1 - i];
  text[n] = 0;
  return n;
}

int32_t FormatTextField(const TextField& field, char (&text)[kMoneyTextBytes]) {
  switch (field.form) {
    case FieldForm::Money: return FormatMoneyText(field.value, text);
    case FieldForm::Count: {
      // The money's form without its dollar sign.
      char money[kMoneyTextBytes];
      const int32_t length = FormatMoneyText(field.value, money);
      // FormatMoneyText writes a dollar sign for every value, so the search finds one. For -30000
      // the text is "-$30,000" with length 8 and one character before the sign; the second copy
      // takes 7 bytes, "30,000" and its closing zero, and the result is 7 long.
      const char* sign = std::strchr(money, '$');
      const auto before = static_cast<size_t>(sign - money);
      std::memcpy(text, money, before);
      std::memcpy(text + before, sign + 1, static_cast<size_t>(length) - before);
      return length - 1;
    }
    case FieldForm::HalfPercent: {
      const int64_t whole = field.value / 2;
      const bool half = field.value % 2 != 0;
      const int written = std::snprintf(text, sizeof text, half ? "%lld.5" : "%lld", static_cast<long long>(whole));
      // snprintf returns the length it wanted to write, or a negative number on failure; the clamp
      // keeps the result usable as a count of bytes in text.
      return std::clamp(written, 0, kMoneyTextBytes - 1);
    }
    case FieldForm::Digits: break;
  }
  const int written = std::snprintf(text, sizeof text, "%lld", static_cast<long long>(field.value));
  return std::clamp(written, 0, kMoneyTextBytes - 1);
}

// Builds the result in a second buffer, because a value can be longer than its "{}" and would
// overwrite characters not yet read. The bytes at the line's end are carried over like the rest,
// so DrawnLineLength still applies to a line that fits.
void FillTextFields(char (&line)[kTextLineBytes], std::span<const TextField> fields, size_t& next) {
  if (std::strstr(line, "{}") == nullptr || next >= fields.size()) return;
  char filled[kTextLineBytes];
  size_t length = 0;
  // Leaves one byte free for the closing zero at every step.
  for (const char* c = line; *c != '\0' && length + 1 < sizeof filled; ++c) {
    // Looking at c[1] stays within the line, since after a '{' there is at least the closing zero.
    // Once the list is used up, the braces fall through and are copied as ordinary characters.
    if (c[0] == '{' && c[1] == '}' && next < fields.size()) {
      char value[kMoneyTextBytes];
      const auto valueLength = static_cast<size_t>(FormatTextField(fields[next++], value));
      const size_t kept = std::min(valueLength, sizeof filled - 1 - length);
      std::memcpy(filled + length, value, kept);
      length += kept;
      // Steps over the '{'; the loop's own increment then passes the '}'.
      ++c;
      continue;
    }
    filled[length++] = *c;
  }
  filled[length] = '\0';
  std::memcpy(line, filled, length + 1);
}

// Works on its own copy, cut to 99 bytes, so the caller's line keeps its "{}" and can be filled
// again with other values.
FilledLine::FilledLine(const char* line, std::span<const TextField> fields) {
  std::snprintf(text, sizeof text, "%s", line);
  size_t next = 0;
  FillTextFields(text, fields, next);
}

namespace {

// A line of text\hints.txt into the tooltips' buffer, its fields filled in.
void ReadHint(int32_t line, std::span<const TextField> fields) {
  OpenTextAtLine("text\\hints.txt", line, g_textLines[0]);
  size_t next = 0;
  FillTextFields(g_textLines[0], fields, next);
}

}  // namespace

void ShowHintLeft(int32_t line, std::span<const TextField> fields) {
  ReadHint(line, fields);
  ShowTooltipLeft();
}

void ShowHintRight(int32_t line, std::span<const TextField> fields) {
  ReadHint(line, fields);
  ShowTooltipRight();
}

void ShowHintAt(int32_t line, int32_t x, int32_t y, std::span<const TextField> fields) {
  ReadHint(line, fields);
  ShowTooltipAt(x, y);
}

void UpdateHelpAndPickButtons() {
  g_blitSurfaceId = SurfaceCommon;
  // Cleared on every call and set again below while the button is held, so it drops back by itself
  // once the button is released or the pointer leaves. A scene drawn before this call sees the
  // value of the frame before.
  g_showAllHints = 0;
  if (PointerIn(kButtonHints[kHelpButton].area)) {
    ShowPlaceHint(kButtonHints[kHelpButton]);
    // In the street view the help button still shows its hint, but its click is neither acted on
    // nor consumed here.
    if (g_sceneId != SceneStreetView) {
      if (g_leftClick == 1) {
        DrawRegion(kTextRegions[kHelpButtonPressed], 483, 563);
        g_showAllHints = 1;
      } else if (g_leftClick == 2) {
        PlayClickSound();
        g_leftClick = 0;
      }
    }
  }
  // While an item is carried the picker shows no hint and takes no click.
  if (PointerIn(kButtonHints[kPickButton].area) && g_carriedItem == 0) {
    ShowPlaceHint(kButtonHints[kPickButton]);
    if (g_sceneId == SceneStreetView) {
      if (g_leftClick == 1 && g_pickPersonMode == 0) {
        g_leftClick = 0;
        // Must be cleared before the next test: a leftover 1 would meet the mode just switched on
        // and switch it off again in the same call.
        g_personWindowClick = 0;
        g_pickPersonMode = 1;
        PlayClickSound();
      }
      // Leaving the mode depends on g_personWindowClick rather than g_leftClick, and is noticed
      // only while the pointer is on the button.
      if (g_personWindowClick == 1 && g_pickPersonMode == 1) {
        g_leftClick = 0;
        g_personWindowClick = 0;
        g_pickPersonMode = 0;
        PlayClickSound();
      }
    }
  }
}
