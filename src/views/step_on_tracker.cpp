/*
 * Keeps the reacting tiles overlapped in this update and the one before, compared by address.
 */
#include "views/step_on_tracker.hpp"

#include <algorithm>

void StepOnTracker::next_update(bool player_moved, std::vector<const engine::Sprite*> overlapped) {
  // The older list is dropped, so only one update back counts.
  previous_ = std::move(current_);
  current_ = std::move(overlapped);
  moved_ = player_moved;
}

bool StepOnTracker::steps_onto(const engine::Sprite& tile) const {
  return moved_ && std::find(previous_.begin(), previous_.end(), &tile) == previous_.end();
}
