// The AVI file of a film of 8-bit palette pictures coded with run lengths (the coding of 8-bit
// run-length bitmaps), the form of the pack's logo film. The generator writes the film with it,
// and the tests and benchmarks their own films.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The run-length code of a picture of width x height colour indices, top row first: bottom-up rows
// of (count, index) runs, each row ending with 0, 0 and the picture with 0, 1.
std::string Rle8Bytes(const uint8_t* indices, int width, int height);
// The whole AVI file: every picture a key picture of width x height indices into `palette` (up to
// 256 colours as 0x00RRGGBB; those left out are black), `fps` pictures a second.
std::string Rle8AviBytes(int width, int height, int fps, const std::vector<uint32_t>& palette,
                         const std::vector<std::vector<uint8_t>>& pictures);

// A picture's code as it is stored, and whether the index marks it a key picture.
struct Rle8Code {
  std::string code;
  bool key = true;
};
// The AVI file of pictures given by their codes.
std::string Rle8AviBytes(int width, int height, int fps, const std::vector<uint32_t>& palette,
                         const std::vector<Rle8Code>& codes);
