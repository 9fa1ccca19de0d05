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

// Still to come with the licence table: the stars of each of the 116 licences. Until then a
// licence shows no stars.
int32_t LicenceStars(int32_t) { return 0; }
