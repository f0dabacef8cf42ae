/*
 * Reads what a trigger tile does from its properties. Each reader returns nullopt unless every
 * property it needs is present with the right type, so a tile lacking one does nothing.
 */
#include "world/triggers.hpp"

namespace world {

std::optional<Door> read_door(const engine::Properties& tile) {
  const auto next_map = engine::get_string(tile, "next_map");
  const auto start_x = engine::get_int(tile, "start_x");
  const auto start_y = engine::get_int(tile, "start_y");
  if (!next_map || !start_x || !start_y) return std::nullopt;
  // The start coordinates are narrowed to int with a plain cast.
  return Door{*next_map, {static_cast<int>(*start_x), static_cast<int>(*start_y)}};
}

std::optional<Gate> read_gate(const engine::Properties& tile) {
  const auto room = engine::get_string(tile, "room");
  if (!room) return std::nullopt;
  return Gate{*room};
}

std::optional<BookTile> read_book_tile(const engine::Properties& tile) {
  const auto room = engine::get_string(tile, "room");
  const auto book = engine::get_string(tile, "book");
  if (!room || !book) return std::nullopt;
  // "help" counts by its presence alone, whatever its value.
  BookTile read{*room, *book, engine::has_property(tile, "help"), std::nullopt};
  const auto correct_text = engine::get_string(tile, "correct");
  const auto wrong_text = engine::get_string(tile, "wrong");
  // A labyrinth needs both positions to parse; if either is missing or unreadable, the tile falls
  // back to a plain book without any error.
  if (correct_text && wrong_text) {
    const auto correct = parse_tile_position(*correct_text);
    const auto wrong = parse_tile_position(*wrong_text);
    if (correct && wrong) read.labyrinth = BookTile::Outcome{*correct, *wrong};
  }
  return read;
}

}  // namespace world
