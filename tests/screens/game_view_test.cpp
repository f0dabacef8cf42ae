/*
 * Tests the player's walk through the town and its houses by driving keys and frames through the
 * Harness and then reading the GameView's own fields. The World fixture starts a game as Lena in
 * SetUp, so each test begins on the city map at its start tile. place() then moves the player
 * straight onto a tile centre without walking, and the test checks what the next frames do. The
 * tests cover movement speed, walls and edge clamping, doors and keys, the Ctrl-digit jump, the
 * code-key sequence, the camera and a pixel check of a screenshot.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "engine/keys.hpp"
#include "engine/texture.hpp"
#include "screens/delete_view.hpp"
#include "screens/game_view.hpp"
#include "screens/start_view.hpp"
#include "screens/world_fixture.hpp"
#include "store/game.hpp"

using screens::DeleteView;
using screens::GameView;
using store::gd;
using world::Player;

namespace {

using namespace testing_support;
namespace key = engine::key;

// Centre of a tile of a map `rows` high.
std::pair<float, float> tile_centre(int column, int row, int rows) {
  // Tiles are 32 pixels and rows count from the top while y grows upward. On a 20-row map, column
  // 2, row 14 gives (2*32+16, 6*32-16) = (80, 176), the start position the first test expects.
  return {static_cast<float>(column * 32 + 16), static_cast<float>((rows - row) * 32 - 16)};
}

class World : public ::testing::Test {
 protected:
  void SetUp() override { start_game_as(harness, "Lena"); }

  GameView& world() { return *harness.window().game_view; }
  Player& player() { return *world().player_sprite; }
  void place(int column, int row) {
    // Uses the current map's height, so a tile on room_01 and a tile on the city land in different
    // pixels.
    std::tie(player().center_x, player().center_y) = tile_centre(column, row, world().my_map->map_size.second);
  }

  Harness harness{world_root()};
};

TEST_F(World, StartsInTheCityAtTheStartTile) {
  ASSERT_EQ(harness.view(), &world());
  EXPECT_EQ(world().cur_map_name, "city");
  EXPECT_EQ(player().center_x, 80);
  EXPECT_EQ(player().center_y, 176);
  EXPECT_FALSE(harness.window().mouse_visible());
}

// Expects 3 pixels a frame straight, 2 on each axis diagonally, and no movement when opposite keys
// are held. W, A, S and D count the same as the arrows.
TEST_F(World, MovementTable) {
  struct Case {
    std::vector<int> keys;
    float dx, dy;
  };
  const std::vector<Case> cases{
      {{key::UP}, 0, 3},           {{key::S}, 0, -3},          {{key::LEFT}, -3, 0},
      {{key::D}, 3, 0},            {{key::UP, key::LEFT}, -2, 2}, {{key::W, key::RIGHT}, 2, 2},
      {{key::DOWN, key::A}, -2, -2}, {{key::DOWN, key::RIGHT}, 2, -2}, {{key::UP, key::DOWN}, 0, 0},
      {{key::LEFT, key::RIGHT}, 0, 0}, {{key::UP, key::LEFT, key::RIGHT}, 0, 0},
      {{key::UP, key::DOWN, key::LEFT, key::RIGHT}, 0, 0}, {{}, 0, 0},
  };
  for (const auto& c : cases) {
    // Each case starts from the same tile and releases its keys at the end, so no direction flag
    // carries into the next case.
    place(4, 8);
    for (int k : c.keys) harness.press(k);
    const float x = player().center_x, y = player().center_y;
    harness.frames(1);
    // A vector cannot be streamed, so the failure message gives only the number of keys held.
    EXPECT_EQ(player().center_x - x, c.dx) << "keys: " << c.keys.size();
    EXPECT_EQ(player().center_y - y, c.dy) << "keys: " << c.keys.size();
    for (int k : c.keys) harness.release(k);
  }
}

TEST_F(World, DiagonalUpRightShowsTheUpFrames) {
  harness.press(key::UP);
  harness.press(key::RIGHT);
  harness.frames(3);
  EXPECT_GE(player().cur_texture_index, 9);
}

TEST_F(World, WallsOfBothBlockingLayersStopThePlayer) {
  place(6, 14);  // two tiles left of the wall at column 8
  harness.press(key::RIGHT);
  harness.frames(60);
  // After 60 frames the right edge must sit against x 256 and at most one 3-pixel step short of
  // it.
  EXPECT_LT(player().hit_box().right(), 8 * 32 + 0.01f);
  EXPECT_GT(player().hit_box().right(), 8 * 32 - 3.01f);
  harness.release(key::RIGHT);

  place(11, 16);  // two tiles above the fence of the second blocking layer in row 18
  harness.press(key::DOWN);
  harness.frames(60);
  // On the 20-row city the top of row 18 lies at y (20-18)*32 = 64, and the player's bottom must
  // stay above it.
  EXPECT_GE(player().hit_box().bottom(), (20 - 18) * 32 - 0.01f);
}

TEST_F(World, TheEdgeClampSetsThePlayerBackBeforeEachMove) {
  place(18, 2);
  harness.press(key::RIGHT);
  harness.frames(60);
  // 643 = 640 + 3: each frame clamps the player back to 640 and then adds one more step, so the
  // value holds on every later frame too.
  EXPECT_EQ(player().center_x, 20 * 32 + 3) << "clamped to the edge, then moved once more";
  harness.frames(1);
  EXPECT_EQ(player().center_x, 20 * 32 + 3);
}

TEST_F(World, ADoorWithoutItsKeyOnlyShowsTheMessage) {
  place(5, 5);
  // No key is pressed: standing on the door tile is enough to trigger it.
  harness.frames(1);
  EXPECT_EQ(world().message, "Du hast keinen Schlüssel!");
  harness.frames(1);
  EXPECT_EQ(world().message, "Du hast keinen Schlüssel!") << "in every frame on the door";
  EXPECT_EQ(world().cur_map_name, "city");
  EXPECT_EQ(harness.plays_of("door_open.wav"), 0);
  place(5, 8);
  harness.frames(1);
  EXPECT_EQ(world().message, "");
}

TEST_F(World, WithTheKeyTheDoorLeadsIntoTheHouseAndBackWithoutAKey) {
  gd.set_room_key("01");
  place(5, 5);
  harness.press(key::UP);
  harness.frames(1);
  EXPECT_EQ(world().cur_map_name, "room_01");
  EXPECT_EQ(harness.plays_of("door_open.wav"), 1);
  // The arrival tile is column 3, row 8 of a 12-row map, which is (112, 112).
  const auto [x, y] = tile_centre(3, 8, 12);
  EXPECT_EQ(player().center_x, x);
  EXPECT_EQ(player().center_y, y);
  EXPECT_FALSE(world().up_pressed) << "the player stands still after a map switch";
  EXPECT_EQ(harness.window().background_color(), (engine::Color{0x2b, 0x22, 0x30}));

  place(3, 11);
  harness.frames(1);
  EXPECT_EQ(world().cur_map_name, "city");
  EXPECT_EQ(harness.plays_of("door_close.wav"), 1);
  // Back in the city the player stands at x 176, the column of the house door.
  EXPECT_EQ(player().center_x, 5 * 32 + 16);
}

TEST_F(World, ADoorSwitchEndsTheUpdateAndTheCameraJumps) {
  gd.set_room_key("02");
  place(12, 5);
  harness.frames(1);
  ASSERT_EQ(world().cur_map_name, "room_02");
  const auto camera = world().camera_sprites.position();
  // The camera jumps at once to the player minus 640 and 360 instead of gliding there.
  EXPECT_EQ(camera.x, player().center_x - 640);
  EXPECT_EQ(camera.y, player().center_y - 360);
  EXPECT_EQ(harness.window().background_color(), (engine::Color{239, 222, 205})) << "a map without colour is almond";
}

TEST_F(World, CtrlDigitJumpsBelowTheHouseDoor) {
  harness.press(key::from_char('3'), engine::mod::CTRL);
  EXPECT_EQ(player().center_x, 16 * 32 + 16);
  // tile_centre(16, 5, 20) has y 15*32-16 = 464, and the jump lands 64 pixels (two tiles) lower,
  // at 400.
  EXPECT_EQ(player().center_y, tile_centre(16, 5, 20).second - 64);

  harness.press(key::from_char('9'), engine::mod::CTRL);
  EXPECT_EQ(player().center_x, 16 * 32 + 16) << "no door to room_09: nothing happens";
  harness.press(key::from_char('1'));
  EXPECT_EQ(player().center_x, 16 * 32 + 16) << "without Ctrl the digit is no jump";
}

TEST_F(World, AccessSequenceCollectsCodeKeysWithinThreeSeconds) {
  for (const char c : {'f', 'u', 'n'}) {
    harness.tap(key::from_char(c));
    // Sixty frames of 2.9/60 s make 2.9 s between code keys, just under the three-second limit.
    harness.frames(60, 2.9 / 60);
  }
  EXPECT_EQ(world().input, world().egg) << "each key within 3 s of the previous one";
  // Ten frames of 0.02 s add 0.2 s, which brings the pause after the last key to 3.1 s.
  harness.frames(10, 0.02);
  EXPECT_EQ(world().input, "") << "more than 3 s without a code key";

  harness.tap(key::from_char('f'));
  harness.tap(key::W);
  EXPECT_EQ(world().input, "") << "a movement key clears the input and never feeds it";
  harness.tap(key::from_char('z'));
  harness.tap(key::from_char('0'));
  harness.tap(key::SPACE);
  EXPECT_EQ(world().input, "12248") << "0 to z are code keys, the space bar is not";
}

TEST_F(World, TheFirstFrameOfAGameShowsThePlayerInTheMiddle) {
  harness.frames(1);
  const auto camera = world().camera_sprites.position();
  EXPECT_EQ(camera.x, player().center_x - 640);
  EXPECT_EQ(camera.y, player().center_y - 360);
}

TEST_F(World, DirectionFlagsAreClearedWhenTheWorldIsLeft) {
  harness.press(key::RIGHT);
  harness.window().show_view(std::make_shared<DeleteView>());
  // The release reaches the DeleteView, not the world, so the world cannot learn of it from this
  // event.
  harness.release(key::RIGHT);  // released while another screen is current
  EXPECT_TRUE(harness.window().mouse_visible());
  harness.window().show_view(harness.window().game_view);
  const float x = player().center_x;
  harness.frames(5);
  EXPECT_EQ(player().center_x, x);
}

TEST_F(World, ScreenshotShowsTheAvatarWithABubble) {
  place(5, 5);
  // 150 frames are needed for the camera to finish gliding onto the player.
  harness.frames(150);  // the camera glides onto the player
  TempDir shots("funkelwerk-world");
  const auto file = shots.path() / "world.png";
  ASSERT_TRUE(harness.screenshot(file));
  const engine::Texture shot = engine::Texture::load(file);
  // The player is centred; the bubble's almond box starts at the player's centre and reaches right.
  EXPECT_EQ(shot.pixel(640 + 20, 358) & 0xFFFFFFu, 0xEFDECDu);
  EXPECT_EQ(shot.pixel(640 - 4, 360 + 10) & 0xFFFFFFu, 0xD04040u) << "the avatar below the bubble";
  EXPECT_EQ(shot.pixel(640 - 40, 360 - 40) & 0xFFFFFFu, 0x7CB85Au) << "grass around";
}

}  // namespace
