/*
 * Replaces each object that names a template with the template's object, merged under the
 * instance's own members, before the map is read. TemplateResolver walks the layer tree and reads
 * each template file once by its resolved path. It renumbers a template's tile gid from the
 * template's tileset into the map's numbering, and adds that tileset to the map's "tilesets" when
 * the map lacks it.
 */
#include "world/tiled_templates.hpp"

#include <cstdint>
#include <map>
#include <string>

#include "world/tiled_document.hpp"

namespace world::tiled {
namespace {

namespace fs = std::filesystem;

// The top four bits of a gid are Tiled's flags, kept apart from the tile number.
constexpr std::uint32_t FLAG_BITS = 0xF0000000u;
// Room left for the tiles of a tileset that a template brings along; as large as any tileset the reader takes.
constexpr long long ADDED_TILESET_ROOM = 1 << 20;

// Resolves a path for comparison, falling back to lexical normalising when the file system reports
// an error.
fs::path same_file(const fs::path& file) {
  std::error_code ec;
  const fs::path canonical = fs::weakly_canonical(file, ec);
  return ec ? file.lexically_normal() : canonical;
}

class TemplateResolver {
 public:
  TemplateResolver(Json& map, fs::path map_folder) : map_(map), map_folder_(std::move(map_folder)) {}

  void resolve_layers(Json& layers) {
    if (!layers.is_array()) return;
    for (Json& layer : layers) {
      if (!layer.is_object()) continue;
      if (layer.contains("layers")) resolve_layers(layer["layers"]);
      if (!layer.contains("objects") || !layer["objects"].is_array()) continue;
      for (Json& object : layer["objects"]) {
        if (object.is_object() && object.contains("template")) object = merged(object);
      }
    }
  }

 private:
  Json merged(const Json& instance) {
    const std::string name = require_string(instance, "template");
    const fs::path file = map_folder_ / name;
    const Json& found = template_at(file);
    Json result = require_object_value(require(found, "object"), "das Objekt der Vorlage");
    // The template's id is dropped, so only an id from the instance is kept.
    result.erase("id");
    // The template's gid is renumbered only when the instance gives none; an instance's gid is
    // copied as is below.
    if (result.contains("gid") && !instance.contains("gid")) result["gid"] = map_gid(found, file, result["gid"]);
    Json properties = result.contains("properties") ? result["properties"] : Json::array();
    for (const auto& [key, value] : instance.items()) {
      // Instance members replace the template's members of the same name; "template" itself is not
      // copied.
      if (key != "properties" && key != "template") result[key] = value;
    }
    if (instance.contains("properties") && instance["properties"].is_array() && properties.is_array()) {
      for (const Json& own : instance["properties"]) {
        bool replaced = false;
        for (Json& inherited : properties) {
          // An instance property replaces every inherited property of the same name; otherwise it
          // is appended.
          if (text_or_empty(inherited, "name") == text_or_empty(own, "name")) {
            inherited = own;
            replaced = true;
          }
        }
        if (!replaced) properties.push_back(own);
      }
    }
    if (!properties.empty()) result["properties"] = std::move(properties);
    return result;
  }

  const Json& template_at(const fs::path& file) {
    const fs::path key = same_file(file);
    // Templates are cached by resolved path, so objects that name one template by different paths
    // share a single read.
    if (const auto known = templates_.find(key); known != templates_.end()) return known->second;
    Json read = in_context("Vorlage \"" + file.filename().string() + "\"", [&] {
      Json document = read_tiled_file(file, FileKind::template_file);
      if (kind_of(document, FileKind::template_file) != FileKind::template_file) {
        throw TiledFormatError("die Datei ist keine Objektvorlage");
      }
      return document;
    });
    return templates_.emplace(key, std::move(read)).first->second;
  }

  // The template's gid counts in its own tileset; the map numbers the same tiles from its own "firstgid".
  Json map_gid(const Json& found, const fs::path& file, const Json& gid) {
    // Anything but a tile id is left for the reader, which refuses it with the object's place.
    if (!gid.is_number_integer() || gid.get<long long>() < 0 || gid.get<long long>() > 0xFFFFFFFFLL) return gid;
    const auto raw = static_cast<std::uint64_t>(gid.get<long long>());
    const Json& tileset = require_object_value(require(found, "tileset"), "der Kachelsatz der Vorlage");
    const long long template_first = require_int(tileset, "firstgid");
    const fs::path source = same_file(file.parent_path() / require_string(tileset, "source"));
    // Example: raw 0x80000005 with template firstgid 1 gives tile 4. If the map numbers that
    // tileset from 101, the result is 105 with flag bit 0x80000000 kept.
    const long long id = static_cast<long long>(raw & ~FLAG_BITS) - template_first;
    if (id < 0) throw TiledFormatError("die Vorlage \"" + file.filename().string() + "\" nennt eine Kachel vor ihrem Kachelsatz");
    return static_cast<std::uint64_t>(map_first_gid(source) + id) | (raw & FLAG_BITS);
  }

  long long map_first_gid(const fs::path& source) {
    Json& tilesets = map_["tilesets"];
    if (!tilesets.is_array()) tilesets = Json::array();
    long long next = 1;
    for (const Json& tileset : tilesets) {
      if (!tileset.is_object() || !tileset.contains("firstgid") || !tileset["firstgid"].is_number_integer()) continue;
      const long long first = tileset["firstgid"].get<long long>();
      if (tileset.contains("source") && tileset["source"].is_string() &&
          same_file(map_folder_ / tileset["source"].get<std::string>()) == source) {
        return first;
      }
      // A new tileset starts past every known one plus ADDED_TILESET_ROOM: with firstgids 1 and
      // 1048577, next is 2097153.
      next = std::max(next, first + ADDED_TILESET_ROOM);
    }
    // An absolute path: the tileset reader finds it whatever folder it starts from.
    tilesets.push_back(Json{{"firstgid", next}, {"source", source.string()}});
    return next;
  }

  Json& map_;
  fs::path map_folder_;
  std::map<fs::path, Json> templates_;
};

}  // namespace

void resolve_templates(Json& map, const fs::path& map_folder) {
  if (!map.contains("layers")) return;
  TemplateResolver(map, map_folder).resolve_layers(map["layers"]);
}

}  // namespace world::tiled
