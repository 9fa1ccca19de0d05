#pragma once

// Letters: the posting rule shared by every poster, and the text of the open letter.
#include <cstdint>

// Mailbox entries that posting searches (the status bar shows and moves up the rest).
constexpr int kPostedMailEntries = 180;

// Puts letter n into the first free mailbox entry 0..179, slows the game down unless switched off
// (letters 3, 8 and 26 always do) and plays the reminder; a full mailbox drops the letter silently.
void PostLetter(int32_t letterId);
// The same for the entries firstEntry..lastEntry only (a room of the company building posts into
// 0..17 only): when each of them is in use, nothing is posted, nothing slows down and nothing sounds.
// A range reaching outside 0..179 is cut to it.
void PostLetter(int32_t letterId, int32_t firstEntry, int32_t lastEntry);
// The title and nine lines of the open letter, drawn over the letter panel: letter n is the block of
// ten lines from LetterFirstLine(n) of text\briefe.txt, its fields filled from LetterTextFields.
constexpr int32_t kLetterTextLines = 10;
constexpr int32_t LetterFirstLine(int32_t letterId) { return 11 * letterId - 10; }
void DrawLetterText();
