#pragma once

// The soak of the headless runner (--monkey SEED): the game fed with random but plausible input
// from the start screen on, for a number of frames or forever, by a monkey that learns the screens
// as it goes (app/monkey.h) and keeps what it learnt from one session to the next. Each run of the
// program is a session in a child process; when the game quits by itself (its quit buttons), or
// after a sitting of a quarter of the run's frames (at most 100,000), the next session starts it
// again, as a player would. Every other sitting is guided: a player who knows the way (app/guide.h)
// plays one of the known ways of mission 1 from the start screen, the ways in turn, whole the first
// time each comes and to a leg picked at random later, and the monkey plays on from where it stops.
// The run works in a temporary folder holding links to the data folder's pictures, sounds, texts
// and films and a copy of its save folder, so the data folder's saves are never touched. After
// every frame the game state must hold no value that a save of it could not load, every save
// file written must load back to the very bytes written, and the town must keep moving: no
// pedestrian stands blocked past the bound of its wait and customers keep reaching the game shop
// (app/town_watch.h). The first fault ends the run with a message naming the session, its seed and
// frame.
#include <cstdint>
#include <string>

#include "app/guide.h"

struct SoakOptions {
  uint64_t seed = 0;
  uint64_t frames = 0;  // 0: forever
  std::string dataDir;
  // The run starts with no saves of the data folder's, only the town's figures.
  bool emptySaveFolder = false;
  // Guided: the run is one sitting (another when the game quits), which the guide plays along the
  // way, its first guidedLegs legs (0: all), before the monkey plays on; else the sittings take
  // turns, the monkey alone and guided.
  bool guided = false;
  GuideWay guideWay = GuideWay::MissionWon;
  uint64_t guidedLegs = 0;
};

// Prints three lines on stdout at the end ("monkey SEED: F frames in S sessions; N saves loaded back;
// the town ran T frames at the normal speed and U at the fast, C customers left the game shop;
// frames by scene: Title 1200, ...", "monkey SEED: scenes not entered: Credits, ..." and "monkey SEED:
// legs of the known way played in the guided sittings: session 2 won 38 of 38; ..."); 0 when the
// run ended without a fault.
int RunSoak(const SoakOptions& options);
