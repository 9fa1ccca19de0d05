/*
 * Defines state the office's scenes keep between frames, all starting at zero.
 */
#include "office/office.h"

#include "engine/frame.h"

int32_t g_officeOverlayOn = 0;
int32_t g_bonusAmount = 0;
int32_t g_holidayDays = 0;
int32_t g_personToDismiss = 0;
int32_t g_personToHire = 0;
int32_t g_marketShareView = 0;
