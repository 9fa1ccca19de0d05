#pragma once

// The game-testing room.
#include <cstdint>

// The preview rating of the game in development.
extern int32_t g_testScoreA;
extern int32_t g_testScoreB;
extern int32_t g_testScoreC;
extern int32_t g_testRating;

void RunGameTestingScene();
