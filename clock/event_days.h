#pragma once

// Daily: the random events, the notices of the day turned into letters, stock, production, staff
// and the project watched; the project ends here when no work is left or its time is up.
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/text.h"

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

// A listed game of the player with fewer copies in stock than this gets the stock letter.
#ifndef VANTORIC_OTHER_RULE_NUMBERS
constexpr int32_t kLowStockCopies = 1000;
#else
constexpr int32_t kLowStockCopies = 1200;
#endif

// What fills the fields ("{}") of a letter's text: the amount a random event books (written as a
// sum of money, without its sign: the words say which way it went) and the stock letter's limit.
struct LetterFields {
  TextField fields[1];
  size_t count = 0;
  std::span<const TextField> Fields() const { return {fields, count}; }
};
LetterFields LetterTextFields(int32_t letterId);
