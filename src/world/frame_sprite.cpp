#include "world/frame_sprite.hpp"

#include <algorithm>

namespace world {

namespace {

// What all frames cover together. A walking figure's frames differ in their painted detail (a raised foot, a bob of
// the head); were its outline to follow them, a wall that holds it in one frame would let it slip in with the next.
engine::FRect outline_of(const std::vector<engine::Texture>& frames) {
  if (frames.empty()) return {0, 0, 1, 1};
  float left = 1, bottom = 1, right = 0, top = 0;
  for (const engine::Texture& frame : frames) {
    const engine::FRect part = engine::opaque_fraction(frame);
    left = std::min(left, part.left());
    bottom = std::min(bottom, part.bottom());
    right = std::max(right, part.right());
    top = std::max(top, part.top());
  }
  return {left, bottom, right - left, top - bottom};
}

}  // namespace

FrameSprite::FrameSprite(int frame_width, int frame_height)
    : frame_width_(frame_width), frame_height_(frame_height) {}

void FrameSprite::set_frames(const engine::Texture& sheet, int count, int columns) {
  frames_ = sheet.frames(frame_width_, frame_height_, count, columns);
  frames_.resize(static_cast<std::size_t>(std::max(count, 0)));
  for (engine::Texture& frame : frames_) {
    if (frame.width() != frame_width_ || frame.height() != frame_height_) frame = {};
  }
  fix_hit_fraction(outline_of(frames_));
}

void FrameSprite::show_current_frame() {
  const bool known = cur_texture_index >= 0 && static_cast<std::size_t>(cur_texture_index) < frames_.size();
  set_texture(known ? frames_[static_cast<std::size_t>(cur_texture_index)] : engine::Texture{});
  width = static_cast<float>(frame_width_) * scale();
  height = static_cast<float>(frame_height_) * scale();
}

}  // namespace world
