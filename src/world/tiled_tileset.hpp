#pragma once

#include <cstdint>
#include <filesystem>
#include <unordered_map>

#include "engine/properties.hpp"
#include "engine/texture.hpp"
#include "world/tiled_json.hpp"
#include "world/tiled_look.hpp"

namespace world::tiled {

// One tile of a tileset: its picture and custom properties. The size is the tile's size as the tileset states
// it, so that a missing picture (an empty texture) still gives sprites of the right size.
struct Tile {
  engine::Texture texture;
  int width = 0;
  int height = 0;
  engine::Properties properties;
  // The tileset's "tileoffset": where its tiles are drawn from their place, in pixels, y down.
  int offset_x = 0;
  int offset_y = 0;
};

// A cell of a tile layer or the "gid" of a tile object: the global tile id with its flags split off. The
// hexagonal rotation flag means nothing on an orthogonal map and is dropped.
struct TileRef {
  std::uint32_t gid = 0;  // 0: no tile
  TileTurn turn;
};
TileRef split_gid(std::uint32_t raw);

// Every tile of a map's tilesets by global id.
class TileCatalog {
 public:
  // Throws TiledFormatError when two tilesets claim the same id.
  void add(std::uint32_t gid, Tile tile);
  // Throws TiledFormatError for an id that no tileset holds.
  const Tile& at(std::uint32_t gid) const;

 private:
  std::unordered_map<std::uint32_t, Tile> tiles_;
};

// The tiles of the map's "tilesets": embedded ones and external tilesets (".tsj", ".json" or ".tsx", a path
// relative to the map's folder), grid tilesets cut with margin and spacing, and image collections. Pictures
// are found relative to the file that names them.
TileCatalog read_tilesets(const Json& map, const std::filesystem::path& map_folder);

// A picture of a map (a tileset's or an image layer's); a missing or unreadable one is reported once, however
// many maps use it, and is empty.
engine::Texture load_map_picture(const std::filesystem::path& file);

}  // namespace world::tiled
