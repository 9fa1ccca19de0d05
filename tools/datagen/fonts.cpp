#include "fonts.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <tuple>

namespace {

class FontLibrary {
 public:
  static FontLibrary& get() {
    static FontLibrary lib;
    return lib;
  }

  TTF_Font* open(const FontSpec& spec) {
    auto key = std::make_tuple(spec.family, spec.size, spec.bold, spec.italic, spec.crisp);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    std::string path = findFile(spec);
    TTF_Font* f = TTF_OpenFont(path.c_str(), spec.size);
    if (!f) throw std::runtime_error("cannot open font " + path + ": " + TTF_GetError());
    TTF_SetFontHinting(f, spec.crisp ? TTF_HINTING_MONO : TTF_HINTING_NORMAL);
    TTF_SetFontKerning(f, 1);
    fonts_[key] = f;
    return f;
  }

  ~FontLibrary() {
    for (auto& entry : fonts_) TTF_CloseFont(entry.second);
    fonts_.clear();
    TTF_Quit();
  }

 private:
  FontLibrary() {
    if (TTF_Init() != 0)
      throw std::runtime_error(std::string("TTF_Init failed: ") + TTF_GetError());
    if (!FcInit()) throw std::runtime_error("fontconfig could not be initialised");
  }

  // Asks fontconfig for the family and style; the match must be that very
  // family, so that a machine without the Liberation fonts fails loudly
  // instead of drawing the pack with some other face.
  static std::string findFile(const FontSpec& spec) {
    std::string style =
        spec.bold ? (spec.italic ? "Bold Italic" : "Bold") : (spec.italic ? "Italic" : "Regular");
    FcPattern* pat = FcPatternCreate();
    FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>(spec.family.c_str()));
    FcPatternAddString(pat, FC_STYLE, reinterpret_cast<const FcChar8*>(style.c_str()));
    FcPatternAddBool(pat, FC_SCALABLE, FcTrue);
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult res;
    FcPattern* match = FcFontMatch(nullptr, pat, &res);
    FcPatternDestroy(pat);
    if (!match) throw std::runtime_error("no font found for " + spec.family);
    FcChar8* file = nullptr;
    FcChar8* family = nullptr;
    std::string path, fam;
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch)
      path = reinterpret_cast<char*>(file);
    if (FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch)
      fam = reinterpret_cast<char*>(family);
    FcPatternDestroy(match);
    if (path.empty() || fam != spec.family)
      throw std::runtime_error("font family '" + spec.family +
                               "' is not installed (fontconfig offers '" + fam +
                               "'); install fonts-liberation and fonts-liberation2");
    return path;
  }

  std::map<std::tuple<std::string, int, bool, bool, bool>, TTF_Font*> fonts_;
};

TextMask fromSurface(SDL_Surface* s, int ascent, bool crisp) {
  TextMask m;
  if (!s) return m;
  m.width = s->w;
  m.height = s->h;
  m.ascent = ascent;
  m.alpha.assign(static_cast<size_t>(m.width) * m.height, 0);
  SDL_LockSurface(s);
  for (int y = 0; y < s->h; ++y) {
    const uint8_t* row = static_cast<const uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch;
    for (int x = 0; x < s->w; ++x) {
      uint8_t a;
      if (crisp) {
        a = row[x] ? 255 : 0;  // palettised: index 0 is the background
      } else {
        uint32_t p = reinterpret_cast<const uint32_t*>(row)[x];
        a = static_cast<uint8_t>(p >> 24);
      }
      m.alpha[static_cast<size_t>(y) * m.width + x] = a;
    }
  }
  SDL_UnlockSurface(s);
  SDL_FreeSurface(s);
  return m;
}

// The mask of a surface SDL_ttf rendered: palettised when crisp, else 32-bit with alpha.
TextMask fromRendered(SDL_Surface* s, TTF_Font* f, bool crisp) {
  if (!s) throw std::runtime_error(std::string("text rendering failed: ") + TTF_GetError());
  if (!crisp && s->format->format != SDL_PIXELFORMAT_ARGB8888) {
    SDL_Surface* conv = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    s = conv;
  }
  return fromSurface(s, TTF_FontAscent(f), crisp);
}

// SDL_ttf and FreeType are not thread-safe; the sheets are painted on several threads.
std::mutex& fontMutex() {
  static std::mutex m;
  return m;
}

}  // namespace

TextMask renderText(const FontSpec& spec, const std::string& utf8) {
  std::lock_guard<std::mutex> lock(fontMutex());
  TTF_Font* f = FontLibrary::get().open(spec);
  if (utf8.empty()) {
    TextMask m;
    m.height = TTF_FontHeight(f);
    m.ascent = TTF_FontAscent(f);
    return m;
  }
  SDL_Color white{255, 255, 255, 255};
  SDL_Surface* s = spec.crisp ? TTF_RenderUTF8_Solid(f, utf8.c_str(), white)
                              : TTF_RenderUTF8_Blended(f, utf8.c_str(), white);
  return fromRendered(s, f, spec.crisp);
}

TextMask renderGlyph(const FontSpec& spec, uint32_t cp) {
  std::lock_guard<std::mutex> lock(fontMutex());
  TTF_Font* f = FontLibrary::get().open(spec);
  SDL_Color white{255, 255, 255, 255};
  SDL_Surface* s =
      spec.crisp ? TTF_RenderGlyph32_Solid(f, cp, white) : TTF_RenderGlyph32_Blended(f, cp, white);
  return fromRendered(s, f, spec.crisp);
}

int textWidth(const FontSpec& spec, const std::string& utf8) {
  int w = 0, h = 0;
  if (utf8.empty()) return 0;
  std::lock_guard<std::mutex> lock(fontMutex());
  TTF_SizeUTF8(FontLibrary::get().open(spec), utf8.c_str(), &w, &h);
  return w;
}

void drawMask(Canvas& c, const TextMask& m, int x, int y, Color colour) {
  for (int j = 0; j < m.height; ++j)
    for (int i = 0; i < m.width; ++i)
      if (uint8_t a = m.at(i, j)) c.blend(x + i, y + j, colour, a / 255.0);
}

void drawMaskGradient(Canvas& c, const TextMask& m, int x, int y, Color top, Color bottom) {
  // The gradient spans the inked rows only, so that it looks the same for any font height.
  int first = m.height, last = -1;
  for (int j = 0; j < m.height; ++j)
    for (int i = 0; i < m.width; ++i)
      if (m.at(i, j)) {
        first = std::min(first, j);
        last = std::max(last, j);
      }
  for (int j = 0; j < m.height; ++j) {
    double t = last > first ? static_cast<double>(j - first) / (last - first) : 0;
    Color col = mix(top, bottom, t);
    for (int i = 0; i < m.width; ++i)
      if (uint8_t a = m.at(i, j)) c.blend(x + i, y + j, col, a / 255.0);
  }
}

void drawMaskOutline(Canvas& c, const TextMask& m, int x, int y, Color colour, int radius) {
  if (m.width == 0) return;
  int w = m.width + 2 * radius, h = m.height + 2 * radius;
  std::vector<uint8_t> grown(static_cast<size_t>(w) * h, 0);
  for (int j = 0; j < m.height; ++j)
    for (int i = 0; i < m.width; ++i) {
      uint8_t a = m.at(i, j);
      if (!a) continue;
      for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx) {
          if (dx * dx + dy * dy > radius * radius + radius) continue;
          uint8_t& g = grown[static_cast<size_t>(j + radius + dy) * w + (i + radius + dx)];
          g = std::max(g, a);
        }
    }
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i)
      if (uint8_t a = grown[static_cast<size_t>(j) * w + i])
        c.blend(x - radius + i, y - radius + j, colour, a / 255.0);
}
