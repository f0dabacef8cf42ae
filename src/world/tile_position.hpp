#pragma once

#include <optional>
#include <string_view>

namespace world {

// A tile as the map editor shows it: column 0 at the left, row 0 at the top.
struct TilePosition {
  int column = 0;
  int row = 0;
  bool operator==(const TilePosition&) const = default;
};

// Reads a tile position written in a map property: two whole numbers, column then row, separated by a comma,
// with optional blanks and optionally in parentheses or square brackets ("3, 4", "(3,4)", "[ 3 , 4 ]").
// Anything else, mismatched brackets included, yields nothing.
std::optional<TilePosition> parse_tile_position(std::string_view text);

}  // namespace world
