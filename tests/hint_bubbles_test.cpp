// The hints of the generated data pack in their bubbles: every line of text\hints.txt that a scene
// shows in the tooltip bubble, drawn by the text layer where that scene draws it, stands inside the
// bubble's outline; and the two halls whose hints are the longest, looked at in shots.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "engine/controls.h"
#include "engine/input.h"
#include "engine/scene_ids.h"
#include "engine/scene_values.h"
#include "engine/surfaces.h"
#include "engine/text.h"
#include "platform/backend.h"
#include "state/records.h"
#include "street/street_regions.h"
#include "tests/support/game_suite.h"
#include "tests/support/pack_pictures.h"
#include "tests/support/pack_texts.h"

namespace {

constexpr int32_t kScreenWidth = 800, kScreenHeight = 600;

// Where a scene puts a hint: left or right of the pointer at (x, y), or with the bubble's corner at
// (x, y) (the help button's mode, which shows them all at once).
enum class Side { Left, Right, At };
struct HintPlace {
  const char* where;
  int32_t line;
  Side side;
  int32_t x, y;
};

// Every hint a scene shows in the bubble; for a hint beside the pointer, a point of its place.
// The research lab shows its areas' lines beside the pointer in a bubble of its own (its tests
// measure them there); here only in the help button's mode.
std::vector<HintPlace> Places() {
  std::vector<HintPlace> places = {
      // The status bar, in every scene that has it.
      {"bar: research", 101, Side::Right, 30, 515},
      {"bar: letters keep the speed", 96, Side::Right, 130, 515},
      {"bar: fewer letters", 97, Side::Right, 160, 515},
      {"bar: no month statements", 98, Side::Right, 110, 515},
      {"bar: the project", 99, Side::Right, 95, 515},
      {"bar: accounts", 75, Side::Right, 380, 580},
      {"bar: normal speed", 76, Side::Right, 410, 580},
      {"bar: fast speed", 77, Side::Right, 440, 580},
      {"bar: options", 78, Side::Right, 530, 580},
      {"bar: laptop", 79, Side::Left, 600, 550},
      {"bar: help", 80, Side::Right, 500, 580},
      {"bar: pick", 81, Side::Right, 470, 580},
      // The new-game screen and the mission select, level with their rows of buttons and left
      // of them (the bubble 166 wide).
      {"new game: back", 66, Side::At, 524 - 166, 440},
      {"new game: go on", 67, Side::At, 524 - 166, 440},
      {"missions: briefing", 68, Side::At, 490 - 166, 440},
      {"missions: back", 66, Side::At, 490 - 166, 440},
      {"missions: start", 67, Side::At, 490 - 166, 440},
      {"missions: close the briefing", 66, Side::At, 490 - 166, 440},
      // The office.
      {"office: lamp", 16, Side::Right, 480, 300},
      {"office: laptop", 17, Side::Right, 540, 260},
      {"office: discard box", 23, Side::Left, 570, 360},
      {"office: mission", 18, Side::Right, 420, 300},
      {"office: shares", 19, Side::Right, 430, 200},
      {"office: personnel office", 20, Side::Left, 700, 260},
      {"office: cupboard", 21, Side::Left, 610, 220},
      {"office: concept", 22, Side::Right, 70, 240},
      {"personnel office: bonus", 72, Side::Left, 240, 410},
      {"personnel office: holiday", 94, Side::Left, 240, 360},
      {"personnel office: notice", 73, Side::Right, 240, 310},
      // The concept editor's CD console before 1990.
      {"concept: CD console", 92, Side::Right, 140, 370},
      // The concept editor's four extras, named left of the pointer over each icon.
      {"concept: tutorial", 103, Side::Left, 499, 153},
      {"concept: hint system", 104, Side::Left, 539, 153},
      {"concept: joystick support", 105, Side::Left, 579, 153},
      {"concept: copy protection", 106, Side::Left, 619, 153},
      // The development room, its desk, its cost overview and the testing room's way in.
      {"development: staff", 44, Side::Right, 100, 200},
      {"development: calendar", 46, Side::Left, 660, 180},
      {"development: ledger", 47, Side::Left, 580, 290},
      {"development: desk", 83, Side::Right, 540, 330},
      {"development: testing", 45, Side::Left, 710, 300},
      {"desk: its button", 91, Side::Right, 400, 345},
      {"cost overview: timeline switch", 93, Side::Right, 160, 260},
      // The research lab.
      {"lab, help: genres", 49, Side::At, 160, 318},
      {"lab, help: programming", 50, Side::At, 420, 400},
      {"lab, help: graphics", 51, Side::At, 601, 316},
      {"lab, help: sound", 52, Side::At, 352, 259},
      // The bank.
      {"bank: loan desk", 34, Side::Right, 100, 400},
      {"bank: savings", 35, Side::Right, 420, 300},
      {"bank: statement", 36, Side::Left, 760, 350},
      // The job centre.
      {"job centre: wall screen", 60, Side::Right, 280, 200},
      {"job centre: applicants", 38, Side::Right, 400, 250},
      {"job centre: survey board", 102, Side::Left, 700, 200},
      {"job centre, help: wall screen", 60, Side::At, 282, 213},
      {"job centre, help: applicants", 38, Side::At, 523, 288},
      {"job centre, help: survey board", 102, Side::At, 620, 200},
      // The production hall.
      {"production: machines", 40, Side::Right, 450, 300},
      {"production: packing table", 41, Side::Left, 620, 50},
      {"production: warehouse", 42, Side::Left, 700, 400},
      {"production, help: machines", 40, Side::At, 308, 315},
      {"production, help: packing table", 41, Side::At, 460, 42},
      {"production, help: warehouse", 42, Side::At, 600, 414},
      // The game shop.
      {"shop: magazine", 25, Side::Left, 700, 300},
      {"shop: charts", 26, Side::Left, 600, 120},
      {"shop: games on sale", 27, Side::Right, 200, 400},
      {"shop: best sellers", 62, Side::Right, 130, 150},
      {"shop, help: magazine", 25, Side::At, 632, 324},
      {"shop, help: charts", 26, Side::At, 576, 124},
      {"shop, help: games on sale", 27, Side::At, 188, 417},
      {"shop, help: best sellers", 62, Side::At, 126, 142},
      // The halls that open one panel: the agency, the auction and the saboteur.
      {"marketing agency", 54, Side::Right, 400, 300},
      {"marketing agency, help", 54, Side::At, 10, 10},
      {"licence auction", 56, Side::Right, 400, 300},
      {"licence auction, help", 56, Side::At, 320, 200},
      {"sabotage shop", 58, Side::Right, 380, 250},
      {"sabotage shop, help", 58, Side::At, 356, 250},
      // The street's pause names the production hall's door on either side of the pointer.
      {"street pause, right", 4, Side::Right, 300, 300},
      {"street pause, left", 4, Side::Left, 500, 300},
  };
  // The help button's hints that the scenes' tables hold (SceneLayout::helpHints), each at its place.
  std::set<const SceneLayout*> seen;
  for (const SceneLayout* layout : support::AllSceneLayouts()) {
    if (!seen.insert(layout).second) continue;
    for (const HelpHint& hint : layout->helpHints)
      places.push_back({layout->name, hint.line, Side::At, hint.x, hint.y});
  }
  for (const char* scene : {"Office", "Bank", "Development"}) {
    EXPECT_TRUE(
        std::any_of(places.begin(), places.end(), [&](const HintPlace& p) { return p.where == std::string(scene); }))
        << scene << "'s table gives no help hint";
  }
  // The street's places: right of the pointer on the screen's left half, left of it on the right.
  for (const StreetPlace& place : kStreetPlaces) {
    places.push_back({place.name, place.hintLine, Side::Right, 300, place.area.top + 1});
    places.push_back({place.name, place.hintLine, Side::Left, 500, place.area.top + 1});
  }
  return places;
}

// A colour no bubble pixel has: the common sheet's key, which the bubble leaves out.
uint16_t ScreenColour() { return g_commonSheet->colorKey; }

void FillScreen() { std::fill(g_backBuffer->pixels.begin(), g_backBuffer->pixels.end(), ScreenColour()); }

int32_t BubbleX(const HintPlace& p) {
  switch (p.side) {
    case Side::Left: return p.x - 164;
    case Side::Right: return p.x + 35;
    case Side::At: return p.x;
  }
  return p.x;
}

void ShowHint(const HintPlace& p) {
  g_mouseX = p.x;
  g_mouseY = p.y;
  switch (p.side) {
    case Side::Left: ShowHintLeft(p.line); break;
    case Side::Right: ShowHintRight(p.line); break;
    case Side::At: ShowHintAt(p.line, p.x, p.y); break;
  }
}

class HintBubblesTest : public support::PackGameSuite {};

// Each hint is drawn on a screen of the key colour, and so is its bubble alone: every pixel the
// hint draws over the bubble alone lies inside the bubble's outline with at least a pixel of the
// bubble's face between it and the outline (the bubble two pixels to its left and right, one above
// and below), and the bubble lies on the screen whole.
TEST_F(HintBubblesTest, EveryHintStandsInsideItsBubbleWhereverAScenePutsIt) {
  ASSERT_TRUE(g_commonSheet->hasColorKey);
  const std::vector<std::string> hints = support::PackLines("hints.txt");
  const Rect& source = TooltipBubble().source;
  const int32_t width = source.right - source.left, height = source.bottom - source.top;
  for (const HintPlace& p : Places()) {
    ASSERT_GE(hints.size(), static_cast<size_t>(p.line));
    const std::string& text = hints[static_cast<size_t>(p.line) - 1];
    SCOPED_TRACE(std::string(p.where) + ", line " + std::to_string(p.line) + ": \"" + text + "\"");
    EXPECT_FALSE(text.empty());
    const int32_t bx = BubbleX(p), by = p.y;
    EXPECT_TRUE(bx >= 0 && bx + width <= kScreenWidth && by >= 0 && by + height <= kScreenHeight) << bx << ", " << by;
    FillScreen();
    DrawRegion(TooltipBubble(), bx, by);
    const std::vector<uint16_t> bubble = g_backBuffer->pixels;
    FillScreen();
    ShowHint(p);
    const std::vector<uint16_t>& shown = g_backBuffer->pixels;
    const auto inBubble = [&](int32_t x, int32_t y) {
      return x >= 0 && x < kScreenWidth && y >= 0 && y < kScreenHeight &&
             bubble[static_cast<size_t>(y) * kScreenWidth + x] != ScreenColour();
    };
    int32_t inkLeft = INT_MAX, inkRight = INT_MIN, ink = 0, astray = 0;
    for (int32_t y = 0; y < kScreenHeight; ++y) {
      for (int32_t x = 0; x < kScreenWidth; ++x) {
        const size_t i = static_cast<size_t>(y) * kScreenWidth + x;
        if (shown[i] == bubble[i]) continue;
        ++ink;
        inkLeft = std::min(inkLeft, x);
        inkRight = std::max(inkRight, x);
        if (!inBubble(x - 2, y) || !inBubble(x + 2, y) || !inBubble(x, y - 1) || !inBubble(x, y + 1)) ++astray;
      }
    }
    EXPECT_GT(ink, 0);
    EXPECT_EQ(astray, 0) << "the letters run from x " << inkLeft - bx << " to " << inkRight - bx << " of a bubble "
                         << width << " wide";
  }
}

// A hint beside the pointer tells the soak's monkey that the pointer is on something; one at its
// own place (the help button's) does not, wherever the pointer stands.
TEST_F(HintBubblesTest, OnlyAHintBesideThePointerCountsAsAnOffer) {
  const struct {
    Side side;
    uint32_t offers;
  } cases[] = {{Side::Left, 1}, {Side::Right, 1}, {Side::At, 0}};
  for (const auto& c : cases) {
    g_pointerOffers = 0;
    ShowHint({"a hint", 16, c.side, 400, 300});
    EXPECT_EQ(g_pointerOffers, c.offers) << static_cast<int>(c.side);
  }
  g_pointerOffers = 0;
  ShowHintEndingAt(16, 500, 300);
  EXPECT_EQ(g_pointerOffers, 0u);
}

// The common sheet's bubble is the left part of the mission select's wider bubble with its gold
// tab: the tooltips' part holds nothing of the tab, only the bubble's blue face and dark outline.
TEST_F(HintBubblesTest, TheBubbleHoldsNothingOfTheMissionSelectsTab) {
  const Rect& source = TooltipBubble().source;
  const Surface& sheet = *g_commonSheet;
  int32_t face = 0, warm = 0;
  for (int32_t y = source.top; y < source.bottom; ++y) {
    for (int32_t x = source.left; x < source.right; ++x) {
      const uint16_t p = sheet.pixels[static_cast<size_t>(y) * sheet.width + x];
      if (p == sheet.colorKey) continue;
      const int32_t r = (p >> 11) * 255 / 31, b = (p & 31) * 255 / 31;
      ++face;
      if (r > b) {
        ++warm;
        ADD_FAILURE() << "a warm pixel at (" << x << ", " << y << ")";
        if (warm > 4) return;
      }
    }
  }
  EXPECT_GT(face, (source.right - source.left) * (source.bottom - source.top) / 2);
}

// The saboteur's and the auction's hints, beside the pointer and at the help button's points, in
// the halls as the frames draw them; with VANTORIC_SHOT_DIR set, shots of them are kept there. The
// help button's hint changes nothing in its rows outside its bubble.
// The new-game screen's and the mission select's hints of their rows of buttons show beside the
// row, covering none of its buttons: with the pointer on each button the row looks as with the
// pointer away, but where the pointer itself stands, and the hint shows left of the row.
TEST_F(HintBubblesTest, TheFrontEndsButtonHintsLeaveTheirRowFree) {
  const struct {
    const char* name;
    int32_t scene;
    Rect row;  // the buttons' pictures
    std::vector<int32_t> buttonXs;
  } screens[] = {
      {"new game", SceneNewGame, {528, 411, 616, 461}, {555, 597}},
      {"mission select", SceneMissionSelect, {494, 411, 616, 461}, {517, 557, 597}},
  };
  for (const auto& screen : screens) {
    SCOPED_TRACE(screen.name);
    g_companyName[0] = 'A';
    g_sceneId = screen.scene;
    g_sceneLoaded = 0;
    support::RunGameFrames(2, 700, 100);
    ASSERT_EQ(g_sceneId, screen.scene);
    const std::vector<uint16_t> away = g_primarySurface->pixels;
    for (const int32_t x : screen.buttonXs) {
      SCOPED_TRACE(x);
      constexpr int32_t kY = 437;
      support::RunGameFrames(1, x, kY);
      const std::vector<uint16_t>& shown = g_primarySurface->pixels;
      int32_t changed = 0, hint = 0;
      for (int32_t y = screen.row.top - 30; y < screen.row.bottom; ++y) {
        for (int32_t px = 300; px < screen.row.right; ++px) {
          const size_t i = static_cast<size_t>(y) * kScreenWidth + px;
          if (shown[i] == away[i] || (px >= x && px < x + 32 && y >= kY && y < kY + 32)) continue;
          const bool inRow = px >= screen.row.left && y >= screen.row.top;
          ++(inRow ? changed : hint);
        }
      }
      EXPECT_EQ(changed, 0);
      EXPECT_GT(hint, 0);
    }
  }
}

TEST_F(HintBubblesTest, TheSaboteurAndTheAuctionShowTheirHintsInTheirBubbles) {
  const struct {
    const char* name;
    int32_t scene;
    int32_t x, y;          // a pointer in the hall's hint area
    int32_t helpX, helpY;  // the bubble of the help button's mode
  } halls[] = {
      {"sabotage", SceneSabotage, 380, 250, 356, 250},
      {"auction", SceneLicenceAuction, 250, 150, 320, 200},
  };
  const char* keep = std::getenv("VANTORIC_SHOT_DIR");
  const Rect& source = TooltipBubble().source;
  const int32_t width = source.right - source.left, height = source.bottom - source.top;
  for (const auto& hall : halls) {
    SCOPED_TRACE(hall.name);
    g_sceneId = hall.scene;
    g_sceneLoaded = 0;
    support::RunGameFrames(2, 100, 520);
    ASSERT_EQ(g_sceneId, hall.scene);
    support::RunGameFrames(1, hall.x, hall.y);
    if (keep) {
      EXPECT_TRUE(WriteSurfacePng((std::string(keep) + "/hint_" + hall.name + ".png").c_str(), *g_primarySurface,
                                  kScreenWidth, kScreenHeight));
    }
    // The help button held: the frame after the press shows every hint of the hall.
    support::RunGameFrames(1, 500, 580);
    const std::vector<uint16_t> plain = g_primarySurface->pixels;
    g_leftClick = 1;
    support::RunGameFrames(2, 500, 580);
    g_leftClick = 0;
    const std::vector<uint16_t> help = g_primarySurface->pixels;
    if (keep) {
      EXPECT_TRUE(WriteSurfacePng((std::string(keep) + "/hint_" + hall.name + "_help.png").c_str(), *g_primarySurface,
                                  kScreenWidth, kScreenHeight));
    }
    int32_t inside = 0, outside = 0;
    for (int32_t y = hall.helpY - 4; y < hall.helpY + height + 4; ++y) {
      for (int32_t x = 0; x < kScreenWidth; ++x) {
        const size_t i = static_cast<size_t>(y) * kScreenWidth + x;
        if (plain[i] == help[i]) continue;
        const bool inBubble = x >= hall.helpX && x < hall.helpX + width && y >= hall.helpY && y < hall.helpY + height;
        ++(inBubble ? inside : outside);
      }
    }
    EXPECT_GT(inside, 0);
    EXPECT_EQ(outside, 0);
    support::RunGameFrames(1, 500, 580);
  }
}

}  // namespace
