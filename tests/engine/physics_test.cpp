#include <gtest/gtest.h>

#include <vector>

#include "engine/camera.hpp"
#include "engine/physics.hpp"
#include "engine/renderer.hpp"

namespace {

using engine::PhysicsEngineSimple;
using engine::Sprite;
using engine::SpriteList;
using engine::SpritePtr;
using engine::Texture;

Texture opaque_square(int size) {
  const auto pixels = static_cast<std::size_t>(size * size);
  return Texture::from_pixels(size, size, std::vector<std::uint32_t>(pixels, 0xFF000000));
}

SpritePtr square_at(float x, float y, float scale = 1.0f) {
  auto sprite = std::make_shared<Sprite>(opaque_square(32), scale);
  sprite->center_x = x;
  sprite->center_y = y;
  return sprite;
}

class PhysicsTest : public ::testing::Test {
 protected:
  void add_wall(float x, float y) { walls.append(square_at(x, y)); }
  void run(int updates) {
    for (int i = 0; i < updates; ++i) physics.update();
  }

  SpriteList walls{true, 64};
  SpritePtr player = square_at(0, 0);
  PhysicsEngineSimple physics{player, walls};
};

TEST_F(PhysicsTest, WallStopsThePlayerSoThatTheyJustTouch) {
  add_wall(100, 0);  // left edge at 84
  player->change_x = 3;
  run(30);
  EXPECT_EQ(player->center_x, 68);
  EXPECT_EQ(player->center_y, 0);
  EXPECT_TRUE(engine::check_for_collision_with_list(*player, walls).empty());

  // The same from the other side and along y.
  player->change_x = -3;
  run(60);
  EXPECT_EQ(player->center_x, 68 - 180);
  add_wall(68 - 180, -100);  // top edge at -84
  player->change_x = 0;
  player->change_y = -3;
  run(30);
  EXPECT_EQ(player->center_y, -68);
}

TEST_F(PhysicsTest, DiagonalWalkSlidesAlongAWall) {
  for (int x = -320; x <= 320; x += 32) add_wall(static_cast<float>(x), -64);  // a floor with its top at -48
  player->change_x = 2;
  player->change_y = -2;
  run(20);
  EXPECT_EQ(player->center_x, 40);
  EXPECT_EQ(player->center_y, -32);
}

TEST_F(PhysicsTest, CornerStopsBothAxes) {
  for (int i = 0; i < 4; ++i) {
    add_wall(64, static_cast<float>(i * 32));  // a column with its left edge at 48
    add_wall(static_cast<float>(i * 32 - 32), 64);  // a row with its bottom edge at 48
  }
  player->change_x = 2;
  player->change_y = 2;
  run(30);
  EXPECT_EQ(player->center_x, 32);
  EXPECT_EQ(player->center_y, 32);
}

// A gap of one tile between two walls, their bottom edges at 48: a straight walk up that a corner catches by less
// than a third of the player's width slides into the gap and goes on; one caught by more stays held.
TEST_F(PhysicsTest, StraightWalkSlidesPastACornerThatCatchesItByALittle) {
  add_wall(-32, 64);
  add_wall(32, 64);
  add_wall(-32, 96);
  add_wall(32, 96);
  const struct {
    float start_x;
    bool slides;
  } cases[] = {{-10, true}, {10, true}, {-11, false}, {11, false}};
  for (const auto& c : cases) {
    player->center_x = c.start_x;
    player->center_y = 0;
    player->change_y = 3;
    run(40);
    if (c.slides) {
      EXPECT_EQ(player->center_x, 0) << c.start_x;
      EXPECT_GT(player->center_y, 64) << c.start_x;
    } else {
      EXPECT_EQ(player->center_x, c.start_x) << c.start_x;
      EXPECT_EQ(player->center_y, 32) << c.start_x;
    }
    EXPECT_TRUE(engine::check_for_collision_with_list(*player, walls).empty()) << c.start_x;
  }
}

TEST_F(PhysicsTest, PlayerPlacedInsideAWallWalksOutOfIt) {
  add_wall(10, 0);
  player->change_x = -3;
  physics.update();
  EXPECT_EQ(player->center_x, -3);
}

TEST_F(PhysicsTest, FractionalStepsNeverSlipIntoAWall) {
  // Sizes and speeds that leave a rounding overlap after a push-out: the player may rest a hair inside the
  // wall's edge, but must never walk on into it.
  const SpritePtr odd = square_at(0.3f, 0, 0.9f);
  PhysicsEngineSimple odd_physics(odd, walls);
  add_wall(90.173f, 0);
  odd->change_x = 0.339f;
  for (int i = 0; i < 500; ++i) {
    odd_physics.update();
    ASSERT_LE(odd->hit_box().right(), walls[0]->hit_box().left() + 1e-3) << "update " << i;
  }
  EXPECT_NEAR(odd->hit_box().right(), walls[0]->hit_box().left(), 1e-3);
}

TEST(CameraTest, GlidesByTheFactorOfTheRemainingDistance) {
  engine::Camera camera(1280, 720);
  camera.move_to(100, -50, 0.1);
  camera.update();
  EXPECT_FLOAT_EQ(camera.position().x, 10);
  EXPECT_FLOAT_EQ(camera.position().y, -5);
  camera.update();
  EXPECT_FLOAT_EQ(camera.position().x, 19);
  EXPECT_FLOAT_EQ(camera.position().y, -9.5f);
  EXPECT_EQ(camera.goal(), (engine::Camera::Point{100, -50}));

  camera.move_to(333.3f, 17.7f, 1.0);
  camera.update();
  EXPECT_EQ(camera.position(), (engine::Camera::Point{333.3f, 17.7f}));
}

TEST(CameraTest, UseSetsTheRendererOffsetInWholePixels) {
  engine::Camera camera(640, 480);
  engine::Renderer renderer(nullptr);
  camera.move_to(10.4f, 5.6f);
  camera.use(renderer);  // before an update the camera still stands at the origin
  EXPECT_EQ(renderer.offset_x(), 0);
  camera.update();
  camera.use(renderer);
  EXPECT_EQ(renderer.offset_x(), 10);
  EXPECT_EQ(renderer.offset_y(), 6);

  camera.resize(800, 600);
  EXPECT_EQ(camera.width(), 800);
  EXPECT_EQ(camera.height(), 600);
  EXPECT_EQ(camera.position(), (engine::Camera::Point{10.4f, 5.6f}));
}

}  // namespace
