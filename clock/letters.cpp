/*
 * Posts letters into g_mailbox and draws the text of the one in g_openLetter. Posting takes the
 * first free entry of a range and stops there, so one call fills at most one entry. Drawing reads
 * the letter's lines, fills in their fields and only then puts them on the screen.
 */
#include "clock/letters.h"

#include "clock/clock.h"
#include "clock/event_days.h"
#include "engine/colours.h"
#include "engine/sound.h"
#include "engine/surfaces.h"
#include "engine/text.h"
#include "engine/textblock.h"
#include "state/records.h"

void PostLetter(int32_t letterId) { PostLetter(letterId, 0, kPostedMailEntries - 1); }

void PostLetter(int32_t letterId, int32_t firstEntry, int32_t lastEntry) {
  if (firstEntry < 0) firstEntry = 0;
  if (lastEntry > kPostedMailEntries - 1) lastEntry = kPostedMailEntries - 1;
  for (int32_t i = firstEntry; i <= lastEntry; ++i) {
    if (g_mailbox[i].used != 0) continue;
    g_mailbox[i] = {1, letterId};
    const bool alwaysSlows = letterId == 3 || letterId == 8 || letterId == 26;
    if (alwaysSlows || g_noEventSlowdown == 0) SetNormalSpeed();
    PlayReminderSound(1);
    return;
  }
}

void DrawLetterText() {
  OpenTextFile("text\\briefe.txt");
  SkipTextLines(LetterFirstLine(g_openLetter));
  for (int i = 0; i < kLetterTextLines; ++i) ReadTextLine(g_textLines[i]);
  const LetterFields fields = LetterTextFields(g_openLetter);
  // One position serves all ten lines, so that the fields are used up in order across the whole
  // letter.
  size_t field = 0;
  for (int i = 0; i < kLetterTextLines; ++i) FillTextFields(g_textLines[i], fields.Fields(), field);
  {
    TextBlock text(kBlack, g_fontArial16);
    text.Line(265, 50, g_textLines[0]);
    for (int i = 1; i < 10; ++i) text.Line(265, 80 + 15 * (i - 1), g_textLines[i]);
  }
  CloseTextFile();
}
