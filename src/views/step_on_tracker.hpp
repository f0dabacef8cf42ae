#pragma once

#include <vector>

#include "engine/sprite.hpp"

// Gates and book tiles react when the player steps onto them, not while the player merely stands on them.
// A player put onto such a tile by a jump, a map switch or a labyrinth placement, or one standing on it when the
// world returns from the tile's own screen, would otherwise see that screen again after every return and could
// never get away. Stepping onto a tile means: the player moved in this update and did not overlap the tile in
// the previous one.
class StepOnTracker {
 public:
  // Starts an update with every reacting tile the player overlaps now.
  void next_update(bool player_moved, std::vector<const engine::Sprite*> overlapped);
  // Whether the player steps onto the tile in the current update.
  bool steps_onto(const engine::Sprite& tile) const;

 private:
  std::vector<const engine::Sprite*> previous_;
  std::vector<const engine::Sprite*> current_;
  bool moved_ = false;
};
