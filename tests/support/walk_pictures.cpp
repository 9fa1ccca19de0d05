// The looks of the walks at the frames drawn (tests/support/walk_pictures.h).
#include "tests/support/walk_pictures.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "platform/platform.h"
#include "state/records.h"
#include "state/uses_from_above.h"

namespace support {
namespace {

// A colour as the 16-bit screen keeps it: the top five, six and five bits of red, green and blue.
uint32_t Kept(uint32_t rgb) { return rgb & 0xF8FCF8; }
// Spreads a 5-6-5 screen colour to 0xRRGGBB with the low bits left 0, the same form Kept gives, so
// the two compare directly: 0xFFFF becomes F8FCF8, as does Kept(0xFFFFFF).
uint32_t FromScreen(uint16_t c) { return (c >> 11 & 0x1F) << 19 | (c >> 5 & 0x3F) << 10 | (c & 0x1F) << 3; }
std::string Hex(uint32_t rgb) {
  char text[8];
  std::snprintf(text, sizeof text, "%06X", rgb & 0xFFFFFF);
  return text;
}

// Takes exactly six characters, all of which must be read as hexadecimal.
bool ReadColour(const std::string& word, uint32_t* colour) {
  if (word.size() != 6) return false;
  char* end = nullptr;
  *colour = static_cast<uint32_t>(std::strtoul(word.c_str(), &end, 16));
  return *end == '\0';
}

// "FRAME", "FRAME@X,Y" or "SHEET@X,Y" (a sheet of the pack's Grafik folder, named by its file).
bool ReadOther(const std::string& word, PictureCheck* check) {
  const size_t at = word.find('@');
  const std::string source = word.substr(0, at);
  if (source.empty()) return false;
  if (at != std::string::npos && std::sscanf(word.c_str() + at + 1, "%d,%d", &check->x, &check->y) != 2) return false;
  // A source of digits only is a frame, anything else a sheet: "120@10,20" is frame 120 at (10,
  // 20).
  if (source.find_first_not_of("0123456789") == std::string::npos) {
    check->otherFrame = std::strtoull(source.c_str(), nullptr, 10);
    // Without a place the other frame is looked at in the same place, so the check's left and top
    // must be read before this word.
    if (at == std::string::npos) check->x = check->left, check->y = check->top;
    // Frame 0 is refused because an otherFrame of 0 means that there is no second frame.
    return check->otherFrame != 0;
  }
  check->sheet = source;
  // A sheet has no place of its own to fall back on, so it needs the "@X,Y".
  return at != std::string::npos;
}

// A sheet of the pack, read once.
const Bitmap* Sheet(const std::string& dataDir, const std::string& name) {
  // Keyed by the full path, so two data folders do not mix. A failed load is remembered as width 0
  // and not tried again. The bitmaps stay until the program ends, so the pointers handed out stay
  // good.
  static std::map<std::string, std::unique_ptr<Bitmap>> read;
  const std::string path = dataDir + "/Grafik/" + name;
  auto& sheet = read[path];
  if (!sheet) {
    sheet = std::make_unique<Bitmap>();
    if (!LoadBitmapFile(path.c_str(), sheet.get())) sheet->width = 0;
  }
  return sheet->width > 0 ? sheet.get() : nullptr;
}

// Right and bottom are exclusive: in a width of 800, the columns from 799 to 800 are the last one.
// An empty rectangle is refused.
bool Holds(int width, int height, int left, int top, int right, int bottom) {
  return 0 <= left && left < right && right <= width && 0 <= top && top < bottom && bottom <= height;
}

// Takes x in the world, not on the screen; the caller adds the camera. The right and bottom edges
// lie outside a figure.
bool UnderAFigure(const Figures& figures, int32_t worldX, int32_t y) {
  for (const auto& r : figures.rects) {
    if (worldX >= r[0] && worldX < r[2] && y >= r[1] && y < r[3]) return true;
  }
  return false;
}

}  // namespace

// ReadPictureCheck takes whatever is not one of the other three for a "#differ", so a directive
// has to pass here first.
bool IsPictureDirective(const std::string& directive) {
  return directive == "#pixel" || directive == "#count" || directive == "#differ" || directive == "#size";
}

// Gives an empty string when the line is well formed, else the text of what the directive needs. A
// frame of 0 counts as missing.
std::string ReadPictureCheck(const std::string& directive, std::istringstream& words, PictureCheck* check) {
  check->directive = directive;
  words >> check->frame;
  std::string with, figures;
  if (directive == "#size") {
    // The wanted width and height are kept in right and bottom, where LookAt reads them for this
    // directive.
    words >> check->right >> check->bottom;
    if (check->frame == 0 || check->right <= 0 || check->bottom <= 0) return "needs FRAME, WIDTH and HEIGHT";
    return "";
  }
  if (directive == "#pixel") {
    words >> check->left >> check->top >> with;
    // One pixel becomes a rectangle of 1 by 1, so LookAt can use the same bounds check for it as
    // for the others.
    check->right = check->left + 1;
    check->bottom = check->top + 1;
    // The colour is tried first, so a bare word of six digits, such as 123456, is a colour and not
    // a frame.
    if (check->frame == 0 || !(ReadColour(with, &check->colour) || ReadOther(with, check)))
      return "needs FRAME, X, Y and a colour RRGGBB, FRAME@X,Y or SHEET@X,Y";
    return "";
  }
  words >> check->left >> check->top >> check->right >> check->bottom >> with >> check->value >> figures;
  const bool rect = check->left < check->right && check->top < check->bottom;
  if (directive == "#count") {
    if (check->frame == 0 || !rect || !ReadColour(with, &check->colour) || check->value.empty())
      return "needs FRAME, LEFT TOP RIGHT BOTTOM, a colour RRGGBB and a count";
    return "";
  }
  check->outsideFigures = figures == "figures";
  // The figures are known for frames only, so "figures" is refused with a sheet, as is any other
  // word in its place.
  if (check->frame == 0 || !rect || !ReadOther(with, check) || check->value.empty() ||
      !(figures.empty() || (check->outsideFigures && check->otherFrame != 0)))
    return "needs FRAME, LEFT TOP RIGHT BOTTOM, FRAME, FRAME@X,Y or SHEET@X,Y, a count and at most "
           "\"figures\" (of two frames)";
  return "";
}

// The frames whose pictures LookAt will ask for, so that a caller can keep them.
std::vector<uint64_t> PictureFrames(const PictureCheck& check) {
  if (check.otherFrame != 0) return {check.frame, check.otherFrame};
  return {check.frame};
}

Figures FiguresNow() {
  Figures figures;
  figures.camera = g_cameraX;
  // A figure's box is 45 wide and 74 high around its position in the world: at (100, 200) it runs
  // from (100, 158) to (145, 232), the last edges exclusive.
  for (const FigureRecord& f : g_figures) figures.rects.push_back({f.x, f.y - 42, f.x + 45, f.y + 32});
  return figures;
}

// Returns either a fault, when the check cannot be made, or what was shown and what was wanted as
// text; the verdict is left to the caller. `frame` may be called twice, and the first picture must
// stay valid after the second call.
Seen LookAt(const PictureCheck& check, const std::function<const Picture*(uint64_t)>& frame,
            const std::map<uint64_t, Figures>& figures, const std::string& dataDir) {
  Seen seen;
  const Picture* picture = frame(check.frame);
  if (!picture) return seen.fault = "no picture of frame " + std::to_string(check.frame), seen;
  if (check.directive == "#size") {
    seen.shown = std::to_string(picture->width) + " " + std::to_string(picture->height);
    seen.wanted = std::to_string(check.right) + " " + std::to_string(check.bottom);
    return seen;
  }
  const int width = check.right - check.left, height = check.bottom - check.top;
  if (!Holds(picture->width, picture->height, check.left, check.top, check.right, check.bottom))
    return seen.fault = "the rectangle lies outside the frame", seen;
  // Every colour is cut to what the 16-bit screen can keep before it is compared: a wanted 123456
  // becomes 103450.
  const auto shown = [&](int x, int y) { return Kept(picture->pixels[static_cast<size_t>(y) * picture->width + x]); };
  // The pixel (dx, dy) of the rectangle in what it is held against.
  std::function<uint32_t(int, int)> other;
  if (check.otherFrame != 0) {
    const Picture* second = frame(check.otherFrame);
    if (!second) return seen.fault = "no picture of frame " + std::to_string(check.otherFrame), seen;
    if (!Holds(second->width, second->height, check.x, check.y, check.x + width, check.y + height))
      return seen.fault = "the rectangle lies outside frame " + std::to_string(check.otherFrame), seen;
    other = [&check, second](int dx, int dy) {
      return Kept(second->pixels[static_cast<size_t>(check.y + dy) * second->width + check.x + dx]);
    };
  } else if (!check.sheet.empty()) {
    const Bitmap* sheet = Sheet(dataDir, check.sheet);
    if (!sheet) return seen.fault = "no sheet " + check.sheet + " in the pack", seen;
    if (!Holds(sheet->width, sheet->height, check.x, check.y, check.x + width, check.y + height))
      return seen.fault = "the rectangle lies outside " + check.sheet, seen;
    other = [&check, sheet](int dx, int dy) {
      return FromScreen(sheet->pixels[static_cast<size_t>(check.y + dy) * sheet->width + check.x + dx]);
    };
  }
  // `other` is empty only when the check named a plain colour, which is then used instead.
  if (check.directive == "#pixel") {
    seen.shown = Hex(shown(check.left, check.top));
    seen.wanted = Hex(other ? other(0, 0) : Kept(check.colour));
    return seen;
  }
  seen.wanted = check.value;
  int counted = 0, compared = 0;
  for (int dy = 0; dy < height; ++dy) {
    for (int dx = 0; dx < width; ++dx) {
      const int x = check.left + dx, y = check.top + dy;
      if (check.directive == "#count") {
        counted += shown(x, y) == Kept(check.colour);
        continue;
      }
      if (check.outsideFigures) {
        // The figures of both frames must have been recorded; at() throws for a frame that is
        // missing.
        const Figures& mine = figures.at(check.frame);
        const Figures& theirs = figures.at(check.otherFrame);
        // Each frame is masked with its own figures and its own camera: at camera 300 the screen's
        // x of 100 is 400 in the world. A pixel under a figure in either frame is left out.
        if (UnderAFigure(mine, x + mine.camera, y) || UnderAFigure(theirs, check.x + dx + theirs.camera, check.y + dy))
          continue;
      }
      ++compared;
      counted += shown(x, y) != other(dx, dy);
    }
  }
  // A count over few pixels would prove little, so more than half must be left: of a 10 by 10
  // rectangle 51 compared pixels are enough and 50 are not.
  if (check.outsideFigures && compared * 2 <= width * height)
    return seen.fault = "the figures cover half the rectangle or more", seen;
  seen.shown = std::to_string(counted);
  return seen;
}

}  // namespace support
