#include "clock/clock.h"

void UpdateStatusBarAndClock() { RunGameClock(); }
