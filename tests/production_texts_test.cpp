// The production building's texts in the generated data pack: every line its scenes draw fits the
// place where it stands, up to the next control or the panel's edge.
#include <gtest/gtest.h>

#include <vector>

#include "engine/text.h"
#include "tests/support/pack_texts.h"

namespace {

using Place = support::TextPlace;

std::vector<Place> Places() {
  return {
      // The machine room: the line panel's captions end at its displays (x 346) or its speed
      // buttons (x 464); the order panel's at its displays (x 82) and the switch's knob (x 173);
      // the machine panel's at its displays and buttons.
      {"speed caption", "maschinen.txt", {1}, g_fontArial16, 464 - 280},
      {"first caption lines", "maschinen.txt", {2, 4}, g_fontArial16, 346 - 290},
      {"second caption lines", "maschinen.txt", {3, 5}, g_fontArial16, 346 - 300},
      {"daily cost caption", "maschinen.txt", {6}, g_fontArial16, 346 - 275},
      {"quantity caption", "maschinen.txt", {7}, g_fontArial16, 256 - 36},
      {"stock caption", "maschinen.txt", {8}, g_fontArial16, 82 - 23},
      {"switch label off", "maschinen.txt", {9}, g_fontArial16, 173 - 47},
      {"switch label on", "maschinen.txt", {10}, g_fontArial16, 173 - 44},
      {"machine count caption", "maschinen.txt", {11}, g_fontArial16, 700 - 564},
      {"machine price", "maschinen.txt", {12}, g_fontArial16, 703 - 578},
      {"machine pay-back", "maschinen.txt", {13}, g_fontArial16, 796 - 703},
      {"buy label", "maschinen.txt", {14}, g_fontArial16, 663 - 584},
      {"sell label", "maschinen.txt", {15}, g_fontArial16, 789 - 698},
      {"monthly cost caption", "maschinen.txt", {16}, g_fontArial16, 660 - 567},
      {"order heading", "maschinen.txt", {17}, g_fontArial20Bold, 256 - 9},
      {"line heading", "maschinen.txt", {18}, g_fontArial20Bold, 526 - 336},
      {"machines heading", "maschinen.txt", {19}, g_fontArial20Bold, 796 - 630},
      {"lamps heading", "maschinen.txt", {20}, g_fontArial20Bold, 510 - 310},
      {"tab labels", "maschinen.txt", {21, 22, 23}, g_fontArial20Bold, 364 - 338},
      // The packing table's rack runs to x 796; its buttons end at x 778.
      {"shelf tooltips", "verpackung.txt", {1, 2, 3, 4, 5, 6, 7, 8}, g_fontLucida12, 166 - 8},
      {"shelf heading", "verpackung.txt", {10}, g_fontArial20Bold, 796 - 700},
      {"inlay heading", "verpackung.txt", {11}, g_fontArial20Bold, 796 - 685},
      {"price captions", "verpackung.txt", {12, 13}, g_fontArial16, 796 - 669},
      {"take-back label", "verpackung.txt", {14}, g_fontArial16, 778 - 689},
      {"clear label", "verpackung.txt", {15}, g_fontArial16, 778 - 699},
      {"finish label", "verpackung.txt", {16}, g_fontArial16, 778 - 707},
      // The hall's hints; the warehouse's question inside its panel (to x 516), its headings over
      // their columns (to x 336, 490 and 648) and the labels of its buttons.
      {"hall hints", "hints.txt", {40, 41, 42}, g_fontLucida12, 166 - 8},
      {"sell-off question", "sonstiges.txt", {172, 173}, g_fontArial16, 516 - 283},
      {"title heading", "sonstiges.txt", {205}, g_fontArial16Heavy, 336 - 126},
      {"stock heading", "sonstiges.txt", {206}, g_fontArial16Heavy, 490 - 341},
      {"value heading", "sonstiges.txt", {207}, g_fontArial16Heavy, 648 - 501},
      {"no label", "sonstiges.txt", {208}, g_fontArial16, 444 - 403},
      {"yes label", "sonstiges.txt", {209}, g_fontArial16, 525 - 490},
  };
}

TEST(ProductionTexts, EveryLineFitsThePlaceItIsDrawnIn) { support::ExpectEveryLineFits(Places()); }

}  // namespace
