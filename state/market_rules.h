#pragma once

// The market's rule numbers: what the copies of a purchase in the game shop are made of, how long a
// finished game keeps its appeal, what the marketing media cost, and how far the month's best
// seller and the spy shop's magnet move the market shares. The street's sales, the day change, the
// advertising agency and the sabotage rooms apply them; the player's guide names them, and
// tests/guide_numbers_test.cpp holds its figures to these.
#include <cstdint>

// A finished game keeps its appeal for this many days on the market; from the last of them on it
// loses 0 or 1 a day.
constexpr int32_t kFreshAppealDays = 30;

// The draws of a purchase, each random(n) for the n given: the appeal's 3 x appeal + 20, each of the
// six box parts of the record, the box itself by the kind of its tenth entry (empty in every box the
// packing table makes, which holds at most eight; kind 1 is of no box part), each chosen extra, and
// the firm's share s (in half-percent points) 2 x s + 2.
constexpr int32_t kCopiesPerAppeal = 3;
constexpr int32_t kCopiesOfAnyGame = 20;
constexpr int32_t kCopiesPerBoxPart = 5;
constexpr int32_t kCopiesOfTheBox = 5;
constexpr int32_t kCopiesOfATenthEntryOfKindOne = 10;
constexpr int32_t kCopiesPerExtra = 10;
constexpr int32_t kCopiesPerSharePoint = 2;
constexpr int32_t kCopiesOfAnyShare = 2;

// The copies in percent by the price, each band up to its highest price; a price outside 0..60
// changes nothing.
struct PriceBand {
  int32_t highestPrice;
  int32_t percent;
};
inline constexpr PriceBand kPriceBands[] = {{5, 500},  {9, 300}, {14, 200}, {19, 180}, {24, 160}, {29, 140},
                                            {34, 110}, {39, 80}, {44, 60},  {49, 50},  {60, 40}};

// The marketing media 1..5 (newspaper, radio, posters, magazines, television): the price of 30
// days, and while a medium has days left, the draw it adds to a purchase's copies and to the
// game's buzz at every sale.
inline constexpr int32_t kMediumPricePer30Days[5] = {5000, 10000, 20000, 50000, 100000};
inline constexpr int32_t kCopiesPerMedium[5] = {18, 37, 67, 165, 300};
inline constexpr int32_t kBuzzPerMedium[5] = {1, 2, 4, 10, 20};
// Every purchase wears the buzz down by random(this).
constexpr int32_t kBuzzWear = 500;

// The copies are divided by the difficulty's divisor (easy, normal, hard).
inline constexpr int32_t kCopiesDivisorByDifficulty[3] = {5, 10, 20};

// The month's best seller wins this many half-percent points from another company; one at this
// share or above wins nothing more.
constexpr int32_t kMonthlyShareWin = 2;
// The spy shop's magnet moves this many half-percent points from a rival that holds as many.
constexpr int32_t kMagnetSharePoints = 4;
