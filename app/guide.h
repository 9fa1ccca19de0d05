#pragma once

// A player who knows the way: the soak now and then hands a sitting to a guide that plays a game of
// mission 1 along a known way from the start screen on, by input alone, as the walks of the suite
// do. Two ways are known. The mission won: a new company, a look at the goal note, the cupboard, the market share and
// the personnel office, a concept in the office, a loan, staff hired (and a look at the market survey), the game
// developed and tested; once it is done the staff are given notice, and the game is packed (a look at the warehouse),
// produced, stocked in the shop (a look at the charts, the all-time charts and the magazine), the loan paid back and
// the sales waited for until the goal is met and the end screen shows. The game lost: the logo film (skipped), a new
// company, the largest loan locked in a fixed deposit, a licence bid far beyond what is left and a
// look into the sabotage shop next door, until the month start pays it and the game-over screen
// shows. A way is cut into legs, each begun once
// the game shows the scene it starts in, so that a leg that takes longer than before (the project's
// days, a sale) does not throw the next one off. The guide may stop after any leg and hand the game
// to the monkey, which plays on from there; a leg whose scene does not show within its patience
// ends the guided play the same way.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/headless.h"

// What the guide is told of the game after a frame.
struct GuideView {
  int32_t scene = 0;
  int32_t projectState = 0;
};

// A leg of the way: it begins once the game shows `scene` (with the project in `project`, unless
// that is -1), waited for at most `patience` frames after the leg before it ended, and plays
// `input`, a script of the headless runner whose frames count from the frame the scene showed.
struct GuideLeg {
  const char* name;
  int32_t scene;
  int32_t project;
  uint32_t patience;
  const char* input;
};

// A walk of tests/scripts/ as the build embeds it (app/CMakeLists.txt): its file name and text. The
// won way is read from the mission-1 walks, which are cut into legs ("#leg" and "#aside", see
// tests/walk_scripts_test.cpp): the guide plays every leg, the walk leaves the asides out.
struct GuideWalk {
  const char* file;
  const char* text;
};
extern const GuideWalk kMissionWonWalks[];
extern const size_t kMissionWonWalkCount;

// The legs of walks read in order, their names and inputs kept in `texts`: the lines from a leg's
// header to the next one are its input, also across the end of a walk. Empty, or the fault
// ("mission1_win_2_staff.txt:12: needs WAIT: ...").
std::string ReadWalkLegs(std::span<const GuideWalk> walks, std::vector<GuideLeg>* legs, std::deque<std::string>* texts);
// Why the won way could not be read from its walks (it then has no legs), or empty.
const std::string& MissionWonWayFault();

enum class GuideWay { MissionWon, GameLost };
constexpr GuideWay kGuideWays[] = {GuideWay::MissionWon, GuideWay::GameLost};

// The legs of a known way, in order.
std::span<const GuideLeg> KnownWay(GuideWay way);
// "won" and "lost".
const char* GuideWayName(GuideWay way);

// A leg's input, its frames counted from the frame its scene showed; false (with the reason) when
// its script cannot be read.
bool ReadLegInput(const GuideLeg& leg, std::vector<std::pair<uint64_t, MSG>>* input, std::string* error);

class Guide {
 public:
  // Plays the first `legs` legs of the way (all of them when it has fewer).
  Guide(GuideWay way, size_t legs);

  // Queues the guide's input of the given frame (call it for every frame, in order, while it plays).
  void QueueFrame(uint64_t frame, HeadlessControl* control);
  // Tells what the game shows after the given frame.
  void See(uint64_t frame, const GuideView& view);

  // False once the last leg asked for is played or the way is lost.
  bool Playing() const { return playing_; }
  size_t LegsPlayed() const { return played_; }
  size_t LegsAskedFor() const { return legs_; }
  // The leg whose scene did not show in time, or nullptr.
  const GuideLeg* LostAt() const { return lost_; }

 private:
  std::span<const GuideLeg> way_;
  size_t legs_;
  size_t played_ = 0;
  bool playing_ = true;
  const GuideLeg* lost_ = nullptr;
  // The leg in progress: whether its scene has shown, the frame it showed, its input and how much
  // of it is queued; the frames waited for its scene.
  bool begun_ = false;
  uint64_t base_ = 0;
  std::vector<std::pair<uint64_t, MSG>> input_;
  size_t queued_ = 0;
  uint64_t waited_ = 0;
  // The frame after which the leg before ended; its last input runs in that frame and the scene it
  // leads to is looked for from the frame after.
  uint64_t endedAfter_ = 0;
};
