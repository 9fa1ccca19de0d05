/*
 * Counts down the days to each rival's next release and, when a countdown runs out, turns a free
 * game record into a finished game with drawn values. The daily entry point runs the same step for
 * rival 1 and then rival 2. The step renews the countdown, takes a record, posts the letter, fills
 * the record and stamps its date. Most values come from GameRand, so moving or adding a draw
 * changes all the later ones.
 */
#include "rivals/release_days.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "clock/letters.h"
#include "engine/random.h"
#include "generated/letters/rival_new_game.h"
#include "market/release_date.h"
#include "rating/rating.h"
#include "rivals/rival_prices.h"
#include "rivals/rivals.h"
#include "state/newgame.h"
#include "state/records.h"

const RivalTraits kRivalTraits[2] = {
    {OwnerRival1, kLetterRivalNewGame, 88, 1},
    {OwnerRival2, kLetterRivalNewGame + 1, 90, 26},
};

namespace {

constexpr int32_t kScoreCapFrom = 90;  // a score above it is capped

// A value below 1 becomes 0..4, one draw for each.
void Floor(int32_t& value) {
  if (value < 1) value = GameRand() % 5;
}

void FillRelease(int32_t k, GameRecord& game, int32_t period) {
  const RivalTraits& traits = kRivalTraits[k];
  // A longer period and a higher difficulty widen the range: a period of 100 at difficulty 1 gives
  // 0..69. The range must stay above 0, because it is a divisor.
  const int32_t base = GameRand() % (period / 2 + 20 * g_difficulty);
  int32_t* const scores[4] = {&game.scoreA, &game.scoreB, &game.scoreC, &game.rating};
  for (int32_t* score : scores) *score = base - GameRand() % 15;
  for (int32_t* score : scores) {
    // A score of 95 becomes 88..92 for rival 1 and 90..94 for rival 2.
    if (*score > kScoreCapFrom) *score = traits.capBase + GameRand() % 5;
  }
  game.platform = GameRand() % 2;
  for (int32_t m = 0; m < 5; ++m) game.adDays[m] = GameRand() % (6 - m);
  for (int32_t& extra : game.extras) extra = GameRand() % 2;
  int32_t& penalty = g_rivalRatingPenalties[k];
  // The penalty comes off after the cap and before the floor, and is then cleared, so it costs one
  // game only. The 64-bit difference keeps a large penalty from overflowing.
  for (int32_t* score : scores) *score = static_cast<int32_t>(std::max<int64_t>(int64_t{*score} - penalty, INT32_MIN));
  penalty = 0;
  for (int32_t* score : scores) Floor(*score);
  for (int32_t(&review)[4] : game.reviews) {
    // Each review is wholly up (4 in 10) or wholly down, by 0..2 a value: a score of 50 gives
    // 50..52 or 48..50.
    const bool up = GameRand() % 10 >= 6;
    for (int32_t v = 0; v < 4; ++v) {
      const int32_t spread = GameRand() % 3;
      review[v] = *scores[v] + (up ? spread : -spread);
    }
  }
  for (int32_t(&review)[4] : game.reviews) {
    for (int32_t& value : review) Floor(value);
  }
  game.screenshotIndex = ScreenshotCellFor(g_year, game.scoreB, game.screenshotIndex);
  const int32_t genres = RivalGenreCount(g_year);
  game.genre = GameRand() % genres + 1;
  game.subGenres[0] = GameRand() % genres + 1;
  game.subGenres[1] = GameRand() % genres + 1;
  game.owner = traits.owner;
  int32_t& share = g_marketShares[k + 1];
  share = std::clamp(share, 0, kWholeMarket);
  // The range is at least 300,000 in every game year, more than the generator gives.
  const int64_t stockRange = std::max<int64_t>(int64_t{g_year} - 1979, 1) * 100000;
  game.stock = static_cast<int32_t>(GameRand() % stockRange + 100000);
  game.inAssortment = 1;
  game.completedYear = g_year;
  game.completedDay = g_dayOfYear;
  game.appeal = game.rating;
  g_lastGameRatings[k + 1] = game.rating;
  game.price = RivalPriceForAppeal(game.rating);
  // Takes the genre's first unused number. With all 25 used, rivalTitleIndex keeps the value it
  // had.
  for (int32_t n = traits.firstTitle; n < traits.firstTitle + kRivalTitlesEach; ++n) {
    if (g_rivalTitleUsed[game.genre][n] != 0) continue;
    g_rivalTitleUsed[game.genre][n] = 1;
    game.rivalTitleIndex = n;
    break;
  }
}

void ReleaseStep(int32_t k) {
  RivalRecord& rival = g_rivals[k];
  if (rival.releaseCountdown > INT32_MIN) --rival.releaseCountdown;
  if (rival.releaseCountdown != 0) return;
  rival.releaseCountdown = GameRand() % 70 + 60;
  rival.releasePeriod = rival.releaseCountdown;
  // The countdown is already renewed here, so with no free record this release is dropped and the
  // next try comes 60..129 days later.
  const int32_t index = TakeRivalGameRecord();
  if (index < 0) return;
  // The letter only for a game that is made.
  PostLetter(kRivalTraits[k].letter);
  GameRecord& game = g_games[index];
  FillRelease(k, game, rival.releasePeriod);
  StampReleaseDate(index);
}

}  // namespace

int32_t RivalGenreCount(int32_t year) {
  if (year < kFirstRivalGenreYear) return kRivalGenreCount[0];
  const int32_t row = year - kFirstRivalGenreYear;
  return row < static_cast<int32_t>(std::size(kRivalGenreCount)) ? kRivalGenreCount[row] : kLastRivalGenreCount;
}

void ReleaseRivalGames() {
  ReleaseStep(0);
  ReleaseStep(1);
}
