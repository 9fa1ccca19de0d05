#pragma once

// The values of the current scene: its id, its loaded flag and the scene to return to, the timers
// and frames of its animations, and the state that the scenes share.
#include <cstdint>

extern int32_t g_sceneId;
extern int32_t g_sceneLoaded;
extern int32_t g_returnScene;
extern int32_t g_placeClickStates[10];
extern int32_t g_placeClickTimer;
extern int32_t g_researchBlinkTimer;
extern int32_t g_sceneAnimTimer;
extern int32_t g_sceneAnimTimer2;
// The frames of the current scene's looping animations (not saved); a scene advances one and sets
// its timer (g_sceneAnimTimer, g_sceneAnimTimer2, raised every frame) back to 0.
extern int32_t g_sceneAnimFrame;
extern int32_t g_sceneAnimFrame2;
extern int32_t g_streetPaused;
extern int32_t g_streetPauseRequest;

// Scene state that the scenes share: the tab, page and panel of the current scene, the first row of
// its list, a pending exit, a pending sub-panel, and the counter of the hold-repeat buttons.
extern int32_t g_sceneTab;
extern int32_t g_scenePage;
extern int32_t g_scenePanel;
extern int32_t g_listScroll;
extern int32_t g_leaveSceneRequest;
extern int32_t g_subPanelOpen;
extern int32_t g_holdFrames;

// The status bar of the in-game scenes takes the screen from this row down; a right press there
// is the bar's, never the scene's.
constexpr int32_t kStatusBarTop = 530;
