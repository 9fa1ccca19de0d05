#include "clock/share_steps.h"

// Still to come with the market shares: a new preferred platform and a new favourite genre, each
// for a figure drawn at random, four draws a day. Until then the town's tastes stay and nothing is
// drawn.
void RerollFigureTastes() {}

// Still to come with the market shares: the histories move one day on and take today's shares.
void RecordShareHistory() {}

// Still to come with the market shares: two points to the company that sold strictly the most
// units this month, from one of the others, and the month's unit counts cleared.
void ShiftMarketShares() {}
