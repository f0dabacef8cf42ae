/*
 * Translates between three ways of locating a map object: its place in the JSON text (a Pointer),
 * its sprite in world pixels, and the tile an author sees in Tiled. tile_at turns pixels into
 * tiles with rows counted from the top. covered_tiles and tiles_of turn a hit box into the tiles
 * whose centres it holds. wall_at and walled_tiles test those tiles against each layer whose name
 * contains "blocking". for_each_trigger pairs a layer's sprites with the pointers in object_places
 * by position, so both lists must be in the same order.
 */
#include "check/loaded_map.hpp"

#include <algorithm>
#include <cmath>

#include "const.hpp"

using world::TilePosition;

namespace check {

namespace {

// Follows the pointer step by step, reading a step inside an array back as a number. Every step
// must exist in the document.
const content::Json& object_at(const content::Json& json, const Pointer& at) {
  const content::Json* node = &json;
  for (const std::string& step : at) node = node->is_array() ? &(*node)[std::stoul(step)] : &(*node)[step];
  return *node;
}

// The tiles of the map whose centre lies in the box.
std::vector<TilePosition> covered_tiles(const world::GameMap& map, const engine::FRect& box) {
  // Since y grows upward, the box's top gives the smaller row and its bottom the larger, so low
  // and high run from top to bottom.
  const TilePosition low = tile_at(map, box.left(), box.top());
  const TilePosition high = tile_at(map, box.right(), box.bottom());
  std::vector<TilePosition> tiles;
  // Clamped to the map, so a box reaching past an edge yields only tiles of the map.
  for (int row = std::max(low.row, 0); row <= std::min(high.row, map.map_size.second - 1); ++row) {
    for (int column = std::max(low.column, 0); column <= std::min(high.column, map.map_size.first - 1); ++column) {
      const auto [x, y] = map.tile_centre({column, row});
      if (box.contains(x, y)) tiles.push_back({column, row});
    }
  }
  return tiles;
}

}  // namespace

void for_each_trigger(const LoadedMap& loaded, std::string_view layer_name,
                      const std::function<void(const Trigger&)>& visit) {
  const engine::SpriteList* layer = loaded.map.layer(std::string(layer_name));
  const auto places = loaded.object_places.find(layer_name);
  if (!layer || places == loaded.object_places.end()) return;
  // Sprites and places are matched by index; a surplus on either side is left out.
  for (std::size_t i = 0; i < layer->size() && i < places->second.size(); ++i) {
    visit(Trigger{layer_name, *(*layer)[i], places->second[i]});
  }
}

Pointer property_place(const LoadedMap& loaded, const Pointer& object, std::string_view property) {
  const content::Json& properties = content::array(object_at(loaded.source.json, object), "properties");
  for (std::size_t i = 0; i < properties.size(); ++i) {
    if (content::text(properties[i], "name") == property) return object / "properties" / i;
  }
  // When the object does not set the property, the fault points at the object itself.
  return object;
}

TilePosition tile_at(const world::GameMap& map, float x, float y) {
  const auto column = static_cast<int>(std::floor(x / static_cast<float>(SPRITE_SIZE)));
  // Rows in Tiled count from the top: on a map 10 rows high, a point in the lowest band has
  // from_bottom 0 and lands in row 9.
  const auto from_bottom = static_cast<int>(std::floor(y / static_cast<float>(SPRITE_SIZE)));
  return {column, map.map_size.second - 1 - from_bottom};
}

bool inside(const world::GameMap& map, TilePosition tile) {
  return tile.column >= 0 && tile.row >= 0 && tile.column < map.map_size.first && tile.row < map.map_size.second;
}

std::optional<std::string> wall_at(const world::GameMap& map, TilePosition tile) {
  const auto [x, y] = map.tile_centre(tile);
  for (const auto& [name, layer] : map.map_layers) {
    if (name.find("blocking") == std::string::npos || !layer) continue;
    for (const engine::SpritePtr& wall : *layer) {
      if (wall->hit_box().contains(x, y)) return name;
    }
  }
  return std::nullopt;
}

std::vector<bool> walled_tiles(const world::GameMap& map) {
  const auto [width, height] = map.map_size;
  // Negative sizes count as 0; tile (column, row) sits at index row * width + column.
  const auto tiles = static_cast<std::size_t>(std::max(width, 0)) * static_cast<std::size_t>(std::max(height, 0));
  std::vector<bool> walled(tiles);
  for (const auto& [name, layer] : map.map_layers) {
    if (name.find("blocking") == std::string::npos || !layer) continue;
    for (const engine::SpritePtr& wall : *layer) {
      for (const TilePosition tile : covered_tiles(map, wall->hit_box())) {
        walled[static_cast<std::size_t>(tile.row) * static_cast<std::size_t>(width) +
               static_cast<std::size_t>(tile.column)] = true;
      }
    }
  }
  return walled;
}

std::vector<TilePosition> tiles_of(const world::GameMap& map, const engine::Sprite& sprite) {
  std::vector<TilePosition> tiles = covered_tiles(map, sprite.hit_box());
  // A sprite too small to cover any tile centre still triggers from the tile under its centre.
  if (tiles.empty()) tiles.push_back(tile_at(map, sprite.center_x, sprite.center_y));
  return tiles;
}

std::string object_place(const world::GameMap& map, std::string_view layer, const engine::Sprite& sprite) {
  const TilePosition tile = tile_at(map, sprite.center_x, sprite.center_y);
  return "Ebene \"" + std::string(layer) + "\", Spalte " + std::to_string(tile.column) + ", Zeile " +
         std::to_string(tile.row);
}

std::string position_text(TilePosition tile) {
  return "(" + std::to_string(tile.column) + ", " + std::to_string(tile.row) + ")";
}

}  // namespace check
