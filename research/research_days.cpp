#include "research/research_days.h"

#include "clock/statements.h"
#include "research/research.h"
#include "research/research_items.h"
#include "state/records.h"

// Every slot in turn: a running research pays its whole daily rate while the money is above the
// limit (the payment itself may take it below), and a research whose remainder is paid off is done
// that day, paid or not. The rate belongs to the slot and stays for the next research.
void PayResearchInstalments() {
  for (int k = 0; k < 4; ++k) {
    if (g_researchActive[k] == 1 && g_money > kMoneyLimit) {
      AddMoney(&g_researchRemaining[k], -static_cast<int64_t>(g_researchDailyRates[k]));
      BookExpense(AccountResearch, g_researchDailyRates[k]);
    }
    if (g_researchRemaining[k] <= 0 && g_researchActive[k] == 1) {
      // A slot holds 0 or an item (the load refuses anything else); only an item has a flag.
      if (FindResearchItem(g_researchItems[k])) g_researchedItems[0][g_researchItems[k]] = 1;
      g_researchDoneFlags[k] = 1;
      g_researchActive[k] = 0;
      g_researchItems[k] = 0;
      g_researchRemaining[k] = 0;
    }
  }
}
