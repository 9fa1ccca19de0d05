#pragma once

// Bitmap-font text and numbers: the drawing origin, the pen, the number mode and the digit work
// values.
#include <cstdint>

extern int32_t g_bitmapTextX;
extern int32_t g_bitmapTextY;
extern int32_t g_bitmapTextPen;
extern int32_t g_numberFixedPitch;
// Work values of the number conversion: element k holds the part of the number already turned
// into digits down to the place 10^(10-k).
extern int32_t g_digitSums[10];
