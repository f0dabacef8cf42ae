/*
 * Scans one loaded map's Tiled data for things the editor shows but the game ignores, and gives at
 * most one warning per kind. FeatureScan walks the layer tree, including nested group layers, and
 * notes three kinds of place in its Sightings: layers with parallax, rotated objects, and shape or
 * text objects on trigger layers. Each Sighting keeps only the first place and a count, which
 * `more` turns into a suffix. animated_tileset searches the tilesets on its own, reading external
 * tileset files relative to the map folder. check_town is separate and only looks at layer names.
 */
#include "check/map_features.hpp"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <string>

#include "const.hpp"
#include "world/tiled_document.hpp"

namespace check {

namespace {

using content::Json;

// The first place of one kind of thing the game does not follow, and how many there are.
struct Sighting {
  // Place of the first sighting, in the same German words the warnings use.
  std::string first;
  int count = 0;

  // The post-increment keeps only the first place: after three notes, first is the place of the
  // first call and count is 3.
  void note(const std::string& place) {
    if (count++ == 0) first = place;
  }
};

// A missing key, a string or null all fall back; any JSON number, integer or not, is read as a
// double.
double number(const Json& owner, const char* key, double fallback) {
  const auto found = owner.find(key);
  return found != owner.end() && found->is_number() ? found->get<double>() : fallback;
}

// Empty when the key is absent or not a string, so callers cannot tell those two cases apart.
std::string text(const Json& owner, const char* key) {
  const auto found = owner.find(key);
  return found != owner.end() && found->is_string() ? found->get<std::string>() : std::string();
}

class FeatureScan {
 public:
  // Missing sizes fall back to SPRITE_SIZE, and zero or negative ones are raised to 1, so the
  // divisions in object never divide by zero.
  explicit FeatureScan(const Json& map)
      : tile_width_(std::max(1.0, number(map, "tilewidth", SPRITE_SIZE))),
        tile_height_(std::max(1.0, number(map, "tileheight", SPRITE_SIZE))) {}

  // Recurses into group layers, so an object is reported under the name of the innermost layer
  // holding it. Parallax factors default to 1 and are compared exactly, so 1.0001 already counts.
  void layers(const Json& list) {
    if (!list.is_array()) return;
    for (const Json& layer : list) {
      if (!layer.is_object()) continue;
      const std::string name = text(layer, "name");
      if (number(layer, "parallaxx", 1) != 1 || number(layer, "parallaxy", 1) != 1) {
        parallax.note("Ebene \"" + name + "\"");
      }
      if (layer.contains("layers")) layers(layer["layers"]);
      if (layer.contains("objects") && layer["objects"].is_array()) {
        for (const Json& object : layer["objects"]) this->object(name, object);
      }
    }
  }

  Sighting parallax;
  Sighting turned;
  Sighting shapes;

 private:
  void object(const std::string& layer, const Json& object) {
    if (!object.is_object()) return;
    const bool tile = object.contains("gid");
    // A tile object stands on its bottom-left corner, any other object hangs from its top-left corner.
    const double x = number(object, "x", 0);
    // Example: a tile object with y 64 on 32-pixel tiles is read at y 48, so it lands in row 1,
    // the row it covers, rather than row 2.
    const double y = number(object, "y", 0) - (tile ? tile_height_ / 2 : 0);
    // Floor division keeps negative coordinates in negative columns and rows instead of rounding
    // them towards 0.
    const std::string place = "Ebene \"" + layer + "\", Spalte " +
                              std::to_string(static_cast<long long>(std::floor(x / tile_width_))) + ", Zeile " +
                              std::to_string(static_cast<long long>(std::floor(y / tile_height_)));
    if (number(object, "rotation", 0) != 0) turned.note(place);
    // Objects without a "gid" on non-trigger layers are not counted; only trigger layers make the
    // game act on objects.
    if (!tile && std::find(TRIGGER_LAYERS.begin(), TRIGGER_LAYERS.end(), layer) != TRIGGER_LAYERS.end()) {
      shapes.note(place);
    }
  }

  double tile_width_;
  double tile_height_;
};

// The first tileset of the map, embedded or in its own file, that animates a tile.
std::optional<std::string> animated_tileset(const Json& map, const std::filesystem::path& map_folder) {
  // Returns the first animating tileset in map order; a map without a tileset array yields
  // nothing.
  if (!map.contains("tilesets") || !map["tilesets"].is_array()) return std::nullopt;
  for (const Json& entry : map["tilesets"]) {
    if (!entry.is_object()) continue;
    Json tileset = entry;
    std::string name = text(entry, "name");
    if (const std::string source = text(entry, "source"); !source.empty()) {
      try {
        tileset = world::tiled::read_tiled_file(map_folder / source);
      } catch (const world::tiled::TiledFormatError&) {
        continue;  // the loader reports it
      }
      // An external tileset is named by its file name, since its "name" comes from the map entry
      // and may be absent.
      name = std::filesystem::path(source).filename().string();
    }
    if (!tileset.contains("tiles") || !tileset["tiles"].is_array()) continue;
    for (const Json& tile : tileset["tiles"]) {
      if (tile.is_object() && tile.contains("animation")) return name;
    }
  }
  return std::nullopt;
}

// Example: a count of 4 gives " (und 3 weitere)"; a single sighting adds nothing.
std::string more(const Sighting& sighting) {
  return sighting.count > 1 ? " (und " + std::to_string(sighting.count - 1) + " weitere)" : std::string();
}

}  // namespace

// The map is scanned once, then the warnings follow in a fixed order, each given only when its
// kind occurred at least once.
void check_unfollowed_features(const LoadedMap& loaded, const std::filesystem::path& map_folder) {
  const Json& map = loaded.source.json;
  FeatureScan scan(map);
  if (map.contains("layers")) scan.layers(map["layers"]);
  const auto warn = [&](const std::string& reason, const std::string& fix) {
    report_file(loaded.source.file, reason, fix, content::Severity::warning);
  };
  if (scan.parallax.count > 0) {
    warn(scan.parallax.first + more(scan.parallax) +
             ": Tiled verschiebt die Ebene mit Parallaxe; das Spiel zeichnet jede Ebene fest auf der Karte",
         "Setze den Parallaxe-Faktor der Ebene auf 1, damit Tiled zeigt, was das Spiel zeichnet");
  }
  if (scan.turned.count > 0) {
    warn(scan.turned.first + more(scan.turned) +
             ": das Objekt ist gedreht; das Spiel zeichnet Objekte ungedreht an ihrer Ecke",
         "Setze die Drehung auf 0 und drehe stattdessen die Kachel (Z und X in Tiled)");
  }
  if (scan.shapes.count > 0) {
    warn(scan.shapes.first + more(scan.shapes) +
             ": dort liegt ein Form- oder Textobjekt; das Spiel reagiert nur auf Objekte mit Kachel und übergeht es",
         "Setze an seine Stelle eine Kachel als Objekt (Kacheln einfügen, T)");
  }
  if (const auto tileset = animated_tileset(map, map_folder)) {
    warn("der Kachelsatz \"" + *tileset +
             "\" bewegt Kacheln (Animation); das Spiel zeigt jede Kachel still mit ihrem eigenen Bild",
         "Wähle für die Karte das Bild der Kachel, das still stehen soll");
  }
}

// Any layer whose name contains "blocking" counts, so "blocking_2" also satisfies the check.
void check_town(const LoadedMap& town) {
  const bool has_walls = std::ranges::any_of(
      town.map.map_layers, [](const auto& layer) { return layer.first.find("blocking") != std::string::npos; });
  if (!has_walls) {
    report_file(town.source.file,
                "die Stadt hat keine Ebene \"blocking\"; die Figur läuft durch Häuser, Wände und Wasser",
                "Lege in Tiled eine Kachelebene \"blocking\" an und setze Kacheln auf alles, was die Figur "
                "aufhält",
                content::Severity::warning);
  }
}

}  // namespace check
