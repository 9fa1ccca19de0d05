// Device contexts over surfaces and fonts: faces are resolved through fontconfig ("Arial" gives a
// face with Arial's metrics) and drawn with SDL2_ttf without antialiasing, so text pixels are exactly
// the text colour. Rendered strings are kept in a per-font cache, since scenes draw the same lines
// every frame.
#include <SDL.h>
#include <SDL_ttf.h>
#include <fcntl.h>
#include <fontconfig/fontconfig.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/backend.h"
#include "platform/font_cells.h"
#include "platform/pixel_rows.h"
#include "platform/platform.h"

namespace {

struct TextImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> mask;  // 1 where the text colour goes
  // Each row's first and one-past-last column that holds text (0, 0 for an empty row): drawing
  // goes over these spans only.
  std::vector<int32_t> rowFirst;
  std::vector<int32_t> rowEnd;
};

// The cache is looked up with the bytes as they are passed, without making a string of them.
struct TextKeyHash {
  using is_transparent = void;
  size_t operator()(std::string_view bytes) const { return std::hash<std::string_view>{}(bytes); }
};

}  // namespace

struct PlatformFont {
  int height = 16;
  int weight = 400;
  std::string face;
  int fixedAdvance = 0;
  int digitAdvance = 0;
  bool tried = false;
  TTF_Font* ttf = nullptr;
  int cellHeight = 0;
  std::unordered_map<std::string, TextImage, TextKeyHash, std::equal_to<>> cache;
};

struct DeviceContext {
  Surface* surface = nullptr;
  COLORREF textColor = 0;
  COLORREF bkColor = 0xFFFFFF;
  int bkMode = OPAQUE;
  HFONT font = nullptr;
};

namespace {

constexpr size_t kCacheLimit = 4096;

bool EnsureTtf() {
  static bool ok = TTF_Init() == 0;
  return ok;
}

bool IsMonospaceFace(const std::string& face) {
  std::string lower;
  for (char c : face) lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  return lower.find("courier") != std::string::npos || lower.find("console") != std::string::npos ||
         lower.find("mono") != std::string::npos;
}

// Fontconfig writes its own words on stderr where it cannot read its configuration (or have the
// memory for it); like the other libraries' they are kept off the game's stderr, whose own line
// says what failed.
bool InitFontconfigQuietly() {
  std::fflush(stderr);
  const int saved = ::dup(2);
  const int quiet = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
  const bool redirected = saved >= 0 && quiet >= 0 && ::dup2(quiet, 2) == 2;
  errno = 0;
  const bool ok = FcInit() != 0;
  // A configuration read only in part for lack of memory is not used: fontconfig's look-ups crash
  // on one. Memory that ran short ends the start or the game (NamedOutOfMemory).
  const bool shortOfMemory = errno == ENOMEM;
  if (redirected) ::dup2(saved, 2);
  if (quiet >= 0) ::close(quiet);
  if (saved >= 0) ::close(saved);
  if (shortOfMemory) throw NamedOutOfMemory("the fonts cannot be looked up");
  return ok;
}

// Finds a font file for a face name through fontconfig, with metric-compatible fallbacks.
std::string FindFontFile(const std::string& face, bool bold) {
  static bool fcOk = InitFontconfigQuietly();
  if (!fcOk) return std::string();
  const bool mono = IsMonospaceFace(face);
  const char* families[] = {face.c_str(), mono ? "Liberation Mono" : "Liberation Sans",
                            mono ? "monospace" : "sans-serif"};
  for (const char* family : families) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    if (mono) FcPatternAddInteger(pattern, FC_SPACING, FC_MONO);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    std::string file;
    if (match) {
      FcChar8* path = nullptr;
      int spacing = FC_PROPORTIONAL;
      FcPatternGetInteger(match, FC_SPACING, 0, &spacing);
      if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch && path && (!mono || spacing == FC_MONO)) {
        file = reinterpret_cast<const char*>(path);
      }
      FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    if (!file.empty()) return file;
  }
  return std::string();
}

// Opens the face at the size whose cell height is the font's height; when no size gives exactly
// that cell, the largest point size whose cell is not taller.
// A font that memory ran short for is not tried again, and the frame that needs it ends the game
// (NamedOutOfMemory); any other failure leaves the font without a face, said once.
void OpenFont(PlatformFont* font) {
  if (font->tried) return;
  if (!EnsureTtf()) {
    font->tried = true;
    return;
  }
  const auto outOfMemory = [font] {
    char what[160];
    std::snprintf(what, sizeof what, "the font for the face %s cannot be opened", font->face.c_str());
    throw NamedOutOfMemory(what);
  };
  errno = 0;
  const std::string file = WithMemoryReserveLent([font] { return FindFontFile(font->face, font->weight >= 700); });
  if (file.empty()) {
    if (errno == ENOMEM) outOfMemory();
    font->tried = true;
    std::fprintf(stderr, "no font found for face \"%s\"\n", font->face.c_str());
    return;
  }
  TTF_Font* ttf = TTF_OpenFont(file.c_str(), font->height);
  if (!ttf) {
    if (errno == ENOMEM) outOfMemory();
    font->tried = true;
    std::fprintf(stderr, "cannot open font %s\n", file.c_str());
    return;
  }
  font->tried = true;
  TTF_SetFontKerning(ttf, 0);
  TTF_SetFontHinting(ttf, TTF_HINTING_MONO);
  if (!SizeFontToCell(ttf, font->height)) {
    int best = 1;
    for (int pt = 1; pt <= font->height * 2; ++pt) {
      if (TTF_SetFontSize(ttf, pt) != 0) break;
      const int cell = CellHeightOf(ttf);
      if (cell <= font->height) best = pt;
      if (cell >= font->height) break;
    }
    TTF_SetFontSize(ttf, best);
  }
  font->ttf = ttf;
  font->cellHeight = CellHeightOf(ttf);
}

// Windows-1252 to Unicode for the bytes 0x80..0x9F; the rest is Latin-1.
uint32_t Cp1252ToUnicode(uint8_t c) {
  static const uint16_t high[32] = {0x20AC, 0x003F, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x003F, 0x017D, 0x003F,
                                    0x003F, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x003F, 0x017E, 0x0178};
  if (c >= 0x80 && c <= 0x9F) return high[c - 0x80];
  return c;
}

void AppendUtf8(std::string* out, uint32_t cp) {
  if (cp < 0x80) {
    out->push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out->push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out->push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out->push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out->push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out->push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

// Copies the set pixels of an 8-bit rendering into a mask at (ox, 0).
void MergeRendering(SDL_Surface* r, TextImage* img, int ox) {
  if (!r) return;
  SDL_LockSurface(r);
  for (int y = 0; y < r->h && y < img->height; ++y) {
    const uint8_t* row = static_cast<const uint8_t*>(r->pixels) + static_cast<ptrdiff_t>(y) * r->pitch;
    for (int x = 0; x < r->w; ++x) {
      const int tx = ox + x;
      if (tx < 0 || tx >= img->width) continue;
      if (row[x] != 0) img->mask[static_cast<size_t>(y) * img->width + tx] = 1;
    }
  }
  SDL_UnlockSurface(r);
}

// Finds each row's span of text pixels.
void FindRowSpans(TextImage* img) {
  img->rowFirst.assign(static_cast<size_t>(img->height), 0);
  img->rowEnd.assign(static_cast<size_t>(img->height), 0);
  for (int y = 0; y < img->height; ++y) {
    const uint8_t* row = img->mask.data() + static_cast<size_t>(y) * img->width;
    int first = 0;
    while (first < img->width && row[first] == 0) ++first;
    if (first == img->width) continue;
    int end = img->width;
    while (row[end - 1] == 0) --end;
    img->rowFirst[y] = first;
    img->rowEnd[y] = end;
  }
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool HasDigit(std::string_view bytes) { return std::any_of(bytes.begin(), bytes.end(), IsDigit); }

// The first and one-past-last column of a rendering that hold ink (0, 0 for none).
std::pair<int, int> InkColumnsOf(SDL_Surface* r) {
  int first = r->w, end = 0;
  SDL_LockSurface(r);
  for (int y = 0; y < r->h; ++y) {
    const uint8_t* row = static_cast<const uint8_t*>(r->pixels) + static_cast<ptrdiff_t>(y) * r->pitch;
    for (int x = 0; x < r->w; ++x) {
      if (row[x] == 0) continue;
      first = std::min(first, x);
      end = std::max(end, x + 1);
    }
  }
  SDL_UnlockSurface(r);
  return first < end ? std::pair<int, int>{first, end} : std::pair<int, int>{0, 0};
}

// A text laid out a glyph at a time: the digits at the font's digit advance, each one's ink
// centred in its cell (one pixel more to the left than to the right where it cannot be halved),
// every other glyph at its own advance and bearing, as the face draws a whole string.
void LayOutGlyphs(PlatformFont* font, std::string_view bytes, TextImage* img) {
  const SDL_Color white{255, 255, 255, 255};
  struct Placed {
    SDL_Surface* rendering;
    int x;
  };
  std::vector<Placed> placed;
  int pen = 0;
  for (char c : bytes) {
    const uint32_t cp = Cp1252ToUnicode(static_cast<uint8_t>(c));
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (TTF_GlyphMetrics32(font->ttf, cp, &minX, &maxX, &minY, &maxY, &advance) != 0) advance = 0;
    SDL_Surface* r = cp == ' ' ? nullptr : TTF_RenderGlyph32_Solid(font->ttf, cp, white);
    if (IsDigit(c)) advance = font->digitAdvance;
    if (r) {
      int x = pen + std::min(minX, 0);  // a glyph's rendering starts at its pen or at its ink left of it
      if (IsDigit(c)) {
        const auto [inkFirst, inkEnd] = InkColumnsOf(r);
        const int inkWidth = inkEnd - inkFirst;
        x = pen + (advance - inkWidth + 1) / 2 - inkFirst;
      }
      placed.push_back({r, x});
    }
    pen += advance;
  }
  img->width = std::max(pen, 0);
  img->mask.assign(static_cast<size_t>(img->width) * img->height, 0);
  for (const Placed& p : placed) {
    MergeRendering(p.rendering, img, p.x);
    SDL_FreeSurface(p.rendering);
  }
}

const TextImage* RenderText(PlatformFont* font, std::string_view bytes) {
  auto it = font->cache.find(bytes);
  if (it != font->cache.end()) return &it->second;
  if (font->cache.size() >= kCacheLimit) font->cache.clear();
  TextImage img;
  img.height = font->cellHeight;
  const SDL_Color white{255, 255, 255, 255};
  if (font->fixedAdvance > 0) {
    img.width = font->fixedAdvance * static_cast<int>(bytes.size());
    img.mask.assign(static_cast<size_t>(img.width) * img.height, 0);
    for (size_t i = 0; i < bytes.size(); ++i) {
      const uint32_t cp = Cp1252ToUnicode(static_cast<uint8_t>(bytes[i]));
      if (cp == ' ') continue;
      SDL_Surface* r = TTF_RenderGlyph32_Solid(font->ttf, cp, white);
      if (!r) continue;
      // Centre the glyph box in its fixed cell.
      const int ox = static_cast<int>(i) * font->fixedAdvance + (font->fixedAdvance - r->w) / 2;
      MergeRendering(r, &img, ox);
      SDL_FreeSurface(r);
    }
  } else if (font->digitAdvance > 0 && HasDigit(bytes)) {
    LayOutGlyphs(font, bytes, &img);
  } else {
    std::string utf8;
    for (char c : bytes) AppendUtf8(&utf8, Cp1252ToUnicode(static_cast<uint8_t>(c)));
    int w = 0, h = 0;
    TTF_SizeUTF8(font->ttf, utf8.c_str(), &w, &h);
    img.width = std::max(w, 0);
    img.mask.assign(static_cast<size_t>(img.width) * img.height, 0);
    if (img.width > 0) {
      SDL_Surface* r = TTF_RenderUTF8_Solid(font->ttf, utf8.c_str(), white);
      MergeRendering(r, &img, 0);
      if (r) SDL_FreeSurface(r);
    }
  }
  FindRowSpans(&img);
  return &font->cache.emplace(std::string(bytes), std::move(img)).first->second;
}

// The first count bytes of a text, up to a NUL byte.
std::string_view TextBytes(const char* text, int count) {
  if (!text || count <= 0) return {};
  size_t n = 0;
  while (n < static_cast<size_t>(count) && text[n] != '\0') ++n;
  return {text, n};
}

}  // namespace

int CellHeightOf(TTF_Font* ttf) { return TTF_FontAscent(ttf) - TTF_FontDescent(ttf); }

// Sizes the face so that its cell height (ascent + descent) is exactly `height` pixels, as a
// positive height asks. Whole point sizes at 72 dpi often step over the wanted cell (the rounded
// ascent and descent jump together), so the size is taken as `height` points at a resolution near
// the one that maps the face's own cell onto `height`, which reaches every cell height.
bool SizeFontToCell(TTF_Font* ttf, int height) {
  if (TTF_SetFontSizeDPI(ttf, 1000, 72, 72) != 0) return false;
  const int bigCell = CellHeightOf(ttf);
  if (bigCell <= 0) return false;
  // NOLINTNEXTLINE(bugprone-incorrect-roundings): the value is positive, where adding a half rounds
  const int idealDpi = static_cast<int>(72.0 * 1000.0 / bigCell + 0.5);
  for (int step = 0; step <= 24; ++step) {
    for (int dpi : {idealDpi - step, idealDpi + step}) {
      if (dpi < 8) continue;
      if (TTF_SetFontSizeDPI(ttf, height, static_cast<unsigned>(dpi), static_cast<unsigned>(dpi)) != 0) continue;
      if (CellHeightOf(ttf) == height) return true;
    }
  }
  return false;
}

HFONT GetDefaultFont() {
  static HFONT font = CreateFontA(16, 0, 0, 0, 700, 0, 0, 0, 0, 0, 0, 0, 0, "Liberation Sans");
  return font;
}

HFONT CreateFontA(int height, int, int, int, int weight, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t,
                  uint32_t, uint32_t, const char* faceName) {
  auto* font = new PlatformFont;
  font->height = height > 0 ? height : (height < 0 ? -height : 16);
  font->weight = weight;
  font->face = faceName ? faceName : "";
  return font;
}

bool DeleteObject(HFONT font) {
  if (!font) return false;
  if (font->ttf) TTF_CloseFont(font->ttf);
  delete font;
  return true;
}

void SetFontFixedAdvance(HFONT font, int advance) {
  if (!font) return;
  font->fixedAdvance = advance;
  font->cache.clear();
}

void SetFontDigitAdvance(HFONT font, int advance) {
  if (!font) return;
  font->digitAdvance = advance;
  font->cache.clear();
}

int GetFontCellHeight(HFONT font) {
  if (!font) return 0;
  OpenFont(font);
  return font->ttf ? font->cellHeight : 0;
}

bool GetSurfaceDC(Surface* surface, HDC* dc) {
  if (!surface || !dc) return false;
  auto* ctx = new DeviceContext;
  ctx->surface = surface;
  *dc = ctx;
  return true;
}

void ReleaseSurfaceDC(Surface*, HDC dc) { delete dc; }

COLORREF SetTextColor(HDC dc, COLORREF color) {
  if (!dc) return 0;
  const COLORREF old = dc->textColor;
  dc->textColor = color & 0xFFFFFF;
  return old;
}

COLORREF SetBkColor(HDC dc, COLORREF color) {
  if (!dc) return 0;
  const COLORREF old = dc->bkColor;
  dc->bkColor = color & 0xFFFFFF;
  return old;
}

int SetBkMode(HDC dc, int mode) {
  if (!dc) return 0;
  const int old = dc->bkMode;
  if (mode == TRANSPARENT || mode == OPAQUE) dc->bkMode = mode;
  return old;
}

HFONT SelectObject(HDC dc, HFONT font) {
  if (!dc) return nullptr;
  HFONT old = dc->font;
  if (font) dc->font = font;
  return old;
}

bool TextOutA(HDC dc, int x, int y, const char* text, int count) {
  if (!dc || !dc->surface) return false;
  HFONT font = dc->font ? dc->font : GetDefaultFont();
  OpenFont(font);
  if (!font->ttf) return false;
  const std::string_view bytes = TextBytes(text, count);
  if (bytes.empty()) return true;
  const TextImage* img = RenderText(font, bytes);
  Surface* s = dc->surface;
  const uint16_t fg = ColorTo565(dc->textColor);
  // Text wholly off the surface draws nothing; what is left lies within a text's size of it, so the
  // clipping below cannot overflow whatever the coordinates.
  if (int64_t{x} >= s->width || int64_t{y} >= s->height || int64_t{x} + img->width <= 0 ||
      int64_t{y} + img->height <= 0) {
    return true;
  }
  if (dc->bkMode == OPAQUE) {
    FillSurfaceRect(s, x, y, x + img->width, y + img->height, ColorTo565(dc->bkColor));
  }
  const int x0 = std::max(0, -x), y0 = std::max(0, -y);
  const int x1 = std::min(img->width, s->width - x), y1 = std::min(img->height, s->height - y);
  const auto maskedRow = PixelRows().masked;
  NoteDrawnRows(s, y + y0, y + y1);
  for (int row = y0; row < y1; ++row) {
    const int first = std::max(x0, img->rowFirst[row]);
    const int end = std::min(x1, img->rowEnd[row]);
    if (end <= first) continue;
    const uint8_t* m = img->mask.data() + static_cast<size_t>(row) * img->width + first;
    uint16_t* d = s->pixels.data() + static_cast<size_t>(y + row) * s->width + x + first;
    maskedRow(d, m, end - first, fg);
  }
  return true;
}

int MeasureText(HFONT font, const char* text, int count) {
  if (!font) font = GetDefaultFont();
  OpenFont(font);
  if (!font->ttf) return 0;
  const std::string_view bytes = TextBytes(text, count);
  if (bytes.empty()) return 0;
  return RenderText(font, bytes)->width;
}
