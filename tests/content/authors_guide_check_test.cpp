// What the authors' guide says about the world check and the template's town, tried on copies of the template: the
// check output it shows must be what the check prints for the faults it describes, and every house plot in its
// table must become a working house by its recipe.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "check/world_check.hpp"
#include "harness/temp_dir.hpp"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing_support::read_text;
using testing_support::TempDir;
using testing_support::write_text;

const fs::path ROOT = FUNKELWERK_SOURCE_ROOT;
const fs::path GUIDE = ROOT / "docs" / "inhalte-erstellen.md";
const fs::path TEMPLATE = ROOT / "docs" / "vorlage";
constexpr int TILE = 32;

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The lines of the fenced block that follows `marker` in the guide.
std::vector<std::string> block_after(const std::string& marker) {
  const std::vector<std::string> guide = lines_of(read_text(GUIDE));
  std::vector<std::string> block;
  for (std::size_t i = 0; i + 1 < guide.size(); ++i) {
    if (guide[i] != marker) continue;
    for (std::size_t j = i + 2; j < guide.size() && guide[j] != "```"; ++j) block.push_back(guide[j]);
  }
  return block;
}

fs::path template_copy(const TempDir& dir, const std::string& name) {
  const fs::path world = dir.path() / name;
  fs::copy(TEMPLATE, world, fs::copy_options::recursive);
  return world;
}

// Changes the first `from` in a file of the world into `to`, keeping every other byte and so every line number.
void replace_in(const fs::path& file, const std::string& from, const std::string& to) {
  std::string text = read_text(file);
  const auto at = text.find(from);
  ASSERT_NE(at, std::string::npos) << file << " has no " << from;
  write_text(file, text.replace(at, from.size(), to));
}

// Saves a UTF-8 file as a Western European editor would, one byte per letter (the template's letters are all
// below U+0100, where Windows-1252 and Latin-1 agree).
void save_as_windows_1252(const fs::path& file) {
  const std::string utf8 = read_text(file);
  std::string single;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto byte = static_cast<unsigned char>(utf8[i]);
    if ((byte == 0xC2 || byte == 0xC3) && i + 1 < utf8.size()) {
      single += static_cast<char>(((byte & 0x03) << 6) | (static_cast<unsigned char>(utf8[++i]) & 0x3F));
    } else {
      ASSERT_LT(byte, 0x80) << file << " has a letter beyond Latin-1";
      single += utf8[i];
    }
  }
  write_text(file, single);
}

std::vector<std::string> check_lines(const fs::path& world, const std::string& shown_folder) {
  std::ostringstream out;
  check::run_check(world, out);
  std::vector<std::string> lines = lines_of(out.str());
  for (std::string& line : lines) {
    if (line.starts_with(world.string())) line = shown_folder + line.substr(world.string().size());
  }
  return lines;
}

TEST(AuthorsGuide, ShowsTheChecksOwnOutputForTheFaultsItDescribes) {
  const std::vector<std::string> shown = block_after("<!-- Ausgabe von --check -->");
  ASSERT_FALSE(shown.empty()) << "no check output in " << GUIDE;
  TempDir dir;
  const fs::path world = template_copy(dir, "meine-welt");
  // The faults as the guide's text describes them, each in the template's own formatting.
  ASSERT_NO_FATAL_FAILURE(replace_in(world / "data" / "book_01_01.json", "\"Antworten\": {", "\"Antwort\": {"));
  ASSERT_NO_FATAL_FAILURE(replace_in(world / "data" / "book_01_03.json", "\"WATT\"", "\"VOLT\""));
  ASSERT_NO_FATAL_FAILURE(save_as_windows_1252(world / "data" / "help_01_05.json"));
  ASSERT_NO_FATAL_FAILURE(replace_in(world / "maps" / "room_01.json",
                                     "\"name\": \"start_y\",\n       \"type\": \"int\",\n       \"value\": 13",
                                     "\"name\": \"start_y\",\n       \"type\": \"int\",\n       \"value\": 11"));
  EXPECT_EQ(check_lines(world, "/home/anna/meine-welt"), shown);
}

// One row of the guide's table of house plots: the house, then column and row of its door, the door's x and y,
// the same for its gate, and where the house's exit sets the player in the town.
struct Plot {
  int house;
  int door_col, door_row, door_x, door_y;
  int gate_col, gate_row, gate_x, gate_y;
  int back_col, back_row;
};

std::vector<Plot> plots_in_guide() {
  static const std::regex row(
      R"(\| (\d) \| (\d+), (\d+) \| (\d+), (\d+) \| (\d+), (\d+) \| (\d+), (\d+) \| (\d+), (\d+) \|)");
  std::vector<Plot> plots;
  for (const std::string& line : lines_of(read_text(GUIDE))) {
    std::smatch m;
    if (!std::regex_match(line, m, row)) continue;
    const auto n = [&](int i) { return std::stoi(m[i]); };
    plots.push_back({n(1), n(2), n(3), n(4), n(5), n(6), n(7), n(8), n(9), n(10), n(11)});
  }
  return plots;
}

json read_json(const fs::path& file) { return json::parse(read_text(file)); }
void write_json(const fs::path& file, const json& value) { write_text(file, value.dump(1) + "\n"); }

json& layer(json& map, const std::string& name) {
  for (json& candidate : map["layers"])
    if (candidate["name"] == name) return candidate;
  throw std::runtime_error("no layer " + name);
}

int tile_at(json& map, const std::string& layer_name, int col, int row) {
  return layer(map, layer_name)["data"][static_cast<std::size_t>(row * map["width"].get<int>() + col)].get<int>();
}

void set_property(json& object, const std::string& name, const json& value) {
  for (json& property : object["properties"])
    if (property["name"] == name) property["value"] = value;
}

std::string two_digits(int number) { return (number < 10 ? "0" : "") + std::to_string(number); }

// The recipe for one house, done to the letter: its files as copies of house 1's, its map as a copy of house 1's
// map with its own numbers and exit, and in the town a duplicate of house 1's door and gate moved onto its plot.
void add_house(const fs::path& world, json& city, const Plot& plot) {
  const std::string nr = two_digits(plot.house);
  for (const auto& entry : fs::directory_iterator(TEMPLATE / "data")) {
    const std::string name = entry.path().filename().string();
    for (const std::string prefix : {"book_01_", "help_01_", "quiz_01"}) {
      if (name.starts_with(prefix)) {
        std::string copy = name;
        copy.replace(prefix.find("01"), 2, nr);
        fs::copy_file(entry.path(), world / "data" / copy);
      }
    }
  }
  json room = read_json(TEMPLATE / "maps" / "room_01.json");
  for (json& tile : layer(room, "views")["objects"]) set_property(tile, "room", nr);
  for (json& door : layer(room, "doors")["objects"]) {
    set_property(door, "start_x", plot.back_col);
    set_property(door, "start_y", plot.back_row);
  }
  write_json(world / "maps" / ("room_" + nr + ".json"), room);

  int next_id = city["nextobjectid"].get<int>();
  for (const auto& [layer_name, x, y, property, value] :
       {std::tuple{"doors", plot.door_x, plot.door_y, "next_map", "room_" + nr},
        std::tuple{"quiz", plot.gate_x, plot.gate_y, "room", nr}}) {
    json& objects = layer(city, layer_name)["objects"];
    json duplicate = objects.front();
    duplicate["id"] = next_id++;
    duplicate["x"] = x;
    duplicate["y"] = y;
    set_property(duplicate, property, value);
    objects.push_back(duplicate);
  }
  city["nextobjectid"] = next_id;
}

TEST(AuthorsGuide, EveryHousePlotOfTheTemplateTownBecomesAHouseByTheRecipe) {
  const std::vector<Plot> plots = plots_in_guide();
  ASSERT_EQ(plots.size(), 9u) << "the guide's table of house plots";
  TempDir dir;
  const fs::path world = template_copy(dir, "neun-haeuser");
  json city = read_json(TEMPLATE / "maps" / "city.json");
  for (const Plot& plot : plots) {
    SCOPED_TRACE("house " + std::to_string(plot.house));
    EXPECT_EQ(plot.house, static_cast<int>(&plot - plots.data()) + 1);
    // The table's pixels are its tiles: x the left edge, y the bottom edge.
    EXPECT_EQ(plot.door_x, plot.door_col * TILE);
    EXPECT_EQ(plot.door_y, (plot.door_row + 1) * TILE);
    EXPECT_EQ(plot.gate_x, plot.gate_col * TILE);
    EXPECT_EQ(plot.gate_y, (plot.gate_row + 1) * TILE);
    // The plot is drawn: a door of one of the three wall materials and the house's number above it.
    const int door_tile = tile_at(city, "ground", plot.door_col, plot.door_row);
    EXPECT_TRUE(door_tile >= 128 && door_tile <= 130) << "no house door painted at the plot's door";
    EXPECT_EQ(tile_at(city, "blocking_top", plot.door_col, plot.door_row - 1), 130 + plot.house);
    EXPECT_EQ(tile_at(city, "blocking", plot.door_col, plot.door_row), 0);
    EXPECT_EQ(tile_at(city, "blocking", plot.gate_col, plot.gate_row), 0);
    // The gate's nook opens only to the street: closed towards the walk to the door and towards the house, as
    // house 1's, so that no walk to a door passes beside its gate.
    EXPECT_EQ(plot.gate_col, plot.door_col + 2);
    EXPECT_EQ(plot.gate_row, plot.door_row + 2);
    EXPECT_NE(tile_at(city, "blocking", plot.gate_col - 1, plot.gate_row), 0);
    EXPECT_NE(tile_at(city, "blocking", plot.gate_col, plot.gate_row - 1), 0);
    EXPECT_NE(tile_at(city, "blocking", plot.gate_col + 1, plot.gate_row), 0);
    if (plot.house > 1) add_house(world, city, plot);
  }
  write_json(world / "maps" / "city.json", city);
  EXPECT_EQ(check_lines(world, "neun-haeuser"), std::vector<std::string>{"neun-haeuser: 0 Fehler, 0 Warnungen"});
}

}  // namespace
