#pragma once

// What the game state's code (new game, saves, front end, missions) uses of the subsystems above
// it. Each value and function is declared here, below its owner, and defined in its owner's folder,
// whose header includes this file: a subsystem that needs something of a later one declares it in
// its own uses_from_above.h.
#include <cstdint>

#include "engine/uses_from_above.h"

// The calendar (clock/clock.h): 366 days a year.
extern int32_t g_year;
extern int32_t g_dayOfYear;
// Game speed (clock/clock.h): frames per clock step, 16 normal and 1 fast.
constexpr int32_t kNormalFramesPerClockStep = 16;
constexpr int32_t kFastFramesPerClockStep = 1;
extern int32_t g_framesPerClockStep;

// Cash in whole dollars (clock/statements.h); a purchase needs the money after it to stay above
// -100,000, and money below that ends the game.
extern int32_t g_money;
constexpr int32_t kMoneyLimit = -100000;
// The bank (clock/bank.h): the running loan and the savings balance.
extern int32_t g_loan;
extern int32_t g_savings;

// Market shares (clock/shares.h), in half-percent points (200 = the whole market), index = owner - 1.
extern int32_t g_marketShares[3];
constexpr int32_t kWholeMarket = 200;
// A company's share as every reader takes it: never below 0, also when a stored game holds less
// (a sale draws a number modulo twice the share plus 2, which must not be 0).
inline int32_t MarketShare(int32_t index) { return g_marketShares[index] < 0 ? 0 : g_marketShares[index]; }

// The street (street/street.h): the world x of the screen's left edge, the frames of rain left (0 =
// no rain; not saved), and the pixels per frame of the figures and the lift: 2 at the normal speed,
// 32 at the fast one.
extern int32_t g_cameraX;
extern int32_t g_rainFramesLeft;
constexpr int32_t kNormalWalkStep = 2;
constexpr int32_t kFastWalkStep = 32;
extern int32_t g_walkStep;

// The dialogs (dialogs/dialogs.h): the notice of a save or load that failed, one line of
// text\sonstiges.txt shown at the top of the screen for a few seconds, over every scene after which
// dialogs are drawn. The notices are kLineSaveFailed and kLineLoadFailed; a save's is followed by
// the line of its cause (kLineSaveCause...).
void ShowFailureNotice(int32_t line, int32_t causeLine = 0);
// Slot 1 of the office's discard box (dialogs/discard_box.h), saved: an item kind - 56 (0 empty) and
// its value. Slots 2..6 and the rooms' tool slot are not saved: a new game and every load empty
// them, since they could refer to records of the game replaced.
extern int32_t g_discardBoxFirstKind;
extern int32_t g_discardBoxFirstValue;
void EmptyUnsavedDialogSlots();

// The concept editor (concept/concept.h): the concept slot being designed, 0..30; 31 while none is.
extern int32_t g_editedConcept;

// Development (development/development.h): the record of g_games reserved for the player's project.
extern int32_t g_currentGame;

// The rivals (rivals/rivals.h): the award goals of the award missions, set by the year-end awards.
extern int32_t g_awardGoalFlags[4];
// The licences (rivals/licence_info.h): 1..116, 0 none.
constexpr int32_t kLastLicenceId = 116;
