// The hints of the generated data pack in their bubbles: every line of text\hints.txt that a scene
// shows in the tooltip bubble, drawn by the text layer where that scene draws it, stands inside the
// bubble's outline; and the two halls whose hints are the longest, looked at in shots.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <span>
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
// (x, y) (the help button's mode, which shows them all at once, and a row's buttons).
enum class Side { Left, Right, At };
struct Shown {
  std::string where;
  int32_t line;
  Side side;
  int32_t x, y;
  std::span<const TextField> fields;
};

// Every hint a scene shows in the bubble, from the places of the scenes' tables: one beside the
// pointer with the pointer at the middle of its area, one at its help point at that point; and the
// street's places, which the street keeps in a table of its own.
std::vector<Shown> Places() {
  std::vector<Shown> places;
  std::set<const SceneLayout*> seen;
  for (const SceneLayout* layout : support::AllSceneLayouts()) {
    if (!seen.insert(layout).second) continue;
    for (size_t i = 0; i < layout->hints.size(); ++i) {
      const HintPlace& hint = layout->hints[i];
      const std::string where = std::string(layout->name) + ", place " + std::to_string(i + 1);
      if (hint.side == HintSide::Left || hint.side == HintSide::Right) {
        places.push_back({where, hint.line, hint.side == HintSide::Left ? Side::Left : Side::Right,
                          (hint.area.left + 1 + hint.area.right) / 2, (hint.area.top + 1 + hint.area.bottom) / 2,
                          hint.fields});
      }
      if (hint.helpX != kNoHelpPoint)
        places.push_back({where + ", help", hint.line, Side::At, hint.helpX, hint.helpY, hint.fields});
    }
  }
  // The scenes whose every place names itself at once while the help button is held.
  for (const char* scene : {"Office", "Development", "Bank", "Game shop", "Marketing", "Research", "Licence auction",
                            "Sabotage shop", "Job centre", "Production hall"}) {
    EXPECT_TRUE(std::any_of(
        places.begin(), places.end(),
        [&](const Shown& p) { return p.side == Side::At && p.where.starts_with(std::string(scene) + ","); }))
        << scene << "'s table gives no help hint";
  }
  // The street's places: right of the pointer on the screen's left half, left of it on the right.
  for (const StreetPlace& place : kStreetPlaces) {
    places.push_back({place.name, place.hintLine, Side::Right, 300, place.area.top + 1, {}});
    places.push_back({place.name, place.hintLine, Side::Left, 500, place.area.top + 1, {}});
  }
  return places;
}

// A colour no bubble pixel has: the common sheet's key, which the bubble leaves out.
uint16_t ScreenColour() { return g_commonSheet->colorKey; }

void FillScreen() { std::fill(g_backBuffer->pixels.begin(), g_backBuffer->pixels.end(), ScreenColour()); }

int32_t BubbleX(const Shown& p) {
  switch (p.side) {
    case Side::Left: return p.x - 164;
    case Side::Right: return p.x + 35;
    case Side::At: return p.x;
  }
  return p.x;
}

void ShowHint(const Shown& p) {
  g_mouseX = p.x;
  g_mouseY = p.y;
  switch (p.side) {
    case Side::Left: ShowHintLeft(p.line, p.fields); break;
    case Side::Right: ShowHintRight(p.line, p.fields); break;
    case Side::At: ShowHintAt(p.line, p.x, p.y, p.fields); break;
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
  for (const Shown& p : Places()) {
    ASSERT_GE(hints.size(), static_cast<size_t>(p.line));
    const std::string& text = hints[static_cast<size_t>(p.line) - 1];
    SCOPED_TRACE(p.where + ", line " + std::to_string(p.line) + ": \"" + text + "\"");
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
// own place (a row's, the help button's) does not, wherever the pointer stands, and neither does a
// place that shows its line in a bubble of its own.
TEST_F(HintBubblesTest, OnlyAHintBesideThePointerCountsAsAnOffer) {
  const struct {
    HintSide side;
    uint32_t offers;
  } cases[] = {{HintSide::Left, 1}, {HintSide::Right, 1}, {HintSide::AtHelpPoint, 0}, {HintSide::OwnBubble, 0}};
  g_mouseX = 400;
  g_mouseY = 300;
  for (const auto& c : cases) {
    const HintPlace place{HitArea{XRange{300, 500}, YRange{200, 400}}, 16, c.side, 100, 100};
    g_pointerOffers = 0;
    ShowPlaceHint(place);
    EXPECT_EQ(g_pointerOffers, c.offers) << static_cast<int>(c.side);
    g_pointerOffers = 0;
    ShowHelpHints({&place, 1});
    EXPECT_EQ(g_pointerOffers, 0u) << static_cast<int>(c.side);
  }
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
