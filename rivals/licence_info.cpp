#include "rivals/licence_info.h"

int32_t LicenceNameLine(int32_t licenceId) {
  // Two lines a licence from line 3, with one spare line before each of these licences and two
  // before licence 110.
  static const int32_t kAfterSpareLine[] = {8, 9, 15, 20, 25, 28, 31, 37, 43, 47, 52,
                                            56, 62, 67, 72, 78, 82, 87, 92, 98, 107};
  int32_t line = 2 * licenceId + 1;
  for (int32_t first : kAfterSpareLine) {
    if (first <= licenceId) ++line;
  }
  if (licenceId >= 110) line += 2;
  return line;
}

// The stars 1..7 of licences 1..116 (element 0 is no licence), ten licences a row.
const int32_t kLicenceStars[kLastLicenceId + 1] = {
    0,
    6, 3, 4, 2, 5, 3, 2, 7, 4, 4,  // 1..10
    6, 4, 1, 7, 3, 4, 3, 2, 6, 4,  // 11..20
    2, 1, 7, 6, 4, 5, 6, 3, 2, 4,  // 21..30
    6, 6, 4, 3, 3, 6, 3, 3, 4, 5,  // 31..40
    5, 4, 6, 4, 5, 3, 7, 3, 6, 5,  // 41..50
    3, 7, 4, 2, 3, 7, 5, 4, 6, 4,  // 51..60
    3, 6, 6, 6, 4, 5, 6, 4, 7, 6,  // 61..70
    5, 7, 6, 7, 5, 6, 5, 6, 5, 4,  // 71..80
    4, 7, 5, 7, 7, 5, 7, 7, 4, 2,  // 81..90
    4, 6, 4, 7, 4, 7, 7, 6, 6, 3,  // 91..100
    7, 1, 5, 7, 6, 4, 7, 7, 4, 7,  // 101..110
    6, 6, 5, 4, 4, 5,              // 111..116
};

int32_t LicenceStars(int32_t licenceId) {
  return licenceId >= 1 && licenceId <= kLastLicenceId ? kLicenceStars[licenceId] : 0;
}
