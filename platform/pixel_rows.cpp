/*
 * Draws and compares rows of 16-bit pixels, with the same four drawing loops written once plainly
 * and again in wider vector forms. Each form's loops sit in one PixelRowLoops table, and PixelRows
 * hands callers the table in use. That table is set on first use from ChosenPixelPath and replaced
 * by UsePixelPath, which first asks PixelPathRuns. Rows too short for an AVX2 block go down to the
 * SSE2 loop and from there, if still too short, to the plain one, while the AVX-512 loops finish a
 * row with lane masks. PixelRowsDiffer and KeyedRowChanges stand outside the tables, so the path
 * in use does not affect them.
 */
#include "platform/pixel_rows.h"

#if defined(__x86_64__)
#include <immintrin.h>
#define VANTORIC_VECTOR_ROWS 1
#endif

// The checked build checks the block of rows a copy or fill runs over before it hands the rows to
// these loops (the clip has put them inside both surfaces; display.cpp compares the block's ends
// with the surface's pixels) and runs the loops themselves unchecked: the street draws a dozen
// large keyed copies every frame, which checked pixel by pixel would slow its soak and fuzzing
// tenfold.
#if defined(__clang__)
#define VANTORIC_UNCHECKED_PIXELS __attribute__((no_sanitize("address", "undefined", "coverage")))
#else
#define VANTORIC_UNCHECKED_PIXELS
#endif

namespace {

// ---------------------------------------------------------------------------------------------
// Plain loops
// ---------------------------------------------------------------------------------------------
// Every pixel written, the old one where the key is, by a select of bits without a branch.
VANTORIC_UNCHECKED_PIXELS void KeyedPlain(uint16_t* __restrict d, const uint16_t* __restrict s, int32_t n,
                                          uint16_t key) {
  for (int32_t i = 0; i < n; ++i) {
    const uint16_t p = s[i];
    // The comparison gives 1 or 0, and negating it gives all ones or zero: for a key pixel keep is
    // 0xFFFF and d[i] is stored back unchanged, for another it is 0x0000 and p is stored.
    const uint16_t keep = static_cast<uint16_t>(-static_cast<int>(p == key));
    d[i] = static_cast<uint16_t>((d[i] & keep) | (p & ~keep));
  }
}

VANTORIC_UNCHECKED_PIXELS void FillPlain(uint16_t* d, int32_t n, uint16_t color) {
  for (int32_t i = 0; i < n; ++i) d[i] = color;
}

VANTORIC_UNCHECKED_PIXELS void MaskedPlain(uint16_t* d, const uint8_t* mask, int32_t n, uint16_t color) {
  for (int32_t i = 0; i < n; ++i) {
    // Any mask byte but 0 paints the full colour; there is no blending by the byte's value.
    if (mask[i] != 0) d[i] = color;
  }
}

VANTORIC_UNCHECKED_PIXELS void CopyPlain(uint16_t* __restrict d, const uint16_t* __restrict s, int32_t n) {
  for (int32_t i = 0; i < n; ++i) d[i] = s[i];
}

// The entries go by position. The four signatures differ, so swapped entries do not compile, but a
// loop of another path put in the wrong table would.
constexpr PixelRowLoops kPlainRows{KeyedPlain, FillPlain, MaskedPlain, CopyPlain};

#ifdef VANTORIC_VECTOR_ROWS

// The vector loops work on whole blocks. A row that does not end on a block's edge ends with one
// more block that reaches back over pixels already done: every loop here gives a pixel the same
// value when it runs over it again, so the overlap changes nothing. Rows shorter than a block go
// to the narrower loop.

// ---------------------------------------------------------------------------------------------
// SSE2: 8 pixels a block (4 for the short rows)
// ---------------------------------------------------------------------------------------------
VANTORIC_UNCHECKED_PIXELS inline void KeyedBlock8(uint16_t* d, const uint16_t* s, __m128i key) {
  const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s));
  // Lanes equal to the key become 0xFFFF and the rest 0, which serves as the bit mask that picks
  // the old pixel or the new one below.
  const __m128i hole = _mm_cmpeq_epi16(p, key);
  const __m128i old = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(d), _mm_or_si128(_mm_and_si128(hole, old), _mm_andnot_si128(hole, p)));
}

// The 64-bit loads and store touch just 4 pixels. The upper half of the registers is zero and may
// even match a key of 0, but it is never stored.
VANTORIC_UNCHECKED_PIXELS inline void KeyedBlock4(uint16_t* d, const uint16_t* s, __m128i key) {
  const __m128i p = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(s));
  const __m128i hole = _mm_cmpeq_epi16(p, key);
  const __m128i old = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(d));
  _mm_storel_epi64(reinterpret_cast<__m128i*>(d), _mm_or_si128(_mm_and_si128(hole, old), _mm_andnot_si128(hole, p)));
}

VANTORIC_UNCHECKED_PIXELS void KeyedSse2(uint16_t* d, const uint16_t* s, int32_t n, uint16_t key) {
  const __m128i k = _mm_set1_epi16(static_cast<short>(key));
  if (n >= 8) {
    int32_t i = 0;
    for (; i + 8 <= n; i += 8) KeyedBlock8(d + i, s + i, k);
    // With n = 21 the loop covers 0..15 and this block covers 13..20, doing 13..15 twice. That is
    // harmless since a key pixel keeps d and any other gets the same s again. The start cannot
    // fall before the row because n is at least 8 here.
    if (i < n) KeyedBlock8(d + n - 8, s + n - 8, k);
  } else if (n >= 4) {
    // Two blocks cover 4 to 7 pixels: n = 6 gives 0..3 and 2..5, and n = 4 does the same block
    // twice.
    KeyedBlock4(d, s, k);
    KeyedBlock4(d + n - 4, s + n - 4, k);
  } else {
    // Takes 0 to 3 pixels; with none the plain loop does nothing.
    KeyedPlain(d, s, n, key);
  }
}

VANTORIC_UNCHECKED_PIXELS void FillSse2(uint16_t* d, int32_t n, uint16_t color) {
  const __m128i c = _mm_set1_epi16(static_cast<short>(color));
  if (n >= 8) {
    int32_t i = 0;
    for (; i + 8 <= n; i += 8) _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), c);
    // Skipped when n is a multiple of 8, as the loop has then reached the end.
    if (i < n) _mm_storeu_si128(reinterpret_cast<__m128i*>(d + n - 8), c);
  } else if (n >= 4) {
    _mm_storel_epi64(reinterpret_cast<__m128i*>(d), c);
    _mm_storel_epi64(reinterpret_cast<__m128i*>(d + n - 4), c);
  } else {
    FillPlain(d, n, color);
  }
}

VANTORIC_UNCHECKED_PIXELS inline void MaskedBlock8(uint16_t* d, const uint8_t* mask, __m128i color) {
  const __m128i empty = _mm_cmpeq_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(mask)), _mm_setzero_si128());
  // The load brings in 8 mask bytes and zeroes the upper 8, which therefore compare as empty and
  // set bits 8..15. Without the & 0xFF those bits would stay set and neither test below could ever
  // match.
  const int holes = _mm_movemask_epi8(empty) & 0xFF;
  // Blocks wholly empty or wholly painted are settled without reading the destination; only mixed
  // ones need the merge.
  if (holes == 0xFF) return;
  if (holes == 0) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d), color);
    return;
  }
  // Pairs each mask byte with itself, so 0xFF becomes 0xFFFF and one byte of mask covers one
  // 16-bit pixel.
  const __m128i keep = _mm_unpacklo_epi8(empty, empty);
  const __m128i old = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(d),
                   _mm_or_si128(_mm_and_si128(keep, old), _mm_andnot_si128(keep, color)));
}

VANTORIC_UNCHECKED_PIXELS void MaskedSse2(uint16_t* d, const uint8_t* mask, int32_t n, uint16_t color) {
  // Unlike the other SSE2 loops this has no 4-pixel step, so every row under 8 goes to the plain
  // loop.
  if (n < 8) {
    MaskedPlain(d, mask, n, color);
    return;
  }
  const __m128i c = _mm_set1_epi16(static_cast<short>(color));
  int32_t i = 0;
  for (; i + 8 <= n; i += 8) MaskedBlock8(d + i, mask + i, c);
  if (i < n) MaskedBlock8(d + n - 8, mask + n - 8, c);
}

VANTORIC_UNCHECKED_PIXELS void CopySse2(uint16_t* d, const uint16_t* s, int32_t n) {
  if (n >= 8) {
    int32_t i = 0;
    for (; i + 8 <= n; i += 8) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i)));
    }
    // Reading the source again for the overlap gives the same pixels only because the two rows do
    // not share memory.
    if (i < n) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(d + n - 8),
                       _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + n - 8)));
    }
  } else if (n >= 4) {
    _mm_storel_epi64(reinterpret_cast<__m128i*>(d), _mm_loadl_epi64(reinterpret_cast<const __m128i*>(s)));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(d + n - 4),
                     _mm_loadl_epi64(reinterpret_cast<const __m128i*>(s + n - 4)));
  } else {
    CopyPlain(d, s, n);
  }
}

constexpr PixelRowLoops kSse2Rows{KeyedSse2, FillSse2, MaskedSse2, CopySse2};

// ---------------------------------------------------------------------------------------------
// AVX2: 16 pixels a block
// ---------------------------------------------------------------------------------------------
#define VANTORIC_AVX2 __attribute__((target("avx2")))

// The target attribute allows AVX2 instructions in this function alone, so the rest of the program
// still runs on processors without them. The functions marked so may be reached only after
// PixelPathRuns has said yes for the path.
VANTORIC_AVX2 VANTORIC_UNCHECKED_PIXELS inline void KeyedBlock16(uint16_t* d, const uint16_t* s, __m256i key) {
  const __m256i p = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s));
  const __m256i hole = _mm256_cmpeq_epi16(p, key);
  const __m256i old = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d));
  // The blend chooses byte by byte from the top bit of each mask byte. Both bytes of a lane in
  // hole are alike, so a pixel is never split between old and new.
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(d), _mm256_blendv_epi8(p, old, hole));
}

VANTORIC_AVX2 VANTORIC_UNCHECKED_PIXELS void KeyedAvx2(uint16_t* d, const uint16_t* s, int32_t n, uint16_t key) {
  // A row of 5 pixels passes from here to KeyedSse2, which does it with two 4-pixel blocks.
  if (n < 16) {
    KeyedSse2(d, s, n, key);
    return;
  }
  const __m256i k = _mm256_set1_epi16(static_cast<short>(key));
  int32_t i = 0;
  for (; i + 16 <= n; i += 16) KeyedBlock16(d + i, s + i, k);
  // With n = 37 the loop covers 0..31 and this block 21..36.
  if (i < n) KeyedBlock16(d + n - 16, s + n - 16, k);
}

VANTORIC_AVX2 VANTORIC_UNCHECKED_PIXELS void FillAvx2(uint16_t* d, int32_t n, uint16_t color) {
  if (n < 16) {
    FillSse2(d, n, color);
    return;
  }
  const __m256i c = _mm256_set1_epi16(static_cast<short>(color));
  int32_t i = 0;
  for (; i + 16 <= n; i += 16) _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), c);
  if (i < n) _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + n - 16), c);
}

VANTORIC_AVX2 VANTORIC_UNCHECKED_PIXELS inline void MaskedBlock16(uint16_t* d, const uint8_t* mask, __m256i color) {
  const __m128i empty = _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(mask)), _mm_setzero_si128());
  // All 16 mask bytes are loaded here, so every bit of the result counts and none needs cutting
  // off.
  const int holes = _mm_movemask_epi8(empty);
  if (holes == 0xFFFF) return;
  if (holes == 0) {
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(d), color);
    return;
  }
  // The sign extension turns 0xFF into 0xFFFF. A zero extension would give 0x00FF, and the blend
  // would then keep only the low byte of the old pixel.
  const __m256i keep = _mm256_cvtepi8_epi16(empty);
  const __m256i old = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d));
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(d), _mm256_blendv_epi8(color, old, keep));
}

VANTORIC_AVX2 VANTORIC_UNCHECKED_PIXELS void MaskedAvx2(uint16_t* d, const uint8_t* mask, int32_t n, uint16_t color) {
  if (n < 16) {
    MaskedSse2(d, mask, n, color);
    return;
  }
  const __m256i c = _mm256_set1_epi16(static_cast<short>(color));
  int32_t i = 0;
  for (; i + 16 <= n; i += 16) MaskedBlock16(d + i, mask + i, c);
  if (i < n) MaskedBlock16(d + n - 16, mask + n - 16, c);
}

VANTORIC_AVX2 VANTORIC_UNCHECKED_PIXELS void CopyAvx2(uint16_t* d, const uint16_t* s, int32_t n) {
  if (n < 16) {
    CopySse2(d, s, n);
    return;
  }
  int32_t i = 0;
  for (; i + 16 <= n; i += 16) {
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i)));
  }
  if (i < n) {
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + n - 16),
                        _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + n - 16)));
  }
}

constexpr PixelRowLoops kAvx2Rows{KeyedAvx2, FillAvx2, MaskedAvx2, CopyAvx2};

// ---------------------------------------------------------------------------------------------
// AVX-512 (byte and word lanes, 256-bit registers): 16 pixels a block, stores that write only the
// pixels they must, so a keyed copy never reads the destination and a row's end needs no overlap.
// ---------------------------------------------------------------------------------------------
#define VANTORIC_AVX512 __attribute__((target("avx2,avx512f,avx512bw,avx512vl")))

// One bit for each of the first n lanes: n = 5 gives 0x1F. The callers pass what is left after the
// blocks of 16, so 1 to 15.
VANTORIC_AVX512 inline __mmask16 FirstLanes(int32_t n) { return static_cast<__mmask16>((1u << n) - 1u); }

VANTORIC_AVX512 VANTORIC_UNCHECKED_PIXELS void KeyedAvx512(uint16_t* d, const uint16_t* s, int32_t n, uint16_t key) {
  const __m256i k = _mm256_set1_epi16(static_cast<short>(key));
  int32_t i = 0;
  for (; i + 16 <= n; i += 16) {
    const __m256i p = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i));
    // The comparison gives a bit for each pixel that is not the key, and the store leaves memory
    // under the other lanes untouched.
    _mm256_mask_storeu_epi16(d + i, _mm256_cmpneq_epi16_mask(p, k), p);
  }
  if (i < n) {
    const __mmask16 lanes = FirstLanes(n - i);
    // Lanes past the row's end are read as 0 without touching the memory behind them.
    const __m256i p = _mm256_maskz_loadu_epi16(lanes, s + i);
    // The comparison must be limited to the row's lanes: the zeros past the end differ from any
    // key but 0 and would otherwise be stored beyond the row.
    _mm256_mask_storeu_epi16(d + i, _mm256_mask_cmpneq_epi16_mask(lanes, p, k), p);
  }
}

VANTORIC_AVX512 VANTORIC_UNCHECKED_PIXELS void FillAvx512(uint16_t* d, int32_t n, uint16_t color) {
  const __m256i c = _mm256_set1_epi16(static_cast<short>(color));
  int32_t i = 0;
  for (; i + 16 <= n; i += 16) _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), c);
  if (i < n) _mm256_mask_storeu_epi16(d + i, FirstLanes(n - i), c);
}

VANTORIC_AVX512 VANTORIC_UNCHECKED_PIXELS void MaskedAvx512(uint16_t* d, const uint8_t* mask, int32_t n,
                                                            uint16_t color) {
  const __m256i c = _mm256_set1_epi16(static_cast<short>(color));
  int32_t i = 0;
  for (; i + 16 <= n; i += 16) {
    const __m128i m = _mm_loadu_si128(reinterpret_cast<const __m128i*>(mask + i));
    // Testing m against itself sets a bit for each byte that is not 0, and bit k then governs
    // pixel k of the store.
    _mm256_mask_storeu_epi16(d + i, _mm_test_epi8_mask(m, m), c);
  }
  if (i < n) {
    // The lanes past the end load as 0 and so test as empty, which is why the store below needs no
    // further limit.
    const __m128i m = _mm_maskz_loadu_epi8(FirstLanes(n - i), mask + i);
    _mm256_mask_storeu_epi16(d + i, _mm_test_epi8_mask(m, m), c);
  }
}

VANTORIC_AVX512 VANTORIC_UNCHECKED_PIXELS void CopyAvx512(uint16_t* d, const uint16_t* s, int32_t n) {
  int32_t i = 0;
  for (; i + 16 <= n; i += 16) {
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i)));
  }
  if (i < n) {
    const __mmask16 lanes = FirstLanes(n - i);
    _mm256_mask_storeu_epi16(d + i, lanes, _mm256_maskz_loadu_epi16(lanes, s + i));
  }
}

constexpr PixelRowLoops kAvx512Rows{KeyedAvx512, FillAvx512, MaskedAvx512, CopyAvx512};

#endif  // VANTORIC_VECTOR_ROWS

}  // namespace

// Whether any of the n pixels differ; whether a keyed copy of the row would change any: an OR of
// the differences, four blocks of 8 pixels at a time, without a branch inside a block.
VANTORIC_UNCHECKED_PIXELS bool PixelRowsDiffer(const uint16_t* a, const uint16_t* b, int32_t n) {
  int32_t i = 0;
#ifdef VANTORIC_VECTOR_ROWS
  const auto at = [](const uint16_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); };
  // A XOR is 0 only where two pixels agree, so one OR of the four results tells of all 32 pixels.
  // With n = 45 this loop takes 32, the next one 8, and the plain loop the last 5.
  for (; i + 32 <= n; i += 32) {
    const __m128i x = _mm_or_si128(_mm_xor_si128(at(a + i), at(b + i)), _mm_xor_si128(at(a + i + 8), at(b + i + 8)));
    const __m128i y =
        _mm_or_si128(_mm_xor_si128(at(a + i + 16), at(b + i + 16)), _mm_xor_si128(at(a + i + 24), at(b + i + 24)));
    // The mask is 0xFFFF only when all 16 bytes of the combined differences are 0. The return
    // between blocks spares the rest of the row.
    if (_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_or_si128(x, y), _mm_setzero_si128())) != 0xFFFF) return true;
  }
  for (; i + 8 <= n; i += 8) {
    if (_mm_movemask_epi8(_mm_cmpeq_epi16(at(a + i), at(b + i))) != 0xFFFF) return true;
  }
#endif
  uint16_t differs = 0;
  // Without the vector loops i is still 0 here and this covers the whole row. An empty row leaves
  // differs at 0 and counts as equal.
  for (; i < n; ++i) differs = static_cast<uint16_t>(differs | (a[i] ^ b[i]));
  return differs != 0;
}

VANTORIC_UNCHECKED_PIXELS bool KeyedRowChanges(const uint16_t* d, const uint16_t* s, int32_t n, uint16_t key) {
  int32_t i = 0;
#ifdef VANTORIC_VECTOR_ROWS
  const __m128i k = _mm_set1_epi16(static_cast<short>(key));
  for (; i + 8 <= n; i += 8) {
    const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
    const __m128i same = _mm_cmpeq_epi16(p, _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i)));
    // A pixel stays as it is if it already matches or if it is the key, so a single lane with
    // neither means the copy would change something.
    if (_mm_movemask_epi8(_mm_or_si128(same, _mm_cmpeq_epi16(p, k))) != 0xFFFF) return true;
  }
#endif
  for (; i < n; ++i) {
    if (s[i] != key && s[i] != d[i]) return true;
  }
  return false;
}

bool PixelPathRuns(PixelPath path) {
  switch (path) {
    case PixelPath::Plain: return true;
#ifdef VANTORIC_VECTOR_ROWS
    case PixelPath::Sse2: return true;
    // The initialisation fills in the processor data that the query reads; it may be repeated, and
    // is needed if this runs before the program's constructors have.
    case PixelPath::Avx2: __builtin_cpu_init(); return __builtin_cpu_supports("avx2");
    case PixelPath::Avx512:
      __builtin_cpu_init();
      // These are the features named in VANTORIC_AVX512's target list. A feature added there must
      // be asked for here too, or the loops could meet an instruction the processor lacks.
      return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("avx512f") &&
             __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512vl");
#endif
    // In a build without the vector loops all the vector paths end here, so Plain is the only one
    // that can be chosen.
    default: return false;
  }
}

// Does not ask whether the processor can run the path; a caller must have that from PixelPathRuns
// before it calls the loops.
const PixelRowLoops& PixelRowsOf(PixelPath path) {
#ifdef VANTORIC_VECTOR_ROWS
  switch (path) {
    case PixelPath::Sse2: return kSse2Rows;
    case PixelPath::Avx2: return kAvx2Rows;
    case PixelPath::Avx512: return kAvx512Rows;
    default: break;
  }
#endif
  (void)path;
  return kPlainRows;
}

const char* PixelPathName(PixelPath path) {
  switch (path) {
    case PixelPath::Plain: return "plain";
    case PixelPath::Sse2: return "sse2";
    case PixelPath::Avx2: return "avx2";
    case PixelPath::Avx512: return "avx512";
  }
  return "?";
}

PixelPath ChosenPixelPath() {
  static const PixelPath chosen = [] {
    PixelPath best = PixelPath::Plain;
    // The last path that runs wins, so kPixelPaths must stay ordered from narrowest to widest. A
    // processor with AVX2 but not AVX-512 moves best from Plain to Sse2 to Avx2 and stops there.
    for (PixelPath path : kPixelPaths) {
      if (PixelPathRuns(path)) best = path;
    }
    return best;
  }();
  return chosen;
}

namespace {
// Returns the pointer itself by reference, so that UsePixelPath can assign through it. As a static
// inside the function it is set up on the first call, whichever caller that comes from.
const PixelRowLoops*& RowsInUse() {
  static const PixelRowLoops* rows = &PixelRowsOf(ChosenPixelPath());
  return rows;
}
}  // namespace

// A reference kept from an earlier call goes on naming the old table after UsePixelPath; ask again
// to get the new one.
const PixelRowLoops& PixelRows() { return *RowsInUse(); }

bool UsePixelPath(PixelPath path) {
  // Tested before anything is assigned, so a refusal leaves the table in use as it was.
  if (!PixelPathRuns(path)) return false;
  RowsInUse() = &PixelRowsOf(path);
  return true;
}
