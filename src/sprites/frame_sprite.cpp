/*
 * Cuts a sprite sheet into equal frames and shows the frame at `cur_texture_index`, sized by the
 * sprite's scale; `set_frames` must run first, or every frame shows empty.
 */
#include "sprites/frame_sprite.hpp"

#include <algorithm>

FrameSprite::FrameSprite(int frame_width, int frame_height)
    : frame_width_(frame_width), frame_height_(frame_height) {}

void FrameSprite::set_frames(const engine::Texture& sheet, int count, int columns) {
  frames_ = sheet.frames(frame_width_, frame_height_, count, columns);
  // Holds exactly `count` frames; a negative count gives none.
  frames_.resize(static_cast<std::size_t>(std::max(count, 0)));
  for (engine::Texture& frame : frames_) {
    // A frame whose size differs from the requested one is emptied.
    if (frame.width() != frame_width_ || frame.height() != frame_height_) frame = {};
  }
}

void FrameSprite::show_current_frame() {
  // An index outside the frames shows an empty texture, but the size still follows the frame size.
  const bool known = cur_texture_index >= 0 && static_cast<std::size_t>(cur_texture_index) < frames_.size();
  set_texture(known ? frames_[static_cast<std::size_t>(cur_texture_index)] : engine::Texture{});
  width = static_cast<float>(frame_width_) * scale();
  height = static_cast<float>(frame_height_) * scale();
}
