#pragma once

// The development room.
#include <cstdint>

#include "concept/services.h"

// The project's record (g_currentGame) is declared with the game state's services; its state
// (ProjectState, g_projectState), the duration mode (g_developmentDurationMode) and the status bar's
// lock (g_hudButtonsLocked) with the clock's.
// The concept slot lying on the desk or being developed (g_projectConcept) is declared with the
// dialogs' services.
// The staff panel's person shown (g_selectedStaff) and its tab (g_staffTab) are declared with the
// concept editor's services, whose bar painters read them. The staff panel's page:
extern int32_t g_staffPage;

void RunDevelopmentScene();
