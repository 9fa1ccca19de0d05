// The office's saved values: every one is a row of state/save_blocks.cpp.
#include "office/office.h"

int32_t g_officeOverlayOn = 0;
int32_t g_bonusAmount = 0;
int32_t g_holidayDays = 0;
int32_t g_personToDismiss = 0;
int32_t g_personToHire = 0;
int32_t g_marketShareView = 0;
