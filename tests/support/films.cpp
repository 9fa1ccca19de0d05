#include "tests/support/films.h"

#include "platform/little_endian.h"

namespace support {

std::string AviBytes(int width, int height, int fps, int pictures,
                     const std::function<uint32_t(int picture, int x, int y)>& colour) {
  const int rowBytes = (width * 3 + 3) & ~3;
  const uint32_t frameBytes = static_cast<uint32_t>(rowBytes * height);
  const uint32_t count = static_cast<uint32_t>(pictures);
  auto chunk = [](const std::string& id, const std::string& body) {
    std::string c = id;
    PutLe32(&c, static_cast<uint32_t>(body.size()));
    c += body;
    if (body.size() % 2) c.push_back('\0');
    return c;
  };
  auto list = [&](const std::string& type, const std::string& body) { return chunk("LIST", type + body); };
  std::string avih;
  for (uint32_t v : {1000000u / fps, frameBytes * fps, 0u, 0x10u, count, 0u, 1u, frameBytes,
                     static_cast<uint32_t>(width), static_cast<uint32_t>(height), 0u, 0u, 0u, 0u}) {
    PutLe32(&avih, v);
  }
  std::string strh = "vidsDIB ";
  for (uint32_t v : {0u, 0u, 0u, 1u, static_cast<uint32_t>(fps), 0u, count, frameBytes, 0xFFFFFFFFu, 0u}) {
    PutLe32(&strh, v);
  }
  PutLe16(&strh, 0);
  PutLe16(&strh, 0);
  PutLe16(&strh, static_cast<uint32_t>(width));
  PutLe16(&strh, static_cast<uint32_t>(height));
  std::string strf;
  for (uint32_t v : {40u, static_cast<uint32_t>(width), static_cast<uint32_t>(height)}) PutLe32(&strf, v);
  PutLe16(&strf, 1);
  PutLe16(&strf, 24);
  for (uint32_t v : {0u, frameBytes, 0u, 0u, 0u, 0u}) PutLe32(&strf, v);
  const std::string header =
      list("hdrl", chunk("avih", avih) + list("strl", chunk("strh", strh) + chunk("strf", strf)));
  std::string movi = "movi";
  std::string index;
  for (int n = 0; n < pictures; ++n) {
    std::string picture;
    // The rows bottom-up, as a DIB holds them.
    for (int y = height - 1; y >= 0; --y) {
      for (int x = 0; x < width; ++x) {
        const uint32_t c = colour(n, x, y);
        picture.push_back(static_cast<char>(c & 0xFF));
        picture.push_back(static_cast<char>((c >> 8) & 0xFF));
        picture.push_back(static_cast<char>((c >> 16) & 0xFF));
      }
      picture.append(static_cast<size_t>(rowBytes - width * 3), '\0');
    }
    index += "00db";
    PutLe32(&index, 0x10);
    PutLe32(&index, static_cast<uint32_t>(movi.size()));
    PutLe32(&index, frameBytes);
    movi += chunk("00db", picture);
  }
  const std::string body = "AVI " + header + chunk("LIST", movi) + chunk("idx1", index);
  return chunk("RIFF", body);
}

}  // namespace support
