// Coverage masks of text with SDL_ttf over FreeType, faces found through fontconfig. Every face is
// opened once per family, size and style and kept until the program ends.
#include "platform/text_masks.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <map>
#include <mutex>
#include <string>
#include <tuple>

#include "platform/font_cells.h"

namespace {

// Opened faces are shared by the drawing and measuring functions below and belong to this class,
// so a caller must not close the TTF_Font it gets. Nothing in here locks: a caller holds FaceMutex
// from before Get until it has finished with the font.
class MaskFaces {
 public:
  // Null with the reason in *error when the library or the face cannot be had.
  static MaskFaces* Get(std::string* error) {
    // Built on the first call. A failed start is kept in failure_, so later calls report the same
    // reason without trying again.
    static MaskFaces faces;
    if (!faces.failure_.empty()) {
      *error = faces.failure_;
      return nullptr;
    }
    return &faces;
  }

  TTF_Font* Open(const MaskFont& font, std::string* error) {
    // crisp is part of the key because hinting is set on the TTF_Font itself: crisp and smooth
    // text of one family and size use two separate fonts.
    const auto key = std::make_tuple(font.family, font.size, font.bold, font.italic, font.crisp, font.cellHeight);
    const auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    const std::string path = FindFile(font, error);
    if (path.empty()) return nullptr;
    // With a positive cellHeight this size is only a starting value, which SizeFontToCell
    // replaces.
    TTF_Font* f = TTF_OpenFont(path.c_str(), font.cellHeight > 0 ? font.cellHeight : font.size);
    if (!f) {
      *error = "cannot open font " + path + ": " + TTF_GetError();
      return nullptr;
    }
    // Only an exact cell height is accepted. The font is not in fonts_ yet, so it has to be closed
    // here; the failure is not stored, and the next request tries again.
    if (font.cellHeight > 0 && !SizeFontToCell(f, font.cellHeight)) {
      TTF_CloseFont(f);
      *error = "no size of " + path + " has a cell of " + std::to_string(font.cellHeight) + " pixels";
      return nullptr;
    }
    TTF_SetFontHinting(f, font.crisp ? TTF_HINTING_MONO : TTF_HINTING_NORMAL);
    TTF_SetFontKerning(f, 1);
    fonts_[key] = f;
    return f;
  }

  ~MaskFaces() {
    // Fonts must be closed while SDL_ttf is still running, hence before TTF_Quit.
    for (auto& entry : fonts_) TTF_CloseFont(entry.second);
    fonts_.clear();
    if (ttfOpen_) TTF_Quit();
  }

 private:
  MaskFaces() {
    if (TTF_Init() != 0) {
      failure_ = std::string("TTF_Init failed: ") + TTF_GetError();
      return;
    }
    // Set before fontconfig starts, so that a failure there still leads to TTF_Quit in the
    // destructor.
    ttfOpen_ = true;
    if (!FcInit()) failure_ = "fontconfig could not be initialised";
  }

  // Asks fontconfig for the family and style; the match must be that very family.
  static std::string FindFile(const MaskFont& font, std::string* error) {
    const std::string style = font.bold ? (font.italic ? "Bold Italic" : "Bold") : (font.italic ? "Italic" : "Regular");
    FcPattern* pat = FcPatternCreate();
    FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>(font.family.c_str()));
    FcPatternAddString(pat, FC_STYLE, reinterpret_cast<const FcChar8*>(style.c_str()));
    FcPatternAddBool(pat, FC_SCALABLE, FcTrue);
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult res;
    FcPattern* match = FcFontMatch(nullptr, pat, &res);
    FcPatternDestroy(pat);
    if (!match) {
      *error = "no font found for " + font.family;
      return std::string();
    }
    FcChar8* file = nullptr;
    FcChar8* family = nullptr;
    std::string path, fam;
    // The strings belong to the match, so they are copied before it is destroyed.
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) path = reinterpret_cast<char*>(file);
    if (FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch) fam = reinterpret_cast<char*>(family);
    FcPatternDestroy(match);
    // Fontconfig answers with its nearest font when the family is absent, so a match alone proves
    // nothing. The name is compared exactly, including case.
    if (path.empty() || fam != font.family) {
      *error = "font family '" + font.family + "' is not installed (fontconfig offers '" + fam +
               "'); install fonts-liberation and fonts-liberation2";
      return std::string();
    }
    return path;
  }

  std::map<std::tuple<std::string, int32_t, bool, bool, bool, int32_t>, TTF_Font*> fonts_;
  std::string failure_;
  bool ttfOpen_ = false;
};

// SDL_ttf and FreeType are not thread-safe.
std::mutex& FaceMutex() {
  static std::mutex m;
  return m;
}

// The coverage of a surface SDL_ttf drew, which it frees: palettised when crisp (index 0 is the
// background), else 32-bit with the coverage in the alpha.
void FromSurface(SDL_Surface* s, int ascent, bool crisp, CoverageMask* m) {
  *m = CoverageMask();
  if (!s) return;
  m->width = s->w;
  m->height = s->h;
  m->ascent = ascent;
  // The mask is packed without row padding, while the surface steps by its pitch. With width 5 and
  // pitch 8, pixel (2, 1) is read from byte 10 and stored at index 7.
  m->alpha.assign(static_cast<size_t>(m->width) * m->height, 0);
  SDL_LockSurface(s);
  for (int y = 0; y < s->h; ++y) {
    const uint8_t* row = static_cast<const uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch;
    for (int x = 0; x < s->w; ++x) {
      uint8_t a;
      if (crisp) {
        a = row[x] ? 255 : 0;
      } else {
        const uint32_t p = reinterpret_cast<const uint32_t*>(row)[x];
        // In ARGB8888 the alpha is the top byte of the 32-bit value, so 0x80FFFFFF gives 128.
        a = static_cast<uint8_t>(p >> 24);
      }
      m->alpha[static_cast<size_t>(y) * m->width + x] = a;
    }
  }
  SDL_UnlockSurface(s);
  SDL_FreeSurface(s);
}

// Takes over the surface: it is freed here after a conversion, or by FromSurface.
bool FromRendered(SDL_Surface* s, TTF_Font* f, bool crisp, CoverageMask* m, std::string* error) {
  if (!s) {
    *error = std::string("text rendering failed: ") + TTF_GetError();
    return false;
  }
  // FromSurface reads smooth pixels as 32-bit values with alpha on top, so any other layout is
  // converted first.
  if (!crisp && s->format->format != SDL_PIXELFORMAT_ARGB8888) {
    SDL_Surface* conv = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    s = conv;
  }
  FromSurface(s, TTF_FontAscent(f), crisp, m);
  return true;
}

TTF_Font* OpenFace(const MaskFont& font, std::string* error) {
  MaskFaces* faces = MaskFaces::Get(error);
  return faces ? faces->Open(font, error) : nullptr;
}

}  // namespace

bool DrawTextMask(const MaskFont& font, const std::string& utf8, CoverageMask* mask, std::string* error) {
  std::lock_guard<std::mutex> lock(FaceMutex());
  TTF_Font* f = OpenFace(font, error);
  if (!f) return false;
  // SDL_ttf reports an error for text of zero width, so an empty string gets a mask with no
  // columns but the line's height and ascent. The face is opened before this, so a missing one
  // still fails.
  if (utf8.empty()) {
    *mask = CoverageMask();
    mask->height = TTF_FontHeight(f);
    mask->ascent = TTF_FontAscent(f);
    return true;
  }
  const SDL_Color white{255, 255, 255, 255};
  // Solid gives 8-bit palette indices and Blended 32-bit pixels; the same crisp flag must reach
  // FromRendered, which picks how to read them.
  SDL_Surface* s =
      font.crisp ? TTF_RenderUTF8_Solid(f, utf8.c_str(), white) : TTF_RenderUTF8_Blended(f, utf8.c_str(), white);
  return FromRendered(s, f, font.crisp, mask, error);
}

bool DrawGlyphMask(const MaskFont& font, uint32_t codepoint, CoverageMask* mask, std::string* error) {
  std::lock_guard<std::mutex> lock(FaceMutex());
  TTF_Font* f = OpenFace(font, error);
  if (!f) return false;
  const SDL_Color white{255, 255, 255, 255};
  SDL_Surface* s =
      font.crisp ? TTF_RenderGlyph32_Solid(f, codepoint, white) : TTF_RenderGlyph32_Blended(f, codepoint, white);
  return FromRendered(s, f, font.crisp, mask, error);
}

bool MeasureTextMask(const MaskFont& font, const std::string& utf8, int32_t* width, std::string* error) {
  *width = 0;
  // Empty text succeeds with width 0 without opening the face, so a missing font goes unreported
  // here, unlike in DrawTextMask.
  if (utf8.empty()) return true;
  std::lock_guard<std::mutex> lock(FaceMutex());
  TTF_Font* f = OpenFace(font, error);
  if (!f) return false;
  int w = 0, h = 0;
  // Measured on the same cached font that DrawTextMask uses, so hinting and kerning match the
  // drawn text.
  TTF_SizeUTF8(f, utf8.c_str(), &w, &h);
  *width = w;
  return true;
}
