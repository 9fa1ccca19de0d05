// The backend's own conversion and enlargement of the 5-6-5 picture into a window's pixels against
// SDL's scaled copy between the two formats, pixel for pixel, for the window formats SDL reports
// and every whole-number scale; and the changed areas the display finds between two pictures.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/window_pixels.h"

namespace {

// A picture of every 5-6-5 value (256 x 256), then a stretch of random ones.
std::vector<uint16_t> TestPicture(int width, int height) {
  std::vector<uint16_t> picture(static_cast<size_t>(width) * height);
  std::mt19937 random(68);
  for (size_t i = 0; i < picture.size(); ++i) {
    picture[i] = i < 65536 ? static_cast<uint16_t>(i) : static_cast<uint16_t>(random());
  }
  return picture;
}

// SDL's way, as its software renderer showed a picture held in the window's format: the picture
// converted with SDL_ConvertPixels, then copied with SDL_BlitScaled into a surface of the same
// format, offset into it by (left, top).
std::vector<uint8_t> SdlWay(std::vector<uint16_t>& picture, int width, int height, uint32_t format, int scale, int left,
                            int top, int outWidth, int outHeight, int* pitch) {
  const int bits = SDL_BITSPERPIXEL(format);
  SDL_Surface* from = SDL_CreateRGBSurfaceWithFormat(0, width, height, bits, format);
  SDL_Surface* to = SDL_CreateRGBSurfaceWithFormat(0, outWidth, outHeight, bits, format);
  EXPECT_TRUE(from && to) << SDL_GetError();
  std::vector<uint8_t> out;
  if (from && to) {
    EXPECT_EQ(SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_RGB565, picture.data(), width * 2, format, from->pixels,
                                from->pitch),
              0)
        << SDL_GetError();
    SDL_SetSurfaceBlendMode(from, SDL_BLENDMODE_NONE);  // as the renderer's texture was
    SDL_FillRect(to, nullptr, 0);
    SDL_Rect source{0, 0, width, height};
    SDL_Rect target{left, top, width * scale, height * scale};
    EXPECT_EQ(SDL_BlitScaled(from, &source, to, &target), 0) << SDL_GetError();
    const auto* p = static_cast<const uint8_t*>(to->pixels);
    out.assign(p, p + static_cast<size_t>(to->pitch) * outHeight);
    *pitch = to->pitch;
  }
  SDL_FreeSurface(from);
  SDL_FreeSurface(to);
  return out;
}

TEST(WindowPixels, TheOwnLoopsGiveSdlsPixelsInEveryFormatAtEveryScale) {
  const uint32_t formats[] = {SDL_PIXELFORMAT_RGB888,   SDL_PIXELFORMAT_BGR888,   SDL_PIXELFORMAT_ARGB8888,
                              SDL_PIXELFORMAT_RGBA8888, SDL_PIXELFORMAT_ABGR8888, SDL_PIXELFORMAT_BGRA8888,
                              SDL_PIXELFORMAT_RGB565,   SDL_PIXELFORMAT_BGR565,   SDL_PIXELFORMAT_RGB555,
                              SDL_PIXELFORMAT_BGR555,   SDL_PIXELFORMAT_ARGB1555, SDL_PIXELFORMAT_XRGB4444};
  constexpr int kWidth = 320, kHeight = 240, kTop = 5;
  std::vector<uint16_t> picture = TestPicture(kWidth, kHeight);
  // The picture 3 pixels in, and 4 (32-bit rows on 16 bytes).
  for (const int kLeft : {3, 4}) {
    for (const uint32_t format : formats) {
      WindowPixels pixels;
      ASSERT_TRUE(pixels.Make(format)) << SDL_GetPixelFormatName(format);
      for (int scale = 1; scale <= 4; ++scale) {
        SCOPED_TRACE(std::string(SDL_GetPixelFormatName(format)) + " at " + std::to_string(scale) + "x, " +
                     std::to_string(kLeft) + " in");
        const int outWidth = kWidth * scale + 2 * kLeft, outHeight = kHeight * scale + 2 * kTop;
        int pitch = 0;
        const std::vector<uint8_t> sdl =
            SdlWay(picture, kWidth, kHeight, format, scale, kLeft, kTop, outWidth, outHeight, &pitch);
        ASSERT_FALSE(sdl.empty());
        // Our way: the whole picture in one go, and in four areas one after the other.
        for (const bool inParts : {false, true}) {
          std::vector<uint8_t> ours(sdl.size(), 0);
          uint8_t* origin = ours.data() + static_cast<size_t>(kTop) * pitch + kLeft * pixels.BytesPerPixel();
          if (inParts) {
            for (const Rect& r :
                 {Rect{0, 0, 100, 240}, Rect{100, 0, 320, 7}, Rect{100, 7, 317, 240}, Rect{317, 7, 320, 240}}) {
              pixels.Put(picture.data(), kWidth, r, scale, origin, pitch);
            }
          } else {
            pixels.Put(picture.data(), kWidth, Rect{0, 0, kWidth, kHeight}, scale, origin, pitch);
          }
          size_t differ = 0, first = 0;
          for (size_t i = 0; i < ours.size(); ++i) {
            if (ours[i] != sdl[i] && differ++ == 0) first = i;
          }
          EXPECT_EQ(differ, 0u) << (inParts ? "in parts" : "whole") << ": first at row " << first / pitch << ", byte "
                                << first % pitch;
        }
      }
    }
  }
}

TEST(WindowPixels, FormatsTheLoopsDoNotWriteAreRefused) {
  for (const uint32_t format : {SDL_PIXELFORMAT_RGB24, SDL_PIXELFORMAT_INDEX8, SDL_PIXELFORMAT_YV12}) {
    WindowPixels pixels;
    EXPECT_FALSE(pixels.Make(format)) << SDL_GetPixelFormatName(format);
    EXPECT_FALSE(pixels.Made());
  }
}

// The changed areas: every changed pixel inside one, the areas apart from one another and inside
// the picture, few pixels beyond the changes; none for the same picture, the whole picture where it
// changes all over.
TEST(ChangedAreasTest, TheAreasHoldEveryChangeAndLittleElse) {
  constexpr int kStride = 800;
  struct Case {
    const char* what;
    int width, height;
    std::vector<Rect> changes;  // filled with a new value
    int areas;                  // expected count
    int64_t most;               // pixels the areas may cover at most
  };
  const Case cases[] = {
      {"the same picture", 800, 600, {}, 0, 0},
      {"one pixel", 800, 600, {{799, 599, 800, 600}}, 1, kChangeTile * kChangeBand},
      {"the pointer moved", 800, 600, {{100, 100, 132, 132}, {140, 104, 172, 136}}, 2, 48 * 8 + 80 * 32},
      {"two figures far apart in one band", 800, 600, {{10, 200, 30, 230}, {600, 210, 620, 240}}, 2, 2 * 32 * 48},
      {"a frame of a smaller display mode", 512, 384, {{500, 380, 512, 384}}, 1, 16 * 8},
      {"all over", 800, 600, {{0, 0, 800, 600}}, 1, 800 * 600},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<uint16_t> shown(kStride * 600, 7), picture = shown;
    for (const Rect& r : c.changes) {
      for (int y = r.top; y < r.bottom; ++y) {
        for (int x = r.left; x < r.right; ++x) picture[y * kStride + x] = 9;
      }
    }
    // Outside the display's part nothing counts.
    picture[599 * kStride + 799] ^= c.width < 800 ? 1 : 0;
    Rect areas[kMaxChangedAreas];
    const int count = ChangedAreas(picture.data(), shown.data(), kStride, c.width, c.height, areas, kMaxChangedAreas);
    EXPECT_EQ(count, c.areas);
    int64_t covered = 0;
    const Rect whole{0, 0, c.width, c.height};
    for (int i = 0; i < count; ++i) {
      EXPECT_EQ(areas[i].Intersect(whole), areas[i]);
      covered += int64_t{areas[i].Width()} * areas[i].Height();
      for (int j = 0; j < i; ++j) EXPECT_TRUE(areas[i].Intersect(areas[j]).Empty()) << i << " and " << j;
    }
    EXPECT_LE(covered, c.most);
    for (int y = 0; y < c.height; ++y) {
      for (int x = 0; x < c.width; ++x) {
        if (picture[y * kStride + x] == shown[y * kStride + x]) continue;
        bool inside = false;
        for (int i = 0; i < count && !inside; ++i) {
          inside = x >= areas[i].left && x < areas[i].right && y >= areas[i].top && y < areas[i].bottom;
        }
        ASSERT_TRUE(inside) << x << ", " << y;
      }
    }
  }
  // Changes in more places than there are areas (five drops a band, each band's apart from the
  // band's above): a band's changes as one area; with fewer areas than bands, the whole picture.
  std::vector<uint16_t> shown(kStride * 600, 7), picture = shown;
  for (int y = 0; y < 600; y += 8) {
    for (int x = y / 8 % 2 * 80 + 100; x < 800; x += 160) picture[y * kStride + x] = 9;
  }
  Rect areas[kMaxChangedAreas];
  ASSERT_EQ(ChangedAreas(picture.data(), shown.data(), kStride, 800, 600, areas, 200), 75);
  for (int band = 0; band < 75; ++band) {
    const Rect span = band % 2 ? Rect{176, 0, 672, 8} : Rect{96, 0, 752, 8};  // from x 180 .. 660, 100 .. 740
    EXPECT_EQ(areas[band], span.Offset(0, band * 8)) << band;
  }
  ASSERT_EQ(ChangedAreas(picture.data(), shown.data(), kStride, 800, 600, areas, 64), 1);
  EXPECT_EQ(areas[0], (Rect{0, 0, 800, 600}));
}

}  // namespace
