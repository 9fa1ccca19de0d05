// The company's logo film (avi\orvelle.avi): an AVI of 8-bit palette pictures coded with
// run lengths (avi_film.h), which the game's own reader and every common player read.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "canvas.h"

struct FilmFormat {
  int width = 512;
  int height = 384;
  int fps = 15;
  int frames = 60;
};

// One picture of the film as 8-bit indices into FilmPalette(), top-down rows.
struct FilmPicture {
  int width = 0, height = 0;
  std::vector<uint8_t> index;
};

// The film's 256 colours: 40 shades of its night sky and a 6 x 6 x 6 colour cube.
const std::vector<Color>& FilmPalette();
// The nearest colour of the palette.
uint8_t FilmIndex(Color c);
// The logo film itself: the emblem grows, the name is written in and a light runs over it.
std::string LogoFilmBytes(const FilmFormat& format = {});
// The logo film's pictures as they stand, which the tests set beside what the game's reader makes
// of the film: its width, height, pictures a second and picture count, the 256 colours as
// 0x00RRGGBB (each a little-endian 32-bit word), then every picture's indices, top row first.
std::string LogoFilmPictureBytes(const FilmFormat& format = {});
