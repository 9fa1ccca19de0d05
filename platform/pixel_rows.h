#pragma once

// The inner loops of every keyed copy, fill and text drawing, and of the checked build's opaque copies: one row of
// RGB565 pixels at a time. Each loop exists as a plain loop (any machine, and the reference the others are tested
// against) and in vector forms: SSE2 (every x86-64 processor), AVX2 and AVX-512 (16-bit lanes with masks). The widest
// form the processor runs is chosen once, when the first row is drawn.
//
// Rows never overlap: a row of a copy comes from another surface than the one it goes to.
#include <cstdint>

enum class PixelPath : int32_t { Plain, Sse2, Avx2, Avx512 };
constexpr PixelPath kPixelPaths[] = {PixelPath::Plain, PixelPath::Sse2, PixelPath::Avx2, PixelPath::Avx512};

struct PixelRowLoops {
  // d[i] = s[i] wherever s[i] is not the key; key pixels leave d as it is.
  void (*keyed)(uint16_t* d, const uint16_t* s, int32_t n, uint16_t key);
  // d[i] = color for the n pixels.
  void (*fill)(uint16_t* d, int32_t n, uint16_t color);
  // d[i] = color wherever mask[i] is not 0 (a rendered text's row).
  void (*masked)(uint16_t* d, const uint8_t* mask, int32_t n, uint16_t color);
  // d[i] = s[i] for the n pixels (the checked build's opaque copies; the other builds copy with the
  // C library).
  void (*copy)(uint16_t* d, const uint16_t* s, int32_t n);
};

// The loops of a path (the plain ones for a path this build has none of); whether this processor
// runs a path; the name of a path for the benchmarks ("plain", "sse2", "avx2", "avx512").
const PixelRowLoops& PixelRowsOf(PixelPath path);
bool PixelPathRuns(PixelPath path);
const char* PixelPathName(PixelPath path);
// The widest path this processor runs.
PixelPath ChosenPixelPath();
// The loops the copies use: those of the chosen path, or of the path last given to UsePixelPath
// (the tests and benchmarks compare the paths on whole copies). UsePixelPath refuses, and changes
// nothing, for a path this processor does not run.
const PixelRowLoops& PixelRows();
bool UsePixelPath(PixelPath path);

// Whether any of the n pixels of two rows differ; whether a keyed copy of s onto d (key pixels
// left out) would change any pixel of d. The display's copies onto its back buffer ask them of the
// rows that already show what the screen shows.
bool PixelRowsDiffer(const uint16_t* a, const uint16_t* b, int32_t n);
bool KeyedRowChanges(const uint16_t* d, const uint16_t* s, int32_t n, uint16_t key);
