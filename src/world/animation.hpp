#pragma once

#include <filesystem>

#include "engine/texture.hpp"
#include "world/frame_sprite.hpp"

namespace world {

// Plays the frames of a picture strip in a loop, each for a quarter of a second. Frames are 1240 x 520 and
// stand side by side in one row; the frame count comes from the content, not from the picture.
class Animation : public FrameSprite {
 public:
  // A count below 1 is taken as 1, so the loop always has a frame to show.
  Animation(const std::filesystem::path& file, int frame_count);
  Animation(const engine::Texture& strip, int frame_count);

  // Seconds gathered since the last frame change.
  double dauer = 0.0;

  void on_update(double delta_seconds);
  void update(double delta_seconds) override { on_update(delta_seconds); }
};

}  // namespace world
