// Checks the committed demo world under res/: maps that the game can walk, and the pictures and sounds
// that the game names. Reads the files with nlohmann-json only, independent of the loaders.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <queue>
#include <set>
#include <string>
#include <utility>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using Cell = std::pair<int, int>;  // column, row

const fs::path RES = fs::path(FUNKELWERK_SOURCE_ROOT) / "res";
const char* const MAP_NAMES[] = {"city", "room_01", "room_02"};

json read_json(const fs::path& file) {
  std::ifstream in(file);
  return json::parse(in);
}

const std::map<std::string, json>& maps() {
  static const std::map<std::string, json> loaded = [] {
    std::map<std::string, json> m;
    for (const char* name : MAP_NAMES) m[name] = read_json(RES / "maps" / (std::string(name) + ".json"));
    return m;
  }();
  return loaded;
}

const json* layer(const json& map, const std::string& name) {
  for (const auto& l : map["layers"])
    if (l["name"] == name) return &l;
  return nullptr;
}

// Tiled places tile objects by their bottom-left corner.
Cell object_cell(const json& object) { return {object["x"].get<int>() / 32, object["y"].get<int>() / 32 - 1}; }

json property(const json& object, const std::string& name) {
  for (const auto& p : object.value("properties", json::array()))
    if (p["name"] == name) return p["value"];
  return nullptr;
}

bool blocked(const json& map, Cell cell) {
  const int width = map["width"];
  for (const auto& l : map["layers"])
    if (l["type"] == "tilelayer" && l["name"].get<std::string>().find("blocking") != std::string::npos &&
        l["data"][cell.second * width + cell.first] != 0)
      return true;
  return false;
}

std::set<Cell> trigger_cells(const json& map) {
  std::set<Cell> cells;
  for (const char* name : {"doors", "quiz", "views"})
    if (const json* l = layer(map, name))
      for (const auto& object : (*l)["objects"]) cells.insert(object_cell(object));
  return cells;
}

// The cells a player reaches from `start` without walking through a wall or through a trigger tile
// (a door, gate or book sends the player elsewhere, so it ends a way instead of continuing it).
std::set<Cell> reachable(const json& map, Cell start) {
  const int width = map["width"], height = map["height"];
  const std::set<Cell> triggers = trigger_cells(map);
  std::set<Cell> seen{start};
  std::queue<Cell> todo;
  todo.push(start);
  while (!todo.empty()) {
    const auto [c, r] = todo.front();
    todo.pop();
    if (triggers.count({c, r}) && Cell{c, r} != start) continue;
    for (const auto& [dc, dr] : std::array<Cell, 4>{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}}) {
      const Cell next{c + dc, r + dr};
      if (next.first < 0 || next.second < 0 || next.first >= width || next.second >= height) continue;
      if (blocked(map, next) || !seen.insert(next).second) continue;
      todo.push(next);
    }
  }
  return seen;
}

std::pair<std::uint32_t, std::uint32_t> png_size(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::array<unsigned char, 24> header{};
  in.read(reinterpret_cast<char*>(header.data()), header.size());
  auto be32 = [&](int at) {
    return std::uint32_t{header[at]} << 24 | std::uint32_t{header[at + 1]} << 16 | std::uint32_t{header[at + 2]} << 8 |
           header[at + 3];
  };
  EXPECT_EQ(std::string(reinterpret_cast<char*>(header.data()) + 12, 4), "IHDR") << file;
  return {be32(16), be32(20)};
}

TEST(DemoWorld, MapsAreFiniteOrthogonalWithTheirTriggerProperties) {
  for (const auto& [name, map] : maps()) {
    SCOPED_TRACE(name);
    EXPECT_EQ(map["orientation"], "orthogonal");
    EXPECT_EQ(map["infinite"], false);
    EXPECT_EQ(map["tilewidth"], 32);
    EXPECT_EQ(map["tilesets"][0]["source"], "../tiles/world.tsj");
    const size_t cells = map["width"].get<size_t>() * map["height"].get<size_t>();
    for (const auto& l : map["layers"]) {
      if (l["type"] == "tilelayer") {
        EXPECT_EQ(l["data"].size(), cells);
      }
    }
    for (const auto& door : (*layer(map, "doors"))["objects"]) {
      EXPECT_TRUE(property(door, "next_map").is_string());
      EXPECT_TRUE(property(door, "start_x").is_number_integer());
      EXPECT_TRUE(property(door, "start_y").is_number_integer());
    }
    for (const auto& gate : (*layer(map, "quiz"))["objects"]) EXPECT_TRUE(property(gate, "room").is_string());
    for (const auto& book : (*layer(map, "views"))["objects"]) {
      EXPECT_TRUE(property(book, "room").is_string());
      EXPECT_TRUE(property(book, "book").is_string());
    }
  }
  EXPECT_EQ((*layer(maps().at("city"), "quiz"))["objects"].size(), 9u);
  EXPECT_EQ((*layer(maps().at("room_01"), "views"))["objects"].size(), 3u);
  EXPECT_EQ((*layer(maps().at("room_02"), "views"))["objects"].size(), 4u);
}

// Every door leads to a free tile off every trigger, and from there (or from the city's start) the
// player can walk to every door, gate and book of that map.
TEST(DemoWorld, EveryTriggerCanBeReachedFromWhereThePlayerArrives) {
  std::map<std::string, std::set<Cell>> arrivals{{"city", {{2, 14}}}};
  EXPECT_FALSE(blocked(maps().at("city"), {2, 14}));
  for (const auto& [name, map] : maps()) {
    for (const auto& door : (*layer(map, "doors"))["objects"]) {
      const std::string target = property(door, "next_map");
      ASSERT_TRUE(maps().count(target)) << name << " leads to a missing map " << target;
      const Cell start{property(door, "start_x").get<int>(), property(door, "start_y").get<int>()};
      EXPECT_FALSE(blocked(maps().at(target), start)) << name << " -> " << target;
      EXPECT_FALSE(trigger_cells(maps().at(target)).count(start)) << name << " -> " << target;
      arrivals[target].insert(start);
    }
  }
  for (const auto& [name, starts] : arrivals) {
    const json& map = maps().at(name);
    for (const Cell& start : starts) {
      const std::set<Cell> reached = reachable(map, start);
      for (const Cell& trigger : trigger_cells(map))
        EXPECT_TRUE(reached.count(trigger)) << name << ": (" << trigger.first << ", " << trigger.second
                                            << ") cannot be reached from (" << start.first << ", " << start.second << ")";
    }
  }
}

TEST(DemoWorld, TilesetAvatarsAndSoundsArePresent) {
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
    EXPECT_EQ(png_size(entry.path()), (std::pair<std::uint32_t, std::uint32_t>{96, 128})) << entry.path();
  }
  EXPECT_GE(avatars, 3);

  for (const char* sound : {"footstep", "laser", "door_open", "door_close", "book", "ok", "lose", "simon_00", "simon_01",
                            "simon_10", "simon_11"}) {
    std::ifstream in(RES / "sounds" / (std::string(sound) + ".wav"), std::ios::binary);
    std::string header(12, '\0');
    in.read(header.data(), 12);
    EXPECT_TRUE(header.starts_with("RIFF") && header.substr(8) == "WAVE") << sound;
  }
}

}  // namespace
