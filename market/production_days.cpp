#include "market/production_days.h"

#include "clock/statements.h"
#include "state/records.h"

namespace {

// One line's day: while it is loaded, switched on, has something ordered (or no limit) and the money
// is not below the limit at its turn, it makes its day's output, or the rest of its order when that
// is smaller, into its game's stock and pays the units at the game's unit cost. The cost is taken in
// 64 bits and every sum is held within the 32-bit range.
void RunProductionLine(ProductionLineRecord& line) {
  if (line.running != 1 || line.loaded != 1 || line.quantity == 0 || g_money < kMoneyLimit) return;
  const int32_t output = LineDailyOutput(line);
  const int32_t units = line.quantity > 0 && line.quantity < output ? line.quantity : output;
  GameRecord& game = g_games[line.gameIndex];
  const int32_t cost = Held(int64_t{units} * game.unitCost);
  AddMoney(&game.stock, units);
  AddMoney(&game.productionCost, cost);
  BookExpense(AccountProduction, cost);
  if (line.quantity > 0) line.quantity = Held(int64_t{line.quantity} - units);
}

}  // namespace

int32_t LineDailyOutput(const ProductionLineRecord& line) {
  return Held(int64_t{Held(int64_t{line.machines} * line.speed)} * kUnitsPerMachineAndSpeed);
}

void RunProductionLines() {
  for (ProductionLineRecord& line : g_productionLines) RunProductionLine(line);
}

void PayMachineCosts() {
  for (const ProductionLineRecord& line : g_productionLines) {
    BookExpense(AccountMachines, Held(int64_t{line.machines} * kMonthlyCostPerMachine));
  }
}
