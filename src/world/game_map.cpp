/*
 * Turns a Tiled map into a GameMap. Every layer is kept by name, and non-blocking layers enter the
 * scene in map order. All blocking layers merge into one wall list added last, so walls draw above
 * the rest. The scene is wrapped in a ScenePicture of the map's pixel size, which draw prefers.
 */
#include "world/game_map.hpp"

#include <algorithm>

#include "const.hpp"
#include "engine/renderer.hpp"
#include "world/tiled_map.hpp"

namespace world {

namespace {

using engine::SpriteList;

// A substring test: "blocking_trees" counts as a wall layer too.
bool is_blocking(const tiled::TiledLayer& layer) { return layer.name.find("blocking") != std::string::npos; }

std::shared_ptr<SpriteList> sprite_list_of(const std::vector<engine::SpritePtr>& sprites, bool hashed) {
  auto list = std::make_shared<SpriteList>(hashed);
  for (const engine::SpritePtr& sprite : sprites) list->append(sprite);
  return list;
}

// The walls of all blocking layers in the map's order; with `visible_only` the part of them that is drawn.
std::shared_ptr<SpriteList> walls_of(const std::vector<tiled::TiledLayer>& layers, bool visible_only) {
  // Only the full wall list is spatially hashed; the visible-only list serves drawing alone.
  auto walls = std::make_shared<SpriteList>(!visible_only);
  for (const tiled::TiledLayer& layer : layers) {
    if (!is_blocking(layer) || (visible_only && !layer.visible)) continue;
    for (const engine::SpritePtr& sprite : layer.sprites) walls->append(sprite);
  }
  return walls;
}

}  // namespace

GameMap load_map(const std::filesystem::path& file) {
  const tiled::TiledMap loaded = tiled::load_tiled_map(file, TILE_SCALING);
  GameMap map;
  map.map_size = {loaded.width, loaded.height};
  // The window is cleared with this colour, where a see-through value means nothing.
  map.background_color = loaded.background_color.value_or(ALMOND);
  map.background_color.a = 255;

  for (const tiled::TiledLayer& layer : loaded.layers) {
    // Only the layer named exactly "blocking" is hashed here; other wall layers reach physics
    // through the merged wall list.
    auto list = sprite_list_of(layer.sprites, layer.name == "blocking");
    map.map_layers.insert_or_assign(layer.name, list);
    if (!is_blocking(layer)) map.scene.add({layer.name, list, layer.visible ? list : nullptr});
  }

  const auto walls = walls_of(loaded.layers, false);
  // With every blocking layer visible the wall list itself is drawn; otherwise a second list
  // leaves hidden walls undrawn yet still colliding.
  const bool all_walls_drawn = std::ranges::all_of(
      loaded.layers, [](const tiled::TiledLayer& layer) { return layer.visible || !is_blocking(layer); });
  map.scene.add({WALL_LIST, walls, all_walls_drawn ? walls : walls_of(loaded.layers, true)});
  map.picture = std::make_shared<const ScenePicture>(map.scene, map.map_size.first * SPRITE_SIZE,
                                                     map.map_size.second * SPRITE_SIZE, map.background_color);
  return map;
}

const engine::SpriteList* GameMap::layer(const std::string& name) const {
  const auto found = map_layers.find(name);
  return found == map_layers.end() ? nullptr : found->second.get();
}

void GameMap::draw(engine::Renderer& renderer) const {
  if (picture) {
    picture->draw(renderer);
  } else {
    renderer.fill_rect(renderer.visible_area(), background_color);
    scene.draw(renderer);
  }
}

std::pair<float, float> GameMap::tile_centre(TilePosition tile) const {
  // Rows count down from the top while y counts up: in a 10-row map, row 0 sits 9.5 tiles above
  // the bottom edge.
  return {static_cast<float>(tile.column * SPRITE_SIZE + SPRITE_SIZE / 2),
          static_cast<float>((map_size.second - tile.row) * SPRITE_SIZE - SPRITE_SIZE / 2)};
}

}  // namespace world
