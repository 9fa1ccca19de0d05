#include "platform/window_pixels.h"

#include <SDL.h>

#include <cstring>

#if defined(__x86_64__)
#include <emmintrin.h>
#endif

namespace {

// A 5-6-5 pixel as 32 bits with red, green and blue in the bytes 2, 1 and 0, each channel taken to
// 0..255 as SDL's conversion takes it (its tables: 5 bits as v * 1053 / 128, 6 bits as 4 v + v / 24,
// rounded down), and `alpha` in byte 3.
inline uint32_t Five(uint32_t v) { return (v * 1053) >> 7; }
inline uint32_t Six(uint32_t v) { return (v << 2) + ((v * 2731) >> 16); }
inline uint32_t ExpandXrgb(uint32_t p, uint32_t alpha) {
  return alpha | (Five(p >> 11) << 16) | (Six((p >> 5) & 63) << 8) | Five(p & 31);
}

#if defined(__x86_64__)
// ExpandXrgb of 8 pixels at once: the window pixels of p's first four and of its last four.
inline void ExpandXrgb8(__m128i p, __m128i alphaHigh, __m128i* first, __m128i* last) {
  const __m128i r = _mm_srli_epi16(p, 11);
  const __m128i g = _mm_and_si128(_mm_srli_epi16(p, 5), _mm_set1_epi16(63));
  const __m128i b = _mm_and_si128(p, _mm_set1_epi16(31));
  const auto five = [](__m128i v) { return _mm_srli_epi16(_mm_mullo_epi16(v, _mm_set1_epi16(1053)), 7); };
  const __m128i r8 = five(r);
  const __m128i g8 = _mm_add_epi16(_mm_slli_epi16(g, 2), _mm_mulhi_epu16(g, _mm_set1_epi16(2731)));
  const __m128i b8 = five(b);
  const __m128i low = _mm_or_si128(b8, _mm_slli_epi16(g8, 8));  // blue, green
  const __m128i high = _mm_or_si128(r8, alphaHigh);             // red, alpha
  *first = _mm_unpacklo_epi16(low, high);
  *last = _mm_unpackhi_epi16(low, high);
}

inline void Store(uint32_t* to, __m128i v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(to), v); }

// Four window pixels, each `Scale` times side by side.
template <int32_t Scale>
inline void StoreScaled(uint32_t* to, __m128i v) {
  if constexpr (Scale == 1) {
    Store(to, v);
  } else if constexpr (Scale == 2) {
    Store(to, _mm_unpacklo_epi32(v, v));
    Store(to + 4, _mm_unpackhi_epi32(v, v));
  } else if constexpr (Scale == 3) {
    Store(to, _mm_shuffle_epi32(v, _MM_SHUFFLE(1, 0, 0, 0)));
    Store(to + 4, _mm_shuffle_epi32(v, _MM_SHUFFLE(2, 2, 1, 1)));
    Store(to + 8, _mm_shuffle_epi32(v, _MM_SHUFFLE(3, 3, 3, 2)));
  } else {
    Store(to, _mm_shuffle_epi32(v, _MM_SHUFFLE(0, 0, 0, 0)));
    Store(to + 4, _mm_shuffle_epi32(v, _MM_SHUFFLE(1, 1, 1, 1)));
    Store(to + 8, _mm_shuffle_epi32(v, _MM_SHUFFLE(2, 2, 2, 2)));
    Store(to + 12, _mm_shuffle_epi32(v, _MM_SHUFFLE(3, 3, 3, 3)));
  }
}

// A row of `width` picture pixels into the window's 32-bit rows at `to` (`pitch` bytes apart),
// each pixel `Scale` times side by side and the row `Scale` times, 8 pixels at a time and the rest
// one by one; the pixels ExpandXrgb gives. The rows stay in the caches, where the X server reads
// them at once (written past the caches, the scrolling camera's passes at 3840 x 2160 grew longer).
template <int32_t Scale>
void ExpandRows(const uint16_t* from, int32_t width, uint32_t alpha, uint8_t* to, int32_t pitch) {
  const __m128i alphaHigh = _mm_set1_epi16(static_cast<short>(alpha >> 16));
  const auto rowAt = [to, pitch](int32_t k) { return reinterpret_cast<uint32_t*>(to + ptrdiff_t{k} * pitch); };
  int32_t x = 0;
  for (; x + 8 <= width; x += 8) {
    __m128i first, last;
    ExpandXrgb8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(from + x)), alphaHigh, &first, &last);
    for (int32_t k = 0; k < Scale; ++k) {
      StoreScaled<Scale>(rowAt(k) + x * Scale, first);
      StoreScaled<Scale>(rowAt(k) + (x + 4) * Scale, last);
    }
  }
  for (; x < width; ++x) {
    const uint32_t v = ExpandXrgb(from[x], alpha);
    for (int32_t k = 0; k < Scale * Scale; ++k) rowAt(k / Scale)[x * Scale + k % Scale] = v;
  }
}
#define VANTORIC_VECTOR_EXPAND 1
#endif

}  // namespace

bool WindowPixels::Make(uint32_t format) {
  bytesPerPixel_ = 0;
  format_ = 0;
  const int bytes = SDL_BYTESPERPIXEL(format);
  if (SDL_ISPIXELFORMAT_FOURCC(format) || SDL_ISPIXELFORMAT_INDEXED(format) || (bytes != 2 && bytes != 4)) {
    return false;
  }
  std::vector<uint16_t> every(65536);
  for (size_t i = 0; i < every.size(); ++i) every[i] = static_cast<uint16_t>(i);
  std::vector<uint8_t> converted(every.size() * static_cast<size_t>(bytes));
  if (SDL_ConvertPixels(static_cast<int>(every.size()), 1, SDL_PIXELFORMAT_RGB565, every.data(),
                        static_cast<int>(every.size() * sizeof(uint16_t)), format, converted.data(),
                        static_cast<int>(converted.size())) != 0) {
    return false;
  }
  table_.resize(every.size());
  for (size_t i = 0; i < table_.size(); ++i) {
    if (bytes == 4) {
      uint32_t v = 0;
      std::memcpy(&v, &converted[i * 4], 4);
      table_[i] = v;
    } else {
      uint16_t v = 0;
      std::memcpy(&v, &converted[i * 2], 2);
      table_[i] = v;
    }
  }
  bytesPerPixel_ = bytes;
  format_ = format;
  // 32 bits with red, green and blue in the bytes 2, 1 and 0 (XRGB, ARGB), each channel scaled
  // as ExpandXrgb scales it: worked out 8 pixels at a time instead of looked up, where the table
  // holds just that.
  expand_ = bytes == 4;
  const uint32_t alpha = table_[0] & 0xFF000000u;
  for (size_t i = 0; expand_ && i < table_.size(); ++i)
    expand_ = table_[i] == ExpandXrgb(static_cast<uint32_t>(i), alpha);
  return true;
}

template <typename Pixel>
void WindowPixels::PutRows(const uint16_t* picture, int32_t pictureStride, const Rect& area, int32_t scale,
                           uint8_t* origin, int32_t pitch) const {
  const uint32_t* table = table_.data();
  const int32_t width = area.Width();
  const size_t rowBytes = static_cast<size_t>(width) * static_cast<size_t>(scale) * sizeof(Pixel);
  for (int32_t y = area.top; y < area.bottom; ++y) {
    const uint16_t* from = picture + static_cast<size_t>(y) * static_cast<size_t>(pictureStride) + area.left;
    uint8_t* row = origin + static_cast<ptrdiff_t>(y) * scale * pitch +
                   static_cast<ptrdiff_t>(area.left) * scale * static_cast<ptrdiff_t>(sizeof(Pixel));
    auto* to = reinterpret_cast<Pixel*>(row);
    const auto put = [&](auto pixelOf) {
      for (int32_t x = 0; x < width; ++x) {
        const auto v = static_cast<Pixel>(pixelOf(from[x]));
        for (int32_t k = 0; k < scale; ++k) to[x * scale + k] = v;
      }
    };
    if (sizeof(Pixel) == 4 && expand_) {
      const uint32_t alpha = table[0] & 0xFF000000u;
#ifdef VANTORIC_VECTOR_EXPAND
      switch (scale) {
        case 1: ExpandRows<1>(from, width, alpha, row, pitch); continue;
        case 2: ExpandRows<2>(from, width, alpha, row, pitch); continue;
        case 3: ExpandRows<3>(from, width, alpha, row, pitch); continue;
        case 4: ExpandRows<4>(from, width, alpha, row, pitch); continue;
        default: put([alpha](uint32_t p) { return ExpandXrgb(p, alpha); });
      }
#else
      put([alpha](uint32_t p) { return ExpandXrgb(p, alpha); });
#endif
    } else {
      put([table](uint16_t p) { return table[p]; });
    }
    // The row's other copies below it.
    for (int32_t k = 1; k < scale; ++k) std::memcpy(row + static_cast<ptrdiff_t>(k) * pitch, row, rowBytes);
  }
}

void WindowPixels::Put(const uint16_t* picture, int32_t pictureStride, const Rect& area, int32_t scale, uint8_t* origin,
                       int32_t pitch) const {
  if (!Made() || area.Empty() || scale < 1) return;
  if (bytesPerPixel_ == 4) {
    PutRows<uint32_t>(picture, pictureStride, area, scale, origin, pitch);
  } else {
    PutRows<uint16_t>(picture, pictureStride, area, scale, origin, pitch);
  }
}
