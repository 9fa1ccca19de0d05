#include "rating/rating.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "clock/clock.h"
#include "development/development.h"
#include "engine/random.h"
#include "engine/scratch.h"
#include "rating/uses_from_above.h"
#include "state/genres.h"
#include "state/newgame.h"
#include "state/records.h"

namespace {

constexpr int32_t kScoreCap = 90;
constexpr int32_t kLastGroupATask = 21;

// The year factors multiply in 64 bits; a result beyond this bound (only a damaged save can give
// one) is held at it. The cap and the floors that follow end such a value exactly as they would end
// the unbounded one, and the bound leaves room for the licence points and the noise in 32 bits.
constexpr int64_t kFactoredBound = 1000000000;

int32_t& TargetValue(const RatingTarget& target, RatingValue value) {
  switch (value) {
    case RatingValueScoreA: return target.scoreA;
    case RatingValueScoreB: return target.scoreB;
    case RatingValueScoreC: return target.scoreC;
    case RatingValueRating: break;
  }
  return target.rating;
}

// A = 15 + the quality points of tasks 2..21 / 100, the sum taken in 64 bits (41 totals of a
// damaged save cannot overflow it, and a hundredth of it fits 32 bits).
void SetBaseOfScoreA(const GameRecord& game, const RatingTarget& target) {
  int64_t sum = 0;
  for (int32_t task = kFirstFeatureTask; task <= kLastGroupATask; ++task) sum += game.taskQuality[task - 2];
  target.scoreA = static_cast<int32_t>(15 + sum / 100);
}

// +3 for the first extra, +2 for each of the others; one not chosen (anything but 1) takes as much.
void ApplyExtras(const GameRecord& game, const RatingTarget& target) {
  target.rating += game.extras[0] == 1 ? 3 : -3;
  for (int k = 1; k < 4; ++k) target.rating += game.extras[k] == 1 ? 2 : -2;
}

// The small, middle and large level options add 0, 3 and 6; none chosen takes 5.
void ApplyLevelOptions(const GameRecord& game, const RatingTarget& target) {
  static const int32_t kPoints[3] = {0, 3, 6};
  for (int k = 0; k < 3; ++k) {
    if (game.levelOptions[k] == 1) target.rating += kPoints[k];
  }
  if (game.levelOptions[0] == 0 && game.levelOptions[1] == 0 && game.levelOptions[2] == 0) target.rating -= 5;
}

// -5 for each empty sub-genre slot, and the table's points once for each distinct genre in them.
void ApplySubGenreAffinity(const GameRecord& game, const RatingTarget& target) {
  const int32_t main = game.genre;
  if (!IsRatedGenre(main)) return;
  if (game.subGenres[1] == GenreNone) target.rating -= 5;
  if (game.subGenres[0] == GenreNone) target.rating -= 5;
  for (int32_t genre = 1; genre <= kRatedGenreCount; ++genre) {
    if (game.subGenres[0] == genre || game.subGenres[1] == genre) {
      target.rating += kSubGenreAffinity[main - 1][genre - 1];
    }
  }
}

// Each finished feature (its flag exactly 1) adds its points / 50 and its bonus to its target. A
// value grows by at most 41 bonuses and 41 fiftieths of the largest total, which stays within 32
// bits, as does the mix that follows.
void AddFeatureContributions(const GameRecord& game, const RatingTarget& target) {
  for (int32_t feature = 1; feature <= kFeatureCount; ++feature) {
    const int32_t task = feature + 1;
    if (game.taskDone[task - 1] != 1) continue;
    const FeatureBonus& row = kFeatureBonus[feature - 1];
    TargetValue(target, row.target) += game.taskQuality[task - 2] / 50 + row.bonus[game.genre - 1];
  }
}

// rating += A / x + B / y + A / z, each quotient truncated on its own; C never enters the rating.
void ApplyScoreMix(const GameRecord& game, const RatingTarget& target) {
  const ScoreMixDivisors& d = kScoreMixDivisors[game.genre - 1];
  target.rating += target.scoreA / d.x;
  target.rating += target.scoreB / d.y;
  target.rating += target.scoreA / d.z;
}

// Each slider holding 0..4 adds the main genre's amount for its value.
void ApplySliderAdjustments(const GameRecord& game, const RatingTarget& target) {
  for (int slider = 0; slider < kSliderCount; ++slider) {
    const int32_t value = game.sliders[slider];
    if (value >= 0 && value < kSliderValueCount) target.rating += kSliderAdjust[game.genre - 1][slider][value];
  }
}

int32_t ScaleByPercent(int32_t value, int32_t percent) {
  const int64_t scaled = int64_t{value} * percent / 100;
  return static_cast<int32_t>(std::clamp(scaled, -kFactoredBound, kFactoredBound));
}

// The rating, then A, B and C, each times the year's percent / 100; no factor outside 1980..2005.
void ApplyYearFactors(const RatingTarget& target, const YearFactors& factors) {
  if (g_year < kFirstFactorYear || g_year > kLastFactorYear) return;
  const size_t row = static_cast<size_t>(g_year - kFirstFactorYear);
  target.rating = ScaleByPercent(target.rating, factors.rating[row]);
  target.scoreA = ScaleByPercent(target.scoreA, factors.scores[row]);
  target.scoreB = ScaleByPercent(target.scoreB, factors.scores[row]);
  target.scoreC = ScaleByPercent(target.scoreC, factors.scores[row]);
}

// The licence's main weight for the main genre and its sub weight for each distinct sub-genre:
// added where the genre fits the licence, taken off where it does not.
void ApplyLicenceFit(const GameRecord& game, int32_t& rating) {
  if (game.licenceId < 1 || game.licenceId > kLicenceCount) return;
  const LicenceFit& fit = kLicenceFit[game.licenceId - 1];
  if (IsRatedGenre(game.genre)) rating += fit.mainFit.Has(game.genre) ? fit.mainWeight : -fit.mainWeight;
  for (int32_t genre = 1; genre <= kRatedGenreCount; ++genre) {
    if (game.subGenres[0] == genre || game.subGenres[1] == genre) {
      rating += fit.subFit.Has(genre) ? fit.subWeight : -fit.subWeight;
    }
  }
}

void CapAt90(const RatingTarget& target) {
  for (int32_t* value : {&target.rating, &target.scoreA, &target.scoreB, &target.scoreC}) {
    *value = std::min(*value, kScoreCap);
  }
}

// Six chances in ten to lose up to M - 1 points, four to gain up to 4.
void DrawNoise(int32_t& value, int32_t lossRange) {
  if (GameRand() % 10 < 6) {
    value -= GameRand() % lossRange;
  } else {
    value += GameRand() % 5;
  }
}

// Reviews: a coin for the direction, then each value moved by 0..2; one below 1 is drawn anew as
// 0..2.
void WriteReviews(GameRecord& game) {
  for (auto& review : game.reviews) {
    const int32_t values[4] = {game.scoreA, game.scoreB, game.scoreC, game.rating};
    const bool lower = GameRand() % 10 < 6;
    for (int k = 0; k < 4; ++k) review[k] = lower ? values[k] - GameRand() % 3 : values[k] + GameRand() % 3;
    for (int32_t& value : review) {
      if (value < 1) value = GameRand() % 3;
    }
  }
}

constexpr int32_t kScheduleFirstInt = static_cast<int32_t>(offsetof(PersonRecord, schedule) / sizeof(int32_t));
constexpr int32_t kScheduleEndInt = kScheduleFirstInt + 30;

PersonRecord* const kStaffGroups[3] = {g_groupAPersons, g_groupBPersons, g_groupCPersons};

// The schedules of everybody employed emptied, counted in the shared loop indices: the person in
// g_loopI, the int of its record in g_loopJ.
void ClearStaffSchedules() {
  for (g_loopI = kFirstPerson; g_loopI <= kLastPerson; ++g_loopI) {
    LOOP_HOLDS(g_loopI);
    for (PersonRecord* group : kStaffGroups) {
      PersonRecord& person = group[g_loopI];
      if (person.employed != 1) continue;
      for (g_loopJ = kScheduleFirstInt; g_loopJ < kScheduleEndInt; ++g_loopJ) {
        LOOP_HOLDS(g_loopJ);
        person.schedule[g_loopJ - kScheduleFirstInt] = 0;
      }
    }
  }
}

// A good game (A 80 or more) teaches, a poor one (44 or less) discourages: one roll in ten for each
// person index, covering that index in all three groups; each employed person covered moves each
// skill by 0 or 1, held at 5 (or 1) only in the direction of the move. A 45..79 draws nothing.
void MoveStaffSkills(int32_t scoreA) {
  const bool rise = scoreA >= 80;
  if (!rise && scoreA > 44) return;
  for (g_loopI = kFirstPerson; g_loopI <= kLastPerson; ++g_loopI) {
    LOOP_HOLDS(g_loopI);
    if (GameRand() % 100 >= 10) continue;
    for (PersonRecord* group : kStaffGroups) {
      PersonRecord& person = group[g_loopI];
      if (person.employed != 1) continue;
      for (int32_t& skill : person.skills) {
        const int64_t step = GameRand() % 2;
        skill = static_cast<int32_t>(rise ? std::min<int64_t>(skill + step, 5) : std::max<int64_t>(skill - step, 1));
      }
    }
  }
}

}  // namespace

void ApplyRatingRules(const GameRecord& game, const RatingTarget& target, const YearFactors& factors) {
  SetBaseOfScoreA(game, target);
  ApplyExtras(game, target);
  ApplyLevelOptions(game, target);
  ApplySubGenreAffinity(game, target);
  if (IsRatedGenre(game.genre)) {
    AddFeatureContributions(game, target);
    ApplyScoreMix(game, target);
    ApplySliderAdjustments(game, target);
  }
  ApplyYearFactors(target, factors);
  ApplyLicenceFit(game, target.rating);
  CapAt90(target);
}

void ApplyRatingNoise(const RatingTarget& target) {
  const int32_t lossRange = 5 * g_difficulty + 2;
  DrawNoise(target.rating, lossRange);
  for (int32_t* score : {&target.scoreA, &target.scoreB, &target.scoreC}) {
    if (*score < 1) {
      *score -= GameRand() % lossRange;
    } else {
      DrawNoise(*score, lossRange);
    }
  }
  for (int32_t* value : {&target.rating, &target.scoreA, &target.scoreB, &target.scoreC}) {
    if (*value < 1) *value = GameRand() % 5 + 3;
  }
}

void RateGameRecord(const GameRecord& game, const RatingTarget& target, const YearFactors& factors) {
  ApplyRatingRules(game, target, factors);
  ApplyRatingNoise(target);
}

int32_t ScreenshotCellFor(int32_t year, int32_t scoreB, int32_t unmatched) {
  const ScreenshotRow* row = FindScreenshotRow(kScreenshotRanges, year);
  if (!row) return unmatched;
  int32_t cell = unmatched;
  for (int k = 0; k < row->count; ++k) {
    const ScreenshotRange& range = row->ranges[k];
    if (scoreB >= range.low && scoreB <= range.high) cell = range.cell;
  }
  return cell;
}

void RateFinishedGame() {
  GameRecord& game = g_games[g_currentGame];
  if (g_year >= 1993 && game.platform < 2) game.boxVariant = 1;
  game.completedYear = g_year;
  game.completedDay = g_dayOfYear;
  ClearStaffSchedules();
  // The rules add onto B, C and the rating: a record that once held another game's scores starts
  // from nothing all the same.
  game.scoreB = game.scoreC = game.rating = 0;
  RateGameRecord(game, {game.scoreA, game.scoreB, game.scoreC, game.rating}, {kYearFactorRating, kYearFactorScores});
  game.appeal = game.rating;
  WriteReviews(game);
  MoveStaffSkills(game.scoreA);
  game.screenshotIndex = ScreenshotCellFor(g_year, game.scoreB, game.screenshotIndex);
  g_lastGameRatings[0] = game.rating;
  game.lowStockNoticeSent = 1;
}
