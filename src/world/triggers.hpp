#pragma once

#include <optional>
#include <string>

#include "engine/properties.hpp"
#include "world/tile_position.hpp"

// What the tiles of the trigger layers do, read from their properties as Tiled gives them. The world screen acts
// on these values and the check holds a world's maps to the same reading, so both agree on what a door, a gate
// and a book tile are.
namespace world {

// A tile of the layer "doors": it leads onto `start` of the map `next_map`.
struct Door {
  std::string next_map;
  TilePosition start;
};
// Without "next_map" as text and "start_x" and "start_y" as whole numbers a tile is no door.
std::optional<Door> read_door(const engine::Properties& tile);

// A tile of the layer "quiz": the gate of the house `room`, which opens its quiz.
struct Gate {
  std::string room;
};
// Without "room" as text a gate leads nowhere.
std::optional<Gate> read_gate(const engine::Properties& tile);

// A tile of the layer "views": it opens a book or, with "help", the book's help page. A labyrinth book also
// names where its outcome puts the player: "correct" once the book is solved, "wrong" otherwise.
struct BookTile {
  struct Outcome {
    TilePosition correct;
    TilePosition wrong;
  };
  std::string room;
  std::string book;
  bool help = false;
  std::optional<Outcome> labyrinth;  // only when both tiles can be read; else the tile opens a plain book
};
// Without "room" and "book" as text a tile opens nothing.
std::optional<BookTile> read_book_tile(const engine::Properties& tile);

}  // namespace world
