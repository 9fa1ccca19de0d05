#include "bmp.h"
#include "platform/little_endian.h"

Color KeyColor(KeyKind k) { return k == KeyKind::Magenta ? Color{255, 0, 255, 255} : Color{0, 0, 0, 255}; }

bool NearKey(KeyKind k, uint8_t r, uint8_t g, uint8_t b) {
  switch (k) {
    case KeyKind::Magenta: return r >= 224 && g <= 32 && b >= 224 && !(r == 255 && g == 0 && b == 255);
    case KeyKind::Black: return r < 16 && g < 16 && b < 16 && (r | g | b) != 0;
    case KeyKind::None: break;
  }
  return false;
}

Color AwayFromKey(KeyKind k, Color c) {
  switch (k) {
    case KeyKind::Magenta:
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
  const uint32_t rowBytes = (static_cast<uint32_t>(bmp.width) * 2 + 3) & ~3u;
  const uint32_t imageBytes = rowBytes * static_cast<uint32_t>(bmp.height);
  constexpr uint32_t kHeaders = 14 + 40 + 12;  // the file and info headers, the three masks
  std::string f;
  f.reserve(kHeaders + imageBytes);
  // File header.
  f += "BM";
  PutLe32(&f, kHeaders + imageBytes);
  PutLe32(&f, 0);
  PutLe32(&f, kHeaders);
  // Info header: 16 bits in bit fields, 72 dpi, no palette; then the red, green and blue masks.
  PutLe32(&f, 40);
  PutLe32(&f, static_cast<uint32_t>(bmp.width));
  PutLe32(&f, static_cast<uint32_t>(bmp.height));
  PutLe16(&f, 1);
  PutLe16(&f, 16);
  PutLe32(&f, 3);
  PutLe32(&f, imageBytes);
  PutLe32(&f, 2835);
  PutLe32(&f, 2835);
  PutLe32(&f, 0);
  PutLe32(&f, 0);
  PutLe32(&f, 0xF800);
  PutLe32(&f, 0x07E0);
  PutLe32(&f, 0x001F);
  // Rows bottom-up, a little-endian word a pixel, padded to four bytes.
  for (int y = bmp.height - 1; y >= 0; --y) {
    const uint8_t* src = &bmp.rgb[static_cast<size_t>(y) * bmp.width * 3];
    for (int x = 0; x < bmp.width; ++x) {
      const uint32_t r = src[x * 3 + 0], g = src[x * 3 + 1], b = src[x * 3 + 2];
      PutLe16(&f, (r >> 3) << 11 | (g >> 2) << 5 | (b >> 3));
    }
    f.append(rowBytes - static_cast<uint32_t>(bmp.width) * 2, '\0');
  }
  return f;
}
