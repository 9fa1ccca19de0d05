#include <SDL.h>

#include <cstring>

#include "platform/platform.h"

bool LoadBitmapFile(const char* gameFileName, Bitmap* out) {
  if (!gameFileName || !out) return false;
  const std::string path = ResolveGamePath(gameFileName);
  SDL_Surface* loaded = SDL_LoadBMP(path.c_str());
  if (!loaded) return false;
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  if (!argb) return false;
  out->width = argb->w;
  out->height = argb->h;
  out->pixels.resize(static_cast<size_t>(argb->w) * static_cast<size_t>(argb->h));
  SDL_LockSurface(argb);
  for (int y = 0; y < argb->h; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
    uint16_t* dst = out->pixels.data() + static_cast<size_t>(y) * argb->w;
    for (int x = 0; x < argb->w; ++x) {
      const uint32_t p = row[x];
      dst[x] = Rgb565((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
    }
  }
  SDL_UnlockSurface(argb);
  SDL_FreeSurface(argb);
  return out->width > 0 && out->height > 0;
}

static uint32_t ReadLe32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
         (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

bool ReadBitmapPaletteInfo(const char* gameFileName, BitmapPaletteInfo* out) {
  if (!out) return false;
  *out = BitmapPaletteInfo{};
  FILE* f = OpenGameFile(gameFileName, "rb");
  if (!f) return false;
  out->opened = true;
  uint8_t fileHeader[14];
  uint8_t infoHeader[40];
  std::memset(infoHeader, 0, sizeof infoHeader);
  bool ok = std::fread(fileHeader, 1, sizeof fileHeader, f) == sizeof fileHeader &&
            std::fread(infoHeader, 1, sizeof infoHeader, f) == sizeof infoHeader;
  if (ok) {
    out->headerSize = static_cast<int32_t>(ReadLe32(infoHeader));
    out->bitCount = infoHeader[14] | (infoHeader[15] << 8);
    out->colorsUsed = static_cast<int32_t>(ReadLe32(infoHeader + 32));
    uint8_t table[1024];
    std::memset(table, 0, sizeof table);
    const size_t got = std::fread(table, 1, sizeof table, f);
    for (size_t i = 0; i < 256 && i * 4 + 4 <= got; ++i) out->entries[i] = ReadLe32(table + i * 4);
  }
  std::fclose(f);
  return ok;
}
