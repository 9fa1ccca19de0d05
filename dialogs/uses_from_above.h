#pragma once

// What the dialogs use of the subsystems above them. Each value and function is declared here,
// below its owner, and defined in its owner's folder, whose header includes this file.
#include <cstdint>

#include "clock/uses_from_above.h"

// The staff (office/office.h, office/person_names.h): the persons the staff scenes pass to the
// dialogs that name them (the person to dismiss or hire, 1..100; the personnel office leaves the
// person refused a holiday in g_holidayDays), the colour of the next name drawn (0 black, 1 white;
// not saved) and the three groups' name drawers, each drawing the fixed name of person `index` with
// its top-left corner at (x, y).
extern int32_t g_holidayDays;
extern int32_t g_personToDismiss;
extern int32_t g_personToHire;
extern int32_t g_nameTextColour;
void DrawPersonNameA(int32_t index, int32_t x, int32_t y);
void DrawPersonNameB(int32_t index, int32_t x, int32_t y);
void DrawPersonNameC(int32_t index, int32_t x, int32_t y);

// The concept editor (concept/concept.h): its page, 0..3.
extern int32_t g_conceptPage;

// Development (development/development.h): the concept slot lying on the desk or being developed
// (0 is a slot too: g_projectState tells whether a concept lies there).
extern int32_t g_projectConcept;

// Production (market/market.h): the line chosen in the machines scene, 0..2.
extern int32_t g_selectedProductionLine;

// The rivals (rivals/rivals.h): points taken off the scores of rival 1's and rival 2's next game.
extern int32_t g_rivalRatingPenalties[2];
