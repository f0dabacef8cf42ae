#include "check/loaded_map.hpp"

#include <cmath>

#include "const.hpp"

using world::TilePosition;

namespace check {

namespace {

const content::Json& object_at(const content::Json& json, const Pointer& at) {
  const content::Json* node = &json;
  for (const std::string& step : at) node = node->is_array() ? &(*node)[std::stoul(step)] : &(*node)[step];
  return *node;
}

}  // namespace

void for_each_trigger(const LoadedMap& loaded, std::string_view layer_name,
                      const std::function<void(const Trigger&)>& visit) {
  const engine::SpriteList* layer = loaded.map.layer(std::string(layer_name));
  const auto places = loaded.object_places.find(layer_name);
  if (!layer || places == loaded.object_places.end()) return;
  for (std::size_t i = 0; i < layer->size() && i < places->second.size(); ++i) {
    visit(Trigger{layer_name, *(*layer)[i], places->second[i]});
  }
}

Pointer property_place(const LoadedMap& loaded, const Pointer& object, std::string_view property) {
  const content::Json& properties = content::array(object_at(loaded.source.json, object), "properties");
  for (std::size_t i = 0; i < properties.size(); ++i) {
    if (content::text(properties[i], "name") == property) return object / "properties" / i;
  }
  return object;
}

TilePosition tile_at(const world::GameMap& map, float x, float y) {
  const auto column = static_cast<int>(std::floor(x / static_cast<float>(SPRITE_SIZE)));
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

std::vector<TilePosition> tiles_of(const world::GameMap& map, const engine::Sprite& sprite) {
  const engine::FRect box = sprite.hit_box();
  const TilePosition low = tile_at(map, box.left(), box.top());
  const TilePosition high = tile_at(map, box.right(), box.bottom());
  std::vector<TilePosition> tiles;
  for (int row = low.row; row <= high.row; ++row) {
    for (int column = low.column; column <= high.column; ++column) {
      const TilePosition tile{column, row};
      const auto [x, y] = map.tile_centre(tile);
      if (inside(map, tile) && box.contains(x, y)) tiles.push_back(tile);
    }
  }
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
