#include "world/tiled_tileset.hpp"

#include <string>
#include <vector>

#include "content/fault.hpp"
#include "content/json_source.hpp"
#include "engine/renderer.hpp"
#include "world/tiled_properties.hpp"

namespace world::tiled {
namespace {

constexpr std::uint32_t FLIPPED_HORIZONTALLY = 0x80000000u;
constexpr std::uint32_t FLIPPED_VERTICALLY = 0x40000000u;
constexpr std::uint32_t FLIPPED_DIAGONALLY = 0x20000000u;
constexpr std::uint32_t ROTATED_HEXAGONAL = 0x10000000u;
constexpr std::uint32_t FLAG_BITS = FLIPPED_HORIZONTALLY | FLIPPED_VERTICALLY | FLIPPED_DIAGONALLY | ROTATED_HEXAGONAL;

// Far beyond any value of a drawn tileset (counts, ids, sizes in pixels); keeps a corrupt file from allocating
// without bound.
constexpr long long LIMIT = 1 << 20;
// The size of a stand-in for a picture whose size nothing else states: one tile.
constexpr int MISSING_PICTURE_SIZE = 32;

// A tile whose picture cannot be read is drawn as a grey and magenta checkerboard: the world stays visible
// and the gap is plain to see.
engine::Texture missing_picture_tile(int width, int height) {
  constexpr std::uint32_t GREY = 0xFF808080u;
  constexpr std::uint32_t MAGENTA = 0xFFD020D0u;
  constexpr int SQUARE = 8;
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] =
          ((x / SQUARE + y / SQUARE) % 2 == 0) ? GREY : MAGENTA;
    }
  }
  return engine::Texture::from_pixels(width, height, std::move(pixels));
}

// Loads a tileset picture; a missing or unreadable one is reported once, however many maps use it.
engine::Texture load_picture(const std::filesystem::path& file) {
  engine::Texture picture = engine::Texture::load(file);
  if (picture.empty()) {
    content::report({.file = content::shown_name(file),
                     .reason = "das Kachelbild fehlt oder ist nicht lesbar; die Kacheln werden kariert gezeigt",
                     .fix = "Lege das Bild wieder ab oder berichtige \"image\" im Tileset"});
  }
  return picture;
}

int positive_int(const Json& object, const std::string& key) {
  const long long value = require_int(object, key);
  if (value <= 0 || value > LIMIT) throw TiledFormatError("\"" + key + "\" is out of range");
  return static_cast<int>(value);
}

int non_negative_int(const Json& object, const std::string& key) {
  const long long value = optional_int(object, key, 0);
  if (value < 0 || value > LIMIT) throw TiledFormatError("\"" + key + "\" is out of range");
  return static_cast<int>(value);
}

// Grid tilesets know their tiles from the picture; the "tiles" entries only add properties.
std::vector<Tile> grid_tiles(const Json& tileset, const std::filesystem::path& folder) {
  const int tile_width = positive_int(tileset, "tilewidth");
  const int tile_height = positive_int(tileset, "tileheight");
  const int count = positive_int(tileset, "tilecount");
  const int columns = positive_int(tileset, "columns");
  const int margin = non_negative_int(tileset, "margin");
  const int spacing = non_negative_int(tileset, "spacing");
  const engine::Texture picture = load_picture(folder / require_string(tileset, "image"));
  const std::vector<engine::Texture> frames = picture.frames(tile_width, tile_height, count, columns, margin, spacing);

  const engine::Texture missing = missing_picture_tile(tile_width, tile_height);
  std::vector<Tile> tiles(static_cast<std::size_t>(count), Tile{missing, tile_width, tile_height, {}});
  for (std::size_t i = 0; i < frames.size() && i < tiles.size(); ++i) {
    if (!frames[i].empty()) tiles[i].texture = frames[i];
  }
  if (!tileset.contains("tiles")) return tiles;
  for (const Json& entry : require_array(tileset, "tiles")) {
    require_object_value(entry, "a tile entry");
    const long long id = require_int(entry, "id");
    if (id < 0 || id >= count) throw TiledFormatError("tile id " + std::to_string(id) + " is outside the tileset");
    tiles[static_cast<std::size_t>(id)].properties = read_properties(entry);
  }
  return tiles;
}

void add_tileset(TileCatalog& catalog, const Json& tileset, std::uint32_t first_gid,
                 const std::filesystem::path& folder) {
  if (tileset.contains("image")) {
    std::vector<Tile> tiles = grid_tiles(tileset, folder);
    for (std::size_t i = 0; i < tiles.size(); ++i) {
      catalog.add(first_gid + static_cast<std::uint32_t>(i), std::move(tiles[i]));
    }
    return;
  }
  // An image collection: every tile names its own picture; ids may have gaps.
  for (const Json& entry : require_array(tileset, "tiles")) {
    require_object_value(entry, "a tile entry");
    const long long id = require_int(entry, "id");
    if (id < 0 || id >= LIMIT) throw TiledFormatError("tile id " + std::to_string(id) + " is out of range");
    engine::Texture texture = load_picture(folder / require_string(entry, "image"));
    const int width = non_negative_int(entry, "imagewidth");
    const int height = non_negative_int(entry, "imageheight");
    Tile tile{texture, width > 0 ? width : texture.width(), height > 0 ? height : texture.height(),
              read_properties(entry)};
    if (texture.empty()) {
      tile.width = tile.width > 0 ? tile.width : MISSING_PICTURE_SIZE;
      tile.height = tile.height > 0 ? tile.height : MISSING_PICTURE_SIZE;
      tile.texture = missing_picture_tile(tile.width, tile.height);
    }
    catalog.add(first_gid + static_cast<std::uint32_t>(id), std::move(tile));
  }
}

void add_external_tileset(TileCatalog& catalog, const std::filesystem::path& file, std::uint32_t first_gid) {
  in_context("tileset " + file.string(), [&] {
    if (file.extension() == ".tsx") throw TiledFormatError("XML tilesets are not supported, export it as JSON");
    add_tileset(catalog, read_json_object_file(file), first_gid, file.parent_path());
  });
}

}  // namespace

TileRef split_gid(std::uint32_t raw) {
  int flip = engine::FLIP_NONE;
  if (raw & FLIPPED_HORIZONTALLY) flip |= engine::FLIP_HORIZONTAL;
  if (raw & FLIPPED_VERTICALLY) flip |= engine::FLIP_VERTICAL;
  return {raw & ~FLAG_BITS, flip};
}

void TileCatalog::add(std::uint32_t gid, Tile tile) {
  if (!tiles_.emplace(gid, std::move(tile)).second) {
    throw TiledFormatError("tile id " + std::to_string(gid) + " belongs to two tilesets");
  }
}

const Tile& TileCatalog::at(std::uint32_t gid) const {
  const auto it = tiles_.find(gid);
  if (it == tiles_.end()) throw TiledFormatError("tile id " + std::to_string(gid) + " is in no tileset");
  return it->second;
}

TileCatalog read_tilesets(const Json& map, const std::filesystem::path& map_folder) {
  TileCatalog catalog;
  for (const Json& entry : require_array(map, "tilesets")) {
    require_object_value(entry, "a tileset");
    const long long first_gid = require_int(entry, "firstgid");
    if (first_gid < 1 || first_gid + LIMIT > static_cast<long long>(~FLAG_BITS)) {
      throw TiledFormatError("\"firstgid\" is out of range");
    }
    const auto first = static_cast<std::uint32_t>(first_gid);
    if (entry.contains("source")) {
      add_external_tileset(catalog, map_folder / require_string(entry, "source"), first);
    } else {
      in_context("tileset " + optional_string(entry, "name", std::to_string(first_gid)),
                 [&] { add_tileset(catalog, entry, first, map_folder); });
    }
  }
  return catalog;
}

}  // namespace world::tiled
