#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/physics.hpp"
#include "world/frame_sprite.hpp"

using world::FrameSprite;

namespace {

constexpr int FRAME = 32;

// Two frames side by side, opaque in columns 4 to 27 from row `first_row[k]` down to the bottom (y-down), as a
// walking figure whose head bobs by a pixel.
engine::Texture bobbing_sheet(const std::vector<int>& first_row) {
  const int width = FRAME * static_cast<int>(first_row.size());
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width * FRAME), 0u);
  for (std::size_t k = 0; k < first_row.size(); ++k) {
    for (int y = first_row[k]; y < FRAME; ++y) {
      for (int x = 4; x < 28; ++x) pixels[static_cast<std::size_t>(y * width) + k * FRAME + x] = 0xFF204080u;
    }
  }
  return engine::Texture::from_pixels(width, FRAME, std::move(pixels));
}

class Figure : public FrameSprite {
 public:
  explicit Figure(const engine::Texture& sheet, int frames) : FrameSprite(FRAME, FRAME) {
    set_frames(sheet, frames, frames);
    show_current_frame();
  }
  void show(int frame) {
    cur_texture_index = frame;
    show_current_frame();
  }
};

TEST(FrameSpriteTest, CollidesWithWhatAllFramesCoverInEveryFrame) {
  Figure figure(bobbing_sheet({6, 5}), 2);
  const engine::FRect first = figure.hit_box();
  EXPECT_EQ(first, (engine::FRect{-12, -16, 24, 27})) << "columns 4 to 27, the taller frame's 27 rows";
  figure.show(1);
  EXPECT_EQ(figure.hit_box(), first);

  // A frame the sheet does not hold counts as whole, so the figure collides with its whole rectangle.
  Figure partial(bobbing_sheet({6}), 2);
  EXPECT_EQ(partial.hit_box(), (engine::FRect{-16, -16, 32, 32}));
}

TEST(FrameSpriteTest, AWallHoldsAFigureWalkingIntoItWhateverFrameItShows) {
  auto figure = std::make_shared<Figure>(bobbing_sheet({6, 5}), 2);
  engine::SpriteList walls(true, 64);
  auto wall = std::make_shared<engine::Sprite>(
      engine::Texture::from_pixels(FRAME, FRAME, std::vector<std::uint32_t>(FRAME * FRAME, 0xFF000000u)));
  wall->center_y = 100;  // its bottom edge at 84
  walls.append(wall);
  engine::PhysicsEngineSimple physics(figure, walls);
  figure->change_y = 3;
  for (int update = 0; update < 100; ++update) {
    physics.update();
    figure->show(update % 2);  // the walk animation changes the frame after the physics step, as the world does
    ASSERT_LE(figure->hit_box().top(), 84.0f + 1e-3f) << "update " << update;
  }
  EXPECT_NEAR(figure->hit_box().top(), 84.0f, 1e-3f);
}

}  // namespace
