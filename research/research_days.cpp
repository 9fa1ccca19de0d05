#include "research/research_days.h"

#include "clock/statements.h"
#include "research/research.h"
#include "state/records.h"

// Still to come with the laboratory: the scene that starts a slot with its item, cost and rate.
void PayResearchInstalments() {
  for (int k = 0; k < 4; ++k) {
    if (g_researchActive[k] != 1 || g_money < kMoneyLimit + 1) continue;
    g_researchRemaining[k] -= g_researchDailyRates[k];
    BookExpense(AccountResearch, g_researchDailyRates[k]);
    if (g_researchRemaining[k] >= 1) continue;
    const int32_t item = g_researchItems[k];
    if (item >= 0 && item < 301) g_researchedItems[0][item] = 1;
    g_researchDoneFlags[k] = 1;
    g_researchActive[k] = 0;
    g_researchItems[k] = 0;
    g_researchDailyRates[k] = 0;
    g_researchRemaining[k] = 0;
  }
}
