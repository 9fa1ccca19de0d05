#include "app/town_watch.h"

#include <algorithm>
#include <cstring>

#include "state/uses_from_above.h"
#include "street/street.h"
#include "street/street_steps.h"

namespace {

// A customer has left the game shop: the errand that ended in this frame was the shop's.
bool LeftTheShop(const FigureRecord& before, const FigureRecord& now) {
  return before.errand == ErrandGameShop && now.errand != ErrandGameShop && now.lastErrand == ErrandGameShop;
}

// In a cell of the grid, where the row pass moves it (a parked figure keeps what it had).
bool OnTheStreet(const FigureRecord& f) {
  const int32_t column = f.x / 32, row = f.y / 32;
  return column >= 0 && column < kGridColumns && row >= 0 && row < kGridRows;
}

// Standing on the street where the frame before left it, short of its target, blocked by the cell
// ahead.
bool StandsBlocked(const FigureRecord& before, const FigureRecord& now) {
  return now.active == 1 && now.hidden == 0 && now.pedestrian == 1 && now.blocked == 1 && OnTheStreet(now) &&
         now.x == before.x && now.y == before.y && (now.x != now.targetX || now.y != now.targetY);
}

}  // namespace

std::string TownWatch::See(bool townRan) {
  std::string fault;
  if (seen_ && townRan) {
    if (g_walkStep == kFastWalkStep) {
      ++fastFrames_;
    } else {
      ++normalFrames_;
    }
    bool customer = false;
    for (int i = kFirstTownFigure; i <= kLastTownFigure && fault.empty(); ++i) {
      const FigureRecord& before = before_[i];
      const FigureRecord& now = g_figures[i];
      if (LeftTheShop(before, now)) {
        customer = true;
        ++customers_;
      }
      // One that waits in the queue of its own cell is not held by the way ahead.
      if (StandsBlocked(before, now)) {
        if (now.queued == 0) ++standingBlocked_[i];
      } else {
        standingBlocked_[i] = 0;
      }
      // A refused step falls due on every stepInterval-th frame; the step after the last refused
      // one goes through.
      const int64_t most = (int64_t{kMostRefusedSteps} + 1) * std::max(1, now.stepInterval) + 1;
      if (standingBlocked_[i] > most) {
        fault = "pedestrian " + std::to_string(i) + " has stood blocked at (" + std::to_string(now.x) + ", " +
                std::to_string(now.y) + ") for " + std::to_string(standingBlocked_[i]) +
                " frames of the town, longer than a blocked pedestrian waits (" + std::to_string(most) + ")";
      }
    }
    walkedWithoutCustomer_ = customer ? 0 : walkedWithoutCustomer_ + std::max(0, g_walkStep);
    if (fault.empty() && walkedWithoutCustomer_ > kMostWalkWithoutCustomer) {
      fault = "no customer has reached the game shop in " + std::to_string(walkedWithoutCustomer_) +
              " pixels of walking of the town (" + std::to_string(walkedWithoutCustomer_ / kNormalWalkStep) +
              " frames at the normal speed, " + std::to_string(walkedWithoutCustomer_ / kFastWalkStep) +
              " at the fast)";
      walkedWithoutCustomer_ = 0;
    }
  }
  seen_ = true;
  std::memcpy(before_, g_figures, sizeof before_);
  return fault;
}
