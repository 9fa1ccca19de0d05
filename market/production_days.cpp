#include "market/production_days.h"

#include "clock/statements.h"
#include "state/records.h"

// Still to come with production: each loaded and running line makes machines x speed x 50 units
// (or the rest of its quantity) into the game's stock while the money allows, paid at the unit cost
// and booked into AccountProduction. Until then the lines make nothing.
void RunProductionLines() {}

void PayMachineCosts() {
  constexpr int32_t kMonthlyCostPerMachine = 1500;
  for (const ProductionLineRecord& line : g_productionLines) {
    BookExpense(AccountMachines, HeldMoney(int64_t{line.machines} * kMonthlyCostPerMachine));
  }
}
