#pragma once

// What a walk of tests/scripts/ can look at in the frames drawn: a pixel's colour, the pixels of a
// colour in a rectangle, the pixels of a rectangle that differ from another frame's or from a
// sheet's of the pack, and a frame's size. Colours are held against each other as the 16-bit
// screen keeps them, and shown as RRGGBB.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace support {

struct PictureCheck {
  int line = 0;
  std::string directive;  // "#pixel", "#count", "#differ" or "#size"
  uint64_t frame = 0;
  int left = 0, top = 0, right = 0, bottom = 0;  // right and bottom exclusive; #size: its width and height
  uint32_t colour = 0;                           // #pixel, #count: 0xRRGGBB
  // #pixel, #differ: the pixels held against them, of another frame or of a sheet, from (x, y).
  uint64_t otherFrame = 0;
  std::string sheet;
  int x = 0, y = 0;
  bool outsideFigures = false;  // #differ: what lies under the town's figures is left out
  std::string value;            // #count, #differ: the count wanted
};

bool IsPictureDirective(const std::string& directive);
// Reads the words after the directive into `check`; the fault when they do not fit it.
std::string ReadPictureCheck(const std::string& directive, std::istringstream& words, PictureCheck* check);
// The frames whose pictures the check reads.
std::vector<uint64_t> PictureFrames(const PictureCheck& check);

// The rectangles of the town's figures in the world as the street draws them, and the camera.
struct Figures {
  int32_t camera = 0;
  std::vector<std::array<int32_t, 4>> rects;
};
Figures FiguresNow();

struct Picture {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;  // 0xRRGGBB
};
// What a check saw and what it wanted; `fault` when it could not look.
struct Seen {
  std::string shown, wanted, fault;
};
Seen LookAt(const PictureCheck& check, const std::function<const Picture*(uint64_t)>& frame,
            const std::map<uint64_t, Figures>& figures, const std::string& dataDir);

}  // namespace support
