#pragma once

// The market's steps in the day change.

// Daily: one town figure's preferred platform and one's favourite genre drawn anew.
void RerollFigureTastes();
// Daily: today's shares appended to the three 36-day histories.
void RecordShareHistory();
// Monthly: the company that sold the most units wins two share points.
void ShiftMarketShares();
