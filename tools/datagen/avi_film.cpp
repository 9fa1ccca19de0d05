/*
 * Builds an AVI file in memory from 8-bit pictures. Raw indices are first run-length coded by
 * Rle8Bytes and marked as key pictures; the overload for ready codes then writes the headers, the
 * picture chunks and the index. Chunks are nested by building the inner bodies first, since each
 * size precedes its body.
 */
#include "avi_film.h"

#include <algorithm>

#include "platform/little_endian.h"

namespace {

std::string Chunk(const std::string& id, const std::string& body) {
  std::string c = id;
  PutLe32(&c, static_cast<uint32_t>(body.size()));
  c += body;
  // RIFF chunks start at even offsets. The padding byte is not counted in the size: a body of 5
  // bytes is stored with size 5 but takes 14 bytes with its header.
  if (body.size() % 2) c.push_back('\0');
  return c;
}
std::string List(const std::string& type, const std::string& body) { return Chunk("LIST", type + body); }

}  // namespace

std::string Rle8Bytes(const uint8_t* indices, int width, int height) {
  std::string out;
  for (int y = height - 1; y >= 0; --y) {
    const uint8_t* row = &indices[static_cast<size_t>(y) * width];
    for (int x = 0; x < width;) {
      // A run stops at 255 because its count is one byte: 600 equal pixels become runs of 255, 255
      // and 90. A count is at least 1, so the 0 that opens an end mark cannot be mistaken for one.
      int run = 1;
      while (x + run < width && run < 255 && row[x + run] == row[x]) ++run;
      out.push_back(static_cast<char>(run));
      out.push_back(static_cast<char>(row[x]));
      x += run;
    }
    out.push_back('\0');
    out.push_back(y == 0 ? '\1' : '\0');  // end of the row, or of the picture after the top row
  }
  return out;
}

std::string Rle8AviBytes(int width, int height, int fps, const std::vector<uint32_t>& palette,
                         const std::vector<std::vector<uint8_t>>& pictures) {
  std::vector<Rle8Code> codes;
  for (const std::vector<uint8_t>& p : pictures) codes.push_back({Rle8Bytes(p.data(), width, height), true});
  return Rle8AviBytes(width, height, fps, palette, codes);
}

std::string Rle8AviBytes(int width, int height, int fps, const std::vector<uint32_t>& palette,
                         const std::vector<Rle8Code>& codes) {
  const uint32_t count = static_cast<uint32_t>(codes.size());
  uint32_t largest = 0;
  for (const Rle8Code& c : codes) largest = std::max(largest, static_cast<uint32_t>(c.code.size()));
  std::string avih;
  // The division needs fps above zero and drops the fraction: 30 gives 33333 microseconds a
  // picture. The exact rate is in the stream header below, as fps over a scale of 1.
  for (uint32_t v : {1000000u / fps, largest * fps, 0u, 0x10u /* has an index */, count, 0u, 1u, largest,
                     static_cast<uint32_t>(width), static_cast<uint32_t>(height), 0u, 0u, 0u, 0u}) {
    PutLe32(&avih, v);
  }
  std::string strh = "vidsmrle";
  for (uint32_t v : {0u, 0u, 0u, 1u, static_cast<uint32_t>(fps), 0u, count, largest, 0xffffffffu, 0u})
    PutLe32(&strh, v);
  PutLe16(&strh, 0);
  PutLe16(&strh, 0);
  PutLe16(&strh, static_cast<uint32_t>(width));
  PutLe16(&strh, static_cast<uint32_t>(height));
  std::string strf;
  // The positive height declares bottom-up rows, the order Rle8Bytes writes.
  for (uint32_t v : {40u, static_cast<uint32_t>(width), static_cast<uint32_t>(height)}) PutLe32(&strf, v);
  PutLe16(&strf, 1);
  PutLe16(&strf, 8);
  for (uint32_t v : {1u /* 8-bit run lengths */, static_cast<uint32_t>(width * height), 0u, 0u, 256u, 0u})
    PutLe32(&strf, v);
  // The table has 256 entries however short the palette is, as the header above declares. Each is
  // stored blue first: 0x00112233 becomes 33 22 11 00.
  for (size_t i = 0; i < 256; ++i) {
    const uint32_t c = i < palette.size() ? palette[i] : 0;
    strf.push_back(static_cast<char>(c & 0xFF));
    strf.push_back(static_cast<char>((c >> 8) & 0xFF));
    strf.push_back(static_cast<char>((c >> 16) & 0xFF));
    strf.push_back('\0');
  }
  const std::string header =
      List("hdrl", Chunk("avih", avih) + List("strl", Chunk("strh", strh) + Chunk("strf", strf)));
  std::string movi = "movi";
  std::string index;
  for (const Rle8Code& c : codes) {
    index += "00dc";
    PutLe32(&index, c.key ? 0x10 : 0);  // 0x10: a key picture
    // Taken before the chunk is appended, so it is the chunk's own offset, counted from the "movi"
    // type: 4 for the first picture, and 22 for the next if the first code has 10 bytes.
    PutLe32(&index, static_cast<uint32_t>(movi.size()));
    PutLe32(&index, static_cast<uint32_t>(c.code.size()));
    movi += Chunk("00dc", c.code);
  }
  return Chunk("RIFF", "AVI " + header + Chunk("LIST", movi) + Chunk("idx1", index));
}
