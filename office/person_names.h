#pragma once

// The names of the staff groups' persons, drawn by the staff scenes and the staff dialogs.
#include <cstdint>

#include "dialogs/uses_from_above.h"
#include "state/records.h"

// The colour of the next name drawn (g_nameTextColour) and the drawers of the three groups'
// names (DrawPersonNameA, DrawPersonNameB, DrawPersonNameC) are declared with the dialogs'
// services. A drawer draws in the standard font at full length: black, but white on the laptop and
// in the personnel office while its bonus panel is open; g_nameTextColour 0 (black) or 1 (white)
// overrides the scene. An index outside 1..100 draws nothing.

// The fixed name of person 1..100 of a staff group; nullptr for any other group or index.
const char* PersonName(int32_t group, int32_t index);
// The drawer of the group's name (nothing for a value that is not a group).
void DrawPersonName(int32_t group, int32_t index, int32_t x, int32_t y);
