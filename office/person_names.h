#pragma once

// The names of the staff groups' persons, drawn by the staff scenes and the staff dialogs.
#include <cstdint>

#include "dialogs/services.h"

// The colour of the next name drawn (g_nameTextColour) and the drawers of the three groups'
// names (DrawPersonNameA, DrawPersonNameB, DrawPersonNameC) are declared with the dialogs'
// services.
