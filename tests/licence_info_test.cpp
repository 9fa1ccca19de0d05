// The text lines and the stars of a licence, as the status bar and the concept editor show them.
#include "rivals/licence_info.h"

#include <gtest/gtest.h>

namespace {

TEST(LicenceInfo, NameLinesAndStars) {
  const struct {
    int32_t licence, line, stars;
  } cases[] = {
      {1, 3, 6},   {2, 5, 3},     {7, 15, 2},    {8, 18, 7},    {9, 21, 4},    {13, 29, 1},
      {22, 49, 1}, {102, 225, 1}, {109, 240, 4}, {110, 244, 7}, {115, 254, 4}, {116, 256, 5},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LicenceNameLine(c.licence), c.line) << c.licence;
    EXPECT_EQ(LicenceStars(c.licence), c.stars) << c.licence;
  }
  // Every licence has 1..7 stars; an id of no licence shows none.
  for (int32_t l = 1; l <= kLastLicenceId; ++l) {
    EXPECT_GE(LicenceStars(l), 1) << l;
    EXPECT_LE(LicenceStars(l), 7) << l;
  }
  EXPECT_EQ(LicenceStars(0), 0);
  EXPECT_EQ(LicenceStars(117), 0);
  EXPECT_EQ(LicenceStars(-5), 0);
}

}  // namespace
