/*
 * Stores the notice flags, which start at 0 for nothing pending.
 */
#include "clock/events.h"

int32_t g_staffUnhappyNotices[3] = {};
int32_t g_outbidNotice = 0;
int32_t g_pendingMoneyLoss = 0;
int32_t g_newMagazineIssue = 0;
