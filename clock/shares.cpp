/*
 * Holds the companies' market shares and monthly unit counts.
 */
#include "clock/shares.h"

int32_t g_marketShares[3] = {};
int32_t g_monthUnitsSold[3] = {};
