#include "world/tiled_map.hpp"

#include <cstdint>

#include "world/map_load_error.hpp"
#include "world/tiled_json.hpp"
#include "world/tiled_layer_data.hpp"
#include "world/tiled_properties.hpp"
#include "world/tiled_tileset.hpp"

namespace world::tiled {
namespace {

// Map sides beyond this are corrupt, not drawn; keeps width x height from claiming unbounded memory.
constexpr long long MAX_SIDE = 1 << 14;

int side(const Json& object, const std::string& key) {
  const long long value = require_int(object, key);
  if (value <= 0 || value > MAX_SIDE) throw TiledFormatError("\"" + key + "\" is out of range");
  return static_cast<int>(value);
}

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "#RRGGBB" or "#AARRGGBB", as Tiled writes colours.
engine::Color parse_color(const std::string& text) {
  if (text.empty() || text[0] != '#' || (text.size() != 7 && text.size() != 9)) {
    throw TiledFormatError("\"" + text + "\" is not a colour #RRGGBB or #AARRGGBB");
  }
  std::uint32_t value = 0;
  for (std::size_t i = 1; i < text.size(); ++i) {
    const int digit = hex_digit(text[i]);
    if (digit < 0) throw TiledFormatError("\"" + text + "\" is not a colour #RRGGBB or #AARRGGBB");
    value = value << 4 | static_cast<std::uint32_t>(digit);
  }
  const auto channel = [value](int shift) { return static_cast<std::uint8_t>(value >> shift & 0xFFu); };
  const std::uint8_t alpha = text.size() == 9 ? channel(24) : 255;
  return engine::Color{channel(16), channel(8), channel(0), alpha};
}

// Visibility and offset in pixels (y down, as in the file) accumulated over the enclosing groups.
struct Placement {
  bool visible = true;
  double offset_x = 0;
  double offset_y = 0;

  Placement inner(const Json& layer) const {
    return {visible && optional_bool(layer, "visible", true), offset_x + optional_number(layer, "offsetx", 0),
            offset_y + optional_number(layer, "offsety", 0)};
  }
};

class LayerReader {
 public:
  LayerReader(const TileCatalog& catalog, const Json& map, double scaling)
      : catalog_(catalog),
        tile_width_(side(map, "tilewidth")),
        tile_height_(side(map, "tileheight")),
        map_pixel_height_(static_cast<double>(side(map, "height")) * tile_height_),
        scaling_(scaling) {}

  void read_layers(const Json& layers, const Placement& outer, std::vector<TiledLayer>& out) const {
    for (const Json& layer : layers) {
      require_object_value(layer, "a layer");
      const std::string type = require_string(layer, "type");
      const std::string name = require_string(layer, "name");
      in_context("layer \"" + name + "\"", [&] {
        const Placement placement = outer.inner(layer);
        if (type == "group") {
          read_layers(require_array(layer, "layers"), placement, out);
        } else if (type == "tilelayer") {
          out.push_back({name, placement.visible, tile_layer_sprites(layer, placement)});
        } else if (type == "objectgroup") {
          out.push_back({name, placement.visible, tile_object_sprites(layer, placement)});
        } else if (type != "imagelayer") {
          throw TiledFormatError("unknown layer type \"" + type + "\"");
        }
      });
    }
  }

 private:
  // Tiled anchors a tile's picture, and a tile object, at its bottom-left corner; (left, bottom) are file pixels
  // with y down.
  engine::SpritePtr make_sprite(const Tile& tile, int flip, double left, double bottom, double width,
                                double height) const {
    auto sprite = std::make_shared<engine::Sprite>(tile.texture, static_cast<float>(scaling_));
    sprite->width = static_cast<float>(width * scaling_);
    sprite->height = static_cast<float>(height * scaling_);
    sprite->center_x = static_cast<float>((left + width / 2) * scaling_);
    sprite->center_y = static_cast<float>((map_pixel_height_ - bottom + height / 2) * scaling_);
    sprite->flip = flip;
    sprite->properties = tile.properties;
    return sprite;
  }

  std::vector<engine::SpritePtr> tile_layer_sprites(const Json& layer, const Placement& placement) const {
    const int columns = side(layer, "width");
    const std::size_t cell_count = static_cast<std::size_t>(columns) * static_cast<std::size_t>(side(layer, "height"));
    const std::vector<std::uint32_t> cells = read_tile_data(layer, cell_count);
    std::vector<engine::SpritePtr> sprites;
    for (std::size_t i = 0; i < cells.size(); ++i) {
      const TileRef ref = split_gid(cells[i]);
      if (ref.gid == 0) continue;
      const Tile& tile = catalog_.at(ref.gid);
      const auto column = static_cast<double>(i % static_cast<std::size_t>(columns));
      const auto row = static_cast<double>(i / static_cast<std::size_t>(columns));
      sprites.push_back(make_sprite(tile, ref.flip, column * tile_width_ + placement.offset_x,
                                    (row + 1) * tile_height_ + placement.offset_y, tile.width, tile.height));
    }
    return sprites;
  }

  // Objects hidden in the editor and objects without a tile (shapes, points) give no sprite.
  std::vector<engine::SpritePtr> tile_object_sprites(const Json& layer, const Placement& placement) const {
    std::vector<engine::SpritePtr> sprites;
    for (const Json& object : require_array(layer, "objects")) {
      require_object_value(object, "an object");
      if (!object.contains("gid") || !optional_bool(object, "visible", true)) continue;
      const long long raw = require_int(object, "gid");
      if (raw < 0 || raw > 0xFFFFFFFFLL) throw TiledFormatError("object gid is out of range");
      const TileRef ref = split_gid(static_cast<std::uint32_t>(raw));
      const Tile& tile = catalog_.at(ref.gid);
      const double width = optional_number(object, "width", 0);
      const double height = optional_number(object, "height", 0);
      engine::SpritePtr sprite = make_sprite(tile, ref.flip, require_number(object, "x") + placement.offset_x,
                                             require_number(object, "y") + placement.offset_y,
                                             width > 0 ? width : tile.width, height > 0 ? height : tile.height);
      for (auto& [name, value] : read_properties(object)) sprite->properties.insert_or_assign(name, std::move(value));
      sprites.push_back(std::move(sprite));
    }
    return sprites;
  }

  const TileCatalog& catalog_;
  int tile_width_;
  int tile_height_;
  double map_pixel_height_;
  double scaling_;
};

TiledMap read_map(const Json& map, const std::filesystem::path& folder, double scaling) {
  const std::string orientation = require_string(map, "orientation");
  if (orientation != "orthogonal") {
    throw TiledFormatError(orientation + " maps are not supported, only orthogonal ones");
  }
  if (optional_bool(map, "infinite", false)) throw TiledFormatError("infinite maps are not supported");

  TiledMap result;
  result.width = side(map, "width");
  result.height = side(map, "height");
  if (map.contains("backgroundcolor")) result.background_color = parse_color(require_string(map, "backgroundcolor"));
  const TileCatalog catalog = read_tilesets(map, folder);
  LayerReader(catalog, map, scaling).read_layers(require_array(map, "layers"), Placement{}, result.layers);
  return result;
}

}  // namespace

TiledMap load_tiled_map(const std::filesystem::path& file, double scaling) {
  try {
    return read_map(read_json_object_file(file), file.parent_path(), scaling);
  } catch (const TiledFormatError& e) {
    throw MapLoadError(file, e.what());
  }
}

}  // namespace world::tiled
