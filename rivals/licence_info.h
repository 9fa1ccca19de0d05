#pragma once

// The licences of the auction: for each its stars, the minimum price (the player's first bid), the
// line of its name in text\lizenzen.txt (its second line follows), and the two amounts the rivals
// bid by. The status bar, the concept editor, the laptop and the auction show the same values.
#include <cstdint>

#include "clock/uses_from_above.h"

// (kLastLicenceId is declared with the game state's services; LicenceNameLine and LicenceStars, which
// read the table below, with the clock's, since the status bar and the concept editor show them.)

struct LicenceInfo {
  int32_t stars;            // 1..7
  int32_t minimumPrice;     // 20,000 a star
  int32_t nameLine;         // 1-based line of text\lizenzen.txt
  int32_t rivalCeiling;     // 30,000 a star: a rival bids only while both other bids are below it
  int32_t rivalOpeningBid;  // a rival's bid when nobody has bid yet
};

// Indexed by licence id; row 0 is no licence (all 0).
extern const LicenceInfo g_licenceTable[kLastLicenceId + 1];

// The row of a licence, or nullptr for an id outside 1..116.
const LicenceInfo* FindLicence(int32_t licenceId);

// The highest licence the auction draws from in a year (its offer range is 1..U); 0 before 1982,
// when the regular draw is skipped. The specials 109..114 come from a draw of their own; 115 and
// 116 are never offered.
int32_t LicenceOfferLimit(int32_t year);
constexpr int32_t kFirstOfferYear = 1982;
constexpr int32_t kLastOfferRowYear = 2003;
constexpr int32_t kFirstSpecialLicence = 109;
constexpr int32_t kSpecialLicenceCount = 6;
