/*
 * Reads an orthogonal Tiled map document into layers of sprites. read_map checks the orientation,
 * reads the size and background colour, and builds the tile catalog from the tilesets. It then
 * hands the layer tree to a LayerReader, which walks groups depth first and folds each group's
 * visibility, offset, opacity and tint into a Placement passed down to its children. Each tile
 * cell, tile object and image becomes a sprite in world pixels, turned and tinted through one
 * TileLooks cache for the whole map. load_tiled_map rethrows the reader's format errors as errors
 * that name the file.
 */
#include "world/tiled_map.hpp"

#include <cmath>
#include <cstdint>
#include <string>

#include "const.hpp"
#include "engine/renderer.hpp"
#include "world/map_load_error.hpp"
#include "world/tiled_document.hpp"
#include "world/tiled_json.hpp"
#include "world/tiled_layer_data.hpp"
#include "world/tiled_properties.hpp"
#include "world/tiled_tileset.hpp"

namespace world::tiled {
namespace {

// Map sides beyond this are corrupt, not drawn; keeps width x height from claiming unbounded memory.
constexpr long long MAX_SIDE = 1 << 14;

// Accepts a whole number from 1 to MAX_SIDE (16384); zero, negative or larger sides throw.
int side(const Json& object, const std::string& key) {
  const long long value = require_int(object, key);
  if (value <= 0 || value > MAX_SIDE) throw TiledFormatError("\"" + key + "\" ist kleiner als 1 oder zu groß");
  return static_cast<int>(value);
}

// Value of one hexadecimal digit in either case, or -1 for any other character.
int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "#RRGGBB" or "#AARRGGBB", as Tiled writes colours.
engine::Color parse_color(const std::string& text) {
  // Only a leading '#' followed by six or eight digits is a colour; "#FFF" or "FF0000" throw.
  if (text.empty() || text[0] != '#' || (text.size() != 7 && text.size() != 9)) {
    throw TiledFormatError("\"" + text + "\" ist keine Farbe #RRGGBB oder #AARRGGBB");
  }
  std::uint32_t value = 0;
  for (std::size_t i = 1; i < text.size(); ++i) {
    const int digit = hex_digit(text[i]);
    if (digit < 0) throw TiledFormatError("\"" + text + "\" ist keine Farbe #RRGGBB oder #AARRGGBB");
    // Digits shift in four bits at a time, so six digits fill 0x00RRGGBB and eight fill
    // 0xAARRGGBB.
    value = value << 4 | static_cast<std::uint32_t>(digit);
  }
  const auto channel = [value](int shift) { return static_cast<std::uint8_t>(value >> shift & 0xFFu); };
  // Example: "#80FF0000" gives alpha 0x80 and red 0xFF, while "#FF0000" gets alpha 255.
  const std::uint8_t alpha = text.size() == 9 ? channel(24) : 255;
  return engine::Color{channel(16), channel(8), channel(0), alpha};
}

// Visibility, offset in pixels (y down, as in the file) and look accumulated over the enclosing groups.
struct Placement {
  bool visible = true;
  double offset_x = 0;
  double offset_y = 0;
  LayerLook look;

  // Folds one layer's own values into the enclosing ones. A hidden group keeps its layers hidden,
  // and offsets add: a group at 8 with a layer at 4 gives 12. Opacity and tint multiply through
  // LayerLook::inner, and an opacity outside 0 to 1 throws.
  Placement inner(const Json& layer) const {
    const double opacity = optional_number(layer, "opacity", 1);
    if (opacity < 0 || opacity > 1) throw TiledFormatError("\"opacity\" liegt nicht zwischen 0 und 1");
    const engine::Color tint = layer.contains("tintcolor") ? parse_color(require_string(layer, "tintcolor"))
                                                           : engine::Color{255, 255, 255, 255};
    return {visible && optional_bool(layer, "visible", true), offset_x + optional_number(layer, "offsetx", 0),
            offset_y + optional_number(layer, "offsety", 0), look.inner(opacity, tint)};
  }
};

class LayerReader {
 public:
  // map_pixel_height_ is the map's height in file pixels, used to turn y upward. The scales
  // stretch one file tile to SPRITE_SIZE times scaling world pixels on each axis.
  LayerReader(const TileCatalog& catalog, const Json& map, const std::filesystem::path& folder, double scaling)
      : catalog_(catalog),
        folder_(folder),
        map_pixel_height_(static_cast<double>(side(map, "height")) * side(map, "tileheight")),
        // Tiles of any size lie on the game's grid: a map of 16-pixel tiles is drawn twice as large.
        scale_x_(scaling * SPRITE_SIZE / side(map, "tilewidth")),
        scale_y_(scaling * SPRITE_SIZE / side(map, "tileheight")),
        tile_width_(side(map, "tilewidth")),
        tile_height_(side(map, "tileheight")) {}

  // Appends to out in file order, the first layer first. A group adds no entry itself but recurses
  // with its placement, so its layers land in place among their siblings. An unknown type throws.
  void read_layers(const Json& layers, const Placement& outer, std::vector<TiledLayer>& out) {
    for (const Json& layer : layers) {
      require_object_value(layer, "eine Ebene");
      const std::string type = require_string(layer, "type");
      const std::string name = require_string(layer, "name");
      in_context("Ebene \"" + name + "\"", [&] {
        const Placement placement = outer.inner(layer);
        if (type == "group") {
          read_layers(require_array(layer, "layers"), placement, out);
        } else if (type == "tilelayer") {
          out.push_back({name, placement.visible, tile_layer_sprites(layer, placement)});
        } else if (type == "objectgroup") {
          out.push_back({name, placement.visible, tile_object_sprites(layer, placement)});
        } else if (type == "imagelayer") {
          out.push_back({name, placement.visible, image_sprites(layer, placement)});
        } else {
          throw TiledFormatError("die Ebenenart \"" + type + "\" ist unbekannt");
        }
      });
    }
  }

 private:
  // Tiled anchors a tile's picture, a tile object and an image at their bottom-left corner; (left, bottom) are
  // file pixels with y down.
  engine::SpritePtr make_sprite(const engine::Texture& picture, double left, double bottom, double width,
                                double height) const {
    // Width and height scale per axis, and the centre is the rectangle's middle, with y measured
    // up from the map's bottom. Example: on a map 160 file pixels high, a 16-pixel tile with its
    // bottom at 16 has centre y (160 − 16 + 8) × scale_y_, which is in the top row.
    auto sprite = std::make_shared<engine::Sprite>(picture, static_cast<float>(scale_x_));
    sprite->width = static_cast<float>(width * scale_x_);
    sprite->height = static_cast<float>(height * scale_y_);
    sprite->center_x = static_cast<float>((left + width / 2) * scale_x_);
    sprite->center_y = static_cast<float>((map_pixel_height_ - bottom + height / 2) * scale_y_);
    return sprite;
  }

  // A tile as Tiled draws it: mirrored by the engine where that is all, otherwise drawn turned and under the
  // layer's look once for the map. A tile turned across its diagonal swaps its width and height.
  engine::SpritePtr tile_sprite(const Tile& tile, TileTurn turn, const Placement& placement, double left,
                                double bottom, double width, double height) {
    // Only flips without a diagonal under a plain look are left to the engine. Everything else
    // gets a prepared picture with the turn baked in, so no engine flip is set for it.
    const bool plain = !turn.diagonal && placement.look.plain();
    // Sides swap only when the size given is the tile's own; an object with a size of its own
    // keeps that size as given.
    const bool swapped = turn.diagonal && width == tile.width && height == tile.height;
    engine::SpritePtr sprite =
        make_sprite(plain ? tile.texture : looks_.look(tile.texture, turn, placement.look),
                    left + tile.offset_x, bottom + tile.offset_y, swapped ? height : width, swapped ? width : height);
    if (plain) {
      sprite->flip = (turn.horizontal ? engine::FLIP_HORIZONTAL : 0) | (turn.vertical ? engine::FLIP_VERTICAL : 0);
    }
    // The tile's properties come first; tile_object_sprites lays the object's own over them.
    sprite->properties = tile.properties;
    return sprite;
  }

  std::vector<engine::SpritePtr> tile_layer_sprites(const Json& layer, const Placement& placement) {
    const int columns = side(layer, "width");
    // Uses the layer's own width and height, against which read_tile_data checks the cell count.
    const std::size_t cell_count = static_cast<std::size_t>(columns) * static_cast<std::size_t>(side(layer, "height"));
    const std::vector<std::uint32_t> cells = read_tile_data(layer, cell_count);
    std::vector<engine::SpritePtr> sprites;
    for (std::size_t i = 0; i < cells.size(); ++i) {
      const TileRef ref = split_gid(cells[i]);
      // Global id 0 is an empty cell and gives no sprite.
      if (ref.gid == 0) continue;
      // Cells run row by row: with 20 columns, cell 45 is column 5, row 2, and its bottom lies 3
      // tile heights down.
      const auto column = static_cast<double>(i % static_cast<std::size_t>(columns));
      const auto row = static_cast<double>(i / static_cast<std::size_t>(columns));
      const Tile& tile = in_context(cell_place(column, row), [&]() -> const Tile& { return catalog_.at(ref.gid); });
      sprites.push_back(tile_sprite(tile, ref.turn, placement, column * tile_width_ + placement.offset_x,
                                    (row + 1) * tile_height_ + placement.offset_y, tile.width, tile.height));
    }
    return sprites;
  }

  // Objects hidden in the editor and objects without a tile (shapes, points, texts) give no sprite.
  std::vector<engine::SpritePtr> tile_object_sprites(const Json& layer, const Placement& placement) {
    std::vector<engine::SpritePtr> sprites;
    for (const Json& object : require_array(layer, "objects")) {
      require_object_value(object, "ein Objekt");
      if (!object.contains("gid") || !optional_bool(object, "visible", true)) continue;
      const double x = require_number(object, "x");
      const double y = require_number(object, "y");
      in_context(cell_place(std::floor(x / tile_width_), std::floor(y / tile_height_ - 1)), [&] {
        const long long raw = require_int(object, "gid");
        // A gid must fit in 32 bits before its flag bits are split off; negative or larger values
        // throw.
        if (raw < 0 || raw > 0xFFFFFFFFLL) throw TiledFormatError("\"gid\" des Objekts ist keine Kachelnummer");
        const TileRef ref = split_gid(static_cast<std::uint32_t>(raw));
        const Tile& tile = catalog_.at(ref.gid);
        // A width or height that is 0 or absent falls back to the tile's own size.
        const double width = optional_number(object, "width", 0);
        const double height = optional_number(object, "height", 0);
        engine::SpritePtr sprite = tile_sprite(tile, ref.turn, placement, x + placement.offset_x,
                                               y + placement.offset_y, width > 0 ? width : tile.width,
                                               height > 0 ? height : tile.height);
        // The object's properties override the tile's properties of the same name.
        for (auto& [name, value] : read_properties(object)) sprite->properties.insert_or_assign(name, std::move(value));
        sprites.push_back(std::move(sprite));
      });
    }
    return sprites;
  }

  // An image layer is one picture with its top-left corner at the layer's offset.
  std::vector<engine::SpritePtr> image_sprites(const Json& layer, const Placement& placement) {
    const std::string image = optional_string(layer, "image", "");
    // A layer without an image, or whose picture is empty, still becomes a layer, only without
    // sprites.
    if (image.empty()) return {};
    engine::Texture picture = load_map_picture(folder_ / image);
    if (picture.empty()) return {};
    const double width = picture.width();
    const double height = picture.height();
    if (!placement.look.plain()) picture = looks_.look(picture, {}, placement.look);
    // The bottom is the offset plus the height, so the picture's top-left corner lands at the
    // layer's offset.
    return {make_sprite(picture, placement.offset_x, placement.offset_y + height, width, height)};
  }

  // Column and row as Tiled's status bar shows them for the tile at that place.
  static std::string cell_place(double column, double row) {
    return "Spalte " + std::to_string(static_cast<long long>(column)) + ", Zeile " +
           std::to_string(static_cast<long long>(row));
  }

  const TileCatalog& catalog_;
  std::filesystem::path folder_;
  double map_pixel_height_;
  double scale_x_;
  double scale_y_;
  int tile_width_;
  int tile_height_;
  TileLooks looks_;
};

TiledMap read_map(const Json& map, const std::filesystem::path& folder, double scaling) {
  const std::string orientation = require_string(map, "orientation");
  // Only orthogonal maps are read. The other three Tiled orientations get a named message, and any
  // other value is quoted.
  if (orientation != "orthogonal") {
    const std::string shown = orientation == "isometric"   ? "isometrisch"
                              : orientation == "staggered" ? "versetzt (staggered)"
                              : orientation == "hexagonal" ? "sechseckig (hexagonal)"
                                                           : "\"" + orientation + "\"";
    throw TiledFormatError("die Karte ist " + shown + " ausgerichtet; das Spiel läuft nur auf orthogonalen Karten",
                           "Zeichne die Karte in Tiled als orthogonale Karte (Neue Karte, Ausrichtung "
                           "\"Orthogonal\") und übertrage die Ebenen");
  }

  TiledMap result;
  result.width = side(map, "width");
  result.height = side(map, "height");
  if (map.contains("backgroundcolor")) result.background_color = parse_color(require_string(map, "backgroundcolor"));
  // Tilesets are read before any layer, since every cell looks up its tile in this catalog.
  const TileCatalog catalog = read_tilesets(map, folder);
  LayerReader(catalog, map, folder, scaling).read_layers(require_array(map, "layers"), Placement{}, result.layers);
  return result;
}

}  // namespace

TiledMap load_tiled_map(const std::filesystem::path& file, double scaling) {
  // Format errors from any depth are rethrown naming the file, and a NotAMap becomes a
  // NotAMapError.
  try {
    return read_map(read_map_document(file), file.parent_path(), scaling);
  } catch (const NotAMap& e) {
    throw NotAMapError(file, e.what());
  } catch (const TiledFormatError& e) {
    throw MapLoadError(file, e.what(), e.fix);
  }
}

}  // namespace world::tiled
