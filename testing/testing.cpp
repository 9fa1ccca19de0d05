#include "testing/testing.h"

#include "engine/frame.h"

int32_t g_testScoreA = 0;
int32_t g_testScoreB = 0;
int32_t g_testScoreC = 0;
int32_t g_testRating = 0;

// Still to come: the preview rating of the game in development. Until then the scene shows its name and a right press leaves it.
void RunGameTestingScene() { RunPlaceholderScene("Game testing", SceneDevelopment); }
