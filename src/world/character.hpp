#pragma once

#include <array>
#include <map>
#include <string>

#include "world/frame_sprite.hpp"

namespace world {

enum class Direction { Down = 0, Left = 1, Right = 2, Up = 3 };

// The walking direction for a speed: mostly sideways walks left or right; steeper walks, diagonals included,
// go up or down.
Direction direction_of(float dx, float dy);

// A figure that walks in four directions, three frames per direction, from an avatar sheet of 12 frames of
// 32 x 32 in 3 columns (rows from the top: down, left, right, up). Its speed is change_x / change_y, set by the
// world view and applied by the physics step; the animation counts updates, not seconds.
class Character : public FrameSprite {
 public:
  // Updates that a frame stays shown while walking before the next one: it changes on every fifth update.
  static constexpr int UPDATES_PER_FRAME = 4;

  explicit Character(const std::string& avatar);

  std::map<Direction, std::array<int, 3>> info;
  // Updates since the last frame change, 0 to 4.
  int should_update = 0;

  // Loads the sheet from "res/avatars" and shows the frame of the same number, so a new avatar appears in the
  // pose of the old one.
  void set_avatar(const std::string& avatar);
  virtual void on_update(double delta_seconds);
  void update(double delta_seconds) override { on_update(delta_seconds); }

  bool is_moving() const { return change_x != 0 || change_y != 0; }
};

}  // namespace world
