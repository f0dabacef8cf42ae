// Checks the committed demo world's maps, tileset, avatars and fixed sounds under res/: maps that the
// game can walk, with the layers and properties that the world's triggers read.
#include <gtest/gtest.h>

#include <queue>
#include <vector>

#include "demo_world.hpp"

namespace {

using namespace demo_world;

bool blocked(const json& map, Cell cell) {
  const int width = map["width"], height = map["height"];
  if (cell.first < 0 || cell.second < 0 || cell.first >= width || cell.second >= height) return true;
  for (const auto& l : map["layers"])
    if (l["type"] == "tilelayer" && l["name"].get<std::string>().find("blocking") != std::string::npos &&
        l["data"][cell.second * width + cell.first] != 0)
      return true;
  return false;
}

std::set<Cell> trigger_cells(const json& map) {
  std::set<Cell> cells;
  for (const char* name : {"doors", "quiz", "views"})
    for (const auto& object : objects(map, name)) cells.insert(object_cell(object));
  return cells;
}

std::array<Cell, 4> neighbours(Cell cell) {
  const auto [c, r] = cell;
  return {{{c + 1, r}, {c - 1, r}, {c, r + 1}, {c, r - 1}}};
}

// The number of steps to each cell a player reaches from `start` without walking through a wall or through a
// trigger tile (a door, gate or book sends the player elsewhere, so it ends a way instead of continuing it).
std::map<Cell, int> steps_from(const json& map, Cell start) {
  const std::set<Cell> triggers = trigger_cells(map);
  std::map<Cell, int> steps{{start, 0}};
  std::queue<Cell> todo;
  todo.push(start);
  while (!todo.empty()) {
    const Cell cell = todo.front();
    todo.pop();
    if (triggers.count(cell) && cell != start) continue;
    for (const Cell& next : neighbours(cell)) {
      if (blocked(map, next) || !steps.emplace(next, steps.at(cell) + 1).second) continue;
      todo.push(next);
    }
  }
  return steps;
}

std::set<Cell> reachable(const json& map, Cell start) {
  std::set<Cell> seen;
  for (const auto& [cell, steps] : steps_from(map, start)) seen.insert(cell);
  return seen;
}

// Every cell on some shortest walk from `from` to `to` that passes no other trigger.
std::set<Cell> shortest_walks(const json& map, Cell from, Cell to) {
  const std::map<Cell, int> there = steps_from(map, from), back = steps_from(map, to);
  const std::set<Cell> triggers = trigger_cells(map);
  std::set<Cell> on_a_walk;
  if (!there.count(to)) return on_a_walk;
  for (const auto& [cell, steps] : there)
    if (back.count(cell) && steps + back.at(cell) == there.at(to) && (!triggers.count(cell) || cell == from || cell == to))
      on_a_walk.insert(cell);
  return on_a_walk;
}

std::string at(const std::string& map, Cell cell) {
  return map + " (" + std::to_string(cell.first) + ", " + std::to_string(cell.second) + ")";
}

// Where the player can appear on each map: the city's start, every door's target and every labyrinth
// tile's two outcomes.
std::map<std::string, std::set<Cell>> arrivals() {
  std::map<std::string, std::set<Cell>> found{{"city", {{2, 14}}}};
  for (const auto& [name, map] : maps()) {
    for (const auto& door : objects(map, "doors"))
      found[property(door, "next_map").get<std::string>()].insert(
          {property(door, "start_x").get<int>(), property(door, "start_y").get<int>()});
    for (const auto& tile : objects(map, "views"))
      for (const char* outcome : {"correct", "wrong"})
        if (property(tile, outcome).is_string()) found[name].insert(parse_cell(property(tile, outcome)));
  }
  return found;
}

TEST(DemoWorld, MapsHaveTheLayersAndTriggerPropertiesTheWorldReads) {
  // Book tiles and help tiles of each map.
  const std::map<std::string, size_t> book_tiles{{"city", 0},    {"room_01", 3}, {"room_02", 4}, {"room_03", 3},
                                                 {"room_04", 4}, {"room_05", 2}, {"room_06", 4}, {"room_07", 3},
                                                 {"room_08", 4}, {"room_09", 2}};
  for (const auto& [name, map] : maps()) {
    SCOPED_TRACE(name);
    EXPECT_EQ(map["orientation"], "orthogonal");
    EXPECT_EQ(map["infinite"], false);
    EXPECT_EQ(map["tilewidth"], 32);
    EXPECT_EQ(map["tilesets"][0]["source"], "../tiles/world.tsj");
    for (const char* needed : {"ground", "blocking", "doors", "quiz", "views"}) EXPECT_TRUE(layer(map, needed)) << needed;
    const size_t cells = map["width"].get<size_t>() * map["height"].get<size_t>();
    for (const auto& l : map["layers"])
      if (l["type"] == "tilelayer") {
        EXPECT_EQ(l["data"].size(), cells);
      }
    EXPECT_FALSE(objects(map, "doors").empty());
    for (const auto& door : objects(map, "doors")) {
      EXPECT_TRUE(property(door, "next_map").is_string());
      EXPECT_TRUE(property(door, "start_x").is_number_integer());
      EXPECT_TRUE(property(door, "start_y").is_number_integer());
    }
    for (const auto& gate : objects(map, "quiz")) EXPECT_TRUE(property(gate, "room").is_string());
    for (const auto& tile : objects(map, "views")) {
      EXPECT_TRUE(property(tile, "room").is_string());
      EXPECT_TRUE(property(tile, "book").is_string());
      EXPECT_EQ(property(tile, "correct").is_null(), property(tile, "wrong").is_null()) << "labyrinth needs both tiles";
    }
    EXPECT_EQ(objects(map, "views").size(), book_tiles.at(name));
  }
  // Gates stand only at houses that can be entered; the other houses are scenery.
  EXPECT_EQ(objects(maps().at("city"), "quiz").size(), objects(maps().at("city"), "doors").size());
}

TEST(DemoWorld, EveryHouseHasADoorAndAGateInTheCityAndADoorBack) {
  std::set<std::string> gates, doors;
  for (const auto& gate : objects(maps().at("city"), "quiz")) gates.insert(property(gate, "room"));
  for (const auto& door : objects(maps().at("city"), "doors")) doors.insert(property(door, "next_map"));
  for (const auto& [name, map] : maps()) {
    if (name == "city") continue;
    EXPECT_TRUE(gates.count(name.substr(5))) << name << " has no gate";
    EXPECT_TRUE(doors.count(name)) << name << " has no door in the city";
    for (const auto& door : objects(map, "doors")) EXPECT_EQ(property(door, "next_map"), "city") << name;
  }
}

// Every place where the player appears is a free tile off every trigger; no place is a trap without a
// way out; every trigger can be walked to; a labyrinth's wrong tile leads to its help tile.
TEST(DemoWorld, EveryArrivalIsFreeLeadsOutAndTogetherTheyReachEveryTrigger) {
  for (const auto& [name, starts] : arrivals()) {
    ASSERT_TRUE(maps().count(name)) << "a door leads to the missing map " << name;
    const json& map = maps().at(name);
    std::set<Cell> reached_from_any;
    for (const Cell& start : starts) {
      EXPECT_FALSE(blocked(map, start)) << at(name, start) << " is a wall";
      EXPECT_FALSE(trigger_cells(map).count(start)) << at(name, start) << " is a trigger";
      const std::set<Cell> reached = reachable(map, start);
      reached_from_any.insert(reached.begin(), reached.end());
      bool way_out = false;
      for (const auto& door : objects(map, "doors")) way_out = way_out || reached.count(object_cell(door));
      EXPECT_TRUE(way_out) << "no door can be reached from " << at(name, start);
    }
    for (const Cell& trigger : trigger_cells(map))
      EXPECT_TRUE(reached_from_any.count(trigger)) << at(name, trigger) << " cannot be reached";
  }
  const std::set<Cell> from_start = reachable(maps().at("city"), {2, 14});
  for (const Cell& trigger : trigger_cells(maps().at("city")))
    EXPECT_TRUE(from_start.count(trigger)) << at("city", trigger) << " cannot be reached from the start";
  for (const auto& [name, map] : maps()) {
    for (const auto& tile : objects(map, "views")) {
      if (!property(tile, "wrong").is_string()) continue;
      const std::set<Cell> from_wrong = reachable(map, parse_cell(property(tile, "wrong")));
      bool help = false;
      for (const auto& other : objects(map, "views"))
        help = help || (!property(other, "help").is_null() && property(other, "room") == property(tile, "room") &&
                        property(other, "book") == property(tile, "book") && from_wrong.count(object_cell(other)));
      EXPECT_TRUE(help) << name << ": the help tile cannot be reached from the labyrinth's wrong tile";
    }
  }
}

// A gate's quiz pushes the player back onto a tile beside the gate, from where the player walks to the house's
// door. While lining up with the door the avatar strays up to half a tile beside the line it walks, so a walk that
// passes a tile next to the gate brushes the gate and opens its quiz once more: no shortest walk from beside a
// gate to its door may pass next to the gate.
// The demo's town and the template's town that authors start from.
TEST(DemoWorld, TheWalkFromEachGateToItsDoorKeepsOffTheGate) {
  const std::pair<std::string, json> towns[] = {
      {"city", maps().at("city")},
      {"docs/vorlage city", read_json(fs::path(FUNKELWERK_SOURCE_ROOT) / "docs" / "vorlage" / "maps" / "city.json")},
  };
  for (const auto& [name, city] : towns) {
    std::map<std::string, Cell> doors;
    for (const auto& door : objects(city, "doors")) doors[property(door, "next_map")] = object_cell(door);
    const std::set<Cell> triggers = trigger_cells(city);
    for (const auto& gate_object : objects(city, "quiz")) {
      const Cell gate = object_cell(gate_object);
      const std::string room = "room_" + property(gate_object, "room").get<std::string>();
      ASSERT_TRUE(doors.count(room)) << at(name, gate) << ": no door for the gate's " << room;
      const Cell door = doors.at(room);
      int ways = 0;
      for (const Cell& start : neighbours(gate)) {
        if (blocked(city, start) || triggers.count(start)) continue;
        const std::set<Cell> walk = shortest_walks(city, start, door);
        ways += walk.empty() ? 0 : 1;
        for (const Cell& step : walk)
          for (const Cell& next_to_step : neighbours(step))
            EXPECT_TRUE(step == start || next_to_step != gate)
                << "from " << at(name, start) << " to the door of " << room << " the walk passes "
                << at(name, step) << ", next to the gate";
      }
      EXPECT_GT(ways, 0) << "no way from the gate at " << at(name, gate) << " to the door of " << room;
    }
  }
}

TEST(DemoWorld, TilesetAvatarsAndFixedSoundsArePresent) {
  const json tileset = read_json(RES / "tiles" / "world.tsj");
  EXPECT_EQ(tileset["type"], "tileset");
  EXPECT_EQ(tileset["columns"], 16);
  const auto [width, height] = png_size(RES / "tiles" / tileset["image"].get<std::string>());
  EXPECT_EQ(tileset["imagewidth"], width);
  EXPECT_EQ(tileset["imageheight"], height);

  int avatars = 0;
  for (const auto& entry : fs::directory_iterator(RES / "avatars")) {
    if (entry.path().extension() != ".png") continue;
    ++avatars;
    EXPECT_EQ(png_size(entry.path()), (Size{96, 128})) << entry.path();
  }
  EXPECT_TRUE(fs::exists(RES / "avatars" / "dog.png"));
  EXPECT_GE(avatars, 4);

  for (const char* sound : {"footstep", "laser", "door_open", "door_close", "book", "ok", "lose", "simon_00", "simon_01",
                            "simon_10", "simon_11"})
    EXPECT_TRUE(is_wav(RES / "sounds" / (std::string(sound) + ".wav"))) << sound;
  EXPECT_EQ(png_size(RES / "images" / "back.png"), (Size{200, 200}));
}

}  // namespace
