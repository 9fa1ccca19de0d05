#pragma once

// The front-end scenes: start screen, logo film, title, credits, options, game over and end.
#include <cstdint>

extern int32_t g_logoVideoDone;
extern int32_t g_logoVideoSkippable;

// The end of the first frame of the options, load and save screens: loaded, no clicks, and the
// shared panel, list and tab state back at their start.
void FinishMenuFirstFrame();

void RunStartScene();
void RunLogoVideoScene();
void RunTitleScene();
void RunCreditsScene();
void RunOptionsScene();
void RunGameOverScene();
void RunEndScene();
