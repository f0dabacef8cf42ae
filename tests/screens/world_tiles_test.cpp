#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/keys.hpp"
#include "screens/delete_view.hpp"
#include "screens/game_view.hpp"
#include "screens/world_fixture.hpp"
#include "store/game.hpp"

using screens::DeleteView;
using screens::GameView;
using store::gd;
using world::Player;

namespace {

using namespace testing_support;
namespace key = engine::key;

// Stands in for the screen a tile opens; the tests return to the world as that screen would.
class OpenedScreen : public engine::View {};

// The fixture city has gates for house 01 at (2, 11), house 03 at (4, 11) and house 02 at (12, 7), two tiles below
// the door into room_02, where Ctrl+2 puts the player. room_01 holds book 01 at (1, 3), book 02 at (3, 3), the
// help tile of book 02 at (6, 3), the labyrinth book 03 at (8, 6) (correct (8, 2), wrong (6, 8)) and a tile
// without a book at (1, 6). room_02's only book tile lies on the tile where its door puts the player.
class WorldTiles : public ::testing::Test {
 protected:
  void SetUp() override {
    start_game_as(harness, "Lena");
    world().screens = {
        [this](const std::string& room_nr) { opened("quiz " + room_nr); },
        [this](const std::string& room_nr, const std::string& book_nr) { opened("book " + room_nr + book_nr); },
        [this](const std::string& file) { opened("help " + file); },
    };
  }

  GameView& world() { return *harness.window().game_view; }
  Player& player() { return *world().player_sprite; }
  bool world_is_current() { return harness.view() == harness.window().game_view.get(); }

  void place(int column, int row) {
    std::tie(player().center_x, player().center_y) = world().my_map->tile_centre({column, row});
  }
  std::pair<float, float> centre_of(int column, int row) { return world().my_map->tile_centre({column, row}); }

  // Holds the key for a number of frames, or until a screen opens or the world shows a message.
  void walk(int direction, int max_frames = 40) {
    harness.press(direction);
    for (int i = 0; i < max_frames; ++i) {
      harness.frames(1);
      if (!world_is_current() || !world().message.empty()) break;
    }
    harness.release(direction);
  }
  void return_to_world() { harness.window().show_view(harness.window().game_view); }

  void solve_book(const std::string& room_nr, const std::string& book_nr) {
    gd.init_book(room_nr, book_nr, 1);
    gd.set_task(room_nr, book_nr, 0);
  }

  void opened(const std::string& what) {
    screens_opened.push_back(what);
    harness.window().show_view(std::make_shared<OpenedScreen>());
  }

  Harness harness{world_root()};
  std::vector<std::string> screens_opened;
};

TEST_F(WorldTiles, AnAllowedGateOpensItsQuizAndSetsThePlayerBelowIt) {
  walk(key::UP);  // from the start tile (2, 14) up into the gate of house 01
  ASSERT_EQ(screens_opened, std::vector<std::string>{"quiz 01"});
  EXPECT_EQ(harness.plays_of("laser.wav"), 1);
  EXPECT_FLOAT_EQ(player().center_y, centre_of(2, 11).second - 35.2f);
  EXPECT_FALSE(world().up_pressed);

  return_to_world();
  walk(key::UP);
  EXPECT_EQ(screens_opened.size(), 2u) << "the gate opens every time it is entered, key or not";
}

TEST_F(WorldTiles, AGateWaitsForThePreviousHouse) {
  gd.init_book("02", "01", 1);
  place(4, 13);
  walk(key::UP);
  EXPECT_EQ(world().message, "Haus 2 ist noch nicht gelöst!");
  EXPECT_TRUE(screens_opened.empty());
  EXPECT_EQ(harness.plays_of("laser.wav"), 0);
  EXPECT_GT(player().center_y, centre_of(4, 11).second - 35.2f) << "no push-back: the player stands on the gate";

  gd.set_task("02", "01", 0);
  place(4, 13);
  walk(key::UP);
  EXPECT_EQ(screens_opened, std::vector<std::string>{"quiz 03"});
}

TEST_F(WorldTiles, BooksOpenInOrderAndEmptyTilesDoNothing) {
  world().switch_map("room_01", 3, 8);
  gd.init_book("01", "01", 1);
  place(3, 5);
  walk(key::UP);
  EXPECT_EQ(world().message, "Buch 1 ist noch nicht gelöst!");
  EXPECT_TRUE(screens_opened.empty());

  place(1, 5);
  walk(key::UP);
  ASSERT_EQ(screens_opened, std::vector<std::string>{"book 0101"}) << "book 01 needs no earlier book";
  EXPECT_EQ(harness.plays_of("book.wav"), 1);
  EXPECT_FLOAT_EQ(player().center_y, centre_of(1, 3).second - 32);

  return_to_world();
  place(1, 8);
  walk(key::UP, 20);  // onto the tile without a book at (1, 6)
  EXPECT_EQ(screens_opened.size(), 1u);
}

TEST_F(WorldTiles, ALockedBookWaitsForItsHelpTile) {
  world().switch_map("room_01", 3, 8);
  solve_book("01", "01");
  gd.lock_book("01", "02");
  place(3, 5);
  walk(key::UP);
  EXPECT_TRUE(screens_opened.empty());
  EXPECT_FLOAT_EQ(player().center_y, centre_of(3, 3).second - 32);
  EXPECT_EQ(world().hint_message, "Suche nach Hilfe.");
  EXPECT_EQ(world().hint_show, 3) << "releasing the arrow key is the first of four key releases";
  harness.tap(key::SPACE);
  harness.tap(key::from_char('x'));
  EXPECT_EQ(world().hint_show, 1);
  harness.tap(key::LEFT);
  EXPECT_EQ(world().hint_show, 0);

  place(6, 5);
  walk(key::UP);
  ASSERT_EQ(screens_opened, std::vector<std::string>{"help help_01_02.json"});
  EXPECT_FALSE(gd.is_book_locked("01", "02"));

  return_to_world();
  place(3, 5);
  walk(key::UP);
  EXPECT_EQ(screens_opened.back(), "book 0102");
}

TEST_F(WorldTiles, ALabyrinthBookSendsThePlayerByItsOutcome) {
  for (const bool solved : {true, false}) {
    gd.init_player(solved ? "Gelöst" : "Offen");
    world().switch_map("room_01", 3, 8);
    solve_book("01", "01");
    solve_book("01", "02");
    place(8, 8);
    walk(key::UP);
    ASSERT_EQ(screens_opened.back(), "book 0103");
    gd.init_book("01", "03", 1);  // as the book does when it opens
    if (solved) gd.set_task("01", "03", 0);
    return_to_world();
    const auto [x, y] = centre_of(solved ? 8 : 6, solved ? 2 : 8);
    EXPECT_EQ(player().center_x, x) << "solved: " << solved;
    EXPECT_EQ(player().center_y, y) << "solved: " << solved;
    EXPECT_FALSE(world().labyrinth.has_value());
  }
}

TEST_F(WorldTiles, AClosedLabyrinthBookStillDecidesWhereThePlayerReturns) {
  world().switch_map("room_01", 3, 8);
  gd.init_book("01", "02", 1);  // book 02 unsolved keeps book 03 shut
  place(8, 8);
  walk(key::UP);
  EXPECT_EQ(world().message, "Buch 2 ist noch nicht gelöst!");
  ASSERT_TRUE(world().labyrinth.has_value());
  harness.window().show_view(std::make_shared<DeleteView>());
  return_to_world();
  EXPECT_EQ(player().center_x, centre_of(6, 8).first);
  EXPECT_EQ(player().center_y, centre_of(6, 8).second);

  // The outcome belongs to its map: leaving through the door drops it.
  place(8, 8);
  walk(key::UP);
  ASSERT_TRUE(world().labyrinth.has_value());
  place(3, 11);
  harness.frames(1);
  ASSERT_EQ(world().cur_map_name, "city");
  const float x = player().center_x, y = player().center_y;
  harness.window().show_view(std::make_shared<DeleteView>());
  return_to_world();
  EXPECT_EQ(player().center_x, x);
  EXPECT_EQ(player().center_y, y);
}

// A player who arrives on a tile without stepping onto it, or who still stands on it when the world returns,
// must be able to walk away instead of seeing the tile's screen after every return.
TEST_F(WorldTiles, StandingOnATileNeverReopensIt) {
  harness.press(key::from_char('2'), engine::mod::CTRL);  // onto the gate of house 02
  harness.frames(5);
  EXPECT_TRUE(screens_opened.empty()) << "a jump onto a gate does not open it";
  harness.window().show_view(std::make_shared<DeleteView>());
  return_to_world();
  harness.frames(5);
  EXPECT_TRUE(screens_opened.empty()) << "nor does a return to the world";
  walk(key::DOWN, 20);
  walk(key::UP, 20);
  EXPECT_EQ(screens_opened, std::vector<std::string>{"quiz 02"}) << "stepping onto it does";

  // Through the door of house 02 the player lands on the house's only book tile.
  return_to_world();
  gd.set_room_key("02");
  place(12, 5);
  harness.frames(1);
  ASSERT_EQ(world().cur_map_name, "room_02");
  harness.frames(5);
  EXPECT_EQ(screens_opened.size(), 1u) << "a map switch onto a book tile does not open it";
  walk(key::RIGHT, 3);  // still on the tile
  EXPECT_EQ(screens_opened.size(), 1u) << "moving on the tile is no step onto it";
  walk(key::RIGHT, 20);
  walk(key::LEFT, 30);
  EXPECT_EQ(screens_opened.back(), "book 0201");
  EXPECT_FLOAT_EQ(player().center_x, centre_of(3, 8).first + 32) << "set off to the right, where it came from";

  // Returning from the book while still on its tile (nothing was held to push the player back) opens nothing.
  return_to_world();
  place(3, 8);
  harness.frames(1);
  harness.window().show_view(std::make_shared<OpenedScreen>());
  return_to_world();
  harness.frames(30);
  EXPECT_EQ(screens_opened.size(), 2u);
}

TEST_F(WorldTiles, ATileWhoseScreenIsMissingStaysShut) {
  world().screens = {};
  walk(key::UP);
  EXPECT_TRUE(world_is_current());
  EXPECT_EQ(harness.plays_of("laser.wav"), 0);
  EXPECT_GT(player().center_y, centre_of(2, 11).second - 35.2f) << "no push-back";
}

}  // namespace
