#pragma once

// The shop prices of the rivals' games by their appeal (declared with the street's services).
#include "street/uses_from_above.h"
