#pragma once

// The front-end scenes: start screen, logo film, title, credits, options, game over and end.
#include <cstdint>
#include <string>

#include "engine/uses_from_above.h"

// The logo film's g_logoVideoDone and g_logoVideoSkippable are declared with the engine's services.

// The scenes' tables of sheets and regions (engine/controls.h).
struct SceneLayout;

// The first frame of the options, load and save screens: the screen entered (EnterScene), and the
// shared panel, list and tab state back at their start.
void EnterMenuScene(const SceneLayout& layout);

extern const SceneLayout kStartLayout;
extern const SceneLayout kTitleLayout;
extern const SceneLayout kCreditsLayout;
extern const SceneLayout kOptionsLayout;
extern const SceneLayout kGameOverLayout;
extern const SceneLayout kEndLayout;

void RunStartScene();
void RunLogoVideoScene();
void RunTitleScene();
void RunCreditsScene();
void RunOptionsScene();
void RunGameOverScene();
void RunEndScene();

// What the end screen says of the ended game: which end it is (the mission won, or the calendar
// played out without a goal left), the mission's name and its goal as the office's note words
// them, the goal's lines (up to the first empty one, fields filled) joined into one paragraph.
struct EndedMissionWords {
  std::string which, name, goal;
};
EndedMissionWords EndedMission();
