#include "engine/physics.hpp"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// How far a wall edge may lie inside the sprite's hit box before the move and still count as ahead of it.
// Covers float rounding after a push-out, so that a sprite resting against a wall never slips into it.
constexpr float EDGE_TOLERANCE = 0.01f;

// How much of its own width a straight walk may be caught by a corner and still slide past it.
constexpr float SLIDE_SHARE = 1.0f / 3.0f;

struct Axis {
  float Sprite::*center;
  float Sprite::*speed;
  float (FRect::*low)() const;
  float (FRect::*high)() const;
  float FRect::*extent;
};

constexpr Axis X_AXIS{&Sprite::center_x, &Sprite::change_x, &FRect::left, &FRect::right, &FRect::w};
constexpr Axis Y_AXIS{&Sprite::center_y, &Sprite::change_y, &FRect::bottom, &FRect::top, &FRect::h};

// Moves the sprite by `speed` along the axis and pushes it back out of the walls it ran into; true when a wall held
// it back.
bool move_along(const Axis& axis, Sprite& sprite, const SpriteList& walls, float speed) {
  if (speed == 0) return false;
  const FRect before = sprite.hit_box();
  sprite.*axis.center += speed;
  const FRect after = sprite.hit_box();
  float push = 0;
  for (const SpritePtr& wall : check_for_collision_with_list(sprite, walls)) {
    const FRect box = wall->hit_box();
    if (speed > 0 && (box.*axis.low)() >= (before.*axis.high)() - EDGE_TOLERANCE) {
      push = std::min(push, (box.*axis.low)() - (after.*axis.high)());
    } else if (speed < 0 && (box.*axis.high)() <= (before.*axis.low)() + EDGE_TOLERANCE) {
      push = std::max(push, (box.*axis.high)() - (after.*axis.low)());
    }
  }
  sprite.*axis.center += push;
  return push != 0;
}

bool is_free(const Sprite& sprite, const SpriteList& walls) {
  return check_for_collision_with_list(sprite, walls).empty();
}

// The nearest sideways shift, within the slide's reach, from which the held-back step along `axis` is free; zero
// when there is none.
float shift_to_opening(const Axis& axis, const Axis& side, Sprite& sprite, const SpriteList& walls, float speed) {
  const float main_home = sprite.*axis.center;
  const float side_home = sprite.*side.center;
  const float reach = sprite.hit_box().*side.extent * SLIDE_SHARE;
  float found = 0;
  sprite.*axis.center = main_home + speed;
  for (float shift = 1; shift <= reach && found == 0; shift += 1) {
    for (const float candidate : {-shift, shift}) {
      sprite.*side.center = side_home + candidate;
      if (is_free(sprite, walls)) {
        found = candidate;
        break;
      }
    }
  }
  sprite.*axis.center = main_home;
  sprite.*side.center = side_home;
  return found;
}

// A straight walk that a wall's corner catches by a little slides sideways past it at the walking pace, so that a
// learner walking up a street finds a door one tile wide without lining up to the pixel.
void move_straight(const Axis& axis, const Axis& side, Sprite& sprite, const SpriteList& walls) {
  const float speed = sprite.*axis.speed;
  if (!move_along(axis, sprite, walls, speed)) return;
  const float shift = shift_to_opening(axis, side, sprite, walls, speed);
  if (shift == 0) return;
  const float pace = std::min(std::abs(shift), std::abs(speed));
  move_along(side, sprite, walls, shift < 0 ? -pace : pace);
}

}  // namespace

PhysicsEngineSimple::PhysicsEngineSimple(SpritePtr player, const SpriteList& walls)
    : player_(std::move(player)), walls_(&walls) {}

void PhysicsEngineSimple::update() {
  if (!player_) return;
  Sprite& sprite = *player_;
  const bool straight = (sprite.change_x == 0) != (sprite.change_y == 0);
  if (straight) {
    if (sprite.change_x != 0) {
      move_straight(X_AXIS, Y_AXIS, sprite, *walls_);
    } else {
      move_straight(Y_AXIS, X_AXIS, sprite, *walls_);
    }
    return;
  }
  move_along(X_AXIS, sprite, *walls_, sprite.change_x);
  move_along(Y_AXIS, sprite, *walls_, sprite.change_y);
}

}  // namespace engine
