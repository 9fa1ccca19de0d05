#include "engine/bitmapfont.h"

int32_t g_bitmapTextX = 0;
int32_t g_bitmapTextY = 0;
int32_t g_bitmapTextPen = 0;
int32_t g_numberFixedPitch = 0;
int32_t g_digitSums[10] = {};
