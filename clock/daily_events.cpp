#include "clock/daily_events.h"

#include <cstdint>

#include "clock/calendar.h"
#include "clock/clock.h"
#include "clock/events.h"
#include "clock/letters.h"
#include "clock/statements.h"
#include "research/research.h"
#include "rivals/rivals.h"

// Still to come with the daily events: the two random event tables with their money and share
// effects, the stock letters, staff quitting, the finished production lines, the project's ten-days
// letter and its end with the rating. For now the notices raised by the day's other steps become
// their letters, in the order of the day.
void RunDailyEvents() {
  static const int32_t kUnhappyLetters[3] = {33, 34, 35};
  for (int group = 0; group < 3; ++group) {
    if (g_staffUnhappyNotices[group] == 1) {
      g_staffUnhappyNotices[group] = 0;
      PostLetter(kUnhappyLetters[group]);
    }
  }
  if (g_newMagazineIssue == 1 && g_fewerLetters == 0) {
    g_newMagazineIssue = 0;
    PostLetter(29);
  }
  if (g_pendingMoneyLoss == 1) {
    g_pendingMoneyLoss = 0;
    // 10 % of positive money; the product is formed in 64 bits so that it cannot overflow.
    if (g_money > 0) g_money = static_cast<int32_t>(int64_t{g_money} * 90 / 100);
    PostLetter(30);
  }
  if (g_outbidNotice == 1) {
    g_outbidNotice = 0;
    PostLetter(28);
  }
  if (IsMonthStart(g_dayOfYear) && g_fewerLetters == 0) PostLetter(25);
  if (g_fewerLetters == 0) {
    static const int32_t kAuctionLetters[3] = {12, 13, 14};
    for (int32_t owner = 1; owner <= 3; ++owner) {
      if (g_auctionResult == owner) {
        g_auctionResult = 0;
        PostLetter(kAuctionLetters[owner - 1]);
      }
    }
  }
  for (int k = 0; k < 4; ++k) {
    if (g_researchDoneFlags[k] == 1) {
      g_researchDoneFlags[k] = 0;
      PostLetter(8);
    }
  }
}
