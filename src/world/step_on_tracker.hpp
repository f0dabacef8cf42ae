#pragma once

#include <vector>

#include "engine/sprite.hpp"

namespace world {

// Gates and book tiles react when the player steps onto them, not while the player merely stands on them.
// A player put onto such a tile by a jump, a map switch or a labyrinth placement, or one standing on it when the
// world returns from the tile's own screen, would otherwise see that screen again after every return and could
// never get away. Stepping onto a tile means: the player moved in this update and the tile was not the one its
// check took in the previous update. Only the tile a check takes counts as entered: a neighbour the player merely
// overlapped beside it has not had its turn, so walking on from a refusing tile onto the neighbour opens it.
class StepOnTracker {
 public:
  // Starts an update; the tiles taken in the update before become the ones already entered.
  void next_update(bool player_moved);
  // Records the tile as taken by its check in this update, and tells whether the player steps onto it now.
  bool take(const engine::Sprite& tile);

 private:
  std::vector<const engine::Sprite*> previous_;
  std::vector<const engine::Sprite*> current_;
  bool moved_ = false;
};

}  // namespace world
