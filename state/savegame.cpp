#include "state/savegame.h"

int32_t g_saveSlotNames[kSaveSlotCount][kNameLength] = {};
int32_t g_slotFilesRead[7] = {};
int32_t g_autosaveYear = 0;
int32_t g_autosaveDay = 0;

int32_t g_reservedStateA = 0;
int32_t g_reservedStateB = 0;
int32_t g_reservedStateC = 0;
int32_t g_reservedStateD = 0;
int32_t g_reservedSettingA = 0;
int32_t g_reservedSettingB = 0;
int32_t g_reservedSettingC = 0;
int32_t g_reservedSettingD = 0;
int32_t g_reserved1 = 0;
int32_t g_reserved2 = 0;
int32_t g_reserved3 = 0;
int32_t g_reserved4 = 0;
int32_t g_reserved5 = 0;
int32_t g_reserved6 = 0;
int32_t g_reserved7 = 0;
int32_t g_reserved8 = 0;
int32_t g_reserved13 = 0;
int32_t g_reserved14 = 0;
int32_t g_reserved15 = 0;
int32_t g_reserved16 = 0;
int32_t g_reserved17 = 0;
int32_t g_reserved18 = 0;
int32_t g_reserved19 = 0;
int32_t g_reserved20 = 0;
int32_t g_reserved21 = 0;
int32_t g_reserved22 = 0;
int32_t g_reserved23 = 0;
int32_t g_reserved24 = 0;
int32_t g_reserved25 = 0;
int32_t g_reserved26 = 0;
int32_t g_reserved27 = 0;
