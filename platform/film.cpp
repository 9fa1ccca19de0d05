#include "platform/film.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <utility>

#include "platform/little_endian.h"
#include "platform/platform.h"

namespace {

constexpr char kOtherForm[] = "is not a film of 8-bit run-length pictures";
constexpr char kDamaged[] = "is damaged";

// The most pictures taken: over 19 hours at 15 a second. With it a picture's time cannot overflow.
constexpr size_t kMaxFilmPictures = size_t{1} << 20;
// A picture of the index that does not build on the one before.
constexpr uint32_t kKeyPictureFlag = 0x10;
// The compression of 8-bit run-length pictures in a bitmap header.
constexpr uint32_t kRle8 = 1;

constexpr uint32_t FourCc(const char (&name)[5]) {
  return static_cast<uint32_t>(static_cast<uint8_t>(name[0])) |
         static_cast<uint32_t>(static_cast<uint8_t>(name[1])) << 8 |
         static_cast<uint32_t>(static_cast<uint8_t>(name[2])) << 16 |
         static_cast<uint32_t>(static_cast<uint8_t>(name[3])) << 24;
}

// A chunk of the RIFF file: its four-letter name and its body in the file's bytes.
struct Chunk {
  uint32_t id = 0;
  size_t body = 0;
  size_t size = 0;
  bool found = false;
};

// Visits the chunks that follow each other in bytes [at, end); false when one runs past the end,
// as in a damaged file. Fewer bytes than a chunk's header at the end are left alone, and so is the
// pad byte after an odd size that a file cut right after the chunk leaves out.
template <typename Visit>
bool ForEachChunk(const std::vector<uint8_t>& bytes, size_t at, size_t end, Visit&& visit) {
  while (end - at >= 8) {
    const Chunk chunk{ReadLe32(&bytes[at]), at + 8, ReadLe32(&bytes[at + 4]), true};
    if (chunk.size > end - chunk.body) return false;
    if (!visit(chunk)) return false;
    at = std::min(end, chunk.body + chunk.size + (chunk.size & 1));
  }
  return true;
}

// The type of a LIST chunk ("hdrl", "strl", "movi", "rec "); 0 for any other chunk.
uint32_t ListType(const std::vector<uint8_t>& bytes, const Chunk& chunk) {
  return chunk.id == FourCc("LIST") && chunk.size >= 4 ? ReadLe32(&bytes[chunk.body]) : 0;
}

bool Refuse(const char** why, const char* reason) {
  *why = reason;
  return false;
}

}  // namespace

bool FilmFile::Take(std::vector<uint8_t> bytes, const char** why) {
  *this = FilmFile();
  if (Parse(std::move(bytes), why)) return true;
  *this = FilmFile();
  return false;
}

bool FilmFile::Parse(std::vector<uint8_t> bytes, const char** why) {
  if (bytes.empty()) return Refuse(why, "is empty");
  if (bytes.size() > static_cast<size_t>(kMaxFilmBytes)) return Refuse(why, "is too large");
  if (bytes.size() < 12 || ReadLe32(&bytes[0]) != FourCc("RIFF") || ReadLe32(&bytes[8]) != FourCc("AVI ")) {
    return Refuse(why, kOtherForm);
  }
  const size_t riffSize = ReadLe32(&bytes[4]);
  if (riffSize < 4 || riffSize > bytes.size() - 8) return Refuse(why, kDamaged);

  // The file's parts: the headers, the pictures' chunks and the index.
  Chunk headers, movie, index;
  if (!ForEachChunk(bytes, 12, 8 + riffSize, [&](const Chunk& chunk) {
        const uint32_t type = ListType(bytes, chunk);
        if (type == FourCc("hdrl") && !headers.found) headers = chunk;
        if (type == FourCc("movi") && !movie.found) movie = chunk;
        if (chunk.id == FourCc("idx1") && !index.found) index = chunk;
        return true;
      })) {
    return Refuse(why, kDamaged);
  }
  if (!headers.found) return Refuse(why, kDamaged);

  // The main header's picture length, and the first stream of pictures with its number.
  uint32_t microsecondsPerPicture = 0;
  Chunk streamHeader, streamFormat;
  int stream = -1;
  int streams = 0;
  if (!ForEachChunk(bytes, headers.body + 4, headers.body + headers.size, [&](const Chunk& chunk) {
        if (chunk.id == FourCc("avih") && chunk.size >= 4) microsecondsPerPicture = ReadLe32(&bytes[chunk.body]);
        if (ListType(bytes, chunk) != FourCc("strl")) return true;
        Chunk header, format;
        const bool whole = ForEachChunk(bytes, chunk.body + 4, chunk.body + chunk.size, [&](const Chunk& part) {
          if (part.id == FourCc("strh") && !header.found) header = part;
          if (part.id == FourCc("strf") && !format.found) format = part;
          return true;
        });
        if (stream < 0 && header.found && header.size >= 4 && ReadLe32(&bytes[header.body]) == FourCc("vids")) {
          stream = streams;
          streamHeader = header;
          streamFormat = format;
        }
        ++streams;
        return whole;
      })) {
    return Refuse(why, kDamaged);
  }
  if (stream < 0) return Refuse(why, kOtherForm);

  // The pictures' format: a bitmap header and the palette after it.
  if (!streamFormat.found || streamFormat.size < 40) return Refuse(why, kDamaged);
  const uint8_t* format = &bytes[streamFormat.body];
  const uint32_t formatHeaderSize = ReadLe32(format);
  const int32_t width = static_cast<int32_t>(ReadLe32(format + 4));
  const int32_t height = static_cast<int32_t>(ReadLe32(format + 8));
  if (ReadLe16(format + 14) != 8 || ReadLe32(format + 16) != kRle8) return Refuse(why, kOtherForm);
  // Run-length pictures are stored bottom-up only: a height below 0 (top-down) is not one.
  if (formatHeaderSize < 40 || formatHeaderSize > streamFormat.size || width <= 0 || height <= 0 ||
      width > kMaxSurfaceSide || height > kMaxSurfaceSide || int64_t{width} * int64_t{height} > kMaxFilmPicturePixels) {
    return Refuse(why, kDamaged);
  }
  const uint32_t coloursUsed = ReadLe32(format + 32);
  if (coloursUsed > 256) return Refuse(why, kDamaged);
  const size_t colours =
      std::min<size_t>(coloursUsed == 0 ? 256 : coloursUsed, (streamFormat.size - formatHeaderSize) / 4);
  for (size_t i = 0; i < colours; ++i) {
    const uint8_t* quad = format + formatHeaderSize + 4 * i;  // blue, green, red, unused
    palette_[i] = static_cast<uint32_t>(quad[2]) << 16 | static_cast<uint32_t>(quad[1]) << 8 | quad[0];
  }

  // A picture's length: the stream's scale over its rate in seconds, else the main header's.
  if (streamHeader.size < 28) return Refuse(why, kDamaged);
  scale_ = ReadLe32(&bytes[streamHeader.body + 20]);
  rate_ = ReadLe32(&bytes[streamHeader.body + 24]);
  if (scale_ == 0 || rate_ == 0) {
    scale_ = microsecondsPerPicture;
    rate_ = 1000000;
  }
  if (scale_ == 0 || !movie.found || stream > 99) return Refuse(why, kDamaged);

  // The stream's chunks are named by its number in two digits and "db" or "dc".
  const uint32_t number = static_cast<uint32_t>('0' + stream / 10) | static_cast<uint32_t>('0' + stream % 10) << 8;
  const auto isPicture = [&](uint32_t id) {
    return id == (number | FourCc("\0\0db")) || id == (number | FourCc("\0\0dc"));
  };
  const size_t movieStart = movie.body;  // at the list's type, where the index counts from
  const size_t movieEnd = movie.body + movie.size;
  const auto add = [&](size_t at, size_t size, bool key) {
    if (pictures_.size() == kMaxFilmPictures) return false;
    pictures_.push_back(Picture{static_cast<uint32_t>(at), static_cast<uint32_t>(size), key && size > 0});
    return true;
  };

  // The index: 16 bytes an entry (name, flags, place, size), each place counted from the list's
  // type or, as some writers have it, from the file's start; the first picture's entry says which.
  // Every entry must name a chunk of the stream that lies whole in the list.
  size_t base = 0;
  bool baseKnown = false;
  if (index.found) {
    for (size_t at = index.body; at + 16 <= index.body + index.size; at += 16) {
      const uint32_t id = ReadLe32(&bytes[at]);
      if (!isPicture(id)) continue;
      const uint64_t place = ReadLe32(&bytes[at + 8]);
      const uint64_t size = ReadLe32(&bytes[at + 12]);
      const auto fits = [&](uint64_t from) {
        const uint64_t chunk = from + place;
        return chunk >= movieStart + 4 && chunk + 8 + size <= movieEnd && ReadLe32(&bytes[chunk]) == id;
      };
      if (!baseKnown) {
        if (fits(movieStart)) {
          base = movieStart;
        } else if (fits(0)) {
          base = 0;
        } else {
          return Refuse(why, kDamaged);
        }
        baseKnown = true;
      }
      if (!fits(base) || !add(base + place + 8, size, (ReadLe32(&bytes[at + 4]) & kKeyPictureFlag) != 0)) {
        return Refuse(why, kDamaged);
      }
    }
  }
  // Without an index of the stream, the list's chunks in their order (also inside its "rec "
  // groups); the first picture is the key one.
  if (!baseKnown) {
    const auto take = [&](const Chunk& chunk) {
      return !isPicture(chunk.id) || add(chunk.body, chunk.size, pictures_.empty());
    };
    if (!ForEachChunk(bytes, movieStart + 4, movieEnd, [&](const Chunk& chunk) {
          if (ListType(bytes, chunk) != FourCc("rec ")) return take(chunk);
          return ForEachChunk(bytes, chunk.body + 4, chunk.body + chunk.size, take);
        })) {
      return Refuse(why, kDamaged);
    }
  }

  width_ = width;
  height_ = height;
  bytes_ = std::move(bytes);
  *why = "";
  return true;
}

int64_t FilmFile::PictureTimeMs(int n) const {
  // n * scale * 1000 / rate, rounded, in parts that cannot overflow: scale is below 2^32 and n
  // below 2^20.
  const uint64_t unit = scale_ * 1000;
  const uint64_t pictures = static_cast<uint64_t>(std::max(n, 0));
  return static_cast<int64_t>(pictures * (unit / rate_) + (pictures * (unit % rate_) + rate_ / 2) / rate_);
}

void FilmFile::DecodePicture(int n, std::vector<uint8_t>* indices) const {
  const size_t pixels = static_cast<size_t>(width_) * static_cast<size_t>(height_);
  if (indices->size() != pixels) indices->assign(pixels, 0);
  const Picture& picture = pictures_[static_cast<size_t>(n)];
  if (picture.size == 0) return;
  if (picture.key) std::fill(indices->begin(), indices->end(), 0);
  DecodeRle8(&bytes_[picture.at], picture.size, width_, height_, indices->data());
}

void DecodeRle8(const uint8_t* code, size_t size, int width, int height, uint8_t* indices) {
  int64_t x = 0;
  int64_t row = 0;  // from the bottom
  // Puts `count` pixels from x on, those of `from` or of one index, as far as the row reaches.
  const auto put = [&](int64_t count, const uint8_t* from, uint8_t index) {
    if (row >= height || x >= width) return;
    const int64_t shown = std::min<int64_t>(count, width - x);
    uint8_t* at = indices + (height - 1 - row) * int64_t{width} + x;
    if (from) {
      std::memcpy(at, from, static_cast<size_t>(shown));
    } else {
      std::memset(at, index, static_cast<size_t>(shown));
    }
  };
  size_t at = 0;
  while (size - at >= 2 && row < height) {
    const uint8_t count = code[at];
    const uint8_t value = code[at + 1];
    at += 2;
    if (count > 0) {
      put(count, nullptr, value);
      x += count;
    } else if (value == 0) {  // the end of a row
      x = 0;
      ++row;
    } else if (value == 1) {  // the end of the picture
      return;
    } else if (value == 2) {  // a move right and up
      if (size - at < 2) return;
      x += code[at];
      row += code[at + 1];
      at += 2;
    } else {  // indices as they stand
      const size_t given = std::min<size_t>(value, size - at);
      put(static_cast<int64_t>(given), code + at, 0);
      if (given < value) return;
      x += value;
      at += std::min<size_t>(value + (value & 1), size - at);
    }
  }
}

bool ReadFilmFile(const char* gameFileName, FilmFile* film, const char** why) {
  FILE* file = gameFileName ? OpenGameFileToRead(gameFileName, kMaxFilmBytes) : nullptr;
  if (!file) return Refuse(why, gameFileName && *GameFileRefusal() ? GameFileRefusal() : "is missing");
  std::vector<uint8_t> bytes;
  uint8_t chunk[65536];
  size_t got = 0;
  // A file that grows while it is read is read no further than the bound.
  while (bytes.size() <= static_cast<size_t>(kMaxFilmBytes) && (got = std::fread(chunk, 1, sizeof chunk, file)) > 0) {
    bytes.insert(bytes.end(), chunk, chunk + got);
  }
  const bool failed = std::ferror(file) != 0;
  std::fclose(file);
  if (failed) return Refuse(why, "cannot be read");
  if (bytes.size() > static_cast<size_t>(kMaxFilmBytes)) return Refuse(why, "is too large");
  return film->Take(std::move(bytes), why);
}
