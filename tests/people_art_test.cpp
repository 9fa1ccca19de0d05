// The people the pack paints into its halls sit and stand where people do, and things lie where
// things do: the job centre's clerks sit behind the applicants' counter, which hides them from the
// chest down; the lab's programmer sits at his desk at twice the game shop clerk's scale, the desk
// and its monitors hiding him from the waist down; the auction's bidders sit behind their chairs'
// backs; the auctioneer's gavel lies on his lectern; what people hold up, the auction's paddle and
// the agency planner's pointer stick, they hold in a hand at the end of a raised arm. The walks
// through these halls take shots of them with VANTORIC_SHOT_DIR set (job_centre_, research_lab_,
// marketing_campaign_ and licence_auction_last_day_of_a_loaded_game.txt).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "tests/support/pack_pictures.h"
#include "tests/support/test_support.h"

namespace {

namespace fs = std::filesystem;
using support::kMagenta565;
using support::LoadPackPicture;
using support::PixelAt;

struct Rgb {
  int r, g, b;
};
// A 16-bit pixel widened to 8 bits a channel.
Rgb Widen(uint16_t c) {
  const int r = c >> 11, g = (c >> 5) & 0x3F, b = c & 0x1F;
  return {(r << 3) | (r >> 2), (g << 2) | (g >> 4), (b << 3) | (b >> 2)};
}

// No more than the upper 60 % of a person's height shows where furniture stands in front of him:
// a person behind a counter or at a desk shows from the waist up, his legs hidden.
constexpr double kWaist = 0.6;

// ---- figures found in a picture ----

// The standing figure of a look facing the viewer, as the street's figure sheets hold it (look L
// on personen<L+1>.bmp, the standing pose in column 9 of the row facing the viewer, 45 x 74 at a
// pitch of 47 x 76): its pixels and the ones inside its outline, whose colour the figure alone
// decides wherever it is drawn.
struct FigureCell {
  static constexpr int kWidth = 45, kHeight = 74;
  std::array<uint16_t, kWidth * kHeight> pixels{};
  std::array<bool, kWidth * kHeight> inner{};
  int inkTop = kHeight, inkBottom = 0;  // its rows with any pixel of the figure, top and end
  uint16_t at(int u, int v) const { return pixels[static_cast<size_t>(v) * kWidth + u]; }
  bool isInner(int u, int v) const { return inner[static_cast<size_t>(v) * kWidth + u]; }
};

FigureCell StandingFigure(int look) {
  FigureCell cell;
  const Bitmap sheet = LoadPackPicture("personen" + std::to_string(look + 1) + ".bmp");
  if (sheet.width < 1 + 47 * 9 + FigureCell::kWidth || sheet.height < 1 + 76 * 3 + FigureCell::kHeight) {
    ADD_FAILURE() << "the figure sheet of look " << look << " is too small";
    return cell;
  }
  const int left = 1 + 47 * 9, top = 1 + 76 * 3;
  for (int v = 0; v < FigureCell::kHeight; ++v)
    for (int u = 0; u < FigureCell::kWidth; ++u)
      cell.pixels[static_cast<size_t>(v) * FigureCell::kWidth + u] = PixelAt(sheet, left + u, top + v);
  auto ink = [&](int u, int v) {
    return u >= 0 && v >= 0 && u < FigureCell::kWidth && v < FigureCell::kHeight && cell.at(u, v) != kMagenta565;
  };
  for (int v = 0; v < FigureCell::kHeight; ++v) {
    for (int u = 0; u < FigureCell::kWidth; ++u) {
      if (!ink(u, v)) continue;
      cell.inkTop = std::min(cell.inkTop, v);
      cell.inkBottom = std::max(cell.inkBottom, v + 1);
      bool inner = true;
      for (int dv = -2; dv <= 2; ++dv)
        for (int du = -2; du <= 2; ++du) inner = inner && ink(u + du, v + dv);
      cell.inner[static_cast<size_t>(v) * FigureCell::kWidth + u] = inner;
    }
  }
  return cell;
}

// Where a figure stands in a picture, drawn at `scale` times its cell (each pixel a square of
// scale x scale), and how much of it shows: the inner pixels that show with the figure's own
// colour, and the lowest cell row that shows so. It is found where its head (the upper quarter of
// its height) shows nearly whole.
struct Sighting {
  bool found = false;
  int x = 0, y = 0;
  int shown = 0, inner = 0;
  int shownBottom = 0;  // one past the lowest cell row with a pixel that shows
};

Sighting FindFigure(const Bitmap& picture, const FigureCell& cell, int scale) {
  // The top of the head, its first inner pixels, shows wherever a person is drawn: only where they
  // all match is the whole figure compared.
  std::vector<std::pair<int, int>> head;
  for (int v = 0; v < FigureCell::kHeight && head.size() < 24; ++v)
    for (int u = 0; u < FigureCell::kWidth && head.size() < 24; ++u)
      if (cell.isInner(u, v)) head.emplace_back(u, v);
  Sighting best;
  if (head.empty()) return best;
  const int w = FigureCell::kWidth * scale, h = FigureCell::kHeight * scale;
  const int headEnd = cell.inkTop + (cell.inkBottom - cell.inkTop) / 4;
  for (int y = 0; y + h <= picture.height; ++y) {
    for (int x = 0; x + w <= picture.width; ++x) {
      bool headShows = true;
      for (const auto& [u, v] : head) {
        if (PixelAt(picture, x + u * scale, y + v * scale) != cell.at(u, v)) {
          headShows = false;
          break;
        }
      }
      if (!headShows) continue;
      Sighting s;
      s.x = x;
      s.y = y;
      int headInner = 0, headShown = 0;
      for (int v = 0; v < h; ++v) {
        const bool inHead = v / scale < headEnd;
        for (int u = 0; u < w; ++u) {
          if (!cell.isInner(u / scale, v / scale)) continue;
          ++s.inner;
          headInner += inHead;
          if (PixelAt(picture, x + u, y + v) != cell.at(u / scale, v / scale)) continue;
          ++s.shown;
          headShown += inHead;
          s.shownBottom = std::max(s.shownBottom, v / scale + 1);
        }
      }
      s.found = headShown * 10 >= headInner * 9;
      if (s.found && s.shown > best.shown) best = s;
    }
  }
  return best;
}

// The share of a figure's height, from the top of its head, that shows.
double ShownShare(const FigureCell& cell, int shownBottom) {
  return static_cast<double>(shownBottom - cell.inkTop) / (cell.inkBottom - cell.inkTop);
}

// ---- the job centre, drawn from its sheet ----

// The lines of a sheet of the pack's sources.
std::vector<std::string> SheetLines(const std::string& name) {
  std::ifstream in(std::string(VANTORIC_SOURCE_DIR) + "/data/sheets/" + name);
  EXPECT_TRUE(in) << name;
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// A `sprite L T R B kind=K ...` line's rectangle and kind; an empty kind for any other line.
struct SpriteLine {
  int left = 0, top = 0, right = 0, bottom = 0;
  std::string kind;
  std::map<std::string, std::string> params;
};
SpriteLine ParseSprite(const std::string& line) {
  SpriteLine s;
  std::istringstream in(line);
  std::string word;
  if (!(in >> word) || word != "sprite" || !(in >> s.left >> s.top >> s.right >> s.bottom)) return {};
  while (in >> word) {
    const size_t eq = word.find('=');
    if (eq != std::string::npos) s.params[word.substr(0, eq)] = word.substr(eq + 1);
  }
  s.kind = s.params["kind"];
  return s;
}

// A sheet of 800 x 530 made of element lines, opaque or on the magenta key.
struct Sheet {
  std::vector<std::string> elements;
  bool keyed = false;
};
// The generator run on a folder of sheets with the pack's groups beside them; the pictures it
// made, by the sheets' names.
std::map<std::string, Bitmap> Generate(const fs::path& dir, const std::map<std::string, Sheet>& sheets) {
  for (const char* groups : {"furniture.groups", "jobcentre.groups"}) {
    fs::create_directories(dir / "src/sheets");
    fs::copy_file(fs::path(VANTORIC_SOURCE_DIR) / "data/sheets" / groups, dir / "src/sheets" / groups);
  }
  for (const auto& [name, sheet] : sheets) {
    std::string text =
        "sheet \"Grafik\\" + name + ".bmp\"\nsize 800 530\nkey " + (sheet.keyed ? "magenta" : "none") + "\n";
    for (const std::string& line : sheet.elements) text += line + "\n";
    support::WriteFile((dir / "src/sheets" / (name + ".sheet")).string(), text);
  }
  support::WriteFile((dir / "src/sounds/sound_files.txt").string(), "");
  const support::RunResult r =
      support::RunProgram(VANTORIC_DATAGEN, {"--src", (dir / "src").string(), "--out", (dir / "pack").string()});
  EXPECT_EQ(r.exitCode, 0) << r.errors;
  std::map<std::string, Bitmap> pictures;
  for (const auto& entry : sheets) {
    Bitmap& picture = pictures[entry.first];
    EXPECT_TRUE(LoadBitmapFile((dir / "pack/Grafik" / (entry.first + ".bmp")).string().c_str(), &picture));
  }
  return pictures;
}

// The job centre's clerks, the figures its sheet draws before the applicants' counter and behind
// it, sit at the counter: each shows its head and body, through the glass, and the counter hides
// it from the chest down. The figures stood on the counter top before, shoes and all, in the glass like
// mannequins, one of them on the paper slot as on a plinth.
TEST(PeopleArt, TheJobCentresClerksSitBehindTheCounter) {
  const std::vector<std::string> lines = SheetLines("arbeitsamt.sheet");
  // Its elements, without its name, size and key.
  std::vector<std::string> elements;
  for (const std::string& line : lines) {
    if (line.rfind("sheet ", 0) != 0 && line.rfind("size ", 0) != 0 && line.rfind("key ", 0) != 0)
      elements.push_back(line);
  }
  size_t counter = elements.size();
  for (size_t i = 0; i < elements.size() && counter == elements.size(); ++i)
    if (ParseSprite(elements[i]).kind == "teller_counter") counter = i;
  ASSERT_LT(counter, elements.size()) << "the sheet has no counter";
  const SpriteLine desk = ParseSprite(elements[counter]);
  std::vector<size_t> clerks;
  for (size_t i = 0; i < counter; ++i) {
    const SpriteLine s = ParseSprite(elements[i]);
    if (s.kind == "figure" && s.left < desk.right && s.right > desk.left && s.top < desk.bottom && s.bottom > desk.top)
      clerks.push_back(i);
  }
  ASSERT_EQ(clerks.size(), 2u);

  // The hall; for each clerk, the hall without him and the clerk alone on the key.
  std::map<std::string, Sheet> sheets = {{"hall", {elements, false}}};
  for (size_t k = 0; k < clerks.size(); ++k) {
    std::vector<std::string> without = elements;
    without.erase(without.begin() + static_cast<std::ptrdiff_t>(clerks[k]));
    sheets["without" + std::to_string(k)] = {without, false};
    sheets["clerk" + std::to_string(k)] = {{elements[clerks[k]]}, true};
  }
  const support::TempFolder folder{support::FilesOnly{}};
  const std::map<std::string, Bitmap> pictures = Generate(folder.path(), sheets);
  const Bitmap& hall = pictures.at("hall");
  ASSERT_EQ(hall.width, 800);
  ASSERT_EQ(hall.height, 530);
  for (size_t k = 0; k < clerks.size(); ++k) {
    SCOPED_TRACE(elements[clerks[k]]);
    const Bitmap& without = pictures.at("without" + std::to_string(k));
    const Bitmap& figure = pictures.at("clerk" + std::to_string(k));
    ASSERT_EQ(without.pixels.size(), hall.pixels.size());
    ASSERT_EQ(figure.pixels.size(), hall.pixels.size());
    // The figure's rows, and the rows of it that show in the hall.
    int inkTop = INT_MAX, inkBottom = 0, shownBottom = 0, head = 0, headShown = 0;
    for (int y = 0; y < hall.height; ++y) {
      for (int x = 0; x < hall.width; ++x) {
        if (PixelAt(figure, x, y) == kMagenta565) continue;
        inkTop = std::min(inkTop, y);
        inkBottom = y + 1;
      }
    }
    ASSERT_LT(inkTop, inkBottom);
    const int headEnd = inkTop + (inkBottom - inkTop) / 4;
    // Above the counter's top he shows whole: nothing stands in front of him on it, where a black
    // paper slot hid the left clerk's chest before.
    const int counterTop = desk.top + std::stoi(desk.params.at("top"));
    int above = 0, aboveShown = 0;
    for (int y = 0; y < hall.height; ++y) {
      for (int x = 0; x < hall.width; ++x) {
        const bool ink = PixelAt(figure, x, y) != kMagenta565;
        const bool shows = PixelAt(hall, x, y) != PixelAt(without, x, y);
        if (y < headEnd && ink) {
          ++head;
          headShown += shows;
        }
        if (y < counterTop - 3 && ink) {
          ++above;
          aboveShown += shows;
        }
        if (shows) shownBottom = std::max(shownBottom, y + 1);
      }
    }
    EXPECT_GE(aboveShown * 100, above * 98) << aboveShown << " of " << above << " pixels above the counter show";
    const double share = static_cast<double>(shownBottom - inkTop) / (inkBottom - inkTop);
    SCOPED_TRACE(testing::Message() << "the figure's rows " << inkTop << ".." << inkBottom << " show down to "
                                    << shownBottom << ", " << share << " of it; the counter's top at y "
                                    << desk.top + std::stoi(desk.params.at("top")));
    EXPECT_GE(headShown * 10, head * 9);
    EXPECT_LE(share, kWaist);
  }
}

// ---- the programmer, found by his pixels ----

// The game shop's clerk and the lab's programmer are one look. The clerk stands behind his counter
// at the scale of the street's figures; the programmer sits nearer the front, at twice that scale,
// behind his desk, whose top and monitors hide him below the waist (no more than the upper 60 % of
// him shows: his legs, which came down to the desk top between the monitors, do not).
TEST(PeopleArt, TheProgrammerSitsAtTwiceTheShopClerksScaleWithHisLegsHidden) {
  const FigureCell cell = StandingFigure(7);
  ASSERT_LT(cell.inkTop, cell.inkBottom);
  const struct {
    const char* who;
    const char* picture;
    int scale;
  } people[] = {
      {"the shop's clerk", "spielshop.bmp", 1},
      {"the lab's programmer", "forschung.bmp", 2},
  };
  for (const auto& person : people) {
    SCOPED_TRACE(person.who);
    const Bitmap picture = LoadPackPicture(person.picture);
    const Sighting s = FindFigure(picture, cell, person.scale);
    ASSERT_TRUE(s.found) << "not drawn at " << person.scale << " times the cell";
    // At the other scale he is not there.
    EXPECT_FALSE(FindFigure(picture, cell, 3 - person.scale).found);
    SCOPED_TRACE(testing::Message() << "at (" << s.x << ", " << s.y << "), " << s.shown << " of " << s.inner
                                    << " inner pixels show, down to cell row " << s.shownBottom);
    EXPECT_GT(s.shown, s.inner / 4);
    EXPECT_LE(ShownShare(cell, s.shownBottom), kWaist);
  }
}

// ---- the auction hall ----

// The patches of a picture's rectangle whose pixels pass a test, each joined by its sides and
// corners (or only by its sides): their pixels and bounding boxes.
struct Patch {
  int pixels = 0;
  int left = INT_MAX, top = INT_MAX, right = 0, bottom = 0;
  std::vector<std::pair<int, int>> points;
};
template <typename Test>
std::vector<Patch> Patches(const Bitmap& picture, int left, int top, int right, int bottom, bool corners, Test test) {
  const int w = right - left, h = bottom - top;
  std::vector<char> seen(static_cast<size_t>(w) * h, 0);
  std::vector<Patch> patches;
  for (int y0 = top; y0 < bottom; ++y0) {
    for (int x0 = left; x0 < right; ++x0) {
      if (seen[static_cast<size_t>(y0 - top) * w + x0 - left] || !test(PixelAt(picture, x0, y0))) continue;
      Patch patch;
      std::vector<std::pair<int, int>> open = {{x0, y0}};
      seen[static_cast<size_t>(y0 - top) * w + x0 - left] = 1;
      while (!open.empty()) {
        const auto [x, y] = open.back();
        open.pop_back();
        ++patch.pixels;
        patch.points.emplace_back(x, y);
        patch.left = std::min(patch.left, x);
        patch.top = std::min(patch.top, y);
        patch.right = std::max(patch.right, x + 1);
        patch.bottom = std::max(patch.bottom, y + 1);
        for (int dy = -1; dy <= 1; ++dy) {
          for (int dx = -1; dx <= 1; ++dx) {
            if ((dx == 0 && dy == 0) || (!corners && dx != 0 && dy != 0)) continue;
            const int nx = x + dx, ny = y + dy;
            if (nx < left || ny < top || nx >= right || ny >= bottom) continue;
            char& mark = seen[static_cast<size_t>(ny - top) * w + nx - left];
            if (mark || !test(PixelAt(picture, nx, ny))) continue;
            mark = 1;
            open.emplace_back(nx, ny);
          }
        }
      }
      patches.push_back(std::move(patch));
    }
  }
  return patches;
}

// The hall's rows of chairs stand on the floor below y 330; the status bar covers it from y 530.
constexpr int kFloorTop = 330, kFloorBottom = 530;

// The red of the chairs' backs (their main part and its light top, not the dark legs).
bool ChairRed(uint16_t c) {
  const Rgb p = Widen(c);
  return p.r >= 100 && p.r - p.g >= 55 && p.r - p.b >= 50;
}

// The bidders, seen from behind, sit behind their chairs' backs: every back shows whole at the top
// (its upper quarter all red, where the bidder's coat covered the middle before), and the bidders'
// heads show over the backs.
TEST(PeopleArt, TheAuctionsBiddersSitBehindTheirChairBacks) {
  const Bitmap hall = LoadPackPicture("versteigerung2.bmp");
  ASSERT_GE(hall.height, kFloorBottom);
  std::vector<Patch> backs = Patches(hall, 0, kFloorTop, hall.width, kFloorBottom, false, ChairRed);
  backs.erase(std::remove_if(backs.begin(), backs.end(), [](const Patch& p) { return p.pixels < 100; }), backs.end());
  EXPECT_GE(backs.size(), 20u);
  for (const Patch& back : backs) {
    SCOPED_TRACE(testing::Message() << "the back at (" << back.left << ", " << back.top << ")-(" << back.right << ", "
                                    << back.bottom << ")");
    // Its top row and its sides may be a blend with what stands behind it.
    int covered = 0;
    for (int y = back.top + 1; y < back.top + (back.bottom - back.top) / 4; ++y)
      for (int x = back.left + 1; x < back.right - 1; ++x) covered += !ChairRed(PixelAt(hall, x, y));
    EXPECT_EQ(covered, 0);
  }
  // The bidders' ears, either side of the hair on the back of each head.
  const uint16_t skin = Rgb565(0xe2, 0xb4, 0x8e);
  const std::vector<Patch> ears =
      Patches(hall, 0, kFloorTop, hall.width, kFloorBottom, false, [&](uint16_t c) { return c == skin; });
  EXPECT_GE(ears.size(), 24u);
}

// The stage's curtain, red in its folds and its light stripes alike.
bool Curtain(uint16_t c) {
  const Rgb p = Widen(c);
  return p.r * 10 > p.g * 22 && p.r * 10 > p.b * 16;
}

// The auctioneer's gavel lies on his lectern, its head on the sound block: what lies on the
// lectern's top (the block and the gavel) keeps within the top's ends, rests on it at both of its
// own ends, and nothing hangs beside the lectern. The gavel floated beside it before, its handle
// down past the top's right end.
TEST(PeopleArt, TheAuctioneersGavelLiesOnTheLectern) {
  const Bitmap hall = LoadPackPicture("versteigerung2.bmp");
  ASSERT_GE(hall.height, kFloorBottom);
  // The lectern's top, 108 x 10 at (234, 204), of one wood.
  constexpr int kLeft = 234, kTop = 204, kRight = 342;
  for (int x = kLeft; x < kRight; ++x) ASSERT_EQ(PixelAt(hall, x, kTop + 5), PixelAt(hall, kLeft, kTop + 5)) << x;
  // Above the top, left and right of it: the auctioneer standing behind it (the largest patch) and
  // what lies on it, on the curtain.
  std::vector<Patch> patches =
      Patches(hall, kLeft - 40, kTop - 60, kRight + 40, kTop, true, [](uint16_t c) { return !Curtain(c); });
  patches.erase(std::remove_if(patches.begin(), patches.end(), [](const Patch& p) { return p.pixels < 10; }),
                patches.end());
  ASSERT_GE(patches.size(), 2u);
  std::sort(patches.begin(), patches.end(), [](const Patch& a, const Patch& b) { return a.pixels > b.pixels; });
  int lying = 0;
  for (size_t i = 1; i < patches.size(); ++i) {
    const Patch& thing = patches[i];
    SCOPED_TRACE(testing::Message() << "what lies at (" << thing.left << ", " << thing.top << ")-(" << thing.right
                                    << ", " << thing.bottom << "), " << thing.pixels << " pixels");
    lying += thing.pixels;
    EXPECT_GE(thing.left, kLeft);
    EXPECT_LE(thing.right, kRight);
    // Its lowest pixels at its left and at its right end lie on the top.
    int leftEnd = 0, rightEnd = 0;
    for (const auto& [x, y] : thing.points) {
      if (x == thing.left) leftEnd = std::max(leftEnd, y + 1);
      if (x == thing.right - 1) rightEnd = std::max(rightEnd, y + 1);
    }
    EXPECT_EQ(leftEnd, kTop);
    EXPECT_EQ(rightEnd, kTop);
  }
  EXPECT_GE(lying, 100);
  // Beside the lectern, down to the stage, only the curtain.
  int beside = 0;
  for (int y = kTop; y < 300; ++y)
    for (int x = kRight; x < kRight + 40; ++x) beside += !Curtain(PixelAt(hall, x, y));
  EXPECT_EQ(beside, 0);
}

// Whether a pixel of a colour lies within `reach` pixels (a square) of a point.
bool Near(const Bitmap& picture, int x, int y, int reach, uint16_t colour) {
  for (int v = y - reach; v <= y + reach; ++v)
    for (int u = x - reach; u <= x + reach; ++u)
      if (u >= 0 && v >= 0 && u < picture.width && v < picture.height && PixelAt(picture, u, v) == colour) return true;
  return false;
}

// The bidder who raises the paddle holds it up in his hand at the end of his raised arm: the
// paddle's handle ends in a hand, and the hand is joined to his shoulders by a sleeve of his coat
// that reaches down to them. The handle rose straight from his shoulder before, with no arm.
TEST(PeopleArt, TheAuctionsPaddleIsHeldUpByARaisedArm) {
  const Bitmap hall = LoadPackPicture("versteigerung2.bmp");
  ASSERT_GE(hall.height, kFloorBottom);
  constexpr int kLeft = 480, kTop = 270, kRight = 620, kBottom = 370;
  const uint16_t paddle = Rgb565(0xf4, 0xee, 0xdf), wood = Rgb565(0x7a, 0x4a, 0x22), skin = Rgb565(0xe2, 0xb4, 0x8e);
  std::vector<Patch> discs = Patches(hall, kLeft, kTop, kRight, kBottom, true, [&](uint16_t c) { return c == paddle; });
  discs.erase(std::remove_if(discs.begin(), discs.end(), [](const Patch& p) { return p.pixels < 200; }), discs.end());
  ASSERT_EQ(discs.size(), 1u) << "one paddle";
  const Patch& disc = discs[0];
  // The handle under the paddle, and its lower end.
  const std::vector<Patch> handles =
      Patches(hall, kLeft, disc.bottom - 2, kRight, kBottom, true, [&](uint16_t c) { return c == wood; });
  const Patch* handle = nullptr;
  for (const Patch& p : handles)
    if (p.top <= disc.bottom + 2 && p.left < disc.right && p.right > disc.left) handle = &p;
  ASSERT_NE(handle, nullptr) << "no handle under the paddle";
  std::pair<int, int> end = handle->points.front();
  for (const auto& point : handle->points)
    if (point.second > end.second) end = point;
  SCOPED_TRACE(testing::Message() << "the handle ends at (" << end.first << ", " << end.second << ")");
  EXPECT_GT(handle->bottom - handle->top, 10);
  // The hand at its end.
  std::vector<Patch> hands = Patches(hall, end.first - 6, end.second - 6, end.first + 7, end.second + 7, false,
                                     [&](uint16_t c) { return c == skin; });
  ASSERT_FALSE(hands.empty()) << "no hand holds the handle";
  const Patch& hand = hands[0];
  // The sleeve beside the hand, of one colour with the coat down to the shoulders.
  bool joined = false;
  for (const auto& [x, y] : hand.points) {
    for (int dy = -2; dy <= 2 && !joined; ++dy) {
      for (int dx = -2; dx <= 2 && !joined; ++dx) {
        const uint16_t c = PixelAt(hall, x + dx, y + dy);
        if (c == skin || c == wood || c == paddle) continue;
        const std::vector<Patch> arm =
            Patches(hall, kLeft, kTop, kRight, kBottom, false, [&](uint16_t p) { return p == c; });
        for (const Patch& part : arm) {
          const bool touches =
              std::find(part.points.begin(), part.points.end(), std::make_pair(x + dx, y + dy)) != part.points.end();
          if (touches && part.bottom >= hand.bottom + 15 && part.pixels < 2000) joined = true;
        }
      }
    }
    if (joined) break;
  }
  EXPECT_TRUE(joined) << "no arm joins the hand to the shoulders";
}

// The agency's planner holds his pointer stick in his hand at the end of his raised arm, in every
// picture of his animation: the stick's end nearest him meets a hand of his skin below his cap,
// with a sleeve of his shirt beside it. The stick, of his skin's colour, grew out of his cap before.
TEST(PeopleArt, TheAgencysPlannerHoldsHisPointerInHisHand) {
  const Bitmap sheet = LoadPackPicture("marketing a.bmp");
  const uint16_t stick = Rgb565(0x4a, 0x33, 0x22), skin = Rgb565(0x8d, 0x5a, 0x3b), sleeve = Rgb565(0xf2, 0xc1, 0x4e),
                 cap = Rgb565(0xd6, 0x3a, 0x2f);
  for (int f = 0; f < 6; ++f) {
    SCOPED_TRACE(testing::Message() << "picture " << f);
    const int left = f < 5 ? 475 : 608, top = f < 5 ? 144 * f : 0, right = left + 132, bottom = top + 143;
    ASSERT_LE(right, sheet.width);
    ASSERT_LE(bottom, sheet.height);
    int sticks = 0, capBottom = 0, endX = -1, endY = -1;
    for (int y = top; y < bottom; ++y) {
      for (int x = left; x < right; ++x) {
        const uint16_t c = PixelAt(sheet, x, y);
        if (c == cap) capBottom = std::max(capBottom, y + 1);
        if (c != stick) continue;
        ++sticks;
        if (x > endX) {
          endX = x;
          endY = y;
        }
      }
    }
    ASSERT_GT(sticks, 20) << "no pointer stick";
    ASSERT_GT(capBottom, 0) << "no planner";
    SCOPED_TRACE(testing::Message() << "the stick ends at (" << endX << ", " << endY << "), the cap at row "
                                    << capBottom);
    EXPECT_TRUE(Near(sheet, endX, endY, 3, skin)) << "no hand holds the stick";
    EXPECT_TRUE(Near(sheet, endX, endY, 5, sleeve)) << "no arm ends in the hand";
    EXPECT_GE(endY, capBottom) << "the stick starts at the cap";
  }
}

}  // namespace
