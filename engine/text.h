#pragma once

// Text files addressed by line number, GDI text on the back buffer, numbers and tooltips.
#include <cstdint>
#include <cstdio>

#include "platform/platform.h"

// The eight fonts, made before the program starts.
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
// Reads one line (at most 99 bytes up to and including the line break) into a 100-byte buffer.
// Without an open file, or past the end of the file, the buffer becomes empty.
void ReadTextLine(char* buffer);
// The drawn length of a line as read: its length minus 3, never below 0.
int32_t DrawnLineLength(const char* line);

// The usual drawing: black, then white one pixel right and down, transparent background.
struct TextLinePlacement {
  int32_t line;  // 1-based line of the file; the placements go in rising line order
  int32_t x;
  int32_t y;
};
void DrawTextFileLines(const char* fileName, HFONT font, const TextLinePlacement* placements, int count);

// Tooltips: the bubble with the text of g_textLines element 0 left of the pointer, right of it, or
// at (x, y); each closes g_textFile.
extern float g_tooltipTextX;
void ShowTooltipLeft();
void ShowTooltipRight();
void ShowTooltipAt(int32_t x, int32_t y);
