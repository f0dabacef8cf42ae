/*
 * Finds which door, gate, book and help tiles a player can reach by a breadth-first walk over
 * every loaded map at once. The Walk constructor builds one MapState per map: walled tiles,
 * visited flags, the triggers and the tiles each covers. run starts at STARTING_X, STARTING_Y on
 * START_MAP and drains one shared queue of (map, tile) pairs, stepping in four directions.
 * Stepping onto a trigger tile marks the trigger reached and follows it instead of walking on.
 * report then names the unreached triggers of the maps the walk entered. The calls must come in
 * that order, as check_walk makes them.
 */
#include "check/map_walk.hpp"

#include <deque>
#include <map>

#include "const.hpp"
#include "content/catalogue.hpp"
#include "engine/properties.hpp"
#include "world/triggers.hpp"

using content::Severity;
using world::TilePosition;

namespace check {

namespace {

// Only the four orthogonal neighbours; the walk never moves diagonally.
constexpr TilePosition STEPS[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

std::string place_words(TilePosition tile) {
  return "Spalte " + std::to_string(tile.column) + ", Zeile " + std::to_string(tile.row);
}

// What a trigger is, for the author: "die Tür nach "room_01"", "das Buchfeld von Buch 02 in Haus 01".
std::string trigger_words(const Trigger& trigger) {
  // Layers other than "doors" and "quiz" are described as book or help tiles; a missing property
  // shortens the wording instead of failing.
  const engine::Properties& properties = trigger.sprite.properties;
  if (trigger.layer == "doors") {
    const auto next_map = engine::get_string(properties, "next_map");
    return next_map ? "die Tür nach \"" + *next_map + "\"" : "die Tür";
  }
  const auto room = engine::get_string(properties, "room");
  if (trigger.layer == "quiz") return room ? "das Tor von Haus " + *room : "das Tor";
  const auto book = engine::get_string(properties, "book");
  const std::string kind = engine::has_property(properties, "help") ? "das Hilfefeld" : "das Buchfeld";
  return room && book ? kind + " von Buch " + *book + " in Haus " + *room : kind;
}

// Where a door puts the player, when it is a door the game goes through.
struct Arrival {
  // Points into the LoadedMaps the Walk holds, which must outlive the queue.
  const LoadedMap* map;
  TilePosition tile;
};

class Walk {
 public:
  explicit Walk(const LoadedMaps& maps) : maps_(maps) {
    for (const auto& entry : maps) {
      const auto& loaded = entry.second;  // a plain reference: lambdas below capture it
      MapState& state = states_[entry.first];
      const auto [width, height] = loaded.map.map_size;
      state.walled = walled_tiles(loaded.map);
      // One flag per tile, indexed row by row as in index.
      state.visited.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), false);
      for (const std::string_view layer : TRIGGER_LAYERS) {
        for_each_trigger(loaded, layer, [&](const Trigger& trigger) {
          // A trigger covering several tiles is listed on each of them that lies on the map; its
          // number is its position in triggers, taken before the push_back. A trigger wholly off
          // the map is on no tile and can never be reached.
          for (const TilePosition tile : tiles_of(loaded.map, trigger.sprite)) {
            if (inside(loaded.map, tile)) state.on_tile[index(loaded, tile)].push_back(state.triggers.size());
          }
          state.triggers.push_back(trigger);
        });
      }
      // Sized only after all trigger layers are read, so it matches triggers one to one.
      state.reached.assign(state.triggers.size(), false);
    }
  }

  // Without the town nothing is walked, and report then finds no entered map.
  void run() {
    const auto town = maps_.find(content::START_MAP);
    if (town == maps_.end()) return;
    const auto [width, height] = town->second.map.map_size;
    const TilePosition start{STARTING_X, STARTING_Y};
    // The game would set the player on the nearest edge, where the author never meant it to begin.
    if (!inside(town->second.map, start)) {
      report_file(town->second.source.file,
                  place_words(start) + ": hier beginnt die Figur, aber die Stadt hat nur " + std::to_string(width) +
                      " x " + std::to_string(height) + " Felder, gezählt ab 0",
                  "Mach die Stadt mindestens " + std::to_string(STARTING_X + 1) + " Spalten breit und " +
                      std::to_string(STARTING_Y + 1) + " Zeilen hoch");
      return;
    }
    if (const auto wall = wall_at(town->second.map, start)) {
      report_file(town->second.source.file,
                  place_words(start) + ": hier beginnt die Figur, aber dort liegt eine Wand der Ebene \"" + *wall +
                      "\"; sie kann sich nicht bewegen",
                  "Lass dieses Feld der Stadt frei");
      return;
    }
    // Arrivals through doors and labyrinths join the same queue, so all maps are walked in one
    // pass.
    enter(town->second, start);
    while (!queue_.empty()) {
      const auto [map, tile] = queue_.front();
      queue_.pop_front();
      // Neighbours off the map or on walls are dropped inside step_onto.
      for (const TilePosition step : STEPS) step_onto(*map, {tile.column + step.column, tile.row + step.row});
    }
  }

  // Each unreached trigger is reported with where the player first entered its map, which the
  // message quotes.
  void report() const {
    for (const auto& [name, loaded] : maps_) {
      const MapState& state = states_.at(name);
      if (!state.first_arrival) continue;  // the doors leading here say why nobody comes
      for (std::size_t i = 0; i < state.triggers.size(); ++i) {
        if (!state.reached[i]) report_unreached(loaded, state.triggers[i], *state.first_arrival);
      }
    }
  }

 private:
  // on_tile holds only tiles covered by a trigger; walled, visited and reached are flag vectors
  // indexed like index and triggers.
  struct MapState {
    std::vector<Trigger> triggers;
    std::map<std::size_t, std::vector<std::size_t>> on_tile;  // by tile: the triggers covering it
    std::vector<bool> walled;                                 // by tile
    std::vector<bool> visited;
    std::vector<bool> reached;
    std::optional<TilePosition> first_arrival;
  };

  // Row-major: on a map 20 tiles wide, column 3 of row 2 is 2 × 20 + 3 = 43. The tile must be
  // inside the map.
  static std::size_t index(const LoadedMap& loaded, TilePosition tile) {
    return static_cast<std::size_t>(tile.row) * static_cast<std::size_t>(loaded.map.map_size.first) +
           static_cast<std::size_t>(tile.column);
  }

  // inside is tested first, so index is only computed for tiles on the map.
  static bool free(const LoadedMap& loaded, const MapState& state, TilePosition tile) {
    return inside(loaded.map, tile) && !state.walled[index(loaded, tile)];
  }

  // The player is put on a tile: at the start, by a door or by a labyrinth.
  void enter(const LoadedMap& loaded, TilePosition tile) {
    // An arrival on a wall or off the map is dropped, so such a door leaves first_arrival unset. A
    // trigger under the arrival tile is not taken.
    MapState& state = states_.at(loaded.name);
    if (!free(loaded, state, tile)) return;
    if (!state.first_arrival) state.first_arrival = tile;
    visit(loaded, state, tile);
  }

  // Each tile is queued at most once, which ends the walk on maps with loops.
  void visit(const LoadedMap& loaded, MapState& state, TilePosition tile) {
    const std::size_t at = index(loaded, tile);
    if (state.visited[at]) return;
    state.visited[at] = true;
    queue_.push_back({&loaded, tile});
  }

  // A trigger tile is never visited, so the walk does not continue across it; each trigger there
  // is taken once, however many neighbours step onto it.
  void step_onto(const LoadedMap& loaded, TilePosition tile) {
    MapState& state = states_.at(loaded.name);
    if (!free(loaded, state, tile)) return;
    const auto triggers = state.on_tile.find(index(loaded, tile));
    if (triggers == state.on_tile.end()) {
      visit(loaded, state, tile);
      return;
    }
    for (const std::size_t i : triggers->second) {
      if (state.reached[i]) continue;
      state.reached[i] = true;
      take(loaded, state.triggers[i]);
    }
  }

  // Follows where a trigger sends the player: a door to its target map, a labyrinth to both of its outcomes.
  void take(const LoadedMap& loaded, const Trigger& trigger) {
    // Anything that is neither a door nor a book tile with a labyrinth sends the player nowhere
    // new, so the walk stops there.
    const engine::Properties& properties = trigger.sprite.properties;
    if (trigger.layer == "doors") {
      if (const auto arrival = arrival_of(properties)) enter(*arrival->map, arrival->tile);
      return;
    }
    const auto tile = world::read_book_tile(properties);
    if (!tile || !tile->labyrinth) return;
    enter(loaded, tile->labyrinth->correct);
    enter(loaded, tile->labyrinth->wrong);
  }

  // A door that lands the player on a door of its target map sends the player straight back: no arrival.
  std::optional<Arrival> arrival_of(const engine::Properties& properties) const {
    // Besides the door-on-door case, there is no arrival when the door cannot be read, its target
    // map is not loaded, the target is neither the town nor a map whose room has a tracked number,
    // or its start tile lies off the target map.
    const auto door = world::read_door(properties);
    if (!door) return std::nullopt;
    const auto target = maps_.find(door->next_map);
    if (target == maps_.end()) return std::nullopt;
    const auto room = content::room_of_map(door->next_map);
    if (door->next_map != content::START_MAP && (!room || !content::tracked_number(*room))) return std::nullopt;
    const TilePosition tile = door->start;
    if (!inside(target->second.map, tile)) return std::nullopt;
    const MapState& state = states_.at(target->first);
    if (const auto on = state.on_tile.find(index(target->second, tile)); on != state.on_tile.end()) {
      for (const std::size_t i : on->second) {
        if (state.triggers[i].layer == "doors") return std::nullopt;
      }
    }
    return Arrival{&target->second, tile};
  }

  // Picks one of three messages. The first in-map tile with a blocking layer names the wall; when
  // every in-map tile is blocked that name is always set.
  static void report_unreached(const LoadedMap& loaded, const Trigger& trigger, TilePosition arrival) {
    const std::string what = object_place(loaded.map, trigger.layer, trigger.sprite) + ": " + trigger_words(trigger);
    const std::vector<TilePosition> tiles = tiles_of(loaded.map, trigger.sprite);
    std::optional<std::string> wall;
    bool on_map = false;
    bool all_walls = true;
    for (const TilePosition tile : tiles) {
      if (!inside(loaded.map, tile)) continue;
      on_map = true;
      const auto blocking = wall_at(loaded.map, tile);
      if (!blocking) all_walls = false;
      if (!wall) wall = blocking;
    }
    if (!on_map) {
      report_at(loaded.source, trigger.at, Severity::error, "",
                what + " liegt außerhalb der Karte; die Figur erreicht es nie", "Lege es auf ein Feld der Karte");
    } else if (all_walls) {
      report_at(loaded.source, trigger.at, Severity::error, "",
                what + " liegt unter einer Wand der Ebene \"" + *wall + "\"; die Figur erreicht es nie",
                "Lege es auf ein freies Feld oder nimm die Kachel darüber aus der Ebene \"" + *wall + "\"");
    } else {
      report_at(loaded.source, trigger.at, Severity::error, "",
                what + " ist nicht zu erreichen: von dort, wo die Figur die Karte betritt (" + place_words(arrival) +
                    "), führt kein Weg hin; Wände oder Tore, Türen und Buchfelder, die die Figur zurücksetzen, "
                    "versperren ihn",
                "Öffne einen Weg durch die Wände oder lege das Feld an einen erreichbaren Weg");
    }
  }

  // Held by reference, so the maps must outlive the Walk.
  const LoadedMaps& maps_;
  // The transparent comparator lets states_ be searched with keys that compare with std::string,
  // without building one.
  std::map<std::string, MapState, std::less<>> states_;
  std::deque<Arrival> queue_;
};

}  // namespace

// Reporting only after run has finished matters: a trigger counts as unreached only once the whole
// walk is done.
void check_walk(const LoadedMaps& maps) {
  Walk walk(maps);
  walk.run();
  walk.report();
}

}  // namespace check
