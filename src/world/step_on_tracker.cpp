/*
 * Tiles are compared by address, so a tile counts as already entered only while it stays the same
 * sprite object from one update to the next.
 */
#include "world/step_on_tracker.hpp"

#include <algorithm>

namespace world {

void StepOnTracker::next_update(bool player_moved) {
  previous_ = std::move(current_);
  current_.clear();
  moved_ = player_moved;
}

bool StepOnTracker::take(const engine::Sprite& tile) {
  current_.push_back(&tile);
  return moved_ && std::find(previous_.begin(), previous_.end(), &tile) == previous_.end();
}

}  // namespace world
