#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/color.hpp"
#include "engine/sprite.hpp"

namespace world::tiled {

// One layer of a Tiled map as sprites. Group layers are flattened: their layers appear in place under their own
// names, with the group's visibility and offset folded in.
struct TiledLayer {
  std::string name;
  bool visible = true;
  std::vector<engine::SpritePtr> sprites;  // in drawing order
};

struct TiledMap {
  int width = 0;  // in tiles
  int height = 0;
  std::optional<engine::Color> background_color;
  std::vector<TiledLayer> layers;  // the first layer is drawn first (at the bottom)
};

// Reads an orthogonal, finite map in Tiled's JSON format. Sprites are centred in world pixels (origin at the
// map's lower-left corner, y up), multiplied by `scaling`, and carry the custom properties of their tile and,
// for tile objects, the object's own on top. Object layers give sprites for tile objects only; image layers
// are not read. Anything unusable throws MapLoadError naming the file; a missing picture is an empty texture.
TiledMap load_tiled_map(const std::filesystem::path& file, double scaling);

}  // namespace world::tiled
