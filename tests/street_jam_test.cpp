// Where the town's traffic jams: two pedestrians who meet face to face in a lane pass each other
// after a bounded wait, a town that had come to a stop walks again, and over long runs at either
// walking speed nobody stands blocked past the bound while customers keep reaching the game shop.
// And the soak's watch that holds the last two.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "app/town_watch.h"
#include "clock/clock.h"
#include "engine/scene_ids.h"
#include "engine/scene_values.h"
#include "state/records.h"
#include "state/uses_from_above.h"
#include "street/street.h"
#include "street/street_steps.h"
#include "tests/support/game_suite.h"
#include "tests/support/test_support.h"

namespace {

#ifdef VANTORIC_CHECKED_BUILD
constexpr int kLongRunFrames = 100000;
#else
constexpr int kLongRunFrames = 400000;
#endif

class StreetJamTest : public support::PackGameSuite {
 protected:
  void TearDown() override { g_walkStep = kNormalWalkStep; }

  static void LoadSavedGame(const char* name) {
    const std::string bytes = support::ReadFile(std::string(VANTORIC_SOURCE_DIR "/tests/scripts/saves/") + name);
    ASSERT_TRUE(support::PutStateBack(std::vector<uint8_t>(bytes.begin(), bytes.end()))) << name;
    ASSERT_EQ(g_sceneId, SceneStreetView) << name;
  }

  static void AtSpeed(bool fast) {
    if (fast) {
      SetFastSpeed();
    } else {
      SetNormalSpeed();
    }
  }

  // Frames of the game, each seen by the watch, until `done` holds (at most `frames`); the frames
  // run, or -1 when the watch found a fault (reported as a failure).
  static int RunWatched(TownWatch* watch, int frames, const std::function<bool()>& done = nullptr) {
    for (int frame = 1; frame <= frames; ++frame) {
      support::RunGameFrames(1, 400, 300);
      const std::string fault = watch->See(true);
      if (!fault.empty()) {
        ADD_FAILURE() << "after frame " << frame << ": " << fault;
        return -1;
      }
      if (done && done()) return frame;
    }
    return frames;
  }
};

FigureRecord& Place(int i, int32_t x, int32_t targetX, int32_t facing, int32_t errand) {
  FigureRecord& f = g_figures[i];
  f.x = x;
  f.y = f.targetY = kLaneLeftFar;
  f.targetX = targetX;
  f.facing = facing;
  f.errand = errand;
  f.errandPhase = 0;
  f.laneChosen = 1;
  f.blocked = 0;
  f.blockedSteps = 0;
  f.queued = 0;
  return f;
}

// In the street of mission 1 won, two pedestrians meet face to face on lane 416 in front of the
// game shop, alone in the street: 30 in cell 44 walks right to the shop's door in cell 45, where 18 stands on its way
// left to the bank. Each refuses its steps for the other, the bound's worth of them, then walks
// on; the queue of the cell they then share lets 18, the lower record, go first. At either speed.
TEST_F(StreetJamTest, TwoPedestriansFaceToFacePassWithinTheBound) {
  for (const bool fast : {true, false}) {
    SCOPED_TRACE(fast ? "fast" : "normal");
    LoadSavedGame("mission1_won.sav");
    AtSpeed(fast);
    // The other pedestrians wait off the street, where the spare figures stand, so that nobody
    // else walks into the pair's way.
    for (int i = kFirstPedestrianFigure; i <= kLastTownFigure; ++i) {
      g_figures[i].x = g_figures[i].targetX = -100;
      g_figures[i].y = g_figures[i].targetY = -100;
    }
    FigureRecord& toShop = Place(30, 1408, 1440, FacingRight, ErrandGameShop);
    FigureRecord& toBank = Place(18, 1440, 1120, FacingLeft, ErrandBank);
    ASSERT_EQ(toShop.stepInterval, 2);
    ASSERT_EQ(toBank.stepInterval, 2);
    TownWatch watch;
    watch.See(true);
    int32_t mostRefused = 0;
    const int frames = RunWatched(&watch, 2000, [&] {
      mostRefused = std::max({mostRefused, toShop.blockedSteps, toBank.blockedSteps});
      return toBank.x < 1408 && toShop.x == 1440;
    });
    // A step falls due every second frame. After the bound's refused steps both step into cell
    // 44; 18 walks out of it (17 steps at the normal speed) while 30 waits in its queue, then 30
    // walks on to the door (15 steps more).
    const int crossing = fast ? 2 : 2 * (17 + 15);
    EXPECT_GE(frames, 2 * kMostRefusedSteps) << "they waited for each other first";
    EXPECT_LE(frames, 2 * (kMostRefusedSteps + 1) + crossing + 4);
    EXPECT_EQ(mostRefused, kMostRefusedSteps);
    // Past each other, each reaches the door it was walking to.
    bool atShop = false, atBank = false;
    RunWatched(&watch, 2000, [&] {
      atShop = atShop || (toShop.errand == ErrandGameShop && toShop.errandPhase >= 1);
      atBank = atBank || (toBank.errand == ErrandBank && toBank.errandPhase >= 1);
      return atShop && atBank;
    });
    EXPECT_TRUE(atShop);
    EXPECT_TRUE(atBank);
  }
}

// The same pair in the town as it is, everybody else walking on their errands: the pair passes
// each other within the bound's wait (and what the traffic around adds to it), and for as long as
// the town had taken to stop for good and beyond, nobody stands blocked past the bound, pedestrians
// keep walking to the end and the customers keep coming to the game shop.
TEST_F(StreetJamTest, TheFaceToFacePairInTheBusyTownPassesAndTheTownWalksOn) {
  for (const bool fast : {false, true}) {
    SCOPED_TRACE(fast ? "fast" : "normal");
    LoadSavedGame("mission1_won.sav");
    AtSpeed(fast);
    FigureRecord& toShop = Place(30, 1408, 1440, FacingRight, ErrandGameShop);
    FigureRecord& toBank = Place(18, 1440, 1120, FacingLeft, ErrandBank);
    TownWatch watch;
    watch.See(true);
    const int passed = RunWatched(&watch, 4000, [&] { return toBank.x < 1408 && toShop.x >= 1440; });
    EXPECT_GE(passed, 2 * kMostRefusedSteps) << "they waited for each other first";
    EXPECT_LT(passed, 4 * (kMostRefusedSteps + 1)) << "they passed within the bound";

    constexpr int kFrames = 40000, kLastFrames = 2000;
    FigureRecord before[kFigureRecordCount];
    int frame = 0, moved = 0;
    const int ran = RunWatched(&watch, kFrames, [&] {
      if (++frame == kFrames - kLastFrames) std::memcpy(before, g_figures, sizeof before);
      return false;
    });
    ASSERT_EQ(ran, kFrames);
    for (int i = kFirstPedestrianFigure; i <= kLastPedestrianFigure; ++i) {
      if (g_figures[i].x != before[i].x || g_figures[i].y != before[i].y) ++moved;
    }
    EXPECT_GT(moved, (kLastPedestrianFigure - kFirstPedestrianFigure + 1) / 2) << "in the last 2,000 frames";
    // A month start on the way brings the game back to the normal speed.
    const uint64_t walked = watch.normalFrames() * kNormalWalkStep + watch.fastFrames() * kFastWalkStep;
    EXPECT_GT(watch.customers(), walked / 1800);
  }
}

// The town of mission 1 won with the pair above, played on by the game as it was before the bound
// (a month start on the way brought it back to the normal speed): the queues behind the pair grew
// until, after 13,717 frames, no pedestrian moved again; saved after 40,000 frames. Loaded now,
// every pedestrian walks again within a bounded wait, and the customers come back to the game
// shop, at either speed.
TEST_F(StreetJamTest, ATownThatHadStoppedWalksAgain) {
  for (const bool fast : {false, true}) {
    SCOPED_TRACE(fast ? "fast" : "normal");
    LoadSavedGame("town_jammed.sav");
    int stuck = 0;
    for (int i = kFirstPedestrianFigure; i <= kLastPedestrianFigure; ++i) {
      const FigureRecord& f = g_figures[i];
      if ((f.blocked == 1 && f.blockedSteps > 1000) || f.queued == 1) ++stuck;
    }
    ASSERT_GT(stuck, 40) << "the saved town is jammed";
    AtSpeed(fast);
    FigureRecord start[kFigureRecordCount];
    std::memcpy(start, g_figures, sizeof start);

    TownWatch watch;
    watch.See(true);
    const int frames = fast ? 2000 : 6000;
    ASSERT_EQ(RunWatched(&watch, frames), frames);
    for (int i = kFirstPedestrianFigure; i <= kLastPedestrianFigure; ++i) {
      EXPECT_TRUE(g_figures[i].x != start[i].x || g_figures[i].y != start[i].y) << "pedestrian " << i;
    }
    EXPECT_GT(watch.customers(), 10u);
  }
}

// The town alone (its update behind a scene that draws nothing, as behind a room), for a long
// run from a new game at each walking speed: the watch finds nobody blocked past the bound and no
// long stretch without a customer, and the customers come at about the rate of the town's walking.
TEST_F(StreetJamTest, LongRunsKeepTheTownMovingAtEitherSpeed) {
  for (const bool fast : {true, false}) {
    SCOPED_TRACE(fast ? "fast" : "normal");
    ASSERT_TRUE(support::PutStateBack(support::NewGameState()));
    AtSpeed(fast);
    g_sceneId = SceneOffice;
    TownWatch watch;
    std::string fault;
    for (int frame = 0; frame <= kLongRunFrames && fault.empty(); ++frame) {
      if (frame > 0) UpdateStreetView();
      fault = watch.See(frame > 0);
    }
    EXPECT_EQ(fault, "");
    EXPECT_EQ(fast ? watch.fastFrames() : watch.normalFrames(), static_cast<uint64_t>(kLongRunFrames));
    // One customer for every 600 pixels walked or so (300 frames at the normal speed, 19 at the
    // fast): a third of that is plenty.
    const uint64_t walked = uint64_t{kLongRunFrames} * (fast ? kFastWalkStep : kNormalWalkStep);
    EXPECT_GT(watch.customers(), walked / 1800);
  }
}

// The watch: a pedestrian that stands blocked longer than the bound's refused steps take, or a
// town in which no customer leaves the game shop for too long, is a fault, named once.
TEST(TownWatch, NamesAPedestrianBlockedTooLongAndATownWithoutCustomers) {
  support::ZeroPersistedState();
  FigureRecord& f = g_figures[20];
  f.active = f.pedestrian = 1;
  f.stepInterval = 2;
  f.x = 100;
  f.y = f.targetY = 416;
  f.targetX = 600;
  f.blocked = 1;
  g_walkStep = kNormalWalkStep;
  const int most = 2 * (kMostRefusedSteps + 1) + 1;
  struct Case {
    const char* what;
    std::function<void(int frame)> change;  // before each frame's look
    bool townRan;
    int wantFaultAt;  // 0: none in the frames run
    const char* wantFault;
  };
  const Case cases[] = {
      {"standing blocked", [](int) {}, true, most + 1, "pedestrian 20 has stood blocked at (100, 416)"},
      {"the town stopped", [](int) {}, false, 0, ""},
      {"waiting in its cell's queue", [&](int) { f.queued = 1; }, true, 0, ""},
      {"stepping now and then", [&](int frame) { f.x += frame % 100 == 0 ? 2 : 0; }, true, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    f.x = 100;
    f.queued = 0;
    TownWatch watch;
    int faultAt = 0;
    std::string fault;
    for (int frame = 0; frame <= most + 100 && faultAt == 0; ++frame) {
      c.change(frame);
      fault = watch.See(c.townRan);
      if (!fault.empty()) faultAt = frame;
    }
    EXPECT_EQ(faultAt, c.wantFaultAt) << fault;
    EXPECT_EQ(fault.rfind(c.wantFault, 0), 0u) << fault;
  }

  // No customer in 32,000 pixels of walking, at either speed, counted from the last one who left
  // the shop.
  f.blocked = 0;
  for (const int32_t step : {kNormalWalkStep, kFastWalkStep}) {
    SCOPED_TRACE(step);
    g_walkStep = step;
    TownWatch watch;
    watch.See(true);
    std::string fault;
    int frame = 0;
    while (fault.empty() && frame < 100000) {
      ++frame;
      f.errand = frame == 10 ? ErrandGameShop : ErrandNone;
      f.lastErrand = frame == 11 ? ErrandGameShop : ErrandNone;
      fault = watch.See(true);
    }
    EXPECT_EQ(watch.customers(), 1u);
    EXPECT_EQ(frame, 11 + TownWatch::kMostWalkWithoutCustomer / step + 1);
    EXPECT_EQ(fault.rfind("no customer has reached the game shop", 0), 0u) << fault;
  }
  g_walkStep = kNormalWalkStep;
}

}  // namespace
