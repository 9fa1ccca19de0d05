#pragma once

// The pack's pictures: BMP files of 16 bits a pixel in 5-6-5 bit fields, the display's own format,
// with the 40-byte info header and the three masks after it (66 bytes of headers). Most of their
// area is flat colour, so the generator stores them packed: the rows top-down (a negative height),
// without padding, as one LZ4 block, a kind of our own marked in the header's compression field,
// which unpacks straight into a picture's pixels several times faster than a deflated stream
// inflates. The plain kind (bit fields, padded rows) is read too. The data-pack generator writes
// them, the platform's loader reads them.
#include <cstdint>

constexpr uint32_t kBmpHeadersSize = 14 + 40 + 12;
// The compression field: plain rows described by the masks, or the packed rows ("LZ4R" as four
// letters).
constexpr uint32_t kBmpBitFields = 3;
constexpr uint32_t kBmpPackedBitFields = 'L' | 'Z' << 8 | '4' << 16 | 'R' << 24;
constexpr uint32_t kBmpRedMask = 0xF800;
constexpr uint32_t kBmpGreenMask = 0x07E0;
constexpr uint32_t kBmpBlueMask = 0x001F;
