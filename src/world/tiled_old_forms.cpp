/*
 * Rewrites the property and tileset forms of older Tiled files into the current ones, in place,
 * before the reader sees them. modernise_map walks the map's own properties, each embedded
 * tileset, and the layer tree with its objects. modernise_tileset first turns a keyed "tiles"
 * object into an array, so that "tileproperties" can then be merged into its entries.
 */
#include "world/tiled_old_forms.hpp"

#include <charconv>
#include <optional>
#include <string>

namespace world::tiled {
namespace {

// Gives the kind of a value that has no stated type: whole numbers are int, other numbers float,
// and anything else, objects included, string.
std::string kind_of_value(const Json& value) {
  if (value.is_boolean()) return "bool";
  if (value.is_number_integer()) return "int";
  if (value.is_number()) return "float";
  return "string";
}

// {"name": value} with {"name": "type"} beside it, as an array of entries.
Json property_array(const Json& values, const Json* types) {
  // Example: {"speed": 2} with {"speed": "float"} gives [{"name": "speed", "type": "float",
  // "value": 2}]. A stated type that is not a string is ignored.
  Json entries = Json::array();
  for (const auto& [name, value] : values.items()) {
    std::string type = kind_of_value(value);
    if (types != nullptr && types->is_object() && types->contains(name) && (*types)[name].is_string()) {
      type = (*types)[name].get<std::string>();
    }
    entries.push_back(Json{{"name", name}, {"type", type}, {"value", value}});
  }
  return entries;
}

void modernise_properties(Json& owner) {
  if (!owner.is_object()) return;
  const auto properties = owner.find("properties");
  if (properties != owner.end() && properties->is_object()) {
    const auto types = owner.find("propertytypes");
    *properties = property_array(*properties, types == owner.end() ? nullptr : &*types);
  }
  // "propertytypes" is dropped whether or not "properties" was converted.
  owner.erase("propertytypes");
}

void class_to_type(Json& owner) {
  if (!owner.is_object() || !owner.contains("class")) return;
  // An existing "type" wins over "class", and "class" is always removed.
  if (!owner.contains("type")) owner["type"] = owner["class"];
  owner.erase("class");
}

// A tile id written as an object key; nothing for keys that are no id.
std::optional<long long> id_of(const std::string& key) {
  long long id = 0;
  const auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), id);
  // The whole key must parse, so "12a" or " 12" give nothing; a leading minus is accepted.
  if (ec != std::errc() || end != key.data() + key.size()) return std::nullopt;
  return id;
}

// Finds the tile entry with this id, or appends a new one that holds only the id.
Json& tile_entry(Json& tiles, long long id) {
  for (Json& tile : tiles) {
    if (tile.is_object() && tile.contains("id") && tile["id"] == id) return tile;
  }
  tiles.push_back(Json{{"id", id}});
  return tiles.back();
}

void modernise_layers(Json& layers) {
  if (!layers.is_array()) return;
  for (Json& layer : layers) {
    if (!layer.is_object()) continue;
    modernise_properties(layer);
    if (layer.contains("layers")) modernise_layers(layer["layers"]);
    if (layer.contains("objects") && layer["objects"].is_array()) {
      for (Json& object : layer["objects"]) {
        modernise_properties(object);
        class_to_type(object);
      }
    }
  }
}

}  // namespace

void modernise_tileset(Json& tileset) {
  if (!tileset.is_object()) return;
  modernise_properties(tileset);
  if (tileset.contains("tiles") && tileset["tiles"].is_object()) {
    Json tiles = Json::array();
    for (const auto& [key, tile] : tileset["tiles"].items()) {
      const auto id = id_of(key);
      // A key that is not a tile id throws here, while such a key in "tileproperties" below is
      // skipped.
      if (!id) throw TiledFormatError("im Kachelsatz ist \"" + key + "\" keine Kachelnummer");
      Json entry = tile.is_object() ? tile : Json::object();
      entry["id"] = *id;
      tiles.push_back(std::move(entry));
    }
    tileset["tiles"] = std::move(tiles);
  }
  if (tileset.contains("tileproperties") && tileset["tileproperties"].is_object()) {
    if (!tileset.contains("tiles")) tileset["tiles"] = Json::array();
    const Json types = tileset.value("tilepropertytypes", Json::object());
    for (const auto& [key, values] : tileset["tileproperties"].items()) {
      const auto id = id_of(key);
      if (!id || !values.is_object()) continue;
      const Json* own_types = types.is_object() && types.contains(key) ? &types[key] : nullptr;
      // Properties from "tileproperties" replace the entry's own properties rather than merging
      // with them.
      tile_entry(tileset["tiles"], *id)["properties"] = property_array(values, own_types);
    }
  }
  tileset.erase("tileproperties");
  tileset.erase("tilepropertytypes");
  // Runs last, so that entries added above also get their "class" turned into "type".
  if (tileset.contains("tiles") && tileset["tiles"].is_array()) {
    for (Json& tile : tileset["tiles"]) {
      modernise_properties(tile);
      class_to_type(tile);
    }
  }
}

void modernise_map(Json& map) {
  modernise_properties(map);
  if (map.contains("tilesets") && map["tilesets"].is_array()) {
    for (Json& tileset : map["tilesets"]) modernise_tileset(tileset);
  }
  if (map.contains("layers")) modernise_layers(map["layers"]);
}

void modernise_template(Json& template_file) {
  if (!template_file.contains("object")) return;
  modernise_properties(template_file["object"]);
  class_to_type(template_file["object"]);
}

}  // namespace world::tiled
