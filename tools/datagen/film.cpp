/*
 * Each frame is painted on a fresh canvas purely from its place in time, then reduced to palette
 * indices by nearest colour. Because no picture depends on the one before, frames can be changed
 * or counted differently without carrying state along. The same pictures go either into the AVI
 * coder or, uncompressed behind a small header, into the bytes for comparison. The palette and the
 * table of colours already looked up are built once and shared by all frames.
 */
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
// The cube's 216 colours and the 40 sky shades make exactly 256, as many as a one-byte index can
// name. Raising one count means lowering the other.
constexpr int kCubeLevels = 6;
// These two colours drive both the painted gradient and the palette's shades; keep them shared so
// that the sky finds close matches.
const Color kSkyTop = Color::Hex(0x06081a);
const Color kSkyBottom = Color::Hex(0x2a1c4a);

double Clamp01(double v) { return std::clamp(v, 0.0, 1.0); }
// Quick at first, slow at the end: halfway through the time, 0.875 of the way is done.
double EaseOut(double t) { return 1 - (1 - t) * (1 - t) * (1 - t); }

// The picture of frame f: a night gradient, the emblem, the name and its tagline.
FilmPicture PaintFrame(const FilmFormat& format, int f) {
  // Runs from 0 on the first frame to exactly 1 on the last, and all timings below are fractions
  // of it. The max keeps a film of one frame from dividing by zero.
  const double t = static_cast<double>(f) / std::max(1, format.frames - 1);
  Canvas c(format.width, format.height, Color::Hex(0x080a1c));
  c.GradientRect({0, 0, format.width, format.height}, kSkyTop, kSkyBottom);

  const double cx = format.width / 2.0, cy = format.height * 0.38;
  // The emblem grows in during the first third, with a soft glow behind it.
  const double grow = EaseOut(Clamp01(t / 0.33));
  if (grow > 0.02) {
    const double radius = format.height * 0.17 * grow;
    // Both ends of the glow have the same colour and only alpha falls, reaching 0 at the ellipse's
    // edge, so no rim shows.
    c.Fill(Ellipse(cx, cy, radius * 1.6, radius * 1.6),
           Radial({cx, cy}, radius * 1.6, Color{255, 176, 64, 90}, Color{255, 176, 64, 0}));
    Params p;
    const int r = static_cast<int>(std::lround(radius));
    Rect box{static_cast<int>(cx) - r, static_cast<int>(cy) - r, static_cast<int>(cx) + r, static_cast<int>(cy) + r};
    if (SpriteFn emblem = FindSprite("emblem")) emblem(SpriteArgs{c, box, p, KeyKind::None});
  }

  // The name is written in from the left between a quarter and two thirds of the film.
  const Rect nameBox{0, static_cast<int>(format.height * 0.58), format.width, static_cast<int>(format.height * 0.78)};
  FontSpec big;
  big.size = format.height / 6;
  big.bold = true;
  const double write = Clamp01((t - 0.25) / 0.4);
  if (write > 0) {
    // Only the clip moves, from 12 to 88 percent of the width (61 to 450 of 512 pixels); the text
    // gets the same box in each frame, so its letters stand still while they appear. At t = 0.65
    // the clip is fully open.
    const int revealRight = static_cast<int>(format.width * (0.12 + 0.76 * write));
    c.PushClip({0, nameBox.top, revealRight, nameBox.bottom});
    Text(c, nameBox, "VANTORIC", big, Color::Hex(0xffe07a), Align::Center, Color::Hex(0x000000), Color::Hex(0x3a1604));
    c.PopClip();
  }
  // A light runs over the finished name.
  const double sweep = Clamp01((t - 0.68) / 0.2);
  if (sweep > 0 && sweep < 1) {
    // The strip starts and ends beyond the picture's sides, 60 pixels out, so it neither pops in
    // nor stops in view.
    const double x = -60 + (format.width + 120) * sweep;
    c.PushClip(nameBox);
    c.Fill(Polygon({{x, static_cast<double>(nameBox.top)},
                    {x + 30, static_cast<double>(nameBox.top)},
                    {x + 10, static_cast<double>(nameBox.bottom)},
                    {x - 20, static_cast<double>(nameBox.bottom)}}),
           Color{255, 255, 255, 110});
    c.PopClip();
  }
  // The tagline fades in at the end.
  const double fade = Clamp01((t - 0.75) / 0.2);
  if (fade > 0) {
    FontSpec small;
    small.size = format.height / 16;
    small.italic = true;
    const Rect tagBox{0, static_cast<int>(format.height * 0.8), format.width, static_cast<int>(format.height * 0.9)};
    // The fade goes from the sky's bottom colour to the final one with opaque text, not through
    // alpha.
    Text(c, tagBox, "G A M E S", small, Mix(Color::Hex(0x2a1c4a), Color::Hex(0xe8e0ff), fade));
  }
  // A thin ring of stars turns slowly around the emblem.
  for (int s = 0; s < 12; ++s) {
    // Twelve stars 30 degrees apart, making half a turn over the film. The factor 0.55 on y below
    // flattens their circle into an ellipse.
    const double a = 2 * kPi * s / 12 + t * kPi;
    const double rr = format.height * 0.27;
    c.Fill(Ellipse(cx + rr * std::cos(a), cy + rr * 0.55 * std::sin(a), 1.6, 1.6), Color{255, 240, 200, 200});
  }

  FilmPicture picture{format.width, format.height,
                      std::vector<uint8_t>(static_cast<size_t>(format.width) * format.height)};
  for (int y = 0; y < format.height; ++y) {
    for (int x = 0; x < format.width; ++x) {
      Color px = c.Get(x, y);
      px.a = 255;
      picture.index[static_cast<size_t>(y) * format.width + x] = FilmIndex(px);
    }
  }
  return picture;
}

}  // namespace

const std::vector<Color>& FilmPalette() {
  static const std::vector<Color> palette = [] {
    std::vector<Color> p;
    for (int i = 0; i < kSkyShades; ++i)
      p.push_back(Mix(kSkyTop, kSkyBottom, static_cast<double>(i) / (kSkyShades - 1)));
    // Entries follow the sky shades at 40 + 36r + 6g + b. Steps of 51 reach 255 at level 5.
    for (int r = 0; r < kCubeLevels; ++r)
      for (int g = 0; g < kCubeLevels; ++g)
        for (int b = 0; b < kCubeLevels; ++b) p.push_back(Color::Rgb(r * 51, g * 51, b * 51));
    return p;
  }();
  return palette;
}

uint8_t FilmIndex(Color c) {
  // Kept across frames, since the search over the palette is repeated for every pixel otherwise.
  // Alpha is not part of the key. The table has no lock, so calls must come from one thread.
  static std::unordered_map<uint32_t, uint8_t> known;
  const uint32_t key = (static_cast<uint32_t>(c.r) << 16) | (static_cast<uint32_t>(c.g) << 8) | c.b;
  if (auto it = known.find(key); it != known.end()) return it->second;
  const std::vector<Color>& palette = FilmPalette();
  int best = 0;
  long bestDistance = -1;
  for (int i = 0; i < static_cast<int>(palette.size()); ++i) {
    const long dr = palette[i].r - c.r, dg = palette[i].g - c.g, db = palette[i].b - c.b;
    // A squared distance weighted by channel: being off by 10 costs 400 in green, 300 in red and
    // 200 in blue.
    const long d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
    // The strict comparison keeps the earlier entry on a tie, so a sky shade wins over a cube
    // colour at the same distance.
    if (bestDistance < 0 || d < bestDistance) {
      bestDistance = d;
      best = i;
    }
  }
  return known[key] = static_cast<uint8_t>(best);
}

namespace {

std::vector<FilmPicture> LogoFilmPictures(const FilmFormat& format) {
  std::vector<FilmPicture> pictures;
  for (int f = 0; f < format.frames; ++f) pictures.push_back(PaintFrame(format, f));
  return pictures;
}

std::vector<uint32_t> PaletteWords() {
  std::vector<uint32_t> words;
  for (const Color& c : FilmPalette())
    words.push_back(static_cast<uint32_t>(c.r) << 16 | static_cast<uint32_t>(c.g) << 8 | c.b);
  return words;
}

}  // namespace

std::string LogoFilmBytes(const FilmFormat& format) {
  std::vector<std::vector<uint8_t>> indices;
  for (FilmPicture& p : LogoFilmPictures(format)) indices.push_back(std::move(p.index));
  return Rle8AviBytes(format.width, format.height, format.fps, PaletteWords(), indices);
}

std::string LogoFilmPictureBytes(const FilmFormat& format) {
  std::string out;
  // The header is four words, then 256 palette words, 1040 bytes together; picture n, counted from
  // 0, starts at 1040 + n * width * height.
  for (int v : {format.width, format.height, format.fps, format.frames}) PutLe32(&out, static_cast<uint32_t>(v));
  std::vector<uint32_t> palette = PaletteWords();
  palette.resize(256);
  for (uint32_t c : palette) PutLe32(&out, c);
  for (const FilmPicture& p : LogoFilmPictures(format)) out.append(p.index.begin(), p.index.end());
  return out;
}
