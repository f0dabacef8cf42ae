// What the tiles of the trigger layers do, as the world screen and the check read them from Tiled's properties.
#include <gtest/gtest.h>

#include "world/triggers.hpp"

namespace {

using engine::Properties;
using world::TilePosition;

TEST(Triggers, ADoorNeedsItsMapAndBothStartNumbers) {
  // Each row names the case for the failure message, gives the tile's properties and says whether
  // read_door should accept them.
  const struct {
    const char* what;
    Properties tile;
    bool door;
  } cases[] = {
      {"complete", {{"next_map", std::string("room_01")}, {"start_x", 3LL}, {"start_y", 4LL}}, true},
      {"numbers written as text", {{"next_map", std::string("room_01")}, {"start_x", std::string("3")}, {"start_y", std::string("4")}}, true},
      {"no start_y", {{"next_map", std::string("room_01")}, {"start_x", 3LL}}, false},
      {"map as a number", {{"next_map", 1LL}, {"start_x", 3LL}, {"start_y", 4LL}}, false},
      {"start as a fraction", {{"next_map", std::string("city")}, {"start_x", 3.5}, {"start_y", 4LL}}, false},
  };
  // Every accepted row uses room_01 and start (3, 4), so one pair of expectations checks them all.
  // "3" and "4" written as text read like integers, while a fraction or a numeric map name rejects
  // the door.
  for (const auto& c : cases) {
    const auto door = world::read_door(c.tile);
    EXPECT_EQ(door.has_value(), c.door) << c.what;
    if (door) {
      EXPECT_EQ(door->next_map, "room_01") << c.what;
      EXPECT_EQ(door->start, (TilePosition{3, 4})) << c.what;
    }
  }
  // A gate needs room as a string; the number 5 gives no gate.
  EXPECT_EQ(world::read_gate({{"room", std::string("05")}})->room, "05");
  EXPECT_FALSE(world::read_gate({{"room", 5LL}}));
}

TEST(Triggers, ABookTileIsALabyrinthOnlyWithBothOutcomesReadable) {
  const Properties book{{"room", std::string("08")}, {"book", std::string("03")}};
  const auto plain = world::read_book_tile(book);
  ASSERT_TRUE(plain);
  EXPECT_EQ(plain->room, "08");
  EXPECT_EQ(plain->book, "03");
  EXPECT_FALSE(plain->help);
  EXPECT_FALSE(plain->labyrinth);

  // Positions read with or without parentheses and spaces, so "(20, 8)" and "9,13" both parse.
  Properties labyrinth = book;
  labyrinth["correct"] = std::string("(20, 8)");
  labyrinth["wrong"] = std::string("9,13");
  const auto read = world::read_book_tile(labyrinth);
  ASSERT_TRUE(read && read->labyrinth);
  EXPECT_EQ(read->labyrinth->correct, (TilePosition{20, 8}));
  EXPECT_EQ(read->labyrinth->wrong, (TilePosition{9, 13}));

  labyrinth["wrong"] = std::string("neben der Tür");
  // The outcomes count only as a pair; without a readable pair the book tile is still returned,
  // just with no labyrinth.
  EXPECT_FALSE(world::read_book_tile(labyrinth)->labyrinth) << "an unreadable outcome makes a plain book";
  labyrinth.erase("wrong");
  EXPECT_FALSE(world::read_book_tile(labyrinth)->labyrinth) << "one outcome alone makes a plain book";

  Properties help = book;
  // help set to true marks a help tile. A tile lacking the book property is not read at all.
  help["help"] = true;
  EXPECT_TRUE(world::read_book_tile(help)->help);
  EXPECT_FALSE(world::read_book_tile({{"room", std::string("08")}}));
}

}  // namespace
