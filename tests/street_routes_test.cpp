// The street's places: the hint over each, the presses that set the player's routes (the gate, the
// jumps of a second press, the street places by the player's floor and the floor rules), and the
// walks those routes make, leg by leg, with the lift, the doors and the arrivals at their ends.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/frame.h"
#include "engine/input.h"
#include "engine/random.h"
#include "engine/scene_ids.h"
#include "engine/scene_table_types.h"
#include "engine/scene_values.h"
#include "engine/sound.h"
#include "engine/text.h"
#include "engine/uses_from_above.h"
#include "platform/backend.h"
#include "state/records.h"
#include "street/player_routes.h"
#include "street/street.h"
#include "street/street_regions.h"
#include "street/street_steps.h"
#include "tests/support/pack_texts.h"
#include "tests/support/scene_mouse.h"
#include "tests/support/sound_fixture.h"
#include "tests/support/test_support.h"

namespace {

class StreetRoutesTest : public support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    support::ZeroPersistedState();
    g_sceneId = SceneStreetView;
    g_sceneLoaded = 1;
    g_walkStep = kNormalWalkStep;
    g_cameraX = 64;
    std::memset(g_placeClickStates, 0, sizeof g_placeClickStates);
    g_placeClickTimer = 0;
    g_pinBoardLine = 0;
    g_showBankOverview = 0;
    g_streetPauseRequest = 0;
    g_streetPaused = 0;
    g_soundEffectsOn = 0;
    g_liftY = kLiftUpperStop;
    // The patrol figures stand far off the building's rows and columns.
    for (int i = 1; i <= 2; ++i) Stand(i, 2000 + 32 * i, 480);
    Stand(kPlayerFigure, 544, 352);
  }
  void TearDown() override {
    g_sceneId = SceneStart;
    g_pinBoardLine = 0;
    g_showBankOverview = 0;
    g_streetPauseRequest = 0;
    EngineTest::TearDown();
  }

  static FigureRecord& Stand(int figure, int32_t x, int32_t y) {
    FigureRecord& f = g_figures[figure];
    f.x = f.targetX = x;
    f.y = f.targetY = y;
    f.active = 1;
    f.stepInterval = 1;
    f.look = 14;
    f.streetRoute = f.buildingRoute = f.liftTrip = f.inLiftCabin = f.hidden = 0;
    return f;
  }
  static FigureRecord& Player() { return g_figures[kPlayerFigure]; }

  // A left press at the screen point of a world point under the camera, taken by the street's press
  // handler alone.
  static void PressWorld(int32_t wx, int32_t y) { support::SceneMouse<UpdateStreetClicks>::Press({wx - g_cameraX, y}); }

  // One street frame of the parts that move the player: the lift, the player's step, the presses
  // and the route step, in the street's order.
  static void Frame() {
    UpdateLift();
    StepAndDrawFigure(kPlayerFigure);
    UpdateStreetClicks();
    UpdatePlayerRoute();
  }
  // Street frames until `done` holds (true) or the frames run out (false); every position the
  // player stood on after a frame is kept in `visited`.
  bool WalkUntil(const std::function<bool()>& done, int frames = 3000) {
    for (int i = 0; i < frames; ++i) {
      Frame();
      visited.emplace_back(Player().x, Player().y);
      if (done()) return true;
    }
    return false;
  }
  bool Visited(int32_t x, int32_t y) const {
    for (const auto& at : visited) {
      if (at.first == x && at.second == y) return true;
    }
    return false;
  }
  // The first frame at which the player stood there, or -1.
  int FirstVisit(int32_t x, int32_t y) const {
    for (size_t i = 0; i < visited.size(); ++i) {
      if (visited[i].first == x && visited[i].second == y) return static_cast<int>(i);
    }
    return -1;
  }
  static bool InScene(int32_t scene) { return g_sceneId == scene; }
  static bool RoutesDone() {
    return Player().streetRoute == 0 && Player().buildingRoute == 0 && Player().liftTrip == 0;
  }
  // Free again on the street: a pending street destination stays in the building code.
  static bool OutOnTheLane() { return Player().streetRoute == 0 && Player().liftTrip == 0; }

  std::vector<std::pair<int32_t, int32_t>> visited;
};

// ---- hints ----

// Each line of the hints file names its number, so the line shown tells the place.
class HoverHintsTest : public StreetRoutesTest {
 protected:
  void SetUp() override {
    StreetRoutesTest::SetUp();
    std::string lines;
    for (int n = 1; n <= 90; ++n) lines += "hint " + std::to_string(n) + "xx\n";
    dir_.Write("text/hints.txt", lines);
  }
  // The line shown at the pointer, 0 for none, and whether its bubble stands right of the pointer.
  static std::pair<int, bool> HintAt(int32_t x, int32_t y) {
    g_mouseX = x;
    g_mouseY = y;
    g_textLines[0][0] = '\0';
    g_tooltipTextX = -1000.0f;
    UpdateHoverHints();
    int line = 0;
    if (std::strncmp(g_textLines[0], "hint ", 5) == 0) line = std::atoi(g_textLines[0] + 5);
    const float rightBubble = static_cast<float>(81.0 - 3.5 * DrawnLineLength(g_textLines[0]) + x + 35);
    return {line, g_tooltipTextX == rightBubble};
  }
  support::TempFolder dir_;
};

TEST_F(HoverHintsTest, EachPlaceNamesItselfToItsEdgesAndNoFurther) {
  const int32_t expectedLines[StreetPlaceCount] = {1, 2, 3, 89, 64, 70, 87, 85, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
  for (int32_t id = 0; id < StreetPlaceCount; ++id) {
    const StreetPlace& place = kStreetPlaces[id];
    SCOPED_TRACE(place.name);
    // The area's first column and row are the ones after its left and top.
    const int32_t left = place.area.left + 1, top = place.area.top + 1;
    // A camera that brings the place on screen.
    g_cameraX = left < 400 ? 0 : left - 300;
    auto at = [&](int32_t wx, int32_t y) { return HintAt(wx - g_cameraX, y).first; };
    EXPECT_EQ(at(left, top), expectedLines[id]);
    EXPECT_EQ(at(place.area.right, place.area.bottom), expectedLines[id]);
    EXPECT_EQ(at(left, top - 1), 0);
    EXPECT_EQ(at(place.area.right, place.area.bottom + 1), 0);
    // Beside it there is the street or a neighbour that touches it (the sabotage shop and the
    // auction house), never the place itself.
    EXPECT_NE(at(left - 1, top), expectedLines[id]);
    EXPECT_NE(at(place.area.right + 1, place.area.bottom), expectedLines[id]);
  }
  // The bank ends at 1260 and the kiosk begins at 1276: nothing between.
  g_cameraX = 1000;
  for (int32_t wx : {1261, 1268, 1275}) EXPECT_EQ(HintAt(wx - 1000, 320).first, 0) << wx;
  EXPECT_EQ(HintAt(1260 - 1000, 320).first, 3);
  EXPECT_EQ(HintAt(1276 - 1000, 320).first, 64);
}

TEST_F(HoverHintsTest, BubbleSideByThePointersHalfButAlwaysRightAtTheBench) {
  g_cameraX = 1000;  // the bank at screen x 0..260, the game shop at 376..535
  EXPECT_EQ(HintAt(200, 300), std::make_pair(3, true));
  g_cameraX = 1376 - 400;  // the game shop from screen x 400
  EXPECT_EQ(HintAt(400, 300), std::make_pair(2, true));
  EXPECT_EQ(HintAt(401, 300), std::make_pair(2, false));
  g_cameraX = 2272;  // the camera's right end: the bench at screen x 558..577
  EXPECT_EQ(HintAt(2830 - 2272, 300), std::make_pair(89, true));
  EXPECT_EQ(HintAt(2849 - 2272, 300), std::make_pair(89, true));
}

TEST_F(HoverHintsTest, EveryPlaceHasItsLineInThePack) {
  const std::vector<std::string> lines = support::PackLines("hints.txt");
  for (const StreetPlace& place : kStreetPlaces) {
    SCOPED_TRACE(place.name);
    ASSERT_GE(lines.size(), static_cast<size_t>(place.hintLine));
    const std::string& line = lines[static_cast<size_t>(place.hintLine) - 1];
    EXPECT_FALSE(line.empty());
    EXPECT_LE(line.size(), 22u);  // what the bubble holds
  }
}

// ---- presses ----

TEST_F(StreetRoutesTest, GateLeavesPressesAtTheEdgesUnderALetterAndInTheDoorwayRow) {
  struct Case {
    const char* what;
    int32_t x, y, letter, playerY, liftTrip, click;
    bool consumed, used;
  };
  const Case cases[] = {
      {"inside", 400, 300, 0, 352, 0, 1, true, true},
      {"x 5 is the camera's", 5, 300, 0, 352, 0, 1, false, false},
      {"x 6", 6, 300, 0, 352, 0, 1, true, true},
      {"x 795 is the camera's", 795, 300, 0, 352, 0, 1, false, false},
      {"x 794", 794, 300, 0, 352, 0, 1, true, true},
      {"y 30", 400, 30, 0, 352, 0, 1, false, false},
      {"y 31", 400, 31, 0, 352, 0, 1, true, true},
      {"y 505", 400, 505, 0, 352, 0, 1, false, false},
      {"y 504", 400, 504, 0, 352, 0, 1, true, true},
      {"a letter open", 400, 300, 3, 352, 0, 1, false, false},
      {"the player in the doorway row at 320", 400, 300, 0, 320, 0, 1, false, false},
      {"the player in the doorway row at 351", 400, 300, 0, 351, 0, 1, false, false},
      {"the player just above the doorway row", 400, 300, 0, 319, 0, 1, true, true},
      {"riding or in a door: consumed and ignored", 400, 300, 0, 352, 1, 1, true, false},
      {"a release is no press", 400, 300, 0, 352, 0, 2, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FigureRecord& p = Stand(kPlayerFigure, 544, c.playerY);
    p.streetRoute = 77;
    p.buildingRoute = 88;
    p.liftTrip = c.liftTrip;
    g_openLetter = c.letter;
    g_mouseX = c.x;
    g_mouseY = c.y;
    g_leftClick = c.click;
    UpdateStreetClicks();
    EXPECT_EQ(g_leftClick, c.consumed ? 0 : c.click);
    EXPECT_EQ(p.streetRoute != 77, c.used);
    EXPECT_EQ(p.buildingRoute != 88, c.used);
    g_openLetter = 0;
  }
}

TEST_F(StreetRoutesTest, SecondPressWithinTheWindowJumpsIntoThePlace) {
  struct Case {
    const char* what;
    int32_t place;
    int32_t x, y, streetRoute, buildingRoute;
    int32_t* door;
    int32_t scene;
  };
  const Case cases[] = {
      {"office", PlaceOffice, 320, 128, 0, 1, &g_doorOpenUpperLeft, SceneOffice},
      {"development room", PlaceDevelopment, 480, 320, 0, 4, &g_doorOpenLowerMiddle, SceneDevelopment},
      {"bank", PlaceBank, 1120, 352, 9, 0, nullptr, SceneBank},
      {"marketing", PlaceMarketing, 1600, 352, 27, 0, nullptr, SceneMarketing},
      {"research", PlaceResearch, 1856, 352, 15, 0, nullptr, SceneResearch},
      {"licence auction", PlaceLicenceAuction, 2208, 352, 30, 0, nullptr, SceneLicenceAuction},
      {"sabotage shop", PlaceSabotageShop, 2368, 352, 24, 0, nullptr, SceneSabotage},
      {"game shop", PlaceGameShop, 1440, 352, 12, 0, nullptr, SceneGameShop},
      {"production hall", PlaceProductionHall, 2976, 352, 18, 0, nullptr, SceneProductionHall},
      {"job centre", PlaceJobCentre, 2560, 352, 21, 0, nullptr, SceneJobCentre},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g_sceneId = SceneStreetView;
    g_sceneLoaded = 1;
    Stand(kPlayerFigure, 1024, 416);
    const Rect& area = kStreetPlaces[c.place].area;
    g_cameraX = area.left + 1 < 400 ? 64 : area.left + 1 - 100;
    PressWorld(area.left + 1, area.top + 1);
    ASSERT_EQ(g_sceneId, SceneStreetView);
    // 28 frames later the window is still open (the frame function clears it when its count
    // reaches 30).
    g_sceneId = SceneOptions;
    for (int i = 0; i < 28; ++i) RunFrame();
    g_sceneId = SceneStreetView;
    g_returnScene = SceneCharts;
    g_leaveSceneRequest = 1;
    PressWorld(area.right, area.bottom);
    EXPECT_EQ(g_sceneId, c.scene);
    const FigureRecord& p = Player();
    EXPECT_EQ(std::make_pair(p.x, p.y), std::make_pair(c.x, c.y));
    EXPECT_EQ(std::make_pair(p.targetX, p.targetY), std::make_pair(c.x, c.y));
    EXPECT_EQ(p.streetRoute, c.streetRoute);
    EXPECT_EQ(p.buildingRoute, c.buildingRoute);
    EXPECT_EQ(p.liftTrip, 1);
    if (c.door) {
      EXPECT_EQ(*c.door, 1);
    }
    EXPECT_EQ(g_leaveSceneRequest, 0);
    EXPECT_EQ(g_returnScene, SceneCharts);
    EXPECT_EQ(g_sceneLoaded, 0);
    for (int32_t state : g_placeClickStates) EXPECT_EQ(state, 0);
    if (c.door) *c.door = 0;
  }
}

TEST_F(StreetRoutesTest, ThePressAfterTheWindowOrOnAnotherPlaceOnlyWalks) {
  g_cameraX = 1000;
  Stand(kPlayerFigure, 1024, 416);
  PressWorld(1100, 300);  // the bank
  g_sceneId = SceneOptions;
  for (int i = 0; i < 29; ++i) RunFrame();
  g_sceneId = SceneStreetView;
  PressWorld(1100, 300);
  EXPECT_EQ(g_sceneId, SceneStreetView) << "29 frames later the bank is armed anew";
  EXPECT_EQ(g_placeClickStates[2], 1);
  EXPECT_EQ(Player().streetRoute, 9);
  EXPECT_EQ(std::make_pair(Player().targetX, Player().targetY), std::make_pair(1120, 384));

  // The bank, then the game shop: each place has its own state.
  std::memset(g_placeClickStates, 0, sizeof g_placeClickStates);
  PressWorld(1100, 300);
  PressWorld(1400, 300);
  EXPECT_EQ(g_sceneId, SceneStreetView);
  EXPECT_EQ(g_placeClickStates[2], 1);
  EXPECT_EQ(g_placeClickStates[7], 1);
  EXPECT_EQ(g_placeClickTimer, 1);
  EXPECT_EQ(Player().streetRoute, 12);
  EXPECT_EQ(Player().x, 1024) << "no jump";
}

TEST_F(StreetRoutesTest, PressesSetTheRoutesByWhereThePlayerStands) {
  constexpr int32_t kKept = -1;
  struct Case {
    const char* what;
    int32_t playerX, playerY, camera, wx, my;
    int32_t streetRoute, buildingRoute, targetX, targetY, finalX, finalY;
    bool walkRestarted;
  };
  // clang-format off
  const Case cases[] = {
      // The floor rules.
      {"street to street", 1000, 416, 800, 1010, 470, 0, 0, 992, 448, kKept, kKept, true},
      {"lower floor to lower floor", 544, 352, 64, 300, 250, 0, 0, 288, 352, kKept, kKept, true},
      {"upper floor to upper floor", 544, 160, 64, 700, 40, 0, 0, 672, 160, kKept, kKept, true},
      {"lower corridor at 600 to the street", 600, 352, 64, 500, 420, 1, 0, 608, 352, 480, 416, false},
      {"lower corridor at 700 to the street", 700, 352, 64, 500, 420, 2, 0, 640, 352, 480, 416, false},
      {"street left of the door to the lower floor", 500, 416, 64, 300, 300, 3, 0, 608, 384, 288, 288, false},
      {"street at 1000 to the lower floor", 1000, 416, 500, 600, 300, 4, 0, 640, 384, 576, 288, false},
      {"lower floor to the upper floor", 544, 352, 64, 300, 100, 5, 0, 896, 352, 288, 96, true},
      {"upper floor to the lower floor", 544, 160, 64, 300, 250, 6, 0, 896, 160, 288, 224, true},
      {"street to the upper floor", 1000, 416, 500, 600, 100, 7, 0, 640, 384, 576, 96, true},
      {"upper floor to the street", 544, 160, 64, 600, 450, 8, 0, 896, 160, 576, 448, true},
      // Places of the building: the floor rule brings the player to the floor first.
      {"the pin board from the lower floor", 544, 352, 64, 800, 100, 5, 9, 896, 352, 800, 96, true},
      {"room A from the lower floor", 544, 352, 64, 700, 300, 0, 13, 672, 352, kKept, kKept, true},
      {"the lower cola machine from the street", 1000, 416, 300, 380, 300, 4, 8761, 640, 384, 352, 288, false},
      // Places of the street, by the player's floor.
      {"the bank from the street", 1000, 416, 800, 1100, 300, 9, 0, 1120, 384, kKept, kKept, true},
      {"the bank from the lower floor", 544, 352, 800, 1100, 300, 11, 0, 640, 352, kKept, kKept, true},
      {"the bank from the upper floor", 544, 160, 800, 1100, 300, 8, 3, 896, 160, kKept, kKept, true},
      {"the kiosk from the upper floor", 544, 160, 1000, 1290, 320, 8, 13, 896, 160, kKept, kKept, true},
      {"the kiosk from the street", 1000, 416, 1000, 1276, 302, 100, 0, 1280, 384, kKept, kKept, true},
      {"the bench from the lower floor", 544, 352, 2272, 2849, 313, 201, 0, 640, 352, kKept, kKept, true},
      {"research from the upper floor", 544, 160, 1500, 1700, 300, 8, 1212, 896, 160, kKept, kKept, true},
      {"licence auction from the lower floor", 544, 352, 2000, 2100, 300, 32, 0, 640, 352, kKept, kKept, true},
      {"job centre from the street", 1000, 416, 2272, 2700, 300, 21, 0, 2560, 384, kKept, kKept, true},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FigureRecord& p = Stand(kPlayerFigure, c.playerX, c.playerY);
    p.finalTargetX = p.finalTargetY = kKept;
    p.walkFrame = 17;
    std::memset(g_placeClickStates, 0, sizeof g_placeClickStates);
    g_cameraX = c.camera;
    PressWorld(c.wx, c.my);
    EXPECT_EQ(p.streetRoute, c.streetRoute);
    EXPECT_EQ(p.buildingRoute, c.buildingRoute);
    EXPECT_EQ(std::make_pair(p.targetX, p.targetY), std::make_pair(c.targetX, c.targetY));
    EXPECT_EQ(std::make_pair(p.finalTargetX, p.finalTargetY), std::make_pair(c.finalX, c.finalY));
    EXPECT_EQ(p.walkFrame, c.walkRestarted ? 0 : 17);
    EXPECT_EQ(std::make_pair(p.x, p.y), std::make_pair(c.playerX, c.playerY)) << "a press moves nobody";
  }
}

// ---- walks and arrivals ----

TEST_F(StreetRoutesTest, PinBoardFromTheLowerFloorShowsOneOfTheFiveNotices) {
  for (int32_t notice = 0; notice < 5; ++notice) {
    SCOPED_TRACE("notice " + std::to_string(notice));
    Stand(kPlayerFigure, 544, 352);
    g_liftY = kLiftUpperStop;
    g_liftDoorLower = g_liftDoorUpper = g_liftCallLower = g_liftCallUpper = 0;
    g_pinBoardLine = 0;
    visited.clear();
    PressWorld(800, 100);
    support::SetGeneratorWhere([&] { return GameRand() % 5 == notice; });
    g_leftClick = 2;  // a release: no press for the street, yet cleared with the notice
    g_popupClick = 1;
    ASSERT_TRUE(WalkUntil([] { return g_pinBoardLine != 0; }));
    EXPECT_EQ(g_pinBoardLine, notice * 8 + 2);
    EXPECT_EQ(std::make_pair(Player().x, Player().y), std::make_pair(800, 160));
    EXPECT_EQ(Player().facing, FacingUp);
    EXPECT_TRUE(RoutesDone());
    EXPECT_EQ(g_leftClick, 0);
    EXPECT_EQ(g_popupClick, 0);
  }
}

TEST_F(StreetRoutesTest, FromTheStreetUpByTheLiftToThePressedPoint) {
  Stand(kPlayerFigure, 1024, 416);
  g_liftY = kLiftUpperStop;
  g_cameraX = 500;
  PressWorld(600, 100);
  int waitedFacingTheDoor = 0;
  ASSERT_TRUE(WalkUntil([&] {
    const FigureRecord& p = Player();
    if (p.x == 896 && p.y == 352 && g_liftDoorLower < kLiftDoorPassable) {
      waitedFacingTheDoor += p.facing == FacingUp && g_liftCallLower == 1;
    }
    return p.x == 576 && p.y == 160;
  }));
  EXPECT_GT(waitedFacingTheDoor, 0);
  // The legs in order: in front of the building door, the lift's waiting point, the cabin, out at
  // the upper stop, and along the corridor.
  const int legs[] = {FirstVisit(640, 384), FirstVisit(896, 352), FirstVisit(896, 320), FirstVisit(896, 128),
                      FirstVisit(896, 160)};
  for (size_t i = 0; i < std::size(legs); ++i) {
    EXPECT_GE(legs[i], 0) << "leg " << i;
    if (i > 0) {
      EXPECT_GT(legs[i], legs[i - 1]) << "leg " << i;
    }
  }
  EXPECT_TRUE(RoutesDone());
  EXPECT_EQ(Player().inLiftCabin, 0);
  EXPECT_EQ(Player().hidden, 0);
}

TEST_F(StreetRoutesTest, FromUpstairsToTheJobCentreWithoutStoppingAtThePinBoard) {
  Stand(kPlayerFigure, 544, 160);
  g_cameraX = 2272;
  PressWorld(2600, 300);
  ASSERT_TRUE(WalkUntil([] { return InScene(SceneJobCentre); }));
  EXPECT_EQ(std::make_pair(Player().x, Player().y), std::make_pair(2560, 352));
  EXPECT_EQ(Player().streetRoute, 21);
  EXPECT_EQ(Player().liftTrip, 1);
  EXPECT_EQ(g_pinBoardLine, 0);
  int atThePinBoard = 0;  // passed, not stopped at
  for (const auto& at : visited) atThePinBoard += at == std::make_pair(800, 160);
  EXPECT_EQ(atThePinBoard, 1);
  EXPECT_TRUE(Visited(640, 384));
  // The job centre hands the player back: out of its door onto the lane.
  g_sceneId = SceneStreetView;
  Player().streetRoute = 22;
  ASSERT_TRUE(WalkUntil(OutOnTheLane));
  EXPECT_EQ(std::make_pair(Player().x, Player().y), std::make_pair(2560, 384));
  EXPECT_EQ(Player().buildingRoute, 9) << "the pending destination stays until the next press";
  EXPECT_EQ(g_pinBoardLine, 0);
}

TEST_F(StreetRoutesTest, FromUpstairsTheKioskAndTheBankWithoutTheRoomsOnTheWay) {
  Stand(kPlayerFigure, 544, 160);
  g_cameraX = 1000;
  PressWorld(1300, 320);
  ASSERT_TRUE(WalkUntil([] { return g_showBankOverview == 1; }));
  EXPECT_EQ(std::make_pair(Player().x, Player().y), std::make_pair(1280, 384));
  EXPECT_EQ(Player().facing, FacingUp);
  EXPECT_EQ(Player().streetRoute, 0);
  EXPECT_EQ(g_openDialog, 0) << "room A's walk code 13 is the kiosk's pending destination";
  EXPECT_EQ(g_doorOpenLowerRight, 0);

  // The bank from upstairs: from the building door straight along the lane, not first in front of
  // the door.
  g_showBankOverview = 0;
  Stand(kPlayerFigure, 544, 160);
  visited.clear();
  PressWorld(1100, 300);
  ASSERT_TRUE(WalkUntil([] { return InScene(SceneBank); }));
  EXPECT_EQ(std::make_pair(Player().x, Player().y), std::make_pair(1120, 352));
  EXPECT_TRUE(Visited(640, 352));
  EXPECT_FALSE(Visited(640, 384));
}

TEST_F(StreetRoutesTest, EveryStreetDoorIsEnteredFromTheLaneAndLeftByItsExitCode) {
  for (const StreetDestination& d : kStreetDestinations) {
    if (d.scene == 0) continue;
    SCOPED_TRACE(kStreetPlaces[d.place].name);
    // From the building door, by the from-the-building code.
    g_sceneId = SceneStreetView;
    FigureRecord& p = Stand(kPlayerFigure, 640, 352);
    p.streetRoute = d.fromBuilding;
    p.liftTrip = 0;
    ASSERT_TRUE(WalkUntil([&] { return InScene(d.scene); }));
    EXPECT_EQ(std::make_pair(p.x, p.y), std::make_pair(d.laneX, 352));
    EXPECT_EQ(p.streetRoute, d.arrival);
    EXPECT_EQ(p.liftTrip, 1);
    // The exit code steps out onto the lane.
    g_sceneId = SceneStreetView;
    p.streetRoute = d.arrival + 1;
    ASSERT_TRUE(WalkUntil(RoutesDone));
    EXPECT_EQ(std::make_pair(p.x, p.y), std::make_pair(d.laneX, 384));
    EXPECT_EQ(g_sceneId, SceneStreetView);
  }
}

TEST_F(StreetRoutesTest, KioskAndBenchAtTheEndOfTheLane) {
  struct Case {
    const char* what;
    int32_t camera, wx, my;
    int32_t* opened;
    int32_t x;
  };
  const Case cases[] = {
      {"kiosk", 1000, 1300, 340, &g_showBankOverview, 1280},
      {"bench", 2272, 2840, 300, &g_streetPauseRequest, 2816},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Stand(kPlayerFigure, 544, 352);  // from the lower floor: out of the building door first
    g_cameraX = c.camera;
    PressWorld(c.wx, c.my);
    g_leftClick = 2;  // a release: no press for the street, yet cleared on arrival
    ASSERT_TRUE(WalkUntil([&] { return *c.opened == 1; }));
    EXPECT_EQ(std::make_pair(Player().x, Player().y), std::make_pair(c.x, 384));
    EXPECT_EQ(Player().facing, FacingUp);
    EXPECT_EQ(g_leftClick, 0);
    EXPECT_TRUE(RoutesDone());
    *c.opened = 0;
  }
}

TEST_F(StreetRoutesTest, OfficeAndDevelopmentRoomInAndOut) {
  struct Case {
    const char* what;
    int32_t wx, my, doorX, rowY, corridorY;
    int32_t* door;
    int32_t scene, leave, liftTripInside;
  };
  const Case cases[] = {
      {"office", 330, 120, 320, 128, 160, &g_doorOpenUpperLeft, SceneOffice, 2, 1},
      // The walk into the development room sets no lift trip.
      {"development room", 500, 300, 480, 320, 352, &g_doorOpenLowerMiddle, SceneDevelopment, 5, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g_sceneId = SceneStreetView;
    Stand(kPlayerFigure, 544, 352);
    g_liftY = kLiftLowerStop;
    PressWorld(c.wx, c.my);
    ASSERT_TRUE(WalkUntil([&] { return InScene(c.scene); }));
    EXPECT_EQ(std::make_pair(Player().x, Player().y), std::make_pair(c.doorX, c.rowY));
    EXPECT_EQ(*c.door, 1);
    EXPECT_EQ(Player().liftTrip, c.liftTripInside);
    g_sceneId = SceneStreetView;
    Player().buildingRoute = c.leave;
    ASSERT_TRUE(WalkUntil(RoutesDone));
    EXPECT_EQ(std::make_pair(Player().x, Player().y), std::make_pair(c.doorX, c.corridorY));
    EXPECT_EQ(*c.door, 0);
  }
}

TEST_F(StreetRoutesTest, RoomsAreEnteredWhenFreeRefusedWhenTakenAndLeft) {
  for (const BuildingRoom& room : kBuildingRooms) {
    SCOPED_TRACE(room.name);
    auto startAtTheDoor = [&] {
      FigureRecord& p = Stand(kPlayerFigure, room.doorX + 64, room.corridorY);
      p.buildingRoute = room.walk;
      p.targetX = room.doorX;
      p.liftTrip = 0;
    };
    // Taken: its door stands open, or its patrol figure stands at the inner point.
    for (int taken = 0; taken < 2; ++taken) {
      SCOPED_TRACE(taken == 0 ? "door open" : "guard inside");
      startAtTheDoor();
      *room.doorFlag = taken == 0 ? 1 : 0;
      Stand(room.guard, taken == 0 ? 2000 : room.innerX, taken == 0 ? 480 : room.roomRowY);
      ASSERT_TRUE(WalkUntil([] { return g_openDialog != 0; }, 200));
      EXPECT_EQ(g_openDialog, DialogRoomOccupied);
      EXPECT_EQ(std::make_pair(Player().x, Player().y), std::make_pair(room.doorX, room.corridorY));
      EXPECT_EQ(Player().buildingRoute, 0);
      EXPECT_EQ(Player().liftTrip, 0);
      g_openDialog = 0;
      *room.doorFlag = 0;
    }
    // The patrol figure elsewhere on the room row: the player waits at the door until it leaves.
    startAtTheDoor();
    Stand(room.guard, room.innerX + 96, room.roomRowY);
    EXPECT_FALSE(WalkUntil([] { return g_openDialog != 0 || Player().targetY != Player().y; }, 200));
    EXPECT_EQ(std::make_pair(Player().x, Player().y), std::make_pair(room.doorX, room.corridorY));
    EXPECT_EQ(Player().buildingRoute, room.walk);
    Stand(room.guard, 2000, 480);
    // A letter's lock holds: the player waits inside until the dialog can open.
    g_openDialog = DialogModalLock;
    ASSERT_TRUE(WalkUntil([&] { return Player().x == room.innerX && Player().y == room.roomRowY; }, 400));
    EXPECT_EQ(*room.doorFlag, 0) << "shut behind the player";
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(g_openDialog, DialogModalLock);
    EXPECT_EQ(Player().buildingRoute, room.walk);
    g_openDialog = 0;
    Frame();
    EXPECT_EQ(g_openDialog, room.dialog);
    EXPECT_EQ(Player().buildingRoute, room.inDialog);
    EXPECT_EQ(Player().liftTrip, 1);
    // The dialog lets the player go: out through the door, which shuts behind him.
    g_openDialog = 0;
    Player().buildingRoute = room.leave;
    ASSERT_TRUE(WalkUntil(RoutesDone, 400));
    EXPECT_EQ(std::make_pair(Player().x, Player().y), std::make_pair(room.doorX, room.corridorY));
    EXPECT_EQ(*room.doorFlag, 0);
  }
}

class ColaTest : public StreetRoutesTest {
 protected:
  std::optional<support::SoundBankSwap> bank_;
  void SetUp() override {
    StreetRoutesTest::SetUp();
    support::WriteSoundFiles(folder_.path(), {{"Sound\\cola.wav", 1000}});
    bank_.emplace(CreateTimedSoundDevice(nullptr));
    ASSERT_EQ(LoadSoundEffects(), 1);
  }
  static bool ColaPlaying() {
    uint32_t status = 0;
    GetSoundBufferStatus(g_soundBuffers[SoundCola], &status);
    return (status & kSoundStatusPlaying) != 0;
  }
  support::TempFolder folder_;
};

TEST_F(ColaTest, MachinesClinkOnlyWithTheEffectsOn) {
  struct Case {
    const char* what;
    int32_t startY, wx, my, effects;
    int32_t x, y;
    bool playingBefore, wantPlaying;
  };
  const Case cases[] = {
      {"upper floor", 160, 420, 120, 1, 384, 160, false, true},
      {"lower floor", 352, 385, 300, 1, 352, 352, false, true},
      {"effects off: nothing, and a clink still playing stops", 352, 385, 300, 0, 352, 352, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StopSoundSlot(SoundCola);
    Stand(kPlayerFigure, 544, c.startY);
    g_soundEffectsOn = c.effects;
    PressWorld(c.wx, c.my);
    // Up to the step before the machine, walking left.
    ASSERT_TRUE(WalkUntil([&] { return Player().x == c.x + 2 && Player().y == c.y; }, 400));
    if (c.playingBefore) PlaySoundSlotOnce(SoundCola);
    EXPECT_EQ(ColaPlaying(), c.playingBefore);
    Frame();
    EXPECT_EQ(std::make_pair(Player().x, Player().y), std::make_pair(c.x, c.y));
    EXPECT_EQ(ColaPlaying(), c.wantPlaying);
    EXPECT_EQ(Player().facing, FacingUp);
    EXPECT_EQ(Player().buildingRoute, 0);
  }
}

// ---- the way back ----

// Each scene the street leads into hands the player back with its leave code when a right press
// (above the status bar) leaves it for the street.
TEST_F(StreetRoutesTest, EveryPlaceLeftByARightPressWritesItsLeaveCode) {
  struct Case {
    int32_t scene;
    int32_t streetRoute, buildingRoute, facing;
  };
  const Case cases[] = {
      {SceneGameShop, 13, 0, -1},        {SceneJobCentre, 22, 0, -1},      {SceneSabotage, 25, 0, -1},
      {SceneMarketing, 28, 0, FacingUp}, {SceneLicenceAuction, 31, 0, -1}, {SceneDevelopment, 0, 5, -1},
  };
  for (const Case& c : cases) {
    const SceneRow* row = FindSceneRow(c.scene);
    ASSERT_NE(row, nullptr);
    SCOPED_TRACE(row->name);
    FigureRecord& p = Stand(kPlayerFigure, 1120, 352);
    p.streetRoute = c.streetRoute == 0 ? 0 : c.streetRoute - 1;
    p.buildingRoute = c.buildingRoute == 0 ? 0 : c.buildingRoute - 1;
    p.facing = FacingDown;
    g_sceneId = c.scene;
    g_sceneLoaded = 0;
    g_mouseX = 400;
    g_mouseY = 300;
    row->handler();  // its first frame
    g_rightClick = 1;
    for (int i = 0; i < 3 && g_sceneId == c.scene; ++i) row->handler();
    g_rightClick = 0;
    EXPECT_EQ(g_sceneId, SceneStreetView);
    EXPECT_EQ(p.streetRoute, c.streetRoute);
    EXPECT_EQ(p.buildingRoute, c.buildingRoute);
    if (c.facing >= 0) {
      EXPECT_EQ(p.facing, c.facing);
    }
  }
}

}  // namespace
