#pragma once

// The development room.
#include <cstdint>

#include "clock/services.h"

// The project's record (g_currentGame) is declared with the game state's services; its state
// (ProjectState, g_projectState), the duration mode (g_developmentDurationMode) and the status bar's
// lock (g_hudButtonsLocked) with the clock's.
// The concept slot lying on the desk or being developed.
extern int32_t g_projectConcept;
// The staff panel: the person shown, its page and its tab.
extern int32_t g_selectedStaff;
extern int32_t g_staffPage;
extern int32_t g_staffTab;

void RunDevelopmentScene();
