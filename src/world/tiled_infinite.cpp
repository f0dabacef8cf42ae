/*
 * Turns an infinite map into a finite one in two passes over all layers, group children included.
 * The first pass widens a bounding box around every chunk of every tile layer. The second gives
 * each tile layer a plain cell array of that box and shifts objects and image layers by the box's
 * corner in pixels. The map then records the box's size and is no longer infinite.
 */
#include "world/tiled_infinite.hpp"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <string>
#include <cstdint>
#include <vector>

#include "world/tiled_layer_data.hpp"

namespace world::tiled {
namespace {

// Beyond this a chunk or the laid-out map is corrupt, not drawn (the same bound as a finite map's side).
constexpr long long MAX_SIDE = 1 << 14;

// Starts inverted, so the first chunk sets every side, and a box that no chunk widened is empty.
struct Bounds {
  long long left = LLONG_MAX;
  long long top = LLONG_MAX;
  long long right = LLONG_MIN;  // one past the last column
  long long bottom = LLONG_MIN;

  bool empty() const { return left > right; }
};

struct Chunk {
  long long x;
  long long y;
  long long width;
  long long height;
};

Chunk chunk_of(const Json& chunk) {
  const Chunk place{require_int(chunk, "x"), require_int(chunk, "y"), require_int(chunk, "width"),
                    require_int(chunk, "height")};
  // Sides above 16384, or positions more than 64 times that from the origin, are refused before
  // any cells are allotted.
  if (place.width <= 0 || place.height <= 0 || place.width > MAX_SIDE || place.height > MAX_SIDE ||
      std::abs(place.x) > MAX_SIDE * 64 || std::abs(place.y) > MAX_SIDE * 64) {
    throw TiledFormatError("ein Stück (chunk) der Ebene liegt zu weit draußen oder ist zu groß");
  }
  return place;
}

template <typename Visit>
void for_each_layer(Json& layers, const Visit& visit) {
  if (!layers.is_array()) return;
  for (Json& layer : layers) {
    if (!layer.is_object()) continue;
    // Group layers are visited after their children; entries that are not objects are skipped.
    if (layer.contains("layers")) for_each_layer(layer["layers"], visit);
    visit(layer);
  }
}

bool is_tile_layer(const Json& layer) { return text_or_empty(layer, "type") == "tilelayer"; }

void lay_out_layer(Json& layer, const Bounds& bounds) {
  const long long width = bounds.right - bounds.left;
  const long long height = bounds.bottom - bounds.top;
  // Zero-filled, so cells that no chunk covers stay without a tile, and a layer without chunks
  // becomes all zeros.
  std::vector<std::uint32_t> cells(static_cast<std::size_t>(width * height), 0);
  if (layer.contains("chunks")) {
    for (const Json& chunk : require_array(layer, "chunks")) {
      const Chunk place = chunk_of(require_object_value(chunk, "ein Stück (chunk)"));
      // Each chunk is wrapped with the layer's encoding and compression so that the finite-layer
      // reader decodes it.
      Json packed{{"encoding", optional_string(layer, "encoding", "csv")}, {"data", require(chunk, "data")}};
      if (layer.contains("compression")) packed["compression"] = layer["compression"];
      const std::vector<std::uint32_t> part =
          read_tile_data(packed, static_cast<std::size_t>(place.width * place.height));
      for (long long row = 0; row < place.height; ++row) {
        for (long long column = 0; column < place.width; ++column) {
          // Example: with bounds.left at -16, a chunk at x -16 puts its column 3 in cell column 3;
          // where chunks overlap, the later one overwrites.
          const long long x = place.x + column - bounds.left;
          const long long y = place.y + row - bounds.top;
          cells[static_cast<std::size_t>(y * width + x)] = part[static_cast<std::size_t>(row * place.width + column)];
        }
      }
    }
  }
  // The data is now a plain array, so the keys that described packed data go.
  layer.erase("chunks");
  layer.erase("encoding");
  layer.erase("compression");
  layer["data"] = cells;
  layer["width"] = width;
  layer["height"] = height;
  layer["startx"] = 0;
  layer["starty"] = 0;
}

}  // namespace

void lay_out_finite(Json& map) {
  if (!optional_bool(map, "infinite", false)) return;
  Json& layers = map["layers"];
  Bounds bounds;
  for_each_layer(layers, [&](const Json& layer) {
    if (!is_tile_layer(layer) || !layer.contains("chunks")) return;
    for (const Json& chunk : require_array(layer, "chunks")) {
      const Chunk place = chunk_of(require_object_value(chunk, "ein Stück (chunk)"));
      bounds.left = std::min(bounds.left, place.x);
      bounds.top = std::min(bounds.top, place.y);
      bounds.right = std::max(bounds.right, place.x + place.width);
      bounds.bottom = std::max(bounds.bottom, place.y + place.height);
    }
  });
  // A map without chunks becomes one empty cell wide and high.
  if (bounds.empty()) bounds = {0, 0, 1, 1};
  if (bounds.right - bounds.left > MAX_SIDE || bounds.bottom - bounds.top > MAX_SIDE) {
    throw TiledFormatError("die unendliche Karte ist größer als " + std::to_string(MAX_SIDE) + " Felder");
  }
  // Pixel shift of the box's corner: bounds.left -32 with tilewidth 16 gives -512, so an object at
  // x 100 moves to 612.
  const double shift_x = static_cast<double>(bounds.left) * static_cast<double>(require_int(map, "tilewidth"));
  const double shift_y = static_cast<double>(bounds.top) * static_cast<double>(require_int(map, "tileheight"));
  for_each_layer(layers, [&](Json& layer) {
    const std::string type = text_or_empty(layer, "type");
    if (type == "tilelayer") {
      lay_out_layer(layer, bounds);
    } else if (type == "objectgroup" && layer.contains("objects") && layer["objects"].is_array()) {
      for (Json& object : layer["objects"]) {
        if (!object.is_object()) continue;
        object["x"] = optional_number(object, "x", 0) - shift_x;
        object["y"] = optional_number(object, "y", 0) - shift_y;
      }
    } else if (type == "imagelayer") {
      layer["offsetx"] = optional_number(layer, "offsetx", 0) - shift_x;
      layer["offsety"] = optional_number(layer, "offsety", 0) - shift_y;
    }
  });
  map["width"] = bounds.right - bounds.left;
  map["height"] = bounds.bottom - bounds.top;
  map["infinite"] = false;
}

}  // namespace world::tiled
