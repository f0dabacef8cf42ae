#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/color.hpp"
#include "engine/sprite_list.hpp"
#include "world/scene.hpp"
#include "world/scene_picture.hpp"
#include "world/tile_position.hpp"

namespace world {

// One loaded map of the world. Maps are built once and only read afterwards; copies share the sprite lists.
struct GameMap {
  // Every layer except the blocking ones, in the map's order, then "wall_list" (the tiles of all blocking
  // layers, spatially indexed for the physics step), drawn above everything else. Hidden layers are listed but
  // not drawn.
  Scene scene;
  // Every layer by name, blocking and hidden ones included; of several layers with one name the last wins.
  std::map<std::string, std::shared_ptr<engine::SpriteList>> map_layers;
  std::pair<int, int> map_size;  // width, height in tiles
  engine::Color background_color;
  // The scene as pictures, for drawing; copies of the map share it.
  std::shared_ptr<const ScenePicture> picture;

  // The layer of that name, or nullptr when the map has none.
  const engine::SpriteList* layer(const std::string& name) const;
  // Draws the scene at the renderer's current offset, covering the whole visible area.
  void draw(engine::Renderer& renderer) const;
  // The centre of a tile in world pixels, which count upwards from the map's bottom edge.
  std::pair<float, float> tile_centre(TilePosition tile) const;
};

inline constexpr const char* WALL_LIST = "wall_list";

// Loads a map file that Tiled saved; throws MapLoadError (naming the file) for a file that cannot be used.
GameMap load_map(const std::filesystem::path& file);

}  // namespace world
