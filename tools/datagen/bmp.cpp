/*
 * Turns a canvas into the bytes of a 16-bit BMP whose rows are packed with LZ4. Flatten removes
 * alpha, either by blending onto a background or by giving see-through pixels a key colour, and
 * BmpBytes packs and wraps the result. The key helpers keep painted pixels from being taken for
 * the key.
 */
#include "bmp.h"
#include <lz4.h>
#include <lz4hc.h>

#include <stdexcept>

#include "platform/bitmap_format.h"
#include "platform/little_endian.h"

Color KeyColor(KeyKind k) { return k == KeyKind::Magenta ? Color{255, 0, 255, 255} : Color{0, 0, 0, 255}; }

bool NearKey(KeyKind k, uint8_t r, uint8_t g, uint8_t b) {
  switch (k) {
    // The exact key is left out, as it is meant to be there: 250, 10, 250 is near magenta, but
    // 255, 0, 255 is not.
    case KeyKind::Magenta: return r >= 224 && g <= 32 && b >= 224 && !(r == 255 && g == 0 && b == 255);
    case KeyKind::Black: return r < 16 && g < 16 && b < 16 && (r | g | b) != 0;
    case KeyKind::None: break;
  }
  return false;
}

Color AwayFromKey(KeyKind k, Color c) {
  switch (k) {
    case KeyKind::Magenta:
      // 40 lies beyond the limit of 32 in NearKey, so the result is no longer near the key; 16
      // does the same for black. Both still differ from the key after BmpBytes cuts the channels
      // to 5, 6 and 5 bits.
      if (c.r >= 224 && c.g <= 32 && c.b >= 224) c.g = 40;
      break;
    case KeyKind::Black:
      if (c.r < 16 && c.g < 16 && c.b < 16) c = {16, 16, 16, c.a};
      break;
    case KeyKind::None: break;
  }
  return c;
}

Bitmap24 Flatten(const Canvas& c, KeyKind k, Color background) {
  Bitmap24 out;
  out.width = c.Width();
  out.height = c.Height();
  out.rgb.resize(static_cast<size_t>(out.width) * out.height * 3);
  Color key = KeyColor(k);
  size_t i = 0;
  for (int y = 0; y < c.Height(); ++y)
    for (int x = 0; x < c.Width(); ++x) {
      Color p = c.Get(x, y);
      Color o;
      if (k == KeyKind::None) {
        // Without a key, alpha blends the pixel onto the background. With one, a pixel is either
        // key or fully opaque, split at alpha 128, so no key colour mixes into the edges.
        o = Mix(background, Color{p.r, p.g, p.b, 255}, p.a / 255.0);
      } else if (p.a < 128) {
        o = key;
      } else {
        o = AwayFromKey(k, Color{p.r, p.g, p.b, 255});
      }
      out.rgb[i++] = o.r;
      out.rgb[i++] = o.g;
      out.rgb[i++] = o.b;
    }
  return out;
}

std::string BmpBytes(const Bitmap24& bmp) {
  // Rows top-down, a little-endian word a pixel, without padding; then packed whole.
  std::string rows;
  rows.reserve(static_cast<size_t>(bmp.width) * static_cast<size_t>(bmp.height) * 2);
  for (int y = 0; y < bmp.height; ++y) {
    const uint8_t* src = &bmp.rgb[static_cast<size_t>(y) * bmp.width * 3];
    for (int x = 0; x < bmp.width; ++x) {
      const uint32_t r = src[x * 3 + 0], g = src[x * 3 + 1], b = src[x * 3 + 2];
      // Keeps the top 5, 6 and 5 bits, red highest: 255, 0, 255 becomes 0xF81F.
      PutLe16(&rows, (r >> 3) << 11 | (g >> 2) << 5 | (b >> 3));
    }
  }
  // Room for the worst case, as rows that do not compress grow slightly; the string is cut to the
  // packed size afterwards, before the headers record it.
  std::string packed(static_cast<size_t>(LZ4_compressBound(static_cast<int>(rows.size()))), '\0');
  const int packedBytes = LZ4_compress_HC(rows.data(), packed.data(), static_cast<int>(rows.size()),
                                          static_cast<int>(packed.size()), LZ4HC_CLEVEL_DEFAULT);
  if (packedBytes <= 0) throw std::runtime_error("a picture's rows could not be packed");
  packed.resize(static_cast<size_t>(packedBytes));
  const auto storedBytes = static_cast<uint32_t>(packed.size());
  std::string f;
  f.reserve(kBmpHeadersSize + storedBytes);
  // File header.
  f += "BM";
  PutLe32(&f, kBmpHeadersSize + storedBytes);
  PutLe32(&f, 0);
  PutLe32(&f, kBmpHeadersSize);
  // Info header: top-down, 16 bits in packed bit fields (the stored size is that of the block),
  // 72 dpi, no palette; then the red, green and blue masks.
  PutLe32(&f, 40);
  PutLe32(&f, static_cast<uint32_t>(bmp.width));
  // A negative height marks rows as top-down: 2 is stored as 0xFFFFFFFE.
  PutLe32(&f, static_cast<uint32_t>(-bmp.height));
  PutLe16(&f, 1);
  PutLe16(&f, 16);
  PutLe32(&f, kBmpPackedBitFields);
  PutLe32(&f, storedBytes);
  PutLe32(&f, 2835);
  PutLe32(&f, 2835);
  PutLe32(&f, 0);
  PutLe32(&f, 0);
  PutLe32(&f, kBmpRedMask);
  PutLe32(&f, kBmpGreenMask);
  PutLe32(&f, kBmpBlueMask);
  f += packed;
  return f;
}
