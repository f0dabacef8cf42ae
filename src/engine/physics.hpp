#pragma once

#include "engine/sprite.hpp"
#include "engine/sprite_list.hpp"

namespace engine {

// Moves one sprite by its speed and keeps it out of a list of walls: first along x, then along y, each axis
// resolved on its own, so that a sprite walking diagonally into a wall slides along it.
//
// A wall stops the sprite at the wall's near edge, so that the two hit boxes just touch. Only walls that the
// move runs into count: a wall the sprite already reached into before the move does not hold it, so a sprite
// that was placed inside a wall can walk out of it instead of being thrown to one of its sides.
//
// A straight walk (along one axis) that a corner holds back by less than a third of the sprite's width slides
// sideways past the corner at the walking pace.
//
// The walls belong to their owner (a map); they must outlive this step.
class PhysicsEngineSimple {
 public:
  PhysicsEngineSimple(SpritePtr player, const SpriteList& walls);

  void update();

  const SpritePtr& player() const { return player_; }

 private:
  SpritePtr player_;
  const SpriteList* walls_;
};

}  // namespace engine
