#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "check/json_source.hpp"
#include "engine/sprite.hpp"
#include "world/game_map.hpp"
#include "world/tile_position.hpp"

// A map of the world under check as the game loads it, together with its text, so that a fault about one of its
// objects can name the object's line, layer and tile.
namespace check {

// The object layers whose tiles the game reacts to when the player steps on them.
inline const std::vector<std::string_view> TRIGGER_LAYERS = {"doors", "quiz", "views"};

struct LoadedMap {
  std::string name;
  JsonSource source;
  world::GameMap map;
  // For each trigger layer, where each of its sprites stands in the file, in the layer's order.
  std::map<std::string, std::vector<Pointer>, std::less<>> object_places;
};
using LoadedMaps = std::map<std::string, LoadedMap, std::less<>>;

// One object of a trigger layer: its sprite and where it stands in the file.
struct Trigger {
  std::string_view layer;
  const engine::Sprite& sprite;
  const Pointer& at;
};

// Calls `visit` for each sprite of a trigger layer, in the layer's order.
void for_each_trigger(const LoadedMap& loaded, std::string_view layer,
                      const std::function<void(const Trigger&)>& visit);

// The line of an object's property in the file: its own entry if the object sets it, else the object's.
Pointer property_place(const LoadedMap& loaded, const Pointer& object, std::string_view property);

// The tile holding a point of the map's world pixels (y counting up from the bottom), as Tiled counts tiles.
world::TilePosition tile_at(const world::GameMap& map, float x, float y);
bool inside(const world::GameMap& map, world::TilePosition tile);

// The blocking layer (any layer whose name contains "blocking", as the game's walls) that walls off the tile's
// centre; none when the player can stand there.
std::optional<std::string> wall_at(const world::GameMap& map, world::TilePosition tile);

// The same for every tile at once, row by row from the top: whether a blocking layer walls it off.
std::vector<bool> walled_tiles(const world::GameMap& map);

// The tiles an object triggers from: those whose centre its outline covers, else the tile under its centre.
std::vector<world::TilePosition> tiles_of(const world::GameMap& map, const engine::Sprite& sprite);

// Where an object stands as the author finds it in Tiled: "Ebene "doors", Spalte 3, Zeile 4".
std::string object_place(const world::GameMap& map, std::string_view layer, const engine::Sprite& sprite);

// "(3, 4)": column and row.
std::string position_text(world::TilePosition tile);

}  // namespace check
