#pragma once

// The front-end scenes: start screen, logo film, title, credits, options, game over and end.
#include <cstdint>

extern int32_t g_logoVideoDone;
extern int32_t g_logoVideoSkippable;

void RunStartScene();
void RunLogoVideoScene();
void RunTitleScene();
void RunCreditsScene();
void RunOptionsScene();
void RunGameOverScene();
void RunEndScene();
