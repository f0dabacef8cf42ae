/*
 * Stores a map as an ordered list of named layers: tile layers keep a row-major vector of width ×
 * height gids, object layers a JSON array of tile objects. set and at address cell row * width +
 * col. Object ids come from one counter shared by every layer, starting at 1. to_json numbers
 * layers from 1 in insertion order and reports the next free layer and object ids; write dumps
 * that JSON.
 */
#include "tiled_map.hpp"

#include <fstream>
#include <stdexcept>

#include "tiles.hpp"

namespace assets {

TiledMap::TiledMap(int width, int height, std::string background)
    : width_(width), height_(height), background_(std::move(background)) {}

void TiledMap::add_tile_layer(const std::string& name) {
  // Every cell starts as EMPTY; a 24 × 15 map gets 360 entries.
  layers_.push_back({name, false, std::vector<int>(static_cast<size_t>(width_ * height_), EMPTY)});
}

void TiledMap::add_object_layer(const std::string& name) { layers_.push_back({name, true, {}}); }

namespace {

template <typename Layers>
auto& find_layer(Layers& layers, const std::string& name) {
  // Serves both the const and non-const layer(); with duplicate names the first added wins.
  for (auto& l : layers)
    if (l.name == name) return l;
  throw std::logic_error("no layer " + name);
}

}  // namespace

TiledMap::Layer& TiledMap::layer(const std::string& name) { return find_layer(layers_, name); }

const TiledMap::Layer& TiledMap::layer(const std::string& name) const { return find_layer(layers_, name); }

void TiledMap::set(const std::string& name, int col, int row, int gid) {
  if (!inside(col, row)) throw std::logic_error("tile outside the map in " + name);
  layer(name).data.at(static_cast<size_t>(row * width_ + col)) = gid;
}

int TiledMap::at(const std::string& name, int col, int row) const {
  // Outside the map reads as EMPTY instead of throwing; on an object layer, whose data is empty,
  // .at throws.
  if (!inside(col, row)) return EMPTY;
  return layer(name).data.at(static_cast<size_t>(row * width_ + col));
}

void TiledMap::add_object(const std::string& name, int gid, int col, int row, std::vector<Property> properties) {
  if (!inside(col, row)) throw std::logic_error("object outside the map in " + name);
  nlohmann::json props = nlohmann::json::array();
  for (const Property& p : properties)
    props.push_back({{"name", p.name}, {"type", p.value.is_string() ? "string" : "int"}, {"value", p.value}});
  // Tiled anchors tile objects at their bottom-left corner.
  layer(name).object_list.push_back({{"id", next_object_id_++},
                                     {"gid", gid},
                                     {"name", ""},
                                     {"type", ""},
                                     {"x", col * TILE},
                                     {"y", (row + 1) * TILE},
                                     {"width", TILE},
                                     {"height", TILE},
                                     {"rotation", 0},
                                     {"visible", true},
                                     {"properties", props}});
}

nlohmann::json TiledMap::to_json() const {
  nlohmann::json layers = nlohmann::json::array();
  int id = 1;
  for (const Layer& l : layers_) {
    nlohmann::json j = {{"id", id++}, {"name", l.name}, {"visible", true}, {"opacity", 1}, {"x", 0}, {"y", 0}};
    if (l.objects) {
      j["type"] = "objectgroup";
      j["draworder"] = "topdown";
      j["objects"] = l.object_list;
    } else {
      j["type"] = "tilelayer";
      j["width"] = width_;
      j["height"] = height_;
      j["data"] = l.data;
    }
    layers.push_back(j);
  }
  // After the loop id is one past the last layer id, which is nextlayerid; firstgid 1 keeps gid 0
  // as the empty tile, and the tileset path resolves relative to the written map file.
  return {{"type", "map"},
          {"version", "1.10"},
          {"tiledversion", "1.10.2"},
          {"orientation", "orthogonal"},
          {"renderorder", "right-down"},
          {"infinite", false},
          {"compressionlevel", -1},
          {"width", width_},
          {"height", height_},
          {"tilewidth", TILE},
          {"tileheight", TILE},
          {"backgroundcolor", background_},
          {"nextlayerid", id},
          {"nextobjectid", next_object_id_},
          {"tilesets", {{{"firstgid", 1}, {"source", "../tiles/world.tsj"}}}},
          {"layers", layers}};
}

void TiledMap::write(const std::filesystem::path& file) const {
  std::ofstream out(file);
  out << to_json().dump(1) << '\n';
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace assets
