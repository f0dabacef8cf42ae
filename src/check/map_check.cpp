/*
 * Checks every map of the world: its file name, its tilesets, whether it loads, and each object on
 * the doors, quiz and views layers. What the maps point at is recorded in a MapIndex. check_maps
 * first loads all maps by name; a second file with a name already seen is reported and skipped.
 * MapChecker then tests doors against their target maps, gates against the quiz tasks, and views
 * against books and help pages in the ContentIndex. MapChecker sets place_ before each object's
 * check, and say prefixes it to every reason. check_walk runs over all loaded maps last.
 */
#include "check/map_check.hpp"

#include <algorithm>
#include <exception>
#include <memory>

#include "check/key_rules.hpp"
#include "check/loaded_map.hpp"
#include "check/map_features.hpp"
#include "check/map_walk.hpp"
#include "content/fault.hpp"
#include "engine/properties.hpp"
#include "world/game_map.hpp"
#include "world/map_load_error.hpp"
#include "world/map_loader.hpp"
#include "world/tiled_document.hpp"
#include "world/tile_position.hpp"

using content::Folder;
using content::Json;
using content::Severity;
using world::TilePosition;

namespace check {

namespace {

namespace fs = std::filesystem;

// Empty when the file name names no map; check_maps skips such files.
std::string map_name_of(const std::string& file_name) { return content::map_name_of_file(file_name).value_or(""); }

// The objects of the trigger layers that become sprites, as the loader reads them: group layers flattened,
// hidden objects and objects without a tile left out, and of two layers with one name the last one kept.
void collect_object_places(const Json& layers, const Pointer& at, LoadedMap& loaded) {
  if (!layers.is_array()) return;
  for (std::size_t i = 0; i < layers.size(); ++i) {
    const Json& layer = layers[i];
    const std::string type = content::text(layer, "type");
    const std::string name = content::text(layer, "name");
    // A group's layers are entered by recursion first; the group itself is not an object layer and
    // is then skipped.
    if (type == "group") collect_object_places(content::array(layer, "layers"), at / i / "layers", loaded);
    if (type != "objectgroup" ||
        std::find(TRIGGER_LAYERS.begin(), TRIGGER_LAYERS.end(), name) == TRIGGER_LAYERS.end()) {
      continue;
    }
    // clear() makes a later layer of the same name replace the earlier one's places.
    std::vector<Pointer>& places = loaded.object_places[name];
    places.clear();
    const Json& objects = content::array(layer, "objects");
    for (std::size_t k = 0; k < objects.size(); ++k) {
      // Only objects with a tile ("gid") that are not hidden ("visible" counts as true when
      // absent) are taken. Keeping the loader's order lets for_each_trigger pair them with the
      // layer's sprites by index.
      if (objects[k].contains("gid") && content::boolean(objects[k], "visible", true)) {
        places.push_back(at / i / "objects" / k);
      }
    }
  }
}

// A place the player is put on: inside the map and free of walls. Returns what is wrong with it, or "".
std::string place_fault(const LoadedMap& target, TilePosition tile) {
  const auto [width, height] = target.map.map_size;
  const std::string place = position_text(tile) + " der Karte \"" + target.name + "\"; ";
  // E.g. on a map 20 x 15 the tile (20, 3) is outside, since columns run from 0 to 19.
  if (tile.column < 0 || tile.row < 0 || tile.column >= width || tile.row >= height) {
    return place + "das liegt außerhalb, sie hat " + std::to_string(width) + " x " + std::to_string(height) +
           " Felder, gezählt ab 0";
  }
  // Bounds are checked before walls, so wall_at sees only tiles of the map.
  if (wall_at(target.map, tile)) return place + "dort ist eine Wand, und die Figur steckt fest";
  return {};
}

class MapChecker {
 public:
  MapChecker(const ContentIndex& content, const LoadedMaps& maps, MapIndex& index)
      : content_(content), maps_(maps), index_(index) {}

  void check(const LoadedMap& loaded) {
    using Check = void (MapChecker::*)(const LoadedMap&, const engine::Sprite&, const Pointer&);
    // Each trigger layer has its own check method. Layers are visited in this order, and the
    // sprites of each layer in their order.
    const std::pair<std::string_view, Check> checks[] = {
        {"doors", &MapChecker::check_door}, {"quiz", &MapChecker::check_gate}, {"views", &MapChecker::check_view}};
    for (const auto& layer_check : checks) {
      for_each_trigger(loaded, layer_check.first, [&](const Trigger& trigger) {
        // place_ must be set before the method runs, since say reads it for every fault of this
        // object.
        place_ = object_place(loaded.map, trigger.layer, trigger.sprite);
        (this->*layer_check.second)(loaded, trigger.sprite, trigger.at);
      });
    }
  }

 private:
  // Says a fault of the object under check, named where Tiled shows it, since a map saved as XML has no JSON
  // line and an author working in Tiled cannot use one.
  void say(const LoadedMap& loaded, const Pointer& object, std::string_view property, Severity severity,
           const std::string& reason, std::string fix) {
    // The fault stands on the property's own entry when the object sets it, else on the object.
    report_at(loaded.source, property_place(loaded, object, property), severity, std::string(property),
              place_ + ": " + reason, std::move(fix));
  }

  void check_door(const LoadedMap& loaded, const engine::Sprite& door, const Pointer& at) {
    const auto next_map = engine::get_string(door.properties, "next_map");
    const auto start_x = engine::get_int(door.properties, "start_x");
    const auto start_y = engine::get_int(door.properties, "start_y");
    // Each of the three properties is reported on its own; has_property tells a value of the wrong
    // type from a missing one.
    for (const auto& [property, present] :
         {std::pair{"next_map", next_map.has_value()}, std::pair{"start_x", start_x.has_value()},
          std::pair{"start_y", start_y.has_value()}}) {
      if (!present) {
        say(loaded, at, property, Severity::error,
            engine::has_property(door.properties, property) ? "die Tür hat einen falschen Wert; so ist sie keine Tür"
                                                            : "fehlt; ohne sie ist die Tür keine Tür",
            "Jede Tür braucht \"next_map\" (Text), \"start_x\" und \"start_y\" (ganze Zahlen)");
      }
    }
    // Without a target name nothing else can be checked. With one, the target is recorded even
    // when no such map exists.
    if (!next_map) return;
    index_.door_targets.insert(*next_map);
    const auto target = maps_.find(*next_map);
    if (target == maps_.end()) {
      say(loaded, at, "next_map", Severity::error, "die Karte \"" + *next_map + "\" gibt es nicht",
          "Schreibe den Namen einer Karte aus dem Ordner maps ohne \".json\"" + nearest_map(*next_map));
      return;
    }
    // Only the town and houses whose number the game state tracks are accepted; a door to any
    // other map is reported as never opening.
    if (*next_map != content::START_MAP) {
      const auto room = content::room_of_map(*next_map);
      if (!room || !content::tracked_number(*room)) {
        say(loaded, at, "next_map", Severity::error,
            "diese Tür öffnet sich nie: Schlüssel gibt es nur für die Häuser \"" + content::room_map("01") +
                "\" bis \"" + content::room_map("09") + "\"",
            "Führe die Tür in die Stadt \"" + std::string(content::START_MAP) + "\" oder in ein Haus");
      }
    }
    // The arrival tile is checked only when both coordinates were read; start_x is the column and
    // start_y the row.
    if (!start_x || !start_y) return;
    const std::string fault = place_fault(target->second, {static_cast<int>(*start_x), static_cast<int>(*start_y)});
    if (!fault.empty()) {
      say(loaded, at, "start_x", Severity::error,
          "die Tür setzt die Figur auf das Feld " + fault,
          "Wähle mit \"start_x\" (Spalte) und \"start_y\" (Zeile) ein freies Feld der Zielkarte");
      return;
    }
    const TilePosition arrival{static_cast<int>(*start_x), static_cast<int>(*start_y)};
    // Arriving on a door of the target map would send the player straight back. This is reported,
    // naming that door's own next_map when it has one.
    if (const auto back = door_on(target->second, arrival)) {
      report_at(loaded.source, property_place(loaded, at, "start_x"), Severity::error, "",
                object_place(loaded.map, "doors", door) + ": die Tür setzt die Figur auf das Feld " +
                    position_text(arrival) + " der Karte \"" + target->second.name + "\", auf dem dort eine Tür" +
                    (back->empty() ? std::string() : " nach \"" + *back + "\"") +
                    " liegt; sie schickt die Figur sofort zurück, und niemand betritt die Karte",
                "Wähle mit \"start_x\" (Spalte) und \"start_y\" (Zeile) ein freies Feld neben der Tür der "
                "Zielkarte");
    }
  }

  // The door of `target` that the player would stand on at `tile` (its "next_map", "" when it names none).
  static std::optional<std::string> door_on(const LoadedMap& target, TilePosition tile) {
    std::optional<std::string> found;
    for_each_trigger(target, "doors", [&](const Trigger& door) {
      const std::vector<TilePosition> tiles = tiles_of(target.map, door.sprite);
      // The first door in layer order whose tiles include `tile` wins; later ones are ignored.
      if (!found && std::find(tiles.begin(), tiles.end(), tile) != tiles.end()) {
        found = engine::get_string(door.sprite.properties, "next_map").value_or("");
      }
    });
    return found;
  }

  // Suggests the loaded map with the smallest edit distance, but only when it is at most 3 edits
  // away; with no maps loaded nothing is suggested.
  std::string nearest_map(const std::string& name) const {
    std::string nearest;
    std::size_t best = std::string::npos;
    for (const auto& [candidate, loaded] : maps_) {
      const std::size_t distance = edit_distance(name, candidate);
      if (distance < best) {
        best = distance;
        nearest = candidate;
      }
    }
    return !nearest.empty() && best <= 3 ? " (vielleicht \"" + nearest + "\")" : std::string();
  }

  void check_gate(const LoadedMap& loaded, const engine::Sprite& gate, const Pointer& at) {
    const auto room = engine::get_string(gate.properties, "room");
    if (!room) {
      say(loaded, at, "room", Severity::error, "das Tor nennt kein Haus (als Text); es öffnet kein Quiz",
          "Gib dem Tor die Eigenschaft \"room\" als Text mit der Hausnummer, z. B. \"01\"");
      return;
    }
    // Only room numbers the game state tracks can hold a key, so any other number ends the check
    // here.
    if (!content::tracked_number(*room)) {
      say(loaded, at, "room", Severity::error,
          "\"" + *room + "\" ist keine Hausnummer, deren Schlüssel der Spielstand führt",
          "Schreibe eine Nummer von \"01\" bis \"09\", mit führender Null");
      return;
    }
    // The line is taken for the index; for a map saved as XML it is 0.
    const int line = loaded.source.line_of(property_place(loaded, at, "room"));
    index_.gate_rooms.emplace(*room, MapSpot{loaded.source.file, line, object_place(loaded.map, "quiz", gate)});
    const auto quiz = content_.quiz_tasks.find(*room);
    // A missing quiz and a quiz without tasks are both reported, since either way the key of the
    // house cannot be won.
    if (quiz == content_.quiz_tasks.end() || quiz->second == 0) {
      say(loaded, at, "room", Severity::error,
          "das Tor öffnet das Quiz \"" + content::relative_name(Folder::data, content::quiz_file(*room)) + "\", " +
              (quiz == content_.quiz_tasks.end() ? "das es nicht gibt" : "das keine Aufgabe hat") +
              "; so gewinnt niemand den Schlüssel des Hauses",
          "Lege die Quiz-Datei mit mindestens einer Aufgabe an");
    }
  }

  void check_view(const LoadedMap& loaded, const engine::Sprite& tile, const Pointer& at) {
    const auto room = engine::get_string(tile.properties, "room");
    const auto book = engine::get_string(tile.properties, "book");
    // A view missing either value only warns. The fault names "book" when the room is present,
    // else "room".
    if (!room || !book) {
      say(loaded, at, room ? "book" : "room", Severity::warning,
          "das Buchfeld nennt kein Haus oder kein Buch (als Text) und tut nichts",
          "Gib ihm \"room\" und \"book\" als Text, z. B. \"01\" und \"02\"");
      return;
    }
    // Both numbers must be tracked; the first bad one ends the check of this view.
    for (const auto& [property, number] : {std::pair{"room", *room}, std::pair{"book", *book}}) {
      if (!content::tracked_number(number)) {
        say(loaded, at, property, Severity::error, "\"" + number + "\" ist keine Nummer, die der Spielstand führt",
            "Schreibe eine Nummer von \"01\" bis \"09\", mit führender Null");
        return;
      }
    }
    // A view with "help" opens a help page, any other view a book; only book views are recorded in
    // the index.
    const bool help = engine::has_property(tile.properties, "help");
    if (help) {
      if (!content_.help_pages.contains({*room, *book})) {
        say(loaded, at, "help", Severity::error,
            "das Hilfefeld öffnet \"" + content::relative_name(Folder::data, content::help_file(*room, *book)) +
                "\", das es nicht gibt",
            "Lege die Hilfeseite an oder berichtige \"room\" und \"book\"");
      }
    } else {
      index_.book_tiles.insert({*room, *book});
      const auto house = content_.books.find(*room);
      if (house == content_.books.end() || !house->second.contains(*book)) {
        say(loaded, at, "book", Severity::error,
            "das Buchfeld öffnet \"" + content::relative_name(Folder::data, content::book_file(*room, *book)) +
                "\", das es nicht gibt",
            "Lege die Buchdatei an oder berichtige \"room\" und \"book\"");
      }
    }
    // The labyrinth check runs for help and book views alike.
    check_labyrinth(loaded, tile, at);
  }

  void check_labyrinth(const LoadedMap& loaded, const engine::Sprite& tile, const Pointer& at) {
    const bool has_correct = engine::has_property(tile.properties, "correct");
    const bool has_wrong = engine::has_property(tile.properties, "wrong");
    // A view with neither property is no labyrinth and has nothing more to check.
    if (!has_correct && !has_wrong) return;
    if (has_correct != has_wrong) {
      say(loaded, at, has_correct ? "correct" : "wrong", Severity::error,
          "ein Labyrinthfeld braucht \"correct\" und \"wrong\"; mit nur einem ist es ein gewöhnliches Buchfeld",
          std::string("Ergänze \"") + (has_correct ? "wrong" : "correct") + "\"");
      return;
    }
    // Each target is parsed as "column, row". One that does not parse is reported, and the other
    // is still checked.
    for (const char* property : {"correct", "wrong"}) {
      const auto text = engine::get_string(tile.properties, property);
      const auto position = text ? world::parse_tile_position(*text) : std::nullopt;
      if (!position) {
        say(loaded, at, property, Severity::error,
            "\"" + text.value_or("") + "\" ist kein Feld; das Labyrinthfeld wirkt so wie ein gewöhnliches Buchfeld",
            "Schreibe Spalte und Zeile mit Komma, z. B. \"3, 4\"");
        continue;
      }
      // Labyrinth targets lie on the same map as the view, so they are checked against `loaded`.
      const std::string fault = place_fault(loaded, *position);
      if (!fault.empty())
        say(loaded, at, property, Severity::error,
            "das Labyrinth setzt die Figur auf das Feld " + fault,
            "Wähle ein freies Feld derselben Karte");
    }
  }

  const ContentIndex& content_;
  const LoadedMaps& maps_;
  MapIndex& index_;
  std::string place_;  // where the object under check stands: "Ebene "doors", Spalte 3, Zeile 4"
};

// Only room maps whose number the game state does not track are reported; the town and other names
// pass.
void check_map_name(const std::string& file_name) {
  const std::string name = map_name_of(file_name);
  const auto room = content::room_of_map(name);
  if (!room || content::tracked_number(*room)) return;
  const std::string file = content::relative_name(Folder::maps, file_name);
  if (*room == content::EXAM_ROOM) {
    report_file(file,
                "\"" + name +
                    "\" ist der Name der Abschlussnotiz, keiner Karte; ihr Hinweis "
                    "wäre die Abschlussnotiz",
                "Gib der Karte eine Hausnummer von 01 bis 09");
    return;
  }
  std::string fix = "Häuser heißen \"" + content::room_map("01") + "\" bis \"" + content::room_map("09") + "\"";
  // When the number parses and lies in range, the name only lacks its two-digit form. The fix then
  // names the file built from two_digits of that number, so a room "1" is pointed to the name for
  // 1 written with two digits.
  const auto number = engine::parse_whole_number(*room);
  if (number && *number >= content::FIRST_NUMBER && *number <= content::LAST_NUMBER) {
    fix = "Benenne die Datei in \"" +
          content::map_file(content::room_map(content::two_digits(static_cast<int>(*number)))) +
          "\" um und die Türen, die hierher führen, ebenso";
  }
  report_file(file,
              "die Tür in dieses Haus braucht den Schlüssel \"" + *room +
                  "\", den kein Quiz vergibt, denn Hausnummern sind zweistellig von 01 bis 09",
              fix);
}

// A missing tileset picture is reported by the map loader; a missing tileset file is named here with its line,
// since the loader can only refuse the whole map.
void check_tilesets(const WorldFiles& files, const JsonSource& map, const fs::path& map_folder) {
  // Only external tilesets, those with "source", are looked up; their path is taken relative to
  // the map's folder.
  const Json& tilesets = content::array(map.json, "tilesets");
  for (std::size_t i = 0; i < tilesets.size(); ++i) {
    const Pointer at = Pointer{"tilesets"} / i;
    if (!tilesets[i].contains("source")) continue;
    const fs::path external = map_folder / content::text(tilesets[i], "source");
    // The error_code form keeps a failing file-system query from throwing; such a tileset counts
    // as missing.
    std::error_code ec;
    if (!fs::is_regular_file(external, ec)) {
      report_at(map, at / "source", Severity::error, "source",
                "der Kachelsatz \"" + files.relative(external) + "\" fehlt; die Karte lässt sich nicht laden",
                "Lege die Datei dorthin oder berichtige den Pfad");
    }
  }
}

// The map's text and its content as the game reads it (XML turned into Tiled's JSON, templates merged, an
// infinite map laid out), so that objects are found where the game finds them. An XML map has no JSON lines:
// its faults name the place in Tiled alone.
std::optional<JsonSource> read_map_source(const WorldFiles& files, const std::string& file_name) {
  std::optional<JsonSource> source;
  // A .tmx map has no JSON text, so it starts with an empty text and an empty object, and line_of
  // gives 0 for its faults.
  if (file_name.ends_with(".tmx")) {
    source = JsonSource{content::relative_name(Folder::maps, file_name), "", Json::object()};
  } else {
    source = files.read(Folder::maps, file_name);
  }
  if (!source) return std::nullopt;
  try {
    // The JSON is replaced by the document as the game reads it, so pointers follow the game's
    // layout. If reading fails, the JSON already held is kept; for a .tmx map that is the empty
    // object.
    source->json = world::tiled::read_map_document(files.path(Folder::maps, file_name));
  } catch (const world::tiled::TiledFormatError&) {
    // The map loader below says why.
  }
  return source;
}

// The map as the game has loaded it, else built here; copies share the game's sprites.
world::GameMap game_map(const fs::path& path, const std::string& name, const world::MapDictionary* loaded_maps) {
  if (loaded_maps) {
    // Uses the game's own map of this name when there is one, so the check sees what the game
    // loaded.
    if (const auto known = loaded_maps->find(name); known != loaded_maps->end()) return known->second;
  }
  return world::load_map(path);
}

std::optional<LoadedMap> load(const WorldFiles& files, const std::string& file_name,
                               const world::MapDictionary* loaded_maps) {
  auto source = read_map_source(files, file_name);
  if (!source) return std::nullopt;
  const fs::path path = files.path(Folder::maps, file_name);
  // Tilesets are checked before loading, so a missing tileset is named at its line even when
  // loading then fails.
  check_tilesets(files, *source, path.parent_path());
  LoadedMap loaded{map_name_of(file_name), std::move(*source), {}, {}};
  try {
    loaded.map = game_map(path, loaded.name, loaded_maps);
  } catch (const world::MapLoadError& error) {
    // A map that cannot be loaded is reported and left out of all further checks.
    world::report_unusable_map(path, error.reason, error.fix);
    return std::nullopt;
  } catch (const std::exception& error) {
    // The loader's message starts with the file's path, which the fault names already.
    std::string detail = error.what();
    // E.g. with the path "maps/a.json", the message "maps/a.json: no layers" becomes "no layers".
    if (detail.starts_with(path.string() + ": ")) detail.erase(0, path.string().size() + 2);
    world::report_unusable_map(path, detail);
    return std::nullopt;
  }
  // Places are collected from the document as the game read it, so they line up with the loaded
  // sprites.
  collect_object_places(content::array(loaded.source.json, "layers"), {"layers"}, loaded);
  check_unfollowed_features(loaded, path.parent_path());
  // Only the start map gets the town check.
  if (loaded.name == content::START_MAP) check_town(loaded);
  return loaded;
}

}  // namespace

MapIndex check_maps(const WorldFiles& files, const ContentIndex& content, const world::MapDictionary* loaded_maps) {
  MapIndex index;
  LoadedMaps maps;
  // Files are taken in the order names() gives them, so of two files with one map name the first
  // is kept.
  for (const std::string& file_name : files.names(Folder::maps, "")) {
    const std::string name = map_name_of(file_name);
    if (name.empty() ||
        world::tiled::kind_of_file(files.path(Folder::maps, file_name)) != world::tiled::FileKind::map) {
      continue;
    }
    // insert fails for a name seen before; that file is reported and neither checked nor loaded.
    if (!index.maps.insert(name).second) {
      report_file(content::relative_name(Folder::maps, file_name),
                  "die Karte \"" + name + "\" liegt schon in einer anderen Datei; das Spiel nimmt die erste, \"" +
                      content::map_file_in(files.root / content::folder_name(Folder::maps), name) + "\"",
                  "Lösche eine der beiden Dateien oder benenne sie um");
      continue;
    }
    check_map_name(file_name);
    // A map that fails to load is missing from `maps`, so doors to it are reported as leading to a
    // map that does not exist.
    if (auto loaded = load(files, file_name, loaded_maps)) maps.emplace(loaded->name, std::move(*loaded));
  }
  // All maps are loaded before any is checked, since a door checks its target map.
  MapChecker checker(content, maps, index);
  for (const auto& [name, loaded] : maps) checker.check(loaded);
  check_walk(maps);
  return index;
}

}  // namespace check
