/*
 * Builds a TileCatalog from a map's "tilesets" array. read_tilesets checks each entry's firstgid.
 * It passes embedded tilesets straight to add_tileset, and external ones through
 * add_external_tileset, which first loads and checks the file. add_tileset either cuts one picture
 * into a grid of frames through grid_tiles or loads one picture per entry of an image collection.
 * It then gives each tile the tileset's offset and adds it under firstgid plus its local id.
 * Unreadable pictures are reported by load_map_picture and drawn as a checkerboard, so the map
 * still loads and the gaps show.
 */
#include "world/tiled_tileset.hpp"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "content/fault.hpp"
#include "content/json_source.hpp"
#include "world/tiled_document.hpp"
#include "world/tiled_properties.hpp"

namespace world::tiled {
namespace {

// Tiled keeps these flags in the top four bits of a raw gid; split_gid masks all four off but
// keeps only three as flips.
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
  // Row-major buffer of width*height pixels; both sizes are widened to size_t before multiplying
  // so the product cannot overflow int.
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Squares of 8 pixels alternate by the parity of their square column plus square row: pixel
      // (9, 0) lies in square (1, 0), odd, so magenta; pixel (9, 8) lies in (1, 1), even, so grey.
      pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] =
          ((x / SQUARE + y / SQUARE) % 2 == 0) ? GREY : MAGENTA;
    }
  }
  return engine::Texture::from_pixels(width, height, std::move(pixels));
}

// A required whole number in 1..LIMIT; a missing, non-integer or out-of-range value throws, so
// callers can divide by it and size vectors with it.
int positive_int(const Json& object, const std::string& key) {
  const long long value = require_int(object, key);
  if (value <= 0 || value > LIMIT) throw TiledFormatError("\"" + key + "\" liegt außerhalb des Möglichen");
  return static_cast<int>(value);
}

// Like positive_int but optional: an absent key reads as 0, and 0 is allowed.
int non_negative_int(const Json& object, const std::string& key) {
  const long long value = optional_int(object, key, 0);
  if (value < 0 || value > LIMIT) throw TiledFormatError("\"" + key + "\" liegt außerhalb des Möglichen");
  return static_cast<int>(value);
}

// Grid tilesets know their tiles from the picture; the "tiles" entries only add properties.
std::vector<Tile> grid_tiles(const Json& tileset, const std::filesystem::path& folder) {
  const int tile_width = positive_int(tileset, "tilewidth");
  const int tile_height = positive_int(tileset, "tileheight");
  const int margin = non_negative_int(tileset, "margin");
  const int spacing = non_negative_int(tileset, "spacing");
  // The path is relative to the folder of the file holding this tileset; an empty picture does not
  // stop the tileset from loading.
  const engine::Texture picture = load_map_picture(folder / require_string(tileset, "image"));
  // Tiled before 0.15 wrote neither count nor columns: the grid follows from the picture's size.
  const auto fitting = [&](const char* stated, int tile, int picture_side) {
    // With no readable picture, the stated "imagewidth" or "imageheight" stands in; if that is
    // missing too, side is 0 and the clamp gives one column or row.
    const long long side = picture.empty() ? optional_int(tileset, stated, 0) : picture_side;
    // n tiles fit where n*tile + (n-1)*spacing + 2*margin <= side, hence (side - 2*margin +
    // spacing) / (tile + spacing): a 100-pixel side with 32-pixel tiles, margin 2 and spacing 1
    // gives 97 / 33 = 2.
    return static_cast<int>(std::clamp((side - 2LL * margin + spacing) / (tile + spacing), 1LL, LIMIT));
  };
  const int columns = tileset.contains("columns") ? positive_int(tileset, "columns")
                                                  : fitting("imagewidth", tile_width, picture.width());
  // Without "tilecount" the count is columns times fitting rows, capped at LIMIT: 4 columns and 3
  // rows give 12 tiles.
  const int count = tileset.contains("tilecount")
                        ? positive_int(tileset, "tilecount")
                        : static_cast<int>(std::min(static_cast<long long>(columns) *
                                                        fitting("imageheight", tile_height, picture.height()),
                                                    LIMIT));
  const std::vector<engine::Texture> frames = picture.frames(tile_width, tile_height, count, columns, margin, spacing);

  const engine::Texture missing = missing_picture_tile(tile_width, tile_height);
  // Every tile starts as the checkerboard at the tileset's tile size, so ids beyond the last frame
  // cut, or frames that came back empty, still draw at the right size.
  std::vector<Tile> tiles(static_cast<std::size_t>(count), Tile{missing, tile_width, tile_height, {}});
  for (std::size_t i = 0; i < frames.size() && i < tiles.size(); ++i) {
    if (!frames[i].empty()) tiles[i].texture = frames[i];
  }
  if (!tileset.contains("tiles")) return tiles;
  for (const Json& entry : require_array(tileset, "tiles")) {
    require_object_value(entry, "ein Eintrag in \"tiles\"");
    const long long id = require_int(entry, "id");
    // These ids index the tiles vector, so they must lie below count.
    if (id < 0 || id >= count) throw TiledFormatError("die Kachel " + std::to_string(id) + " liegt außerhalb des Kachelsatzes");
    // Only properties come from the entry; the tile keeps its cut frame.
    tiles[static_cast<std::size_t>(id)].properties = read_properties(entry);
  }
  return tiles;
}

struct Offset {
  int x = 0;
  int y = 0;
};

Offset tile_offset(const Json& tileset) {
  if (!tileset.contains("tileoffset")) return {};
  // A present "tileoffset" must be an object; missing x or y read as 0, and each must lie within
  // plus or minus LIMIT.
  const Json& offset = require_object_value(require(tileset, "tileoffset"), "\"tileoffset\"");
  const long long x = optional_int(offset, "x", 0);
  const long long y = optional_int(offset, "y", 0);
  if (std::abs(x) > LIMIT || std::abs(y) > LIMIT) throw TiledFormatError("\"tileoffset\" liegt außerhalb des Möglichen");
  return {static_cast<int>(x), static_cast<int>(y)};
}

void add_tileset(TileCatalog& catalog, const Json& tileset, std::uint32_t first_gid,
                 const std::filesystem::path& folder) {
  const Offset offset = tile_offset(tileset);
  // "image" on the tileset itself marks a grid tileset; without it the tileset is read as an image
  // collection.
  if (tileset.contains("image")) {
    std::vector<Tile> tiles = grid_tiles(tileset, folder);
    for (std::size_t i = 0; i < tiles.size(); ++i) {
      tiles[i].offset_x = offset.x;
      tiles[i].offset_y = offset.y;
      // Grid ids are consecutive: with first_gid 5, local tile 0 becomes gid 5 and tile 3 becomes
      // gid 8.
      catalog.add(first_gid + static_cast<std::uint32_t>(i), std::move(tiles[i]));
    }
    return;
  }
  // An image collection: every tile names its own picture; ids may have gaps.
  for (const Json& entry : require_array(tileset, "tiles")) {
    require_object_value(entry, "ein Eintrag in \"tiles\"");
    const long long id = require_int(entry, "id");
    // Together with the firstgid check in read_tilesets, this bound keeps first_gid + id below the
    // flag bits.
    if (id < 0 || id >= LIMIT) throw TiledFormatError("die Kachelnummer " + std::to_string(id) + " ist zu groß");
    engine::Texture texture = load_map_picture(folder / require_string(entry, "image"));
    const int width = non_negative_int(entry, "imagewidth");
    const int height = non_negative_int(entry, "imageheight");
    // A stated size of 0, or none, falls back to the picture's own size.
    Tile tile{texture, width > 0 ? width : texture.width(), height > 0 ? height : texture.height(),
              read_properties(entry), offset.x, offset.y};
    // Without a picture, the stated size is kept where there is one, otherwise
    // MISSING_PICTURE_SIZE, and the checkerboard is made at that size.
    if (texture.empty()) {
      tile.width = tile.width > 0 ? tile.width : MISSING_PICTURE_SIZE;
      tile.height = tile.height > 0 ? tile.height : MISSING_PICTURE_SIZE;
      tile.texture = missing_picture_tile(tile.width, tile.height);
    }
    catalog.add(first_gid + static_cast<std::uint32_t>(id), std::move(tile));
  }
}

void add_external_tileset(TileCatalog& catalog, const std::filesystem::path& file, std::uint32_t first_gid) {
  in_context("Kachelsatz \"" + file.filename().string() + "\"", [&] {
    Json tileset;
    try {
      tileset = read_tiled_file(file, FileKind::tileset);
    } catch (const TiledFormatError& e) {
      std::error_code ec;
      throw TiledFormatError(e.what(), std::filesystem::is_regular_file(file, ec)
                                           ? "Öffne den Kachelsatz in Tiled und speichere ihn neu"
                                           : "Lege den Kachelsatz neben die Karte oder berichtige seinen Pfad, "
                                             "indem du ihn in Tiled neu in die Karte holst");
    }
    // A file read as a tileset may still hold another kind of Tiled file; only a tileset is
    // accepted.
    if (kind_of(tileset, FileKind::tileset) != FileKind::tileset) {
      throw TiledFormatError("die Datei ist kein Kachelsatz", "Trage in der Karte den Kachelsatz ein, nicht diese Datei");
    }
    // An external tileset's pictures are looked up beside that tileset file, not beside the map.
    add_tileset(catalog, tileset, first_gid, file.parent_path());
  });
}

}  // namespace

engine::Texture load_map_picture(const std::filesystem::path& file) {
  engine::Texture picture = engine::Texture::load(file);
  // The fault is reported, but the empty texture is still returned, so callers substitute the
  // checkerboard.
  if (picture.empty()) {
    content::report({.file = content::shown_name(file),
                     .reason = "das Kachelbild fehlt oder ist nicht lesbar; die Kacheln werden kariert gezeigt",
                     .fix = "Lege das Bild wieder ab oder berichtige \"image\" im Tileset"});
  }
  return picture;
}

TileRef split_gid(std::uint32_t raw) {
  // Example: raw 0x80000005 gives gid 5 flipped horizontally; the hexagonal bit is cleared with
  // the rest and not kept.
  return {raw & ~FLAG_BITS,
          {(raw & FLIPPED_HORIZONTALLY) != 0, (raw & FLIPPED_VERTICALLY) != 0, (raw & FLIPPED_DIAGONALLY) != 0}};
}

void TileCatalog::add(std::uint32_t gid, Tile tile) {
  // emplace leaves an existing entry untouched, so the first tileset keeps the gid and the second
  // one throws.
  if (!tiles_.emplace(gid, std::move(tile)).second) {
    throw TiledFormatError("die Kachelnummer " + std::to_string(gid) + " gehört zu zwei Kachelsätzen",
                           "Öffne die Karte in Tiled und speichere sie neu; Tiled nummeriert die Kachelsätze dann");
  }
}

const Tile& TileCatalog::at(std::uint32_t gid) const {
  const auto it = tiles_.find(gid);
  if (it == tiles_.end()) throw TiledFormatError("die Kachel " + std::to_string(gid) + " gehört zu keinem Kachelsatz der Karte",
                           "Füge der Karte den Kachelsatz wieder hinzu oder lösche dort die Kachel");
  return it->second;
}

TileCatalog read_tilesets(const Json& map, const std::filesystem::path& map_folder) {
  TileCatalog catalog;
  for (const Json& entry : require_array(map, "tilesets")) {
    require_object_value(entry, "ein Kachelsatz");
    const long long first_gid = require_int(entry, "firstgid");
    // gid 0 means no tile, so firstgid starts at 1; keeping first_gid + LIMIT within ~FLAG_BITS
    // means adding any local id below LIMIT cannot reach a flag bit.
    if (first_gid < 1 || first_gid + LIMIT > static_cast<long long>(~FLAG_BITS)) {
      throw TiledFormatError("\"firstgid\" liegt außerhalb des Möglichen");
    }
    const auto first = static_cast<std::uint32_t>(first_gid);
    // An entry with "source" only points to a file; otherwise the entry is the tileset itself,
    // with pictures relative to the map's folder.
    if (entry.contains("source")) {
      add_external_tileset(catalog, map_folder / require_string(entry, "source"), first);
    } else {
      // Errors name an embedded tileset by its "name", or by its firstgid when it has none.
      in_context("Kachelsatz " + optional_string(entry, "name", std::to_string(first_gid)),
                 [&] { add_tileset(catalog, entry, first, map_folder); });
    }
  }
  return catalog;
}

}  // namespace world::tiled
