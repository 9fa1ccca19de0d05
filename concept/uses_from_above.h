#pragma once

// What the concept editor's code (and the task bar painters it shares with the development room)
// uses of the subsystems above it. Each value is declared here, below its owner, and defined in its
// owner's folder, whose header includes this file.
#include <cstdint>

#include "dialogs/uses_from_above.h"

// Development (development/development.h): the staff panel's person shown and its tab (0..2, the
// staff group). The concept slot on the desk (g_projectConcept) is declared with the dialogs'
// services.
extern int32_t g_selectedStaff;
extern int32_t g_staffTab;

// Research (research/research_items.h): whether genre 1..15 or the feature of task 2..42 is
// researched (its item in row 0 of g_researchedItems; the base block, task 1, always is); false
// for any other number.
bool GenreResearched(int32_t genre);
bool TaskResearched(int32_t task);
