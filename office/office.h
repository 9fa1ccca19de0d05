#pragma once

// The office, the cupboard, the laptop, the personnel office, the job centre, the market-share screen and the
// mission-goal note.
#include <cstdint>
#include <vector>

#include "dialogs/uses_from_above.h"
#include "engine/text.h"

// The job centre's hints of text\hints.txt that name a figure, with the figures they fill in.
std::vector<FilledTextBlock> HallHintBlocks();

// The office's animation switch.
extern int32_t g_officeOverlayOn;
// The personnel office's bonus (the holiday days and the persons chosen, g_holidayDays,
// g_personToDismiss and g_personToHire, are declared with the dialogs' services).
extern int32_t g_bonusAmount;
// The job centre's wall screen: it runs while 1. On at the program's start; neither saved nor
// touched by a new game or a load.
extern int32_t g_jobCentreAnimOn;
// What one question of the market survey on the job centre's board costs; the board's hint names it.
constexpr int32_t kMarketSurveyPrice = 5000;
// The view of the market-share screen.
extern int32_t g_marketShareView;
// The x origin of the laptop's pages; the finance pages' places have it added already.
constexpr int32_t g_laptopOriginX = 10;

void RunOfficeScene();
void RunCupboardScene();
void RunLaptopScene();
void RunPersonnelOfficeScene();
void RunJobCentreScene();
void RunMarketShareScene();
void RunMissionGoalScene();

// The tables of sheets and regions (engine/controls.h): the office's pair of sheets, which the
// cupboard and the note draw from too, the laptop's, the market-share screen's, the job centre's
// and the personnel office's.
struct SceneLayout;
extern const SceneLayout kOfficeLayout;
extern const SceneLayout kLaptopLayout;
extern const SceneLayout kMarketShareLayout;
extern const SceneLayout kJobCentreLayout;
extern const SceneLayout kPersonnelOfficeLayout;
