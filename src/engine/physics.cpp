#include "engine/physics.hpp"

#include <algorithm>

namespace engine {
namespace {

// How far a wall edge may lie inside the sprite's hit box before the move and still count as ahead of it.
// Covers float rounding after a push-out, so that a sprite resting against a wall never slips into it.
constexpr float EDGE_TOLERANCE = 0.01f;

struct Axis {
  float Sprite::*center;
  float Sprite::*speed;
  float (FRect::*low)() const;
  float (FRect::*high)() const;
};

constexpr Axis X_AXIS{&Sprite::center_x, &Sprite::change_x, &FRect::left, &FRect::right};
constexpr Axis Y_AXIS{&Sprite::center_y, &Sprite::change_y, &FRect::bottom, &FRect::top};

void move_along(const Axis& axis, Sprite& sprite, const SpriteList& walls) {
  const float speed = sprite.*axis.speed;
  if (speed == 0) return;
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
}

}  // namespace

PhysicsEngineSimple::PhysicsEngineSimple(SpritePtr player, const SpriteList& walls)
    : player_(std::move(player)), walls_(&walls) {}

void PhysicsEngineSimple::update() {
  if (!player_) return;
  move_along(X_AXIS, *player_, *walls_);
  move_along(Y_AXIS, *player_, *walls_);
}

}  // namespace engine
