#include "film.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "art.h"
#include "platform/little_endian.h"
#include "sprites.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
// The palette: shades of the night sky and a colour cube.
constexpr int kSkyShades = 40;
constexpr int kCubeLevels = 6;
const Color kSkyTop = Color::hex(0x06081a);
const Color kSkyBottom = Color::hex(0x2a1c4a);

std::string chunk(const std::string& id, const std::string& body) {
  std::string c = id;
  PutLe32(&c, static_cast<uint32_t>(body.size()));
  c += body;
  if (body.size() % 2) c.push_back('\0');
  return c;
}
std::string list(const std::string& type, const std::string& body) { return chunk("LIST", type + body); }

double clamp01(double v) { return std::clamp(v, 0.0, 1.0); }
double easeOut(double t) { return 1 - (1 - t) * (1 - t) * (1 - t); }

// The picture of frame f: a night gradient, the emblem, the name and its tagline.
FilmPicture paintFrame(const FilmFormat& format, int f) {
  const double t = static_cast<double>(f) / std::max(1, format.frames - 1);
  Canvas c(format.width, format.height, Color::hex(0x080a1c));
  c.gradientRect({0, 0, format.width, format.height}, kSkyTop, kSkyBottom);

  const double cx = format.width / 2.0, cy = format.height * 0.38;
  // The emblem grows in during the first third, with a soft glow behind it.
  const double grow = easeOut(clamp01(t / 0.33));
  if (grow > 0.02) {
    const double radius = format.height * 0.17 * grow;
    c.fill(Ellipse(cx, cy, radius * 1.6, radius * 1.6),
           radial({cx, cy}, radius * 1.6, Color{255, 176, 64, 90}, Color{255, 176, 64, 0}));
    Params p;
    const int r = static_cast<int>(std::lround(radius));
    Rect box{static_cast<int>(cx) - r, static_cast<int>(cy) - r, static_cast<int>(cx) + r, static_cast<int>(cy) + r};
    if (SpriteFn emblem = findSprite("emblem")) emblem(SpriteArgs{c, box, p, KeyKind::None});
  }

  // The name is written in from the left between a quarter and two thirds of the film.
  const Rect nameBox{0, static_cast<int>(format.height * 0.58), format.width, static_cast<int>(format.height * 0.78)};
  FontSpec big;
  big.size = format.height / 6;
  big.bold = true;
  const double write = clamp01((t - 0.25) / 0.4);
  if (write > 0) {
    const int revealRight = static_cast<int>(format.width * (0.12 + 0.76 * write));
    c.pushClip({0, nameBox.top, revealRight, nameBox.bottom});
    text(c, nameBox, "VANTORIC", big, Color::hex(0xffe07a), Align::Center, Color::hex(0x000000), Color::hex(0x3a1604));
    c.popClip();
  }
  // A light runs over the finished name.
  const double sweep = clamp01((t - 0.68) / 0.2);
  if (sweep > 0 && sweep < 1) {
    const double x = -60 + (format.width + 120) * sweep;
    c.pushClip(nameBox);
    c.fill(Polygon({{x, static_cast<double>(nameBox.top)},
                    {x + 30, static_cast<double>(nameBox.top)},
                    {x + 10, static_cast<double>(nameBox.bottom)},
                    {x - 20, static_cast<double>(nameBox.bottom)}}),
           Color{255, 255, 255, 110});
    c.popClip();
  }
  // The tagline fades in at the end.
  const double fade = clamp01((t - 0.75) / 0.2);
  if (fade > 0) {
    FontSpec small;
    small.size = format.height / 16;
    small.italic = true;
    const Rect tagBox{0, static_cast<int>(format.height * 0.8), format.width, static_cast<int>(format.height * 0.9)};
    text(c, tagBox, "G A M E S", small, mix(Color::hex(0x2a1c4a), Color::hex(0xe8e0ff), fade));
  }
  // A thin ring of stars turns slowly around the emblem.
  for (int s = 0; s < 12; ++s) {
    const double a = 2 * kPi * s / 12 + t * kPi;
    const double rr = format.height * 0.27;
    c.fill(Ellipse(cx + rr * std::cos(a), cy + rr * 0.55 * std::sin(a), 1.6, 1.6), Color{255, 240, 200, 200});
  }

  FilmPicture picture{format.width, format.height,
                      std::vector<uint8_t>(static_cast<size_t>(format.width) * format.height)};
  for (int y = 0; y < format.height; ++y) {
    for (int x = 0; x < format.width; ++x) {
      Color px = c.get(x, y);
      px.a = 255;
      picture.index[static_cast<size_t>(y) * format.width + x] = filmIndex(px);
    }
  }
  return picture;
}

}  // namespace

const std::vector<Color>& filmPalette() {
  static const std::vector<Color> palette = [] {
    std::vector<Color> p;
    for (int i = 0; i < kSkyShades; ++i)
      p.push_back(mix(kSkyTop, kSkyBottom, static_cast<double>(i) / (kSkyShades - 1)));
    for (int r = 0; r < kCubeLevels; ++r)
      for (int g = 0; g < kCubeLevels; ++g)
        for (int b = 0; b < kCubeLevels; ++b) p.push_back(Color::rgb(r * 51, g * 51, b * 51));
    return p;
  }();
  return palette;
}

uint8_t filmIndex(Color c) {
  static std::unordered_map<uint32_t, uint8_t> known;
  const uint32_t key = (static_cast<uint32_t>(c.r) << 16) | (static_cast<uint32_t>(c.g) << 8) | c.b;
  if (auto it = known.find(key); it != known.end()) return it->second;
  const std::vector<Color>& palette = filmPalette();
  int best = 0;
  long bestDistance = -1;
  for (int i = 0; i < static_cast<int>(palette.size()); ++i) {
    const long dr = palette[i].r - c.r, dg = palette[i].g - c.g, db = palette[i].b - c.b;
    const long d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
    if (bestDistance < 0 || d < bestDistance) {
      bestDistance = d;
      best = i;
    }
  }
  return known[key] = static_cast<uint8_t>(best);
}

std::string rle8Bytes(const FilmPicture& picture) {
  std::string out;
  for (int y = picture.height - 1; y >= 0; --y) {
    const uint8_t* row = &picture.index[static_cast<size_t>(y) * picture.width];
    for (int x = 0; x < picture.width;) {
      int run = 1;
      while (x + run < picture.width && run < 255 && row[x + run] == row[x]) ++run;
      out.push_back(static_cast<char>(run));
      out.push_back(static_cast<char>(row[x]));
      x += run;
    }
    out.push_back('\0');
    out.push_back(y == 0 ? '\1' : '\0');  // end of the row, or of the picture after the top row
  }
  return out;
}

std::string aviBytes(const std::vector<FilmPicture>& pictures, int fps) {
  const int width = pictures.empty() ? 0 : pictures[0].width;
  const int height = pictures.empty() ? 0 : pictures[0].height;
  const uint32_t count = static_cast<uint32_t>(pictures.size());
  std::vector<std::string> codes;
  uint32_t largest = 0;
  for (const FilmPicture& p : pictures) {
    codes.push_back(rle8Bytes(p));
    largest = std::max(largest, static_cast<uint32_t>(codes.back().size()));
  }
  std::string avih;
  for (uint32_t v : {1000000u / fps, largest * fps, 0u, 0x10u /* has an index */, count, 0u, 1u, largest,
                     static_cast<uint32_t>(width), static_cast<uint32_t>(height), 0u, 0u, 0u, 0u}) {
    PutLe32(&avih, v);
  }
  std::string strh = "vidsmrle";
  for (uint32_t v : {0u, 0u, 0u, 1u, static_cast<uint32_t>(fps), 0u, count, largest, 0xffffffffu, 0u})
    PutLe32(&strh, v);
  PutLe16(&strh, 0);
  PutLe16(&strh, 0);
  PutLe16(&strh, static_cast<uint32_t>(width));
  PutLe16(&strh, static_cast<uint32_t>(height));
  std::string strf;
  for (uint32_t v : {40u, static_cast<uint32_t>(width), static_cast<uint32_t>(height)}) PutLe32(&strf, v);
  PutLe16(&strf, 1);
  PutLe16(&strf, 8);
  for (uint32_t v : {1u /* 8-bit run lengths */, static_cast<uint32_t>(width * height), 0u, 0u, 256u, 0u})
    PutLe32(&strf, v);
  const std::vector<Color>& palette = filmPalette();
  for (size_t i = 0; i < 256; ++i) {
    const Color c = i < palette.size() ? palette[i] : Color{};
    strf.push_back(static_cast<char>(c.b));
    strf.push_back(static_cast<char>(c.g));
    strf.push_back(static_cast<char>(c.r));
    strf.push_back('\0');
  }
  const std::string header =
      list("hdrl", chunk("avih", avih) + list("strl", chunk("strh", strh) + chunk("strf", strf)));
  std::string movi = "movi";
  std::string index;
  for (const std::string& code : codes) {
    index += "00dc";
    PutLe32(&index, 0x10);  // a key picture
    PutLe32(&index, static_cast<uint32_t>(movi.size()));
    PutLe32(&index, static_cast<uint32_t>(code.size()));
    movi += chunk("00dc", code);
  }
  return chunk("RIFF", "AVI " + header + chunk("LIST", movi) + chunk("idx1", index));
}

std::string logoFilmBytes(const FilmFormat& format) {
  std::vector<FilmPicture> pictures;
  for (int f = 0; f < format.frames; ++f) pictures.push_back(paintFrame(format, f));
  return aviBytes(pictures, format.fps);
}
