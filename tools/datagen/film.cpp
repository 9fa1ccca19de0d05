#include "film.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <utility>

#include "art.h"
#include "avi_film.h"
#include "platform/little_endian.h"
#include "sprites.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
// The palette: shades of the night sky and a colour cube.
constexpr int kSkyShades = 40;
constexpr int kCubeLevels = 6;
const Color kSkyTop = Color::hex(0x06081a);
const Color kSkyBottom = Color::hex(0x2a1c4a);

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

namespace {

std::vector<FilmPicture> logoFilmPictures(const FilmFormat& format) {
  std::vector<FilmPicture> pictures;
  for (int f = 0; f < format.frames; ++f) pictures.push_back(paintFrame(format, f));
  return pictures;
}

std::vector<uint32_t> paletteWords() {
  std::vector<uint32_t> words;
  for (const Color& c : filmPalette())
    words.push_back(static_cast<uint32_t>(c.r) << 16 | static_cast<uint32_t>(c.g) << 8 | c.b);
  return words;
}

}  // namespace

std::string logoFilmBytes(const FilmFormat& format) {
  std::vector<std::vector<uint8_t>> indices;
  for (FilmPicture& p : logoFilmPictures(format)) indices.push_back(std::move(p.index));
  return rle8AviBytes(format.width, format.height, format.fps, paletteWords(), indices);
}

std::string logoFilmPictureBytes(const FilmFormat& format) {
  std::string out;
  for (int v : {format.width, format.height, format.fps, format.frames}) PutLe32(&out, static_cast<uint32_t>(v));
  std::vector<uint32_t> palette = paletteWords();
  palette.resize(256);
  for (uint32_t c : palette) PutLe32(&out, c);
  for (const FilmPicture& p : logoFilmPictures(format)) out.append(p.index.begin(), p.index.end());
  return out;
}
