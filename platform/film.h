#pragma once

// The reader of the game's films: AVI files whose pictures are 8-bit palette pictures coded with
// the run lengths of 8-bit run-length bitmaps, the form the data-pack generator writes the logo
// film in. Everything is read from a copy of the file in memory, every size and offset checked
// against it; a film in another form is refused. The video window (video.cpp) plays what it reads.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

// The largest film read: the pack's logo film is under 1 MB.
constexpr int64_t kMaxFilmBytes = int64_t{64} << 20;
// The largest pictures taken, as for pictures: no side above that of a surface and at most 16 M
// pixels, so that a header asking for more is refused before anything of that size is allocated.
constexpr int64_t kMaxFilmPicturePixels = int64_t{1} << 24;

class FilmFile {
 public:
  // Takes a film from its file's bytes; false (and nothing taken) when they are not one. Why is
  // then "is empty", "is damaged" or "is not a film of 8-bit run-length pictures".
  bool Take(std::vector<uint8_t> bytes, const char** why);

  int Width() const { return width_; }
  int Height() const { return height_; }
  int Pictures() const { return static_cast<int>(pictures_.size()); }
  // The 256 colours as 0x00RRGGBB; those the film leaves out are black.
  const std::array<uint32_t, 256>& Palette() const { return palette_; }
  // When picture n shows, in milliseconds after the first: n times a picture's length, rounded to
  // the nearest millisecond; never decreasing with n.
  int64_t PictureTimeMs(int n) const;
  // A picture that does not build on the one before it: a key picture of the index, or the first
  // of a film without one, that has a code (one without repeats the picture before).
  bool IsKey(int n) const { return pictures_[static_cast<size_t>(n)].key; }
  // Decodes picture n over `indices` (Width() x Height() colour indices, top row first): a key
  // picture starts from a clear picture (index 0), any other from what `indices` holds, which the
  // pictures before it left.
  void DecodePicture(int n, std::vector<uint8_t>* indices) const;

 private:
  bool Parse(std::vector<uint8_t> bytes, const char** why);

  struct Picture {
    uint32_t at = 0;  // its code in bytes_, which are at most kMaxFilmBytes
    uint32_t size = 0;
    bool key = false;
  };

  std::vector<uint8_t> bytes_;
  std::vector<Picture> pictures_;
  std::array<uint32_t, 256> palette_{};
  int width_ = 0;
  int height_ = 0;
  uint64_t scale_ = 0;  // a picture lasts scale_ / rate_ seconds
  uint64_t rate_ = 1;
};

// Reads a game file as a film: a regular file of at most kMaxFilmBytes, read no further than
// that. False when it is not one; why is then "is missing", what GameFileRefusal names or one of
// FilmFile::Take's reasons.
bool ReadFilmFile(const char* gameFileName, FilmFile* film, const char** why);

// Decodes one picture's run-length code over `indices` (width x height, top row first). The code
// runs from the bottom row up: (count, index) pairs of count pixels of one index, and escapes after
// a count of 0: 0 ends the row, 1 the picture, 2 moves right and up by the next two bytes, and 3
// or more is that many indices as they stand, padded to an even length. Whatever falls outside the
// picture is left out; a code cut short ends the picture where it ends.
void DecodeRle8(const uint8_t* code, size_t size, int width, int height, uint8_t* indices);
