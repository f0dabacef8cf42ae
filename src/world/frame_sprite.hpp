#pragma once

#include <vector>

#include "engine/sprite.hpp"
#include "engine/texture.hpp"

namespace world {

// A sprite that shows one frame of a sheet at a time, always at the frame's size. A frame that the sheet does
// not fully hold (a missing or too small picture) is kept as an empty texture: it draws nothing, but the sprite
// keeps its size, so it still collides with its whole rectangle and can be placed and walked. The sprite collides
// with one outline in every frame: what all its frames cover together.
class FrameSprite : public engine::Sprite {
 public:
  int cur_texture_index = 0;

  const std::vector<engine::Texture>& frames() const { return frames_; }

 protected:
  FrameSprite(int frame_width, int frame_height);

  // Cuts `count` frames, `columns` to a row, from the top-left corner of the sheet.
  void set_frames(const engine::Texture& sheet, int count, int columns);
  void show_current_frame();

 private:
  int frame_width_;
  int frame_height_;
  std::vector<engine::Texture> frames_;
};

}  // namespace world
