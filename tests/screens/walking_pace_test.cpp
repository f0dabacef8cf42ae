/*
 * Checks that walking speed and the walking animation follow game updates rather than drawn
 * frames. Each run builds its own harness, starts a game as Lena and holds Right for one second
 * from a tile centre. It then compares the distance and animation state at 60 and at 15 drawn
 * frames per second.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "engine/keys.hpp"
#include "screens/game_view.hpp"
#include "screens/world_fixture.hpp"

using screens::GameView;
using world::Player;

namespace {

using namespace testing_support;

struct Walk {
  float distance;
  int avatar_frame;  // the walking animation changes its frame every few updates
  // Read from the player's should_update counter, so equal values mean the animation stands at the
  // same point within its frame.
  int updates_since_frame_change;
  int drawn;
};

// A second of walking right along the open row 3 of the fixture city, from column 1.
Walk walk_right(int drawn_per_second) {
  // A new harness per call keeps the two runs from sharing any player state.
  Harness harness(world_root());
  start_game_as(harness, "Lena");
  GameView& world = *harness.window().game_view;
  Player& player = *world.player_sprite;
  // Starts exactly on the centre of tile (1, 3), so both runs begin at the same x.
  std::tie(player.center_x, player.center_y) = world.my_map->tile_centre({1, 3});
  const float start = player.center_x;
  harness.press(engine::key::RIGHT);
  // play returns how many frames it drew, which the test checks against the requested rate.
  const int drawn = harness.play(1.0, drawn_per_second);
  return {player.center_x - start, player.cur_texture_index, player.should_update, drawn};
}

TEST(WalkingPace, TheSameDistancePerSecondAtSixtyAndAtFifteenDrawnFrames) {
  const Walk fast = walk_right(60);
  const Walk slow = walk_right(15);
  EXPECT_EQ(fast.drawn, 60);
  EXPECT_EQ(slow.drawn, 15);
  EXPECT_FLOAT_EQ(fast.distance, 60 * MOVEMENT_SPEED) << "3 pixels in each of 60 updates";
  EXPECT_FLOAT_EQ(slow.distance, fast.distance);
  EXPECT_EQ(slow.avatar_frame, fast.avatar_frame) << "the walking animation counts updates, not drawn frames";
  EXPECT_EQ(slow.updates_since_frame_change, fast.updates_since_frame_change);
}

}  // namespace
