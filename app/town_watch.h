#pragma once

// The soak's watch over the town, frame after frame: that no pedestrian stands blocked longer than
// a blocked pedestrian may wait, and that customers keep reaching the game shop, at either walking
// speed. A frozen town sells nothing for the rest of the game, and nothing else in the state shows
// it.
#include <cstdint>
#include <string>

#include "state/records.h"

class TownWatch {
 public:
  // The longest a town may go without a customer leaving the game shop, in pixels walked by every
  // figure (the walking step summed over the frames of the town): 16,000 frames at the normal
  // speed, 1,000 at the fast. The longest gaps between two customers in runs of millions of frames
  // of a new game's town were about 6,000 pixels at either speed.
  static constexpr int64_t kMostWalkWithoutCustomer = 32000;

  // After a frame: whether the town's update ran in it, and the state it left. Empty while all is
  // well, else what went wrong, once.
  std::string See(bool townRan);

  uint64_t customers() const { return customers_; }
  uint64_t normalFrames() const { return normalFrames_; }
  uint64_t fastFrames() const { return fastFrames_; }

 private:
  bool seen_ = false;
  FigureRecord before_[kFigureRecordCount] = {};
  int64_t standingBlocked_[kFigureRecordCount] = {};  // frames of the town, one after the other
  int64_t walkedWithoutCustomer_ = 0;
  uint64_t customers_ = 0;
  uint64_t normalFrames_ = 0;
  uint64_t fastFrames_ = 0;
};
