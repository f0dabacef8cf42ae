/*
 * Checks that parse_tile_position accepts two integers separated by a comma, bare or in matching
 * round or square brackets with free spacing, and refuses anything else.
 */
#include "world/tile_position.hpp"

#include <gtest/gtest.h>

namespace {

using world::parse_tile_position;
using world::TilePosition;

TEST(TilePosition, AcceptsTheWrittenForms) {
  const std::pair<const char*, TilePosition> cases[] = {
      {"3,4", {3, 4}},     {" 3 , 4 ", {3, 4}},    {"(3, 4)", {3, 4}},
      {"[12,0]", {12, 0}}, {"( 7 ,  9 )", {7, 9}}, {"-1, 2", {-1, 2}},
  };
  for (const auto& [text, expected] : cases) {
    const auto position = parse_tile_position(text);
    ASSERT_TRUE(position.has_value()) << text;
    EXPECT_EQ(*position, expected) << text;
  }
}

// The list includes mixed brackets, decimals, missing parts and a number too large for the
// coordinate type.
TEST(TilePosition, RefusesEverythingElse) {
  for (const char* text :
       {"", "3", "3;4", "3,4,5", "(3,4]", "[3,4)", "(3,4", "a,4", "3.5,4", "3,", ",4", "()", "99999999999,1"}) {
    EXPECT_FALSE(parse_tile_position(text).has_value()) << text;
  }
}

}  // namespace
