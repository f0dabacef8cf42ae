#include "world/animation.hpp"

#include <algorithm>

namespace world {

namespace {

constexpr int FRAME_WIDTH = 1240;
constexpr int FRAME_HEIGHT = 520;
constexpr double SECONDS_PER_FRAME = 0.25;

}  // namespace

Animation::Animation(const std::filesystem::path& file, int frame_count)
    : Animation(engine::Texture::load(file), frame_count) {}

Animation::Animation(const engine::Texture& strip, int frame_count) : FrameSprite(FRAME_WIDTH, FRAME_HEIGHT) {
  const int count = std::max(frame_count, 1);
  set_frames(strip, count, count);
  show_current_frame();
}

void Animation::on_update(double delta_seconds) {
  dauer += delta_seconds;
  if (dauer <= SECONDS_PER_FRAME) return;
  // The excess is dropped: the strip keeps its pace per frame, not against the clock.
  dauer = 0.0;
  cur_texture_index = (cur_texture_index + 1) % static_cast<int>(frames().size());
  show_current_frame();
}

}  // namespace world
