#pragma once

// What becomes of the development room's hand when a day step ends the project.
// (ReturnCarriedBlockAtProjectEnd is declared with the clock's services, whose day steps end the
// project.)
#include "clock/uses_from_above.h"
