#pragma once

// Daily events and letters: the notices that other steps raise and the letter posting turns into
// letters later.
#include <cstdint>

// One per staff group: a person of the group became unhappy.
extern int32_t g_staffUnhappyNotices[3];
// A rival outbid the player at the licence auction.
extern int32_t g_outbidNotice;
// A courier caught the player at an object room; the money loss is still to come.
extern int32_t g_pendingMoneyLoss;
// A new magazine issue came out at the month start; its letter is still to come. Not saved.
extern int32_t g_newMagazineIssue;
