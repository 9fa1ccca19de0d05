// The company's logo film (avi\orvelle.avi): an uncompressed-palette AVI whose
// pictures are coded with 8-bit run lengths, which every common player reads.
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

// One picture of the film as 8-bit indices into filmPalette(), top-down rows.
struct FilmPicture {
  int width = 0, height = 0;
  std::vector<uint8_t> index;
};

// The film's 256 colours: 40 shades of its night sky and a 6 x 6 x 6 colour cube.
const std::vector<Color>& filmPalette();
// The nearest colour of the palette.
uint8_t filmIndex(Color c);
// The run-length code of a picture: bottom-up rows of (count, index) runs, each row ending with
// 0, 0 and the picture with 0, 1.
std::string rle8Bytes(const FilmPicture& picture);
// The whole AVI file of the pictures.
std::string aviBytes(const std::vector<FilmPicture>& pictures, int fps);

// The logo film itself: the emblem grows, the name is written in and a light runs over it.
std::string logoFilmBytes(const FilmFormat& format = {});
