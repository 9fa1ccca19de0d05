/*
 * Turns the game's global state into the bytes of a save file and back, and reads and writes the
 * slot files and small files of the save folder. One table of addresses and sizes, kSaveBlocks,
 * drives both directions: saving copies the blocks out in table order, loading copies them back in
 * the same order. A load puts the bytes into the live globals first, because the range checks read
 * the globals, and restores a copy taken beforehand when a check fails. The autosave format
 * differs from the other slots by two leading blocks, which the withAutosaveDate flag switches on
 * throughout.
 */
#include "state/savegame.h"

#include <bit>
#include <cstdio>
#include <cstring>

#include "clock/bank.h"
#include "clock/clock.h"
#include "clock/events.h"
#include "clock/shares.h"
#include "clock/statements.h"
#include "concept/concept.h"
#include "development/development.h"
#include "dialogs/dialogs.h"
#include "engine/bitmapfont.h"
#include "engine/frame.h"
#include "engine/input.h"
#include "engine/pointer.h"
#include "engine/sound.h"
#include "engine/startup.h"
#include "engine/surfaces.h"
#include "engine/text.h"
#include "market/market.h"
#include "office/office.h"
#include "platform/platform.h"
#include "research/research.h"
#include "rivals/rivals.h"
#include "state/frontend.h"
#include "state/missions.h"
#include "state/newgame.h"
#include "street/street.h"
#include "testing/testing.h"


// Row slot - 1 holds the name of slot 1..6 as one 32-bit code per character. The names are in no
// block of the table, so loading a game leaves them alone; they travel in their own name files.
int32_t g_saveSlotNames[kSaveSlotCount][kNameLength] = {};
// Entries 0..5 say that the name file of slot 1..6 was read during this visit to a screen, entry 6
// that the autosave's date was. The screens clear them on entry and read a file only while its
// entry is 0, which keeps the disk out of every frame.
int32_t g_slotFilesRead[7] = {};
// Blocks 1 and 2, written only into slot 6. A year of 0 or less means that no autosave is known,
// and the load screen then draws no date.
int32_t g_autosaveYear = 0;
int32_t g_autosaveDay = 0;

// The reserved words keep places in the file format. Each has a 4-byte row in kSaveBlocks, so
// dropping one would move every later block and change the file size that a load insists on. What
// a file holds in them is kept and written out again by the next save.
int32_t g_reservedStateA = 0;
int32_t g_reservedStateB = 0;
int32_t g_reservedStateC = 0;
int32_t g_reservedStateD = 0;
int32_t g_reservedSettingA = 0;
int32_t g_reservedSettingB = 0;
int32_t g_reservedSettingC = 0;
int32_t g_reservedSettingD = 0;
int32_t g_reserved1 = 0;
int32_t g_reserved2 = 0;
int32_t g_reserved3 = 0;
int32_t g_reserved4 = 0;
int32_t g_reserved5 = 0;
int32_t g_reserved6 = 0;
int32_t g_reserved7 = 0;
int32_t g_reserved8 = 0;
// The numbering goes from 8 to 13: between g_reserved8 (block 262) and this one (block 272) the
// format has the four words of blocks 268..271, which carry g_awardGoalFlags.
int32_t g_reserved13 = 0;
int32_t g_reserved14 = 0;
int32_t g_reserved15 = 0;
int32_t g_reserved16 = 0;
int32_t g_reserved17 = 0;
int32_t g_reserved18 = 0;
int32_t g_reserved19 = 0;
int32_t g_reserved20 = 0;
int32_t g_reserved21 = 0;
int32_t g_reserved22 = 0;
int32_t g_reserved23 = 0;
int32_t g_reserved24 = 0;
int32_t g_reserved25 = 0;
int32_t g_reserved26 = 0;
int32_t g_reserved27 = 0;

// The files hold little-endian words, taken and written as raw bytes.
static_assert(std::endian::native == std::endian::little);

namespace {

// The file order. The comment of each row is its block number; the autosave file starts with
// blocks 1 and 2, the other slots with block 3. Blocks 268..271 are reserved words of the format
// that carry the award goal flags.
const SaveBlock kSaveBlocks[kSaveBlockCount] = {
    {&g_autosaveYear, 4},  // 1
    {&g_autosaveDay, 4},  // 2
    {&g_freePlay, 4},  // 3
    {&g_startCapital, 4},  // 4
    {&g_magazineNewsLines[0], 4},  // 5
    {&g_magazineNewsLines[1], 4},  // 6
    {&g_holidayDays, 4},  // 7
    {&g_revenueChartMax, 4},  // 8
    {&g_revenueChartTop[0], 4},  // 9
    {&g_revenueChartTop[1], 4},  // 10
    {&g_revenueChartTop[2], 4},  // 11
    {&g_revenueChartTop[3], 4},  // 12
    {&g_revenueChartTop[4], 4},  // 13
    {&g_selectedProductionLine, 4},  // 14
    {&g_magazineArticleLine, 4},  // 15
    {&g_monthUnitsSold[0], 4},  // 16
    {&g_monthUnitsSold[1], 4},  // 17
    {&g_monthUnitsSold[2], 4},  // 18
    {&g_staffUnhappyNotices[0], 4},  // 19
    {&g_staffUnhappyNotices[1], 4},  // 20
    {&g_staffUnhappyNotices[2], 4},  // 21
    {&g_objectDialogUsed, 4},  // 22
    {&g_firstListingLetterSent, 4},  // 23
    {&g_outbidNotice, 4},  // 24
    {&g_developmentDeskLocked, 4},  // 25
    {&g_reservedStateA, 4},  // 26
    {&g_pendingMoneyLoss, 4},  // 27
    {&g_previousStatement.accounts[0], 4},  // 28
    {&g_previousStatement.accounts[1], 4},  // 29
    {&g_previousStatement.accounts[2], 4},  // 30
    {&g_previousStatement.accounts[3], 4},  // 31
    {&g_previousStatement.accounts[4], 4},  // 32
    {&g_previousStatement.accounts[5], 4},  // 33
    {&g_previousStatement.accounts[6], 4},  // 34
    {&g_previousStatement.accounts[7], 4},  // 35
    {&g_previousStatement.accounts[8], 4},  // 36
    {&g_previousStatement.accounts[9], 4},  // 37
    {&g_previousStatement.accounts[10], 4},  // 38
    {&g_previousStatement.accounts[11], 4},  // 39
    {&g_previousStatement.accounts[12], 4},  // 40
    {&g_previousStatement.accounts[13], 4},  // 41
    {&g_previousStatement.accounts[14], 4},  // 42
    {&g_previousStatement.accounts[15], 4},  // 43
    {&g_statementBeforePrevious.accounts[0], 4},  // 44
    {&g_statementBeforePrevious.accounts[1], 4},  // 45
    {&g_statementBeforePrevious.accounts[2], 4},  // 46
    {&g_statementBeforePrevious.accounts[3], 4},  // 47
    {&g_statementBeforePrevious.accounts[4], 4},  // 48
    {&g_statementBeforePrevious.accounts[5], 4},  // 49
    {&g_statementBeforePrevious.accounts[6], 4},  // 50
    {&g_statementBeforePrevious.accounts[7], 4},  // 51
    {&g_statementBeforePrevious.accounts[8], 4},  // 52
    {&g_statementBeforePrevious.accounts[9], 4},  // 53
    {&g_statementBeforePrevious.accounts[10], 4},  // 54
    {&g_statementBeforePrevious.accounts[11], 4},  // 55
    {&g_statementBeforePrevious.accounts[12], 4},  // 56
    {&g_statementBeforePrevious.accounts[13], 4},  // 57
    {&g_statementBeforePrevious.accounts[14], 4},  // 58
    {&g_statementBeforePrevious.accounts[15], 4},  // 59
    {&g_lastGameRatings[0], 4},  // 60
    {&g_lastGameRatings[1], 4},  // 61
    {&g_lastGameRatings[2], 4},  // 62
    {&g_closedStatementDate[0], 4},  // 63
    {&g_closedStatementDate[1], 4},  // 64
    {&g_previousStatement.year, 4},  // 65
    {&g_previousStatement.dayOfYear, 4},  // 66
    {&g_statementBeforePrevious.year, 4},  // 67
    {&g_statementBeforePrevious.dayOfYear, 4},  // 68
    {&g_runningAccounts[0], 4},  // 69
    {&g_runningAccounts[1], 4},  // 70
    {&g_runningAccounts[2], 4},  // 71
    {&g_runningAccounts[3], 4},  // 72
    {&g_runningAccounts[4], 4},  // 73
    {&g_runningAccounts[5], 4},  // 74
    {&g_runningAccounts[6], 4},  // 75
    {&g_runningAccounts[7], 4},  // 76
    {&g_runningAccounts[8], 4},  // 77
    {&g_runningAccounts[9], 4},  // 78
    {&g_runningAccounts[10], 4},  // 79
    {&g_runningAccounts[11], 4},  // 80
    {&g_runningAccounts[12], 4},  // 81
    {&g_runningAccounts[13], 4},  // 82
    {&g_runningAccounts[14], 4},  // 83
    {&g_runningAccounts[15], 4},  // 84
    {&g_closedAccounts[0], 4},  // 85
    {&g_closedAccounts[1], 4},  // 86
    {&g_closedAccounts[2], 4},  // 87
    {&g_closedAccounts[3], 4},  // 88
    {&g_closedAccounts[4], 4},  // 89
    {&g_closedAccounts[5], 4},  // 90
    {&g_closedAccounts[6], 4},  // 91
    {&g_closedAccounts[7], 4},  // 92
    {&g_closedAccounts[8], 4},  // 93
    {&g_closedAccounts[9], 4},  // 94
    {&g_closedAccounts[10], 4},  // 95
    {&g_closedAccounts[11], 4},  // 96
    {&g_closedAccounts[12], 4},  // 97
    {&g_closedAccounts[13], 4},  // 98
    {&g_closedAccounts[14], 4},  // 99
    {&g_closedAccounts[15], 4},  // 100
    {&g_hour, 4},  // 101
    {&g_minute, 4},  // 102
    {&g_discardBoxFirstKind, 4},  // 103
    {&g_discardBoxFirstValue, 4},  // 104
    {&g_savings, 4},  // 105
    {&g_depositAPayout, 4},  // 106
    {&g_depositADaysLeft, 4},  // 107
    {&g_depositBPayout, 4},  // 108
    {&g_depositBDaysLeft, 4},  // 109
    {&g_bankAmount, 4},  // 110
    {&g_depositMonths, 4},  // 111
    {&g_depositRatePercent, 4},  // 112
    {&g_showAllHints, 4},  // 113
    {&g_doorOpenUpperMiddle, 4},  // 114
    {&g_doorOpenLowerLeft, 4},  // 115
    {&g_marketingDaysRest[0], 4},  // 116
    {&g_marketingDaysRest[1], 4},  // 117
    {&g_marketingDaysRest[2], 4},  // 118
    {&g_marketingDaysRest[3], 4},  // 119
    {&g_warehouseSelection, 4},  // 120
    {&g_personWindowX, 4},  // 121
    {&g_personWindowY, 4},  // 122
    {&g_personWindowOpen, 4},  // 123
    {&g_pickPersonMode, 4},  // 124
    {&g_personWindowClick, 4},  // 125
    {&g_personWindowFigure, 4},  // 126
    {&g_marketShareView, 4},  // 127
    {&g_playerShareHistory, sizeof g_playerShareHistory},  // 128
    {&g_rival1ShareHistory, sizeof g_rival1ShareHistory},  // 129
    {&g_rival2ShareHistory, sizeof g_rival2ShareHistory},  // 130
    {&g_developmentDurationMode, 4},  // 131
    {&g_auctionResult, 4},  // 132
    {&g_auctionLicence, 4},  // 133
    {&g_auctionBids[0], 4},  // 134
    {&g_auctionBids[1], 4},  // 135
    {&g_auctionBids[2], 4},  // 136
    {&g_packagingPrice, 4},  // 137
    {&g_mission, 4},  // 138
    {&g_streetEndDialogState, 4},  // 139
    {&g_marketShares[0], 4},  // 140
    {&g_marketShares[1], 4},  // 141
    {&g_marketShares[2], 4},  // 142
    {&g_rivalRatingPenalties[0], 4},  // 143
    {&g_rivalRatingPenalties[1], 4},  // 144
    {&g_staffCostTotals[0].employedCount, 4},  // 145
    {&g_staffCostTotals[0].salarySum, 4},  // 146
    {&g_staffCostTotals[1].employedCount, 4},  // 147
    {&g_staffCostTotals[1].salarySum, 4},  // 148
    {&g_staffCostTotals[2].employedCount, 4},  // 149
    {&g_staffCostTotals[2].salarySum, 4},  // 150
    {&g_reservedStateB, 4},  // 151
    {&g_reservedStateC, 4},  // 152
    {&g_surveyCounts, sizeof g_surveyCounts},  // 153
    {&g_sabotageAction, 4},  // 154
    {&g_selectedGame, 4},  // 155
    {&g_reservedStateD, 4},  // 156
    {&g_hudButtonsLocked, 4},  // 157
    {&g_subPanelOpen, 4},  // 158
    {&g_bonusAmount, 4},  // 159
    {&g_personToDismiss, 4},  // 160
    {&g_personToHire, 4},  // 161
    {&g_doorOpenUpperLeft, 4},  // 162
    {&g_doorOpenLowerMiddle, 4},  // 163
    {&g_doorOpenLowerRight, 4},  // 164
    {&g_doorOpenUpperRight, 4},  // 165
    {&g_barWidth, 4},  // 166
    {&g_bitmapTextPen, 4},  // 167
    {&g_lastKey, 4},  // 168
    {&g_unitsChartMax, 4},  // 169
    {&g_unitsChartTop[0], 4},  // 170
    {&g_unitsChartTop[1], 4},  // 171
    {&g_unitsChartTop[2], 4},  // 172
    {&g_unitsChartTop[3], 4},  // 173
    {&g_unitsChartTop[4], 4},  // 174
    {&g_allTimeChartMax, 4},  // 175
    {&g_reserved1, 4},  // 176
    {&g_reserved2, 4},  // 177
    {&g_streetClicksLocked, 4},  // 178
    {&g_testScoreA, 4},  // 179
    {&g_testScoreB, 4},  // 180
    {&g_testScoreC, 4},  // 181
    {&g_testRating, 4},  // 182
    {&g_sceneTab, 4},  // 183
    {&g_scenePage, 4},  // 184
    {&g_researchItems[0], 4},  // 185
    {&g_researchActive[0], 4},  // 186
    {&g_researchDailyRates[0], 4},  // 187
    {&g_researchDoneFlags[0], 4},  // 188
    {&g_researchRemaining[0], 4},  // 189
    {&g_researchItems[1], 4},  // 190
    {&g_researchActive[1], 4},  // 191
    {&g_researchDailyRates[1], 4},  // 192
    {&g_researchDoneFlags[1], 4},  // 193
    {&g_researchRemaining[1], 4},  // 194
    {&g_researchItems[2], 4},  // 195
    {&g_researchActive[2], 4},  // 196
    {&g_researchDailyRates[2], 4},  // 197
    {&g_researchDoneFlags[2], 4},  // 198
    {&g_researchRemaining[2], 4},  // 199
    {&g_researchItems[3], 4},  // 200
    {&g_researchActive[3], 4},  // 201
    {&g_researchDailyRates[3], 4},  // 202
    {&g_researchDoneFlags[3], 4},  // 203
    {&g_researchRemaining[3], 4},  // 204
    {&g_loan, 4},  // 205
    {&g_reviewedGame, 4},  // 206
    {&g_listScroll, 4},  // 207
    {&g_packagingClosed, 4},  // 208
    {&g_framesPerClockStep, 4},  // 209
    {&g_clockFrames, 4},  // 210
    {&g_reserved3, 4},  // 211
    {&g_officeOverlayOn, 4},  // 212
    {&g_researchBlinkFrame, 4},  // 213
    {&g_researchBlinkTimer, 4},  // 214
    {&g_holdFrames, 4},  // 215
    {&g_year, 4},  // 216
    {&g_dayOfYear, 4},  // 217
    {&g_currentGame, 4},  // 218
    {&g_selectedStaff, 4},  // 219
    {&g_logoVideoSkippable, 4},  // 220
    {&g_staffPage, 4},  // 221
    {&g_cellHasWaitingFigure, 4},  // 222
    {&g_scenePanel, 4},  // 223
    {&g_leaveSceneRequest, 4},  // 224
    {&g_devDeskBlocked, 4},  // 225
    {&g_projectState, 4},  // 226
    {&g_projectConcept, 4},  // 227
    {&g_carriedItemValue, 4},  // 228
    {&g_featureTab, 4},  // 229
    {&g_featureScrollHold, 4},  // 230
    {&g_featureListScroll, 4},  // 231
    {&g_carriedItem, 4},  // 232
    {&g_editedConcept, 4},  // 233
    {&g_openLetter, 4},  // 234
    {&g_numberFixedPitch, 4},  // 235
    {&g_conceptPage, 4},  // 236
    {&g_staffTab, 4},  // 237
    {&g_reservedSettingA, 4},  // 238
    {&g_reserved4, 4},  // 239
    {&g_reserved5, 4},  // 240
    {&g_liftY, 4},  // 241
    {&g_liftCallLower, 4},  // 242
    {&g_liftCallUpper, 4},  // 243
    {&g_liftDoorLower, 4},  // 244
    {&g_liftDoorUpper, 4},  // 245
    {&g_liftDirection, 4},  // 246
    {&g_numberTextLength, 4},  // 247
    {&g_loopK, 4},  // 248
    {&g_loopL, 4},  // 249
    {&g_loopM, 4},  // 250
    {&g_debugOverlayOn, 4},  // 251
    {&g_debugWindowX, 4},  // 252
    {&g_debugWindowY, 4},  // 253
    {&g_cameraDecayTimer, 4},  // 254
    {&g_cameraSpeedRight, 4},  // 255
    {&g_cameraSpeedLeft, 4},  // 256
    {&g_panoramaSrcRight, 4},  // 257
    {&g_reserved6, 4},  // 258
    {&g_panoramaDestX, 4},  // 259
    {&g_reserved7, 4},  // 260
    {&g_panoramaSrcLeft, 4},  // 261
    {&g_reserved8, 4},  // 262
    {&g_cameraX, 4},  // 263
    {&g_pointerShape, 4},  // 264
    {&g_pointerAnimFrame, 4},  // 265
    {&g_logoVideoDone, 4},  // 266
    {&g_quitRequested, 4},  // 267
    {&g_awardGoalFlags[0], 4},  // 268
    {&g_awardGoalFlags[1], 4},  // 269
    {&g_awardGoalFlags[2], 4},  // 270
    {&g_awardGoalFlags[3], 4},  // 271
    {&g_reserved13, 4},  // 272
    {&g_reserved14, 4},  // 273
    {&g_reserved15, 4},  // 274
    {&g_reserved16, 4},  // 275
    {&g_reserved17, 4},  // 276
    {&g_reserved18, 4},  // 277
    {&g_scratchA, 4},  // 278
    {&g_spareLeftUpFlag, 4},  // 279
    {&g_reservedSettingB, 4},  // 280
    {&g_reserved19, 4},  // 281
    {&g_reserved20, 4},  // 282
    {&g_openDialog, 4},  // 283
    {&g_musicOn, 4},  // 284
    {&g_soundEffectsOn, 4},  // 285
    {&g_reserved21, 4},  // 286
    {&g_displayWidth, 4},  // 287
    {&g_displayHeight, 4},  // 288
    {&g_displayBitsPerPixel, 4},  // 289
    {&g_sceneId, 4},  // 290
    {&g_returnScene, 4},  // 291
    {&g_textEntryTarget, 4},  // 292
    {&g_difficulty, 4},  // 293
    {&g_frontEndBoxShown, 4},  // 294
    {&g_money, 4},  // 295
    {&g_reserved22, 4},  // 296
    {&g_reserved23, 4},  // 297
    {&g_companyLogo, 4},  // 298
    {&g_digitSums[0], 4},  // 299
    {&g_digitSums[1], 4},  // 300
    {&g_digitSums[2], 4},  // 301
    {&g_digitSums[3], 4},  // 302
    {&g_digitSums[4], 4},  // 303
    {&g_digitSums[5], 4},  // 304
    {&g_digitSums[6], 4},  // 305
    {&g_digitSums[7], 4},  // 306
    {&g_digitSums[8], 4},  // 307
    {&g_digitSums[9], 4},  // 308
    {&g_scratchB, 4},  // 309
    {&g_scratchC, 4},  // 310
    {&g_scratchE, 4},  // 311
    {&g_scratchF, 4},  // 312
    {&g_spareMouseFlagA, 4},  // 313
    {&g_reserved24, 4},  // 314
    {&g_spareMouseFlagB, 4},  // 315
    {&g_reservedSettingC, 4},  // 316
    {&g_reservedSettingD, 4},  // 317
    {&g_spareVideoFlag, 4},  // 318
    {&g_blitSurfaceId, 4},  // 319
    {&g_reserved25, 4},  // 320
    {&g_reserved26, 4},  // 321
    {&g_shiftOffset, 4},  // 322
    {&g_textEntryOpen, 4},  // 323
    {&g_popupClick, 4},  // 324
    {&g_sceneLoaded, 4},  // 325
    {&g_spareInputFlag, 4},  // 326
    {&g_bitmapTextX, 4},  // 327
    {&g_bitmapTextY, 4},  // 328
    {&g_loopJ, 4},  // 329
    {&g_loopI, 4},  // 330
    {&g_reserved27, 4},  // 331
    {&g_textEntryCursor, 4},  // 332
    {&g_cupboardKinds, sizeof g_cupboardKinds},  // 333
    {&g_cupboardValues, sizeof g_cupboardValues},  // 334
    {&g_rivalTitleUsed, sizeof g_rivalTitleUsed},  // 335
    {&g_games, sizeof g_games},  // 336
    {&g_salePopups, sizeof g_salePopups},  // 337
    {&g_productionLines, sizeof g_productionLines},  // 338
    {&g_inventoryKinds, sizeof g_inventoryKinds},  // 339
    {&g_inventoryValues, sizeof g_inventoryValues},  // 340
    {&g_conceptPlans, sizeof g_conceptPlans},  // 341
    {&g_activePlan, sizeof g_activePlan},  // 342
    {&g_researchedItems, sizeof g_researchedItems},  // 343
    {&g_concepts, sizeof g_concepts},  // 344
    {&g_mailbox, sizeof g_mailbox},  // 345
    {&g_playerName, sizeof g_playerName},  // 346
    {&g_companyName, sizeof g_companyName},  // 347
    {&g_figures, sizeof g_figures},  // 348
    {&g_packagingBox, sizeof g_packagingBox},  // 349
    {&g_groupAPersons, sizeof g_groupAPersons},  // 350
    {&g_groupBPersons, sizeof g_groupBPersons},  // 351
    {&g_groupCPersons, sizeof g_groupCPersons},  // 352
    {&g_rivals, sizeof g_rivals},  // 353
};

}  // namespace

// Gives out the table itself, not a copy. It has kSaveBlockCount rows and no end mark, and the row
// at index i is block i + 1 of the format.
const SaveBlock* SaveBlockTable() { return kSaveBlocks; }

namespace {

// The index of the first row a format uses: 0 for the autosave, otherwise past the date's rows.
// Saving and loading must pass the same flag, or every block lands 8 bytes away from its place.
constexpr int FirstBlock(bool withAutosaveDate) { return withAutosaveDate ? 0 : kAutosaveHeaderBlocks; }
// The two sizes differ by the date alone: 473280 - 473272 = 8 bytes, two 32-bit words. The sizes
// of the rows from FirstBlock on must add up to this value, since the copy loops stop by row count
// and not by the size of the buffer.
constexpr size_t ImageBytes(bool withAutosaveDate) {
  return withAutosaveDate ? kAutosaveFileBytes : kSaveFileBytes;
}

// The caller must have made sure that data holds ImageBytes(withAutosaveDate) bytes; no length is
// passed to check against. Without the date the two autosave globals stay as they are.
void CopyImageIntoState(const uint8_t* data, bool withAutosaveDate) {
  for (int i = FirstBlock(withAutosaveDate); i < kSaveBlockCount; ++i) {
    std::memcpy(kSaveBlocks[i].address, data, kSaveBlocks[i].bytes);
    // The blocks lie back to back with no padding or tags, so a block's place follows only from
    // the sizes of the rows before it.
    data += kSaveBlocks[i].bytes;
  }
}

// Reads at most `limit` bytes of a file; false when it cannot be opened or read.
bool ReadGameFile(const char* gameFileName, size_t limit, std::vector<uint8_t>* bytes) {
  FILE* f = OpenGameFile(gameFileName, "rb");
  if (!f) return false;
  // The buffer gets its full room before fread writes into it and is cut to the bytes really read
  // further down. A caller must not use its contents after a false, when it can still have the
  // full length.
  bytes->resize(limit);
  const size_t got = std::fread(bytes->data(), 1, limit, f);
  // Asked before fclose, after which the stream can no longer be used. A file shorter than the
  // limit is no error here: it gives true with fewer bytes, and callers that need an exact size
  // compare it themselves.
  const bool failed = std::ferror(f) != 0;
  std::fclose(f);
  if (failed) return false;
  bytes->resize(got);
  return true;
}

// SlotFileName("save", 6) gives "save\save6.dat". The slot is not checked here; the functions that
// take a slot from outside ask IsSlot first.
std::string SlotFileName(const char* stem, int slot) {
  return std::string("save\\") + stem + std::to_string(slot) + ".dat";
}

// Slot 6, the autosave, counts as a slot. The check also guards the array access, since slot - 1
// is used as the row of g_saveSlotNames.
bool IsSlot(int slot) { return slot >= 1 && slot <= kSaveSlotCount; }

// ---------------------------------------------------------------------------------------------
// The ranges of the values that later code indexes with or looks up in a table.

// The name of a checked value: "array[index].field[cell] suffix", each part only where given. It is
// spelled out only for the value that fails, since a load checks some ten thousand values.
struct ValueName {
  // Not explicit on purpose of use: a plain string converts to a ValueName, so a single global is
  // checked as InRange("g_mission", ...), and a braced list such as {"g_games", 3, "genre"} names
  // a field of a record.
  ValueName(const char* array, int index = -1, const char* field = nullptr, int cell = -1,
            const char* suffix = nullptr)
      : array(array), index(index), field(field), cell(cell), suffix(suffix) {}

  // The pointers are only borrowed. The texts must outlive the check call, which string literals
  // do.
  const char* array;
  int index;
  const char* field;
  int cell;
  const char* suffix;

  // An index or cell of -1 and a null field or suffix are left out. {"g_activePlan", -1, "cells",
  // 4} becomes "g_activePlan.cells[4]", and {"g_cupboardKinds", 7, nullptr, -1, " value"} becomes
  // "g_cupboardKinds[7] value".
  std::string Text() const {
    std::string name = array;
    if (index >= 0) name += "[" + std::to_string(index) + "]";
    if (field) name += std::string(".") + field;
    if (cell >= 0) name += "[" + std::to_string(cell) + "]";
    if (suffix) name += suffix;
    return name;
  }
};

// Collects the outcome of a run of checks. A failure does not stop the run: later checks are still
// made but no longer change the result, so the order of the calls decides which bad value is
// reported.
class RangeCheck {
 public:
  // Notes the first value that fails.
  void Expect(bool ok, const ValueName& name, int32_t value) {
    // The text is built only here, for the first failure. A genre of 16 in game 3 gives
    // "g_games[3].genre = 16".
    if (!ok && failure_.empty()) failure_ = name.Text() + " = " + std::to_string(value);
  }
  // Both ends belong to the range, so callers pass the last valid index and not the count.
  void InRange(const ValueName& name, int32_t value, int32_t low, int32_t high) {
    Expect(value >= low && value <= high, name, value);
  }
  const std::string& failure() const { return failure_; }

 private:
  // Empty as long as everything passed; this is how callers tell a good state from a bad one.
  std::string failure_;
};

// The highest accepted values, each compared inclusively. The limits taken from record counts
// follow their arrays; the ones written as numbers have to be changed by hand when the tables they
// index grow or shrink.
constexpr int32_t kLastGenre = 15;
constexpr int32_t kLastLicence = 116;
constexpr int32_t kLastPlatform = 2;
constexpr int32_t kLastScreenshot = 25;
constexpr int32_t kLastGameIndex = kGameSlotCount - 1;
constexpr int32_t kLastConceptIndex = kConceptRecordCount - 1;  // 31 = no concept
constexpr int32_t kLastResearchItem = 300;

// No dialog, the modal lock, or one of the dialogs (numbers 7, 10, 21, 22, 24, 25, 27 and 28 are
// none: a value without a dialog would hold the scene's clicks with nothing to close it).
bool IsDialogValue(int32_t v) {
  // Tested ahead of the range, so the lock is accepted whatever its number is.
  if (v == DialogModalLock) return true;
  if (v < 0 || v > 40) return false;
  for (int32_t unused : {7, 10, 21, 22, 24, 25, 27, 28}) {
    if (v == unused) return false;
  }
  return true;
}

// Two separate runs of kinds. A number between ItemSabotageShare and ItemProduct belongs to
// neither and is refused.
bool IsItemKind(int32_t v) { return (v >= ItemNone && v <= ItemSabotageShare) || (v >= ItemProduct && v <= ItemBoxPart0); }

// A plan or schedule cell: empty, a task, a finished task (task + 100) or the shift mark.
bool IsTaskCell(int32_t v) {
  // Just 100 is refused, because 0 means an empty cell and there is no finished empty task; 101 is
  // task 1 finished. The shift mark is compared on its own, outside both runs.
  return (v >= 0 && v <= kLastTaskId) || (v > kDoneTaskOffset && v <= kDoneTaskOffset + kLastTaskId) ||
         v == kShiftMark;
}

// A grid cell holds kind - 56: the cupboard takes the carried kinds 57..100, the status bar's
// inventory the same but the base block.
bool IsGridKind(int32_t stored, bool inventory) {
  // 0 is an empty cell and must pass before the offset is added, since 0 + 56 = 56 lies below the
  // first kind a grid takes.
  if (stored == 0) return true;
  const int32_t kind = stored + kGridKindOffset;
  // A stored 1 is kind 57 and a stored 44 is kind 100, the two ends. The range alone is not
  // enough: IsItemKind also refuses the numbers in the gap between its two runs.
  if (kind < ItemLicence || kind > ItemProduct || !IsItemKind(kind)) return false;
  return !(inventory && kind == ItemBaseBlock);
}

// The value that goes with an item of a kind whose value is read as an index.
void CheckItemValue(RangeCheck* check, const ValueName& name, int32_t kind, int32_t value) {
  // The kind decides which table the value indexes, so the same number can be good for one kind
  // and bad for another: 116 is the last licence but far beyond the last concept, 31. Kinds not
  // named here pass with any value.
  switch (kind) {
    // Starts at 1, unlike the other kinds: an item that is a licence must name one, while the
    // licenceId fields of games and concepts may be 0.
    case ItemLicence: check->InRange(name, value, 1, kLastLicence); break;
    case ItemConcept: check->InRange(name, value, 0, kLastConceptIndex); break;
    case ItemFinishedGame:
    case ItemPackagedGame:
    case ItemProduct: check->InRange(name, value, 0, kLastGameIndex); break;
    default: break;
  }
}

// An index of -1 is for a single plan that stands in no array; the reported name then has no
// bracket after the plan.
void CheckPlan(RangeCheck* check, const char* name, int index, const PlanRecord& plan) {
  for (int c = 0; c < kPlanCellCount; ++c) {
    check->Expect(IsTaskCell(plan.cells[c]), {name, index, "cells", c}, plan.cells[c]);
  }
}

void CheckPersons(RangeCheck* check, const char* name, const PersonRecord* persons) {
  // Only the records from kFirstPerson to kLastPerson are looked at; what an entry outside them
  // holds does not make a load fail.
  for (int i = kFirstPerson; i <= kLastPerson; ++i) {
    for (int c = 0; c < 30; ++c) {
      check->Expect(IsTaskCell(persons[i].schedule[c]), {name, i, "schedule", c}, persons[i].schedule[c]);
    }
  }
}

// Takes a two-dimensional grid as one flat run of cells, with kinds and values side by side under
// the same index. A reported cell is therefore row * width + column.
void CheckGrid(RangeCheck* check, const char* kindsName, const int32_t* kinds, const int32_t* values,
               int cells, bool inventory) {
  for (int i = 0; i < cells; ++i) {
    check->Expect(IsGridKind(kinds[i], inventory), {kindsName, i}, kinds[i]);
    // The value of an empty cell is not looked at, so leftovers there do no harm to a load. The
    // stored kind gets its offset back first, because CheckItemValue works with the real kinds.
    // The kind was checked before its value, so a bad kind is the one reported.
    if (kinds[i] != 0) CheckItemValue(check, {kindsName, i, nullptr, -1, " value"}, kinds[i] + kGridKindOffset, values[i]);
  }
}

}  // namespace

// Checks the globals as they stand, not an image, so a file's bytes have to be in the state before
// this can judge them. Gives an empty string when all values pass, otherwise the first failure as
// "name = value". It changes nothing itself.
std::string FindStateValueOutOfRange() {
  RangeCheck check;
  check.Expect(FindSceneRow(g_sceneId) != nullptr, "g_sceneId", g_sceneId);
  // 0 is allowed here as no scene to return to, while g_sceneId always needs a row in the scene
  // table.
  check.Expect(g_returnScene == 0 || FindSceneRow(g_returnScene) != nullptr, "g_returnScene", g_returnScene);
  check.Expect(IsDialogValue(g_openDialog), "g_openDialog", g_openDialog);
  // Naming a save slot uses the slot number plus 3 as the target, so slots 1..5 take 4..8, the
  // upper end of this range.
  check.InRange("g_textEntryTarget", g_textEntryTarget, 0, 8);
  check.InRange("g_textEntryCursor", g_textEntryCursor, 0, 20);
  check.InRange("g_openLetter", g_openLetter, 0, kLastLetterId);
  check.InRange("g_currentGame", g_currentGame, 0, kLastGameIndex);
  check.InRange("g_editedConcept", g_editedConcept, 0, kLastConceptIndex);
  check.InRange("g_projectConcept", g_projectConcept, 0, kLastConceptIndex);
  check.InRange("g_selectedProductionLine", g_selectedProductionLine, 0, kProductionLineCount - 1);
  check.InRange("g_mission", g_mission, 0, 14);
  check.InRange("g_difficulty", g_difficulty, 0, 2);
  check.InRange("g_companyLogo", g_companyLogo, 0, 12);
  check.Expect(IsItemKind(g_carriedItem), "g_carriedItem", g_carriedItem);
  // Depends on the kind in g_carriedItem: a carried licence needs 1..116, and a kind without an
  // indexed value is not restricted.
  CheckItemValue(&check, "g_carriedItemValue", g_carriedItem, g_carriedItemValue);
  for (int k = 0; k < 4; ++k) check.InRange({"g_researchItems", k}, g_researchItems[k], 0, kLastResearchItem);

  CheckGrid(&check, "g_cupboardKinds", &g_cupboardKinds[0][0], &g_cupboardValues[0][0],
            kCupboardSize * kCupboardSize, false);
  // The inventory has 6 cells, and the last argument makes the base block a forbidden kind here,
  // though the cupboard may hold it.
  CheckGrid(&check, "g_inventoryKinds", &g_inventoryKinds[0][0], &g_inventoryValues[0][0], 6, true);

  for (int i = 0; i < kGameSlotCount; ++i) {
    const GameRecord& game = g_games[i];
    check.InRange({"g_games", i, "genre"}, game.genre, 0, kLastGenre);
    // The name leaves out which sub-genre it is, so a failure tells the game's index and the bad
    // number only.
    for (int32_t sub : game.subGenres) check.InRange({"g_games", i, "subGenres"}, sub, 0, kLastGenre);
    check.InRange({"g_games", i, "owner"}, game.owner, OwnerNone, OwnerRival2);
    check.InRange({"g_games", i, "licenceId"}, game.licenceId, 0, kLastLicence);
    check.InRange({"g_games", i, "platform"}, game.platform, 0, kLastPlatform);
    check.InRange({"g_games", i, "screenshotIndex"}, game.screenshotIndex, 0, kLastScreenshot);
  }
  for (int i = 0; i < kConceptRecordCount; ++i) {
    const ConceptRecord& record = g_concepts[i];
    check.InRange({"g_concepts", i, "genre"}, record.genre, 0, kLastGenre);
    for (int32_t sub : record.subGenres) check.InRange({"g_concepts", i, "subGenres"}, sub, 0, kLastGenre);
    check.InRange({"g_concepts", i, "licenceId"}, record.licenceId, 0, kLastLicence);
    check.InRange({"g_concepts", i, "platform"}, record.platform, 0, kLastPlatform);
    // g_conceptPlans runs parallel to g_concepts: the plan at index i is checked along with the
    // concept at i, under the same count.
    CheckPlan(&check, "g_conceptPlans", i, g_conceptPlans[i]);
  }
  CheckPlan(&check, "g_activePlan", -1, g_activePlan);
  CheckPersons(&check, "g_groupAPersons", g_groupAPersons);
  CheckPersons(&check, "g_groupBPersons", g_groupBPersons);
  CheckPersons(&check, "g_groupCPersons", g_groupCPersons);
  for (int i = 0; i < kMailEntryCount; ++i) {
    check.InRange({"g_mailbox", i, "letterId"}, g_mailbox[i].letterId, 0, kLastLetterId);
  }
  for (int i = 0; i < kProductionLineCount; ++i) {
    check.InRange({"g_productionLines", i, "gameIndex"}, g_productionLines[i].gameIndex, 0, kLastGameIndex);
  }
  for (int i = 0; i < kFigureRecordCount; ++i) {
    // kAlienLook is the highest look accepted, the same limit ReadTownFigures uses for its file.
    check.InRange({"g_figures", i, "look"}, g_figures[i].look, 0, kAlienLook);
  }
  return check.failure();
}

// The image's old contents are overwritten whole. When the buffer already has the room, resize
// does not allocate, which is why repeated callers keep one buffer.
void BuildSaveImageInto(std::vector<uint8_t>* image, bool withAutosaveDate) {
  image->resize(ImageBytes(withAutosaveDate));
  uint8_t* out = image->data();
  for (int i = FirstBlock(withAutosaveDate); i < kSaveBlockCount; ++i) {
    std::memcpy(out, kSaveBlocks[i].address, kSaveBlocks[i].bytes);
    out += kSaveBlocks[i].bytes;
  }
}

std::vector<uint8_t> BuildSaveImage(bool withAutosaveDate) {
  std::vector<uint8_t> image;
  BuildSaveImageInto(&image, withAutosaveDate);
  return image;
}

bool ApplySaveImage(const uint8_t* data, size_t size, bool withAutosaveDate) {
  // Refused before the state is touched. The exact size is the only test of the format itself, as
  // the files have no header or version; it also makes the unchecked copy below stay within data.
  if (!data || size != ImageBytes(withAutosaveDate)) return false;
  // The state before, to go back to; its room is kept for the next load.
  static std::vector<uint8_t> before;
  // Taken in the same format as the incoming image, so it covers exactly the blocks the copy is
  // about to overwrite. The buffer is static and shared by all calls, so two loads must not run at
  // the same time.
  BuildSaveImageInto(&before, withAutosaveDate);
  CopyImageIntoState(data, withAutosaveDate);
  // The copy has to come first because the check reads the globals. For a moment the state holds
  // unchecked values, so nothing that indexes with them may run between the copy and the way back.
  if (!FindStateValueOutOfRange().empty()) {
    CopyImageIntoState(before.data(), withAutosaveDate);
    return false;
  }
  // Only the speed is saved; the walking step goes with it.
  g_walkStep = g_framesPerClockStep == kFastFramesPerClockStep ? kFastWalkStep : kNormalWalkStep;
  return true;
}

// Writes the save file alone and leaves the slot's name file as it is; SaveGameSlotWithName
// replaces both.
bool SaveGameSlot(int slot) {
  if (!IsSlot(slot)) return false;
  const bool autosave = slot == kAutosaveSlot;
  if (autosave) {
    // The date must be set before the image is built, because the image begins with these two
    // globals. Set afterwards, the file would carry the date of the autosave before.
    g_autosaveYear = g_year;
    g_autosaveDay = g_dayOfYear;
  }
  const std::vector<uint8_t> image = BuildSaveImage(autosave);
  return WriteGameFileAtomic(SlotFileName("save", slot).c_str(), image.data(), image.size());
}

bool SaveGameSlotWithName(int slot) {
  if (!IsSlot(slot)) return false;
  if (slot == kAutosaveSlot) {
    g_autosaveYear = g_year;
    g_autosaveDay = g_dayOfYear;
  }
  const std::vector<uint8_t> image = BuildSaveImage(slot == kAutosaveSlot);
  // The two names are kept in variables because the file list below holds only pointers into them;
  // temporaries would be gone before the write.
  const std::string save = SlotFileName("save", slot);
  const std::string name = SlotFileName("name", slot);
  // The save goes into place before its name, and either both or neither.
  const GameFileContent files[2] = {{save.c_str(), image.data(), image.size()},
                                    {name.c_str(), g_saveSlotNames[slot - 1], kSlotNameFileBytes}};
  return WriteGameFilesTogether(files, 2);
}

// Reads the slot's file and hands it to ApplySaveImage, which does all the checking. For slot 1 at
// most 473273 bytes are read: a longer file arrives with that size, does not match 473272 and is
// refused, without reading the rest of it.
bool LoadGameSlot(int slot) {
  if (!IsSlot(slot)) return false;
  const bool autosave = slot == kAutosaveSlot;
  static std::vector<uint8_t> bytes;  // its room is kept from one load to the next
  // One byte more than a slot holds tells a long file from a good one.
  if (!ReadGameFile(SlotFileName("save", slot).c_str(), ImageBytes(autosave) + 1, &bytes)) return false;
  return ApplySaveImage(bytes.data(), bytes.size(), autosave);
}

// Loads the file into the live state for a trial, builds an image from it and compares, then puts
// the state back. The globals hold the file's game in between, so nothing else may use them during
// the call. The early returns come before the state is touched.
std::string CheckSlotLoadsBack(int slot) {
  if (!IsSlot(slot)) return "there is no slot " + std::to_string(slot);
  const bool autosave = slot == kAutosaveSlot;
  std::vector<uint8_t> written;
  if (!ReadGameFile(SlotFileName("save", slot).c_str(), ImageBytes(autosave) + 1, &written)) {
    return "it cannot be read";
  }
  if (written.size() != ImageBytes(autosave)) return "it holds " + std::to_string(written.size()) + " bytes";
  // Taken with the date whatever the slot, so that one copy restores every block, including the
  // two that only a trial of slot 6 overwrites.
  const std::vector<uint8_t> state = BuildSaveImage(true);
  // The walking step is in no block, yet a successful ApplySaveImage sets it from the loaded
  // speed, so it is kept and put back separately.
  const int32_t walkStep = g_walkStep;
  std::string why;
  if (ApplySaveImage(written.data(), written.size(), autosave)) {
    // The bytes can differ if two rows of the table share memory: the later row then overwrites
    // what the earlier one loaded.
    if (BuildSaveImage(autosave) != written) why = "it loads back other bytes than it holds";
  } else {
    // ApplySaveImage has already put the old state back, so the refused bytes go in once more just
    // to let the check name the first bad value. The size was compared above, which this copy
    // relies on.
    CopyImageIntoState(written.data(), autosave);
    why = "it holds " + FindStateValueOutOfRange();
  }
  // Reached after success and refusal alike, so the bad values copied in above do not stay.
  CopyImageIntoState(state.data(), true);
  g_walkStep = walkStep;
  return why;
}

// These six drop the result, so a failed save goes unnoticed by their callers; use SaveGameSlot
// where that matters.
void SaveGameSlot1() { SaveGameSlot(1); }
void SaveGameSlot2() { SaveGameSlot(2); }
void SaveGameSlot3() { SaveGameSlot(3); }
void SaveGameSlot4() { SaveGameSlot(4); }
void SaveGameSlot5() { SaveGameSlot(5); }
void SaveGameSlot6() { SaveGameSlot(6); }
// The result is dropped here too: after a refused load the old game simply goes on.
void LoadGameSlot1() { LoadGameSlot(1); }
void LoadGameSlot2() { LoadGameSlot(2); }
void LoadGameSlot3() { LoadGameSlot(3); }
void LoadGameSlot4() { LoadGameSlot(4); }
void LoadGameSlot5() { LoadGameSlot(5); }
void LoadGameSlot6() { LoadGameSlot(6); }

namespace {

// A small file read over the start of a buffer, as far as the file reaches.
bool ReadOver(const char* gameFileName, void* buffer, size_t bytes) {
  std::vector<uint8_t> data;
  // The read is limited to the size of the buffer, so the copy below fits. A shorter file replaces
  // only the start and leaves the rest as it was; an empty file changes nothing and still counts
  // as read.
  if (!ReadGameFile(gameFileName, bytes, &data)) return false;
  std::memcpy(buffer, data.data(), data.size());
  return true;
}

}  // namespace

// A missing file leaves the name in memory unchanged. A caller that wants the name on disk or
// none, as SaveSlotWithName does after a failed save, has to clear the row first.
bool ReadSlotNameFile(int slot) {
  if (!IsSlot(slot)) return false;
  return ReadOver(SlotFileName("name", slot).c_str(), g_saveSlotNames[slot - 1], kSlotNameFileBytes);
}

// Writes the name without the game, so it can put a new name on an old save; saving a game goes
// through SaveGameSlotWithName.
bool WriteSlotNameFile(int slot) {
  if (!IsSlot(slot)) return false;
  return WriteGameFileAtomic(SlotFileName("name", slot).c_str(), g_saveSlotNames[slot - 1], kSlotNameFileBytes);
}

// Reads just the first 8 bytes, the year at 0 and the day at 4, so the load screen can show the
// date without loading the game. Both globals change or neither. The rest of the file is not
// looked at, so a date can appear for an autosave that LoadGameSlot then refuses.
bool ReadAutosaveDate() {
  std::vector<uint8_t> data;
  if (!ReadGameFile(SlotFileName("save", kAutosaveSlot).c_str(), 8, &data) || data.size() < 8) return false;
  std::memcpy(&g_autosaveYear, data.data(), 4);
  std::memcpy(&g_autosaveDay, data.data() + 4, 4);
  return true;
}

// g_missionDone is in no block of the save table, so the missions done belong to the whole save
// folder and loading a slot does not change them.
bool ReadMissionFile() { return ReadOver("save\\Missionen.dat", g_missionDone, kMissionFileBytes); }

bool WriteMissionFile() { return WriteGameFileAtomic("save\\missionen.dat", g_missionDone, kMissionFileBytes); }

// Fills g_figures from a file of its own, apart from the slots. The same array is also block 348,
// so loading a game replaces what was read here.
bool ReadTownFigures() {
  std::vector<uint8_t> data;
  if (!ReadGameFile("save\\Personen.dat", kTownFiguresFileBytes, &data)) return false;
  // A record the file holds only in part keeps the rest of its fields; its look counts when the
  // file reaches it. A record with a look that has no sheet is not taken: it keeps what it held and
  // is parked off the street, where the spare figures wait.
  FigureRecord figures[kFigureRecordCount];
  // The work is done on a copy that starts as the current figures, so a short file keeps the
  // current values from the point where it ends.
  std::memcpy(figures, g_figures, sizeof figures);
  std::memcpy(figures, data.data(), data.size());
  for (int i = 0; i < kFigureRecordCount; ++i) {
    // Tests the merged record, so where the file stops before a look, the look already in memory
    // is the one that counts.
    if (figures[i].look >= 0 && figures[i].look <= kAlienLook) continue;
    // Goes back to the whole old record and not just its look, so no other field of the refused
    // record gets in. Position and target are set together, which leaves the figure no target on
    // the street to head for.
    figures[i] = g_figures[i];
    figures[i].x = figures[i].targetX = -100;
    figures[i].y = figures[i].targetY = -100;
  }
  // Copied back only after every record was looked at, so g_figures does not hold a refused look
  // even for a moment.
  std::memcpy(g_figures, figures, sizeof figures);
  return true;
}
