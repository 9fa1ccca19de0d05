#pragma once

#include <cstdint>

// Loop indices and work values shared between functions; each user sets them before reading.
extern int32_t g_loopI;
extern int32_t g_loopJ;
extern int32_t g_loopK;
extern int32_t g_loopL;
extern int32_t g_loopM;
extern int32_t g_scratchA;
extern int32_t g_scratchB;
extern int32_t g_scratchC;
extern int32_t g_scratchD;
extern int32_t g_scratchE;
extern int32_t g_scratchF;
