// The save-block table: the one file that names every persisted value of every subsystem, in the
// order of the save files. A block's row carries what a load accepts of it: a range, a test of the
// value, or a check function that lives beside the record it checks, in the record's own folder.
#include "state/save_blocks.h"

#include <iterator>

#include "clock/bank.h"
#include "clock/clock.h"
#include "clock/events.h"
#include "clock/shares.h"
#include "clock/statements.h"
#include "concept/concept.h"
#include "development/development.h"
#include "dialogs/dialogs.h"
#include "engine/bitmapfont.h"
#include "engine/input.h"
#include "engine/pointer.h"
#include "engine/scene_table_types.h"
#include "engine/scene_values.h"
#include "engine/scratch.h"
#include "engine/sound.h"
#include "engine/startup.h"
#include "engine/surfaces.h"
#include "engine/text.h"
#include "generated/letters/last_letter.h"
#include "market/market.h"
#include "office/office.h"
#include "research/research.h"
#include "research/research_items.h"
#include "rivals/rivals.h"
#include "state/frontend.h"
#include "state/missions.h"
#include "state/newgame.h"
#include "state/records.h"
#include "state/save_file.h"
#include "state/small_files.h"
#include "street/street.h"
#include "testing/testing.h"

// Ties each persisted variable to one row of a constant table and tests the live game state
// against that table. The variables defined here fill places of the file format; the other rows
// point at variables that belong to other subsystems. A row holds address, byte size, printable
// name and acceptance rule, and its position in the table is its position in the save file.
// SaveBlockTable hands the rows out, while FindStateValueOutOfRange walks them in the same order
// and reads the variables through the stored addresses. The values to be judged must therefore
// already be in the variables when it is called.
int32_t g_reservedStateA = 0;
// Blocks 151 and 152 are this word and g_reservedStateC, eight bytes between the staff cost totals
// and g_surveyCounts. Blocks follow each other by position, so dropping either row would move
// g_surveyCounts and everything behind it four bytes forward in the file.
int32_t g_reservedStateB = 0;
int32_t g_reservedStateC = 0;
// Block 156, a single word between g_selectedGame and g_hudButtonsLocked. Its row names no range
// and no test, unlike the row of g_selectedGame just before it.
int32_t g_reservedStateD = 0;
// Block 238. Together with g_reserved4 and g_reserved5 it forms a run of three words, 238..240,
// between g_staffTab and g_liftY. The order of the definitions here has no influence on the file;
// the order of the table rows decides it.
int32_t g_reservedSettingA = 0;
// Block 280, directly followed by g_reserved19 and g_reserved20 as blocks 281 and 282. The three
// words keep g_openDialog at block 283.
int32_t g_reservedSettingB = 0;
// Blocks 316 and 317 are this word and g_reservedSettingD, between g_spareMouseFlagB and
// g_spareVideoFlag. Both are int32_t like the other words here, so each takes four bytes; a
// narrower type would change the size that sizeof puts into the row and shift all later blocks.
int32_t g_reservedSettingC = 0;
int32_t g_reservedSettingD = 0;
// Blocks 176 and 177 are this word and g_reserved2, between g_allTimeChartMax and
// g_streetClicksLocked.
int32_t g_reserved1 = 0;
int32_t g_reserved2 = 0;
// Block 211, one word between g_clockFrames and g_officeOverlayOn. Like the other variables of
// this group it has external linkage and starts at 0, so a state that has not been loaded
// contributes a zero word here unless something assigns it.
int32_t g_reserved3 = 0;
// Blocks 239 and 240 are this word and g_reserved5, the second and third word of the run that
// g_reservedSettingA opens.
int32_t g_reserved4 = 0;
int32_t g_reserved5 = 0;
// g_reserved6, g_reserved7 and g_reserved8 are blocks 258, 260 and 262. They do not lie side by
// side: each follows one panorama value, so the file alternates g_panoramaSrcRight, word,
// g_panoramaDestX, word, g_panoramaSrcLeft, word, and then g_cameraX as block 263. Moving the
// three rows together would keep the row count and the total size but give the panorama values
// wrong places.
int32_t g_reserved6 = 0;
int32_t g_reserved7 = 0;
int32_t g_reserved8 = 0;
// The numbering jumps from 8 to 14 because the five blocks in between, 268..272, are filled by
// g_awardGoalFlags and g_awardYear. This word up to g_reserved18 are blocks 273..277, five
// consecutive words that end just before g_scratchA.
int32_t g_reserved14 = 0;
int32_t g_reserved15 = 0;
int32_t g_reserved16 = 0;
int32_t g_reserved17 = 0;
int32_t g_reserved18 = 0;
// Blocks 281 and 282 are this word and g_reserved20, the continuation of g_reservedSettingB at
// block 280.
int32_t g_reserved19 = 0;
int32_t g_reserved20 = 0;
// Block 286, one word between g_soundEffectsOn and g_displayWidth.
int32_t g_reserved21 = 0;
// Blocks 296 and 297 are this word and g_reserved23, between g_money and g_companyLogo. Money is a
// plain four-byte row of its own, so these words are separate blocks and not part of its value.
int32_t g_reserved22 = 0;
int32_t g_reserved23 = 0;
// Block 314, one word that separates g_spareMouseFlagA at 313 from g_spareMouseFlagB at 315.
int32_t g_reserved24 = 0;
// Blocks 320 and 321 are this word and g_reserved26, between g_blitSurfaceId and g_shiftOffset.
int32_t g_reserved25 = 0;
int32_t g_reserved26 = 0;
// Block 331, the last reserved word with a row of its own. After it comes g_textEntryCursor as
// block 332, and from block 333 on the rows are whole arrays and records, which carry their
// reserved words inside themselves.
int32_t g_reserved27 = 0;

namespace {

// Highest value that the row of g_difficulty accepts, both ends included: 0, 1 and 2 pass, while
// -1 and 3 make the check fail. The limit is defined here, whereas the other named limits of the
// table come from the included headers. A further difficulty needs this number raised, otherwise a
// state that holds it is refused, and the code that reads g_difficulty has to cope with the new
// value first.
constexpr int32_t kLastDifficulty = 2;

// A row: the value's address, its size and its name as written, and what a load accepts of it.
#define SAVED(value, ...)                                                             \
  SaveBlock {                                                                         \
    &(value), static_cast<int32_t>(sizeof(value)), #value, ValueCheck { __VA_ARGS__ } \
  }

// The file order. The comment of each row is its block number; the autosave file starts with
// blocks 1 and 2, the other slots with block 3. Blocks 268..272 are reserved words of the format
// that carry the award goal flags and the year whose awards wait to be shown.
const SaveBlock kSaveBlocks[] = {
    SAVED(g_autosaveYear),                                                  // 1
    SAVED(g_autosaveDay),                                                   // 2
    SAVED(g_freePlay),                                                      // 3
    SAVED(g_startCapital),                                                  // 4
    SAVED(g_magazineNewsLines[0]),                                          // 5
    SAVED(g_magazineNewsLines[1]),                                          // 6
    SAVED(g_holidayDays),                                                   // 7
    SAVED(g_revenueChartMax),                                               // 8
    SAVED(g_revenueChartTop[0], InRange(0, kGameSlotCount - 1)),            // 9
    SAVED(g_revenueChartTop[1], InRange(0, kGameSlotCount - 1)),            // 10
    SAVED(g_revenueChartTop[2], InRange(0, kGameSlotCount - 1)),            // 11
    SAVED(g_revenueChartTop[3], InRange(0, kGameSlotCount - 1)),            // 12
    SAVED(g_revenueChartTop[4], InRange(0, kGameSlotCount - 1)),            // 13
    SAVED(g_selectedProductionLine, InRange(0, kProductionLineCount - 1)),  // 14
    SAVED(g_magazineArticleLine),                                           // 15
    SAVED(g_monthUnitsSold[0]),                                             // 16
    SAVED(g_monthUnitsSold[1]),                                             // 17
    SAVED(g_monthUnitsSold[2]),                                             // 18
    SAVED(g_staffUnhappyNotices[0]),                                        // 19
    SAVED(g_staffUnhappyNotices[1]),                                        // 20
    SAVED(g_staffUnhappyNotices[2]),                                        // 21
    SAVED(g_objectDialogUsed),                                              // 22
    SAVED(g_firstListingLetterSent),                                        // 23
    SAVED(g_outbidNotice),                                                  // 24
    SAVED(g_developmentDeskLocked),                                         // 25
    SAVED(g_reservedStateA),                                                // 26
    SAVED(g_pendingMoneyLoss),                                              // 27
    SAVED(g_previousStatement.accounts[0]),                                 // 28
    SAVED(g_previousStatement.accounts[1]),                                 // 29
    SAVED(g_previousStatement.accounts[2]),                                 // 30
    SAVED(g_previousStatement.accounts[3]),                                 // 31
    SAVED(g_previousStatement.accounts[4]),                                 // 32
    SAVED(g_previousStatement.accounts[5]),                                 // 33
    SAVED(g_previousStatement.accounts[6]),                                 // 34
    SAVED(g_previousStatement.accounts[7]),                                 // 35
    SAVED(g_previousStatement.accounts[8]),                                 // 36
    SAVED(g_previousStatement.accounts[9]),                                 // 37
    SAVED(g_previousStatement.accounts[10]),                                // 38
    SAVED(g_previousStatement.accounts[11]),                                // 39
    SAVED(g_previousStatement.accounts[12]),                                // 40
    SAVED(g_previousStatement.accounts[13]),                                // 41
    SAVED(g_previousStatement.accounts[14]),                                // 42
    SAVED(g_previousStatement.accounts[15]),                                // 43
    SAVED(g_statementBeforePrevious.accounts[0]),                           // 44
    SAVED(g_statementBeforePrevious.accounts[1]),                           // 45
    SAVED(g_statementBeforePrevious.accounts[2]),                           // 46
    SAVED(g_statementBeforePrevious.accounts[3]),                           // 47
    SAVED(g_statementBeforePrevious.accounts[4]),                           // 48
    SAVED(g_statementBeforePrevious.accounts[5]),                           // 49
    SAVED(g_statementBeforePrevious.accounts[6]),                           // 50
    SAVED(g_statementBeforePrevious.accounts[7]),                           // 51
    SAVED(g_statementBeforePrevious.accounts[8]),                           // 52
    SAVED(g_statementBeforePrevious.accounts[9]),                           // 53
    SAVED(g_statementBeforePrevious.accounts[10]),                          // 54
    SAVED(g_statementBeforePrevious.accounts[11]),                          // 55
    SAVED(g_statementBeforePrevious.accounts[12]),                          // 56
    SAVED(g_statementBeforePrevious.accounts[13]),                          // 57
    SAVED(g_statementBeforePrevious.accounts[14]),                          // 58
    SAVED(g_statementBeforePrevious.accounts[15]),                          // 59
    SAVED(g_lastGameRatings[0]),                                            // 60
    SAVED(g_lastGameRatings[1]),                                            // 61
    SAVED(g_lastGameRatings[2]),                                            // 62
    SAVED(g_closedStatementDate[0]),                                        // 63
    SAVED(g_closedStatementDate[1]),                                        // 64
    SAVED(g_previousStatement.year),                                        // 65
    SAVED(g_previousStatement.dayOfYear),                                   // 66
    SAVED(g_statementBeforePrevious.year),                                  // 67
    SAVED(g_statementBeforePrevious.dayOfYear),                             // 68
    SAVED(g_runningAccounts[0]),                                            // 69
    SAVED(g_runningAccounts[1]),                                            // 70
    SAVED(g_runningAccounts[2]),                                            // 71
    SAVED(g_runningAccounts[3]),                                            // 72
    SAVED(g_runningAccounts[4]),                                            // 73
    SAVED(g_runningAccounts[5]),                                            // 74
    SAVED(g_runningAccounts[6]),                                            // 75
    SAVED(g_runningAccounts[7]),                                            // 76
    SAVED(g_runningAccounts[8]),                                            // 77
    SAVED(g_runningAccounts[9]),                                            // 78
    SAVED(g_runningAccounts[10]),                                           // 79
    SAVED(g_runningAccounts[11]),                                           // 80
    SAVED(g_runningAccounts[12]),                                           // 81
    SAVED(g_runningAccounts[13]),                                           // 82
    SAVED(g_runningAccounts[14]),                                           // 83
    SAVED(g_runningAccounts[15]),                                           // 84
    SAVED(g_closedAccounts[0]),                                             // 85
    SAVED(g_closedAccounts[1]),                                             // 86
    SAVED(g_closedAccounts[2]),                                             // 87
    SAVED(g_closedAccounts[3]),                                             // 88
    SAVED(g_closedAccounts[4]),                                             // 89
    SAVED(g_closedAccounts[5]),                                             // 90
    SAVED(g_closedAccounts[6]),                                             // 91
    SAVED(g_closedAccounts[7]),                                             // 92
    SAVED(g_closedAccounts[8]),                                             // 93
    SAVED(g_closedAccounts[9]),                                             // 94
    SAVED(g_closedAccounts[10]),                                            // 95
    SAVED(g_closedAccounts[11]),                                            // 96
    SAVED(g_closedAccounts[12]),                                            // 97
    SAVED(g_closedAccounts[13]),                                            // 98
    SAVED(g_closedAccounts[14]),                                            // 99
    SAVED(g_closedAccounts[15]),                                            // 100
    SAVED(g_hour),                                                          // 101
    SAVED(g_minute),                                                        // 102
    SAVED(g_discardBoxFirstKind, CheckedBy(CheckDiscardBoxFirstSlot)),      // 103
    SAVED(g_discardBoxFirstValue),                                          // 104
    SAVED(g_savings),                                                       // 105
    SAVED(g_depositAPayout),                                                // 106
    SAVED(g_depositADaysLeft),                                              // 107
    SAVED(g_depositBPayout),                                                // 108
    SAVED(g_depositBDaysLeft),                                              // 109
    SAVED(g_bankAmount),                                                    // 110
    SAVED(g_depositMonths, InRange(0, kLongestTerm)),                       // 111
    SAVED(g_depositRatePercent),                                            // 112
    SAVED(g_showAllHints),                                                  // 113
    SAVED(g_doorOpenUpperMiddle),                                           // 114
    SAVED(g_doorOpenLowerLeft),                                             // 115
    SAVED(g_marketingDaysRest[0]),                                          // 116
    SAVED(g_marketingDaysRest[1]),                                          // 117
    SAVED(g_marketingDaysRest[2]),                                          // 118
    SAVED(g_marketingDaysRest[3]),                                          // 119
    SAVED(g_warehouseSelection, InRange(0, kGameSlotCount)),                // 120
    SAVED(g_personWindowX),                                                 // 121
    SAVED(g_personWindowY),                                                 // 122
    SAVED(g_personWindowOpen),                                              // 123
    SAVED(g_pickPersonMode),                                                // 124
    SAVED(g_personWindowClick),                                             // 125
    SAVED(g_personWindowFigure),                                            // 126
    SAVED(g_marketShareView),                                               // 127
    SAVED(g_playerShareHistory),                                            // 128
    SAVED(g_rival1ShareHistory),                                            // 129
    SAVED(g_rival2ShareHistory),                                            // 130
    SAVED(g_developmentDurationMode, InRange(0, kLastDurationMode)),        // 131
    SAVED(g_auctionResult),                                                 // 132
    SAVED(g_auctionLicence, InRange(0, kLastLicenceId)),                    // 133
    SAVED(g_auctionBids[0]),                                                // 134
    SAVED(g_auctionBids[1]),                                                // 135
    SAVED(g_auctionBids[2]),                                                // 136
    SAVED(g_packagingPrice),                                                // 137
    SAVED(g_mission, InRange(0, kLastMission)),                             // 138
    SAVED(g_streetEndDialogState),                                          // 139
    SAVED(g_marketShares[0]),                                               // 140
    SAVED(g_marketShares[1]),                                               // 141
    SAVED(g_marketShares[2]),                                               // 142
    SAVED(g_rivalRatingPenalties[0]),                                       // 143
    SAVED(g_rivalRatingPenalties[1]),                                       // 144
    SAVED(g_staffCostTotals[0].employedCount),                              // 145
    SAVED(g_staffCostTotals[0].salarySum),                                  // 146
    SAVED(g_staffCostTotals[1].employedCount),                              // 147
    SAVED(g_staffCostTotals[1].salarySum),                                  // 148
    SAVED(g_staffCostTotals[2].employedCount),                              // 149
    SAVED(g_staffCostTotals[2].salarySum),                                  // 150
    SAVED(g_reservedStateB),                                                // 151
    SAVED(g_reservedStateC),                                                // 152
    SAVED(g_surveyCounts),                                                  // 153
    SAVED(g_sabotageAction),                                                // 154
    SAVED(g_selectedGame, AcceptedBy(IsSelectedGameValue)),                 // 155
    SAVED(g_reservedStateD),                                                // 156
    SAVED(g_hudButtonsLocked),                                              // 157
    SAVED(g_subPanelOpen),                                                  // 158
    SAVED(g_bonusAmount),                                                   // 159
    SAVED(g_personToDismiss),                                               // 160
    SAVED(g_personToHire),                                                  // 161
    SAVED(g_doorOpenUpperLeft),                                             // 162
    SAVED(g_doorOpenLowerMiddle),                                           // 163
    SAVED(g_doorOpenLowerRight),                                            // 164
    SAVED(g_doorOpenUpperRight),                                            // 165
    SAVED(g_barWidth),                                                      // 166
    SAVED(g_bitmapTextPen),                                                 // 167
    SAVED(g_lastKey),                                                       // 168
    SAVED(g_unitsChartMax),                                                 // 169
    SAVED(g_unitsChartTop[0], InRange(0, kGameSlotCount - 1)),              // 170
    SAVED(g_unitsChartTop[1], InRange(0, kGameSlotCount - 1)),              // 171
    SAVED(g_unitsChartTop[2], InRange(0, kGameSlotCount - 1)),              // 172
    SAVED(g_unitsChartTop[3], InRange(0, kGameSlotCount - 1)),              // 173
    SAVED(g_unitsChartTop[4], InRange(0, kGameSlotCount - 1)),              // 174
    SAVED(g_allTimeChartMax),                                               // 175
    SAVED(g_reserved1),                                                     // 176
    SAVED(g_reserved2),                                                     // 177
    SAVED(g_streetClicksLocked),                                            // 178
    SAVED(g_testScoreA),                                                    // 179
    SAVED(g_testScoreB),                                                    // 180
    SAVED(g_testScoreC),                                                    // 181
    SAVED(g_testRating),                                                    // 182
    SAVED(g_sceneTab),                                                      // 183
    SAVED(g_scenePage),                                                     // 184
    SAVED(g_researchItems[0], AcceptedBy(IsResearchSlotItem)),              // 185
    SAVED(g_researchActive[0]),                                             // 186
    SAVED(g_researchDailyRates[0]),                                         // 187
    SAVED(g_researchDoneFlags[0]),                                          // 188
    SAVED(g_researchRemaining[0]),                                          // 189
    SAVED(g_researchItems[1], AcceptedBy(IsResearchSlotItem)),              // 190
    SAVED(g_researchActive[1]),                                             // 191
    SAVED(g_researchDailyRates[1]),                                         // 192
    SAVED(g_researchDoneFlags[1]),                                          // 193
    SAVED(g_researchRemaining[1]),                                          // 194
    SAVED(g_researchItems[2], AcceptedBy(IsResearchSlotItem)),              // 195
    SAVED(g_researchActive[2]),                                             // 196
    SAVED(g_researchDailyRates[2]),                                         // 197
    SAVED(g_researchDoneFlags[2]),                                          // 198
    SAVED(g_researchRemaining[2]),                                          // 199
    SAVED(g_researchItems[3], AcceptedBy(IsResearchSlotItem)),              // 200
    SAVED(g_researchActive[3]),                                             // 201
    SAVED(g_researchDailyRates[3]),                                         // 202
    SAVED(g_researchDoneFlags[3]),                                          // 203
    SAVED(g_researchRemaining[3]),                                          // 204
    SAVED(g_loan),                                                          // 205
    SAVED(g_reviewedGame, InRange(0, kGameSlotCount - 1)),                  // 206
    SAVED(g_listScroll),                                                    // 207
    SAVED(g_packagingClosed),                                               // 208
    SAVED(g_framesPerClockStep),                                            // 209
    SAVED(g_clockFrames),                                                   // 210
    SAVED(g_reserved3),                                                     // 211
    SAVED(g_officeOverlayOn),                                               // 212
    SAVED(g_researchBlinkFrame),                                            // 213
    SAVED(g_researchBlinkTimer),                                            // 214
    SAVED(g_holdFrames),                                                    // 215
    SAVED(g_year),                                                          // 216
    SAVED(g_dayOfYear),                                                     // 217
    SAVED(g_currentGame, InRange(0, kGameSlotCount - 1)),                   // 218
    SAVED(g_selectedStaff),                                                 // 219
    SAVED(g_logoVideoSkippable),                                            // 220
    SAVED(g_staffPage),                                                     // 221
    SAVED(g_cellHasWaitingFigure),                                          // 222
    SAVED(g_scenePanel),                                                    // 223
    SAVED(g_leaveSceneRequest),                                             // 224
    SAVED(g_devDeskBlocked),                                                // 225
    SAVED(g_projectState, InRange(0, kLastProjectState)),                   // 226
    SAVED(g_projectConcept, InRange(0, kConceptRecordCount - 1)),           // 227
    SAVED(g_carriedItemValue, CheckedBy(CheckCarriedItemValue)),            // 228
    SAVED(g_featureTab, InRange(0, kLastFeatureTab)),                       // 229
    SAVED(g_featureScrollHold),                                             // 230
    SAVED(g_featureListScroll),                                             // 231
    SAVED(g_carriedItem, AcceptedBy(IsItemKind)),                           // 232
    SAVED(g_editedConcept, InRange(0, kConceptRecordCount - 1)),            // 233
    SAVED(g_openLetter, InRange(0, kLastLetterId)),                         // 234
    SAVED(g_numberFixedPitch),                                              // 235
    SAVED(g_conceptPage, InRange(0, kLastConceptPage)),                     // 236
    SAVED(g_staffTab, InRange(0, kLastStaffTab)),                           // 237
    SAVED(g_reservedSettingA),                                              // 238
    SAVED(g_reserved4),                                                     // 239
    SAVED(g_reserved5),                                                     // 240
    SAVED(g_liftY),                                                         // 241
    SAVED(g_liftCallLower),                                                 // 242
    SAVED(g_liftCallUpper),                                                 // 243
    SAVED(g_liftDoorLower, InRange(0, kLiftDoorOpen)),                      // 244
    SAVED(g_liftDoorUpper, InRange(0, kLiftDoorOpen)),                      // 245
    SAVED(g_liftDirection),                                                 // 246
    SAVED(g_numberTextLength),                                              // 247
    SAVED(g_loopK),                                                         // 248
    SAVED(g_loopL),                                                         // 249
    SAVED(g_loopM),                                                         // 250
    SAVED(g_debugOverlayOn),                                                // 251
    SAVED(g_debugWindowX),                                                  // 252
    SAVED(g_debugWindowY),                                                  // 253
    SAVED(g_cameraDecayTimer),                                              // 254
    SAVED(g_cameraSpeedRight),                                              // 255
    SAVED(g_cameraSpeedLeft),                                               // 256
    SAVED(g_panoramaSrcRight),                                              // 257
    SAVED(g_reserved6),                                                     // 258
    SAVED(g_panoramaDestX),                                                 // 259
    SAVED(g_reserved7),                                                     // 260
    SAVED(g_panoramaSrcLeft),                                               // 261
    SAVED(g_reserved8),                                                     // 262
    SAVED(g_cameraX, InRange(0, kCameraRightmost)),                         // 263
    SAVED(g_pointerShape),                                                  // 264
    SAVED(g_pointerAnimFrame, InRange(0, kLastPointerAnimFrame)),           // 265
    SAVED(g_logoVideoDone),                                                 // 266
    SAVED(g_quitRequested),                                                 // 267
    SAVED(g_awardGoalFlags[0]),                                             // 268
    SAVED(g_awardGoalFlags[1]),                                             // 269
    SAVED(g_awardGoalFlags[2]),                                             // 270
    SAVED(g_awardGoalFlags[3]),                                             // 271
    SAVED(g_awardYear, InRange(0, INT32_MAX)),                              // 272
    SAVED(g_reserved14),                                                    // 273
    SAVED(g_reserved15),                                                    // 274
    SAVED(g_reserved16),                                                    // 275
    SAVED(g_reserved17),                                                    // 276
    SAVED(g_reserved18),                                                    // 277
    SAVED(g_scratchA),                                                      // 278
    SAVED(g_spareLeftUpFlag),                                               // 279
    SAVED(g_reservedSettingB),                                              // 280
    SAVED(g_reserved19),                                                    // 281
    SAVED(g_reserved20),                                                    // 282
    SAVED(g_openDialog, AcceptedBy(IsDialogValue)),                         // 283
    SAVED(g_musicOn),                                                       // 284
    SAVED(g_soundEffectsOn),                                                // 285
    SAVED(g_reserved21),                                                    // 286
    SAVED(g_displayWidth),                                                  // 287
    SAVED(g_displayHeight),                                                 // 288
    SAVED(g_displayBitsPerPixel),                                           // 289
    SAVED(g_sceneId, AcceptedBy(IsSceneValue)),                             // 290
    SAVED(g_returnScene, AcceptedBy(IsReturnSceneValue)),                   // 291
    SAVED(g_textEntryTarget, InRange(0, kLastTextEntryTarget)),             // 292
    SAVED(g_difficulty, InRange(0, kLastDifficulty)),                       // 293
    SAVED(g_frontEndBoxShown),                                              // 294
    SAVED(g_money),                                                         // 295
    SAVED(g_reserved22),                                                    // 296
    SAVED(g_reserved23),                                                    // 297
    SAVED(g_companyLogo, InRange(0, kLastCompanyLogo)),                     // 298
    SAVED(g_digitSums[0]),                                                  // 299
    SAVED(g_digitSums[1]),                                                  // 300
    SAVED(g_digitSums[2]),                                                  // 301
    SAVED(g_digitSums[3]),                                                  // 302
    SAVED(g_digitSums[4]),                                                  // 303
    SAVED(g_digitSums[5]),                                                  // 304
    SAVED(g_digitSums[6]),                                                  // 305
    SAVED(g_digitSums[7]),                                                  // 306
    SAVED(g_digitSums[8]),                                                  // 307
    SAVED(g_digitSums[9]),                                                  // 308
    SAVED(g_scratchB),                                                      // 309
    SAVED(g_scratchC),                                                      // 310
    SAVED(g_scratchE),                                                      // 311
    SAVED(g_scratchF),                                                      // 312
    SAVED(g_spareMouseFlagA),                                               // 313
    SAVED(g_reserved24),                                                    // 314
    SAVED(g_spareMouseFlagB),                                               // 315
    SAVED(g_reservedSettingC),                                              // 316
    SAVED(g_reservedSettingD),                                              // 317
    SAVED(g_spareVideoFlag),                                                // 318
    SAVED(g_blitSurfaceId),                                                 // 319
    SAVED(g_reserved25),                                                    // 320
    SAVED(g_reserved26),                                                    // 321
    SAVED(g_shiftOffset),                                                   // 322
    SAVED(g_textEntryOpen),                                                 // 323
    SAVED(g_popupClick),                                                    // 324
    SAVED(g_sceneLoaded),                                                   // 325
    SAVED(g_spareInputFlag),                                                // 326
    SAVED(g_bitmapTextX),                                                   // 327
    SAVED(g_bitmapTextY),                                                   // 328
    SAVED(g_loopJ),                                                         // 329
    SAVED(g_loopI),                                                         // 330
    SAVED(g_reserved27),                                                    // 331
    SAVED(g_textEntryCursor, InRange(0, kTextEntryTextLength)),             // 332
    SAVED(g_cupboardKinds, CheckedBy(CheckCupboard)),                       // 333
    SAVED(g_cupboardValues),                                                // 334
    SAVED(g_rivalTitleUsed),                                                // 335
    SAVED(g_games, CheckedBy(CheckGameRecords)),                            // 336
    SAVED(g_salePopups),                                                    // 337
    SAVED(g_productionLines, CheckedBy(CheckProductionLines)),              // 338
    SAVED(g_inventoryKinds, CheckedBy(CheckInventory)),                     // 339
    SAVED(g_inventoryValues),                                               // 340
    SAVED(g_conceptPlans, CheckedBy(CheckConceptPlans)),                    // 341
    SAVED(g_activePlan, CheckedBy(CheckActivePlan)),                        // 342
    SAVED(g_researchedItems),                                               // 343
    SAVED(g_concepts, CheckedBy(CheckConceptRecords)),                      // 344
    SAVED(g_mailbox, CheckedBy(CheckMailbox)),                              // 345
    SAVED(g_playerName),                                                    // 346
    SAVED(g_companyName),                                                   // 347
    SAVED(g_figures, CheckedBy(CheckFigures)),                              // 348
    SAVED(g_packagingBox, CheckedBy(CheckPackagingBox)),                    // 349
    SAVED(g_groupAPersons, CheckedBy(CheckGroupAPersons)),                  // 350
    SAVED(g_groupBPersons, CheckedBy(CheckGroupBPersons)),                  // 351
    SAVED(g_groupCPersons, CheckedBy(CheckGroupCPersons)),                  // 352
    SAVED(g_rivals),                                                        // 353
};
// Stops the build when a row is added or dropped without kSaveBlockCount changing with it. The
// assertion sees the number of rows and nothing else: two swapped rows, or a variable whose type
// has changed its size, still compile. The order has to be kept by hand with the help of the block
// numbers beside the rows, and the sizes of the record types are pinned by the assertions in
// state/records.h. A value that is no longer needed must keep its row, or at least a word of the
// same size in its place, because all later blocks depend on it.
static_assert(std::size(kSaveBlocks) == kSaveBlockCount);

#undef SAVED

}  // namespace

// The array decays to a pointer to its first row, so the length is lost and a caller has to bound
// its walk with kSaveBlockCount. Indices start at 0 and block numbers at 1: block n is element n -
// 1. The part of the file that every slot shares therefore begins at element 2, g_freePlay, and
// elements 0 and 1 are the date that leads the autosave file. The table has static storage, so the
// pointer stays valid while the program runs and must not be freed. The rows are const, but the
// variables they point at are the live state.
const SaveBlock* SaveBlockTable() { return kSaveBlocks; }

// Runs the acceptance rule of each row over the current values and returns the text of the first
// failure, or an empty string when all rows pass. A row is judged in one of two ways: by its own
// check function if it has one, otherwise by range and optional predicate if it is a single 32-bit
// value. The function changes none of the rows and reads no file; it sees what the variables hold
// at the moment of the call. A caller has to test the result for emptiness, since a non-empty
// string is the refusal.
std::string FindStateValueOutOfRange() {
  // One collector serves the whole walk. The block functions and the plain range test report into
  // the same object, so the loop needs a single question, whether a failure text exists, to learn
  // the outcome of either. It has to begin without a text, because the loop ends as soon as it
  // finds one.
  RangeCheck check;
  // The walk follows the file order, which decides what is reported when several values are bad.
  // With g_revenueChartTop[0] out of range at block 9 and a bad record in g_games at block 336,
  // the text speaks of block 9 and the game records are not looked at. The loop covers the full
  // table, including the two autosave date rows that lead only one kind of file.
  for (const SaveBlock& block : kSaveBlocks) {
    // The rule is what the trailing arguments of SAVED built: a block function, a range, a
    // predicate, or nothing for a row such as SAVED(g_money), which gets a ValueCheck from empty
    // braces. The loop reads four members of it: checkBlock, low, high and accepts.
    const ValueCheck& accepts = block.check;
    // A block function takes precedence over the size test below, so it also serves single
    // integers. g_discardBoxFirstKind and g_carriedItemValue are such rows: their validity is
    // decided by a function, and low, high and accepts are not consulted for them. Arrays and
    // records have no other way to be tested. A row larger than four bytes without a block
    // function, such as g_salePopups or g_rivals, falls through both branches, so giving an array
    // row just a range would have no effect.
    if (accepts.checkBlock) {
      // The function receives the collector but neither address nor size, so it must know its
      // variables itself. That lets it judge several blocks together: CheckCupboard hangs on the
      // row of g_cupboardKinds and covers each kind with its value, which is why the row of
      // g_cupboardValues names no check. The reverse side is that pointing a row at a different
      // variable does not redirect its function; both have to be changed together.
      accepts.checkBlock(&check);
    } else if (block.bytes == sizeof(int32_t)) {
      // The stored address has lost its type, and a size of four bytes is all that selects this
      // branch. The cast therefore relies on a rule for the table: a four-byte row without a block
      // function must be a 32-bit signed integer. A float or a small struct of the same size would
      // pass the size test and have its bits compared as an integer.
      const int32_t value = *static_cast<const int32_t*>(block.address);
      // Both bounds are inclusive. The rows of g_revenueChartTop use kGameSlotCount - 1, which is
      // 300, so 300 passes and 301 fails, although g_games has 331 records. The row of
      // g_editedConcept allows 0..31, because 31 is kNoConcept and has to be loadable. The
      // predicate is optional, and a null one leaves the decision to the range. It stands last, so
      // through short-circuiting it is called just for values inside low..high, and a predicate
      // row also needs bounds wide enough for all values its function should see.
      const bool ok = value >= accepts.low && value <= accepts.high && (!accepts.accepts || accepts.accepts(value));
      // The name is the variable expression as written in the table, produced by the # operator of
      // SAVED, so an element row reports itself with its index, for example g_unitsChartTop[3].
      // Renaming a variable changes this text but not the file, which is organised by position.
      // The call is made for good values as well; the loop relies on a true result leaving the
      // failure text empty.
      check.Expect(ok, block.name, value);
    }
    // Tested after each row, because a block function returns nothing and can signal trouble
    // through the collector alone. Stopping here means that a check function may count on the rows
    // before its own having passed, but not on those after it. CheckCarriedItemValue runs at block
    // 228, while the carried kind it depends on, g_carriedItem, is tested at block 232, so at that
    // time the kind can still be any integer. Likewise g_currentGame is checked at 218, ahead of
    // the game records at 336. Reordering rows is ruled out by the file format, so each check has
    // to cope with this order.
    if (!check.failure().empty()) break;
  }
  // Reached after a full walk as well as after the early exit, so the same expression yields the
  // empty string for an accepted state and the message for a refused one. The result is a string
  // by value, which matters because the collector is a local object and ends with this function.
  return check.failure();
}
