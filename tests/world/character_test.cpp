/*
 * Tests how Character and Player pick frames from a 12-frame sheet of 32-pixel frames, load
 * avatars and play footsteps, plus direction_of and Animation. A character shows frame 0 at first;
 * moving chooses a row of three frames by direction (left starts at 3, right at 6, up at 9), and a
 * counter advances the frame on every fifth moving update. Tests feed updates of 1/60 s through
 * walk and read cur_texture_index, should_update, pixels of the shown texture and the audio log.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/paths.hpp"
#include "engine/sound.hpp"
#include "harness/temp_dir.hpp"
#include "store/game.hpp"
#include "world/animation.hpp"
#include "world/character.hpp"
#include "world/player.hpp"

using store::gd;
using world::Animation;
using world::Character;
using world::Direction;
using world::Player;
using world::direction_of;

using testing_support::TempDir;

namespace {

// The fixture sheet fills frame k with the colour (20 k, 200 - 10 k, 100); "small.png" holds only the two top
// rows (frames 0 to 5).
std::uint32_t frame_colour(int k) {
  // Packs alpha 255 with red 20 k, green 200 - 10 k and blue 100; frame 3 gives red 60 and green
  // 170.
  return 0xFF000000u | static_cast<std::uint32_t>(20 * k) << 16 | static_cast<std::uint32_t>(200 - 10 * k) << 8 | 100u;
}

class CharacterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Avatar sheets and sounds are looked up under this root.
    engine::set_app_root(FUNKELWERK_FIXTURES "/sprites");
    // Restarting audio and clearing its log make footsteps count only this test's plays.
    engine::audio::shutdown();
    engine::audio::init(true);
    engine::audio::clear_log();
  }
  void TearDown() override { gd.reset(); }

  static void walk(Character& character, float dx, float dy, int updates) {
    character.change_x = dx;
    character.change_y = dy;
    // Each update advances 1/60 s with the velocity left in place.
    for (int i = 0; i < updates; ++i) character.update(1.0 / 60);
  }

  static int footsteps() {
    const auto& log = engine::audio::log();
    return static_cast<int>(std::count_if(log.begin(), log.end(), [](const engine::SoundLogEntry& e) {
      // Counts plays of footstep.wav only; other log entries are ignored.
      return e.action == "play" && e.file == "footstep.wav";
    }));
  }
};

TEST_F(CharacterTest, NewCharacterShowsFrameZeroOfItsSheet) {
  const Character character("test.png");
  EXPECT_EQ(character.cur_texture_index, 0);
  EXPECT_EQ(character.should_update, 0);
  ASSERT_EQ(character.frames().size(), 12u);
  for (int k = 0; k < 12; ++k) {
    EXPECT_EQ(character.frames()[static_cast<std::size_t>(k)].pixel(16, 16), frame_colour(k)) << "frame " << k;
  }
  EXPECT_EQ(character.texture().pixel(0, 0), frame_colour(0));
  EXPECT_EQ(character.width, 32);
  EXPECT_EQ(character.height, 32);
}

TEST_F(CharacterTest, AnAvatarNameNeverReachesOutsideTheAvatarsFolder) {
  const Character inside("../../elsewhere/test.png");
  // The "../../elsewhere/" part is dropped, so test.png loads from the avatars folder.
  EXPECT_EQ(inside.texture().pixel(0, 0), frame_colour(0)) << "only the file name counts";

  const auto outside = std::filesystem::path(FUNKELWERK_FIXTURES) / "world" / "res" / "avatars" / "dog.png";
  ASSERT_TRUE(std::filesystem::exists(outside));
  // A real file outside the avatars folder is not loaded; the character falls back to the drawn
  // figure.
  const Character elsewhere(outside.string());
  EXPECT_EQ(elsewhere.texture().pixel(16, 9), 0xFFF0C8A0u) << "no dog.png in this world's avatars: the drawn figure";
}

TEST_F(CharacterTest, WalkingRightCyclesTheRightFramesEveryFifthUpdate) {
  Character character("test.png");
  struct Step {
    int update;
    int frame;
  };
  // Update count and expected frame: the first moving update shows 6, the start of the right row,
  // and every fifth update steps on, 6 to 7 at 5, 7 to 8 at 10, back to 6 at 15.
  const Step steps[] = {{1, 6}, {4, 6}, {5, 7}, {9, 7}, {10, 8}, {14, 8}, {15, 6}, {20, 7}};
  int done = 0;
  for (const Step& step : steps) {
    // Runs only the updates between the previous checkpoint and this one, so the counter carries
    // on.
    walk(character, 3, 0, step.update - done);
    done = step.update;
    EXPECT_EQ(character.cur_texture_index, step.frame) << "after update " << step.update;
    EXPECT_EQ(character.texture().pixel(16, 16), frame_colour(step.frame)) << "after update " << step.update;
  }
}

TEST(DirectionTest, SlopeDecidesTheDirection) {
  struct Case {
    float dx, dy;
    Direction expected;
  };
  // Equal |dx| and |dy| count as vertical, with positive dy meaning Up; at dx 3 a dy of 2 stays
  // Right while 2.5 already gives Up.
  const Case cases[] = {
      {0, 3, Direction::Up},    {0, -3, Direction::Down}, {-3, 0, Direction::Left},  {3, 0, Direction::Right},
      {2, -2, Direction::Down}, {-2, 2, Direction::Up},   {2, 2, Direction::Up},     {-2, -2, Direction::Down},
      {3, 2, Direction::Right}, {-3, 2, Direction::Left}, {3, 2.5f, Direction::Up},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(direction_of(c.dx, c.dy), c.expected) << c.dx << ", " << c.dy;
  }
}

TEST_F(CharacterTest, TurningShowsTheNewDirectionsFirstFrameAndStandingKeepsTheFrame) {
  Character character("test.png");
  walk(character, 3, 0, 7);  // frame 7, counter 2
  // Standing still changes neither the frame nor the counter.
  walk(character, 0, 0, 10);
  EXPECT_EQ(character.cur_texture_index, 7);
  EXPECT_EQ(character.should_update, 2);
  // (-2, 2) is Up, so the frame jumps to 9, the start of the up row, while the counter goes on
  // from 2 to 3 instead of restarting.
  walk(character, -2, 2, 1);
  EXPECT_EQ(character.cur_texture_index, 9);
  EXPECT_EQ(character.should_update, 3);
}

TEST_F(CharacterTest, NewAvatarAppearsInThePoseOfTheOld) {
  Character character("test.png");
  walk(character, 3, 0, 5);  // frame 7
  // The frame index survives the avatar change.
  character.set_avatar("small.png");
  EXPECT_EQ(character.cur_texture_index, 7);
  // The small sheet has no row for walking right: the drawn figure stands in, at the same size.
  EXPECT_EQ(character.texture().pixel(16, 9), 0xFFF0C8A0u);
  EXPECT_EQ(character.width, 32);
  EXPECT_LE(character.hit_box().w, 32.0f) << "the figure keeps within its frame";
  walk(character, -3, 0, 1);
  // Walking left shows frame 3, which the small sheet holds.
  EXPECT_EQ(character.cur_texture_index, 3);
  character.set_avatar("test.png");
  // Switching back shows the real frame 3 from test.png.
  EXPECT_EQ(character.texture().pixel(16, 16), frame_colour(3));
}

TEST_F(CharacterTest, PlayerStepsOnThe14thUpdateThenEvery15) {
  // Volume 40 plays footsteps at 0.4.
  gd.game_data["volume"] = 40;
  Player player("test.png");
  walk(player, 0, 3, 13);
  EXPECT_EQ(footsteps(), 0);
  walk(player, 0, 3, 1);
  ASSERT_EQ(footsteps(), 1);
  EXPECT_FLOAT_EQ(engine::audio::log().back().volume, 0.4f);
  // After the first step the next comes 15 updates later: 14 more stay silent, the 15th plays.
  walk(player, 0, 3, 14);
  EXPECT_EQ(footsteps(), 1);
  walk(player, 0, 3, 1);
  EXPECT_EQ(footsteps(), 2);
}

TEST_F(CharacterTest, StopResetsTheFootstepCountButNotTheFrameCounter) {
  Player player("test.png");
  walk(player, 3, 0, 9);  // two of the three counts towards a step; frame 7, counter 4
  // One standing update resets sound_update to 0 but leaves should_update at 4.
  walk(player, 0, 0, 1);
  EXPECT_EQ(player.sound_update, 0);
  EXPECT_EQ(player.should_update, 4);
  walk(player, 3, 0, 1);  // the frame changes on the first update after the stop
  EXPECT_EQ(player.cur_texture_index, 8);
  // After the stop the first step comes on the 15th walking update, one later than from a fresh
  // start: 1 + 13 stay silent.
  walk(player, 3, 0, 13);
  EXPECT_EQ(footsteps(), 0);
  walk(player, 3, 0, 1);
  EXPECT_EQ(footsteps(), 1);
}

TEST_F(CharacterTest, PlayerWithoutSheetOrFootstepWalksSilentlyAtFullSize) {
  const TempDir root;
  // An empty root holds neither a sheet nor a footstep sound.
  engine::set_app_root(root.path());
  Player player("test.png");
  EXPECT_FALSE(player.footstep_sound.has_value());
  EXPECT_FALSE(player.texture().empty()) << "the drawn figure";
  EXPECT_EQ(player.width, 32);
  EXPECT_EQ(player.height, 32);
  walk(player, 3, 0, 60);
  // 60 updates at five per frame make 12 steps; 12 % 3 = 0, so frame 6 again.
  EXPECT_EQ(player.cur_texture_index, 6 + (60 / 5) % 3);
  EXPECT_TRUE(engine::audio::log().empty());
}

TEST(AnimationTest, ChangesFrameEveryQuarterSecondAndWraps) {
  // Four frames of 1240 x 520, filled with the colours 1 to 4.
  constexpr int width = 4 * 1240;
  // Pixel i lies in column i % width, and dividing by 1240 gives its frame, so frame f is filled
  // with f + 1.
  std::vector<std::uint32_t> strip(static_cast<std::size_t>(width) * 520);
  for (std::size_t i = 0; i < strip.size(); ++i) {
    strip[i] = 0xFF000000u | static_cast<std::uint32_t>(i % width / 1240 + 1);
  }
  // Splits the strip into 4 frames, each 1240 wide.
  Animation animation(engine::Texture::from_pixels(width, 520, std::move(strip)), 4);
  EXPECT_EQ(animation.texture().pixel(0, 0), 0xFF000001u);
  EXPECT_EQ(animation.width, 1240);
  EXPECT_EQ(animation.height, 520);

  std::vector<int> frame_at;  // the frame after each update, 60 updates a second
  for (int i = 0; i < 70; ++i) {
    animation.update(1.0 / 60);
    frame_at.push_back(animation.cur_texture_index);
  }
  // The first change comes after a quarter of a second, on the 15th or 16th update.
  EXPECT_EQ(frame_at[13], 0);
  EXPECT_EQ(frame_at[16], 1);
  EXPECT_EQ(animation.texture().pixel(0, 0), 0xFF000000u | static_cast<std::uint32_t>(animation.cur_texture_index + 1));
  // Each frame stays equally long, and frame 3 is followed by frame 0.
  const auto first_change = std::find(frame_at.begin(), frame_at.end(), 1) - frame_at.begin();
  for (int n = 1; n <= 4; ++n) {
    // Changes lie first_change + 1 updates apart; if the first is at index 15, later ones are at
    // 31, 47 and 63, the last returning to frame 0.
    const auto at = static_cast<std::size_t>(first_change + (n - 1) * (first_change + 1));
    ASSERT_LT(at, frame_at.size());
    EXPECT_EQ(frame_at[at], n % 4) << "change " << n;
    EXPECT_EQ(frame_at[at - 1], n - 1) << "change " << n;
  }
}

TEST(AnimationTest, MissingStripStillLoopsOverItsFrameCount) {
  // The missing file leaves an empty texture, but the frame count stays 3 and the width 1240.
  Animation animation(std::filesystem::path("/nonexistent/strip.png"), 3);
  EXPECT_TRUE(animation.texture().empty());
  EXPECT_EQ(animation.width, 1240);
  // Each 0.3 s update passes a quarter second, so three of them advance three frames and wrap back
  // to 0.
  for (int i = 0; i < 3; ++i) animation.update(0.3);
  EXPECT_EQ(animation.cur_texture_index, 0);
}

}  // namespace
