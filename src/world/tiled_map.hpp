#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/color.hpp"
#include "engine/sprite.hpp"

namespace world::tiled {

// One layer of a Tiled map as sprites. Group layers are flattened: their layers appear in place under their own
// names, with the group's visibility, offset, opacity and tint folded in.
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

// Reads an orthogonal map in any form Tiled saves (see tiled_document.hpp). Sprites are centred in world pixels
// (origin at the map's lower-left corner, y up), with each map tile SPRITE_SIZE pixels wide and high whatever its
// size in the file, multiplied by `scaling`, and carry the custom properties of their tile and, for tile objects,
// the object's own on top. Tiles are turned by Tiled's flags and drawn under their layer's opacity and tint;
// object layers give sprites for tile objects only, an image layer one sprite of its picture. Anything
// unusable throws MapLoadError naming the file (NotAMapError for a tileset or template); a missing picture is a
// checkered stand-in.
TiledMap load_tiled_map(const std::filesystem::path& file, double scaling);

}  // namespace world::tiled
