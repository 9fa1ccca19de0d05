// A control's hit area is made from an x range and a y range of their own types: the two ranges
// cannot change places, nor can four bare numbers or a plain rectangle stand for an area.
#include <gtest/gtest.h>

#include <type_traits>

#include "engine/controls.h"

namespace {

template <typename Area>
concept BracedFromTwoPairs = requires {
  Area{{100, 200}, {50, 80}};
};
template <typename Area>
concept BracedFromFourNumbers = requires {
  Area{100, 200, 50, 80};
};

static_assert(std::is_constructible_v<HitArea, XRange, YRange>);
static_assert(std::is_constructible_v<HitArea, XRange, YRange, HitEnds>);
static_assert(!std::is_constructible_v<HitArea, YRange, XRange>);
static_assert(!std::is_constructible_v<HitArea, YRange, XRange, HitEnds>);
static_assert(!std::is_constructible_v<HitArea, int32_t, int32_t, int32_t, int32_t>);
static_assert(!std::is_constructible_v<HitArea, Rect>);
static_assert(!std::is_convertible_v<YRange, XRange> && !std::is_convertible_v<XRange, YRange>);
static_assert(!BracedFromTwoPairs<HitArea>);
static_assert(!BracedFromFourNumbers<HitArea>);

// The ranges land where the hit rule reads them; both ends in moves the left and top edges out by
// one, so that they belong to the area.
static_assert(HitArea{XRange{100, 200}, YRange{50, 80}} == Rect{100, 50, 200, 80});
static_assert(HitArea{XRange{100, 200}, YRange{50, 80}, kBothEndsIn} == Rect{99, 49, 200, 80});

TEST(HitArea, EachEndBelongsToTheAreaAsItsRangesSay) {
  const HitArea farEnds{XRange{100, 200}, YRange{50, 80}};
  const HitArea bothEnds{XRange{100, 200}, YRange{50, 80}, kBothEndsIn};
  const struct {
    int32_t x, y;
    bool inFarEnds, inBothEnds;
  } kCases[] = {{100, 60, false, true},  {101, 60, true, true},   {200, 60, true, true},
                {201, 60, false, false}, {150, 50, false, true},  {150, 51, true, true},
                {150, 80, true, true},   {150, 81, false, false}, {99, 49, false, false}};
  for (const auto& c : kCases) {
    EXPECT_EQ(Contains(farEnds, c.x, c.y), c.inFarEnds) << c.x << ", " << c.y;
    EXPECT_EQ(Contains(bothEnds, c.x, c.y), c.inBothEnds) << c.x << ", " << c.y;
  }
}

}  // namespace
