#include "clock/game_records.h"

// Still to come with the bookkeeping: the month's sales counters rolled over with the two charts,
// the days finished with the appeal's decay, the project's daily costs of its extras and level
// option (booked into AccountDevelopmentOptions), its days counted down and its time-up.
void UpdateGameRecordsDaily() {}

// Still to come with the bookkeeping: each game's five campaign counters one day down, to 0.
void CountDownMarketingDays() {}
