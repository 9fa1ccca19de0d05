#pragma once

// Daily: the random events, the notices of the day turned into letters, stock, production, staff
// and the project watched; the project ends here when no work is left or its time is up.
#include <cstdint>

void RunDailyEvents();

// What a random event does to the company's share, after its money.
enum class ShareEffect {
  None,
  Gain,            // two points, from a rival when one has them
  Loss,            // two points, to a rival when one has room
  PlayerPlusFive,  // five points, taken from nobody
};
struct RandomEvent {
  int32_t money;  // dollars: a loss is booked as other expenses, a gain as other income
  ShareEffect share;
};
// The random event whose letter is `letterId` (table A's letters 15..24, table B's 44..94), as the
// letter's text must tell it; nullptr for any other letter.
const RandomEvent* RandomEventOfLetter(int32_t letterId);
