// The world check on maps as Tiled saves them in other forms than the template's: they are checked as the game
// reads them, refused with the fix for their cause, and what the game does not follow draws a warning.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "check/world_check.hpp"
#include "harness/temp_dir.hpp"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;
using testing_support::read_text;
using testing_support::TempDir;
using testing_support::write_text;

// The fixture world, copied into a temporary folder for each case so the edits never touch it.
const fs::path FIXTURE = fs::path(FUNKELWERK_FIXTURES) / "check_world";

// An external tileset of two 32 x 32 tiles in two columns of a 64 x 32 image. It is written into
// the world's tiles folder, where the .tmj town and the door template name it as
// "../tiles/tiles.tsx".
const std::string TSX = R"(<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.8" tiledversion="1.8.2" name="tiles" tilewidth="32" tileheight="32" tilecount="2" columns="2">
 <image source="tiles.png" width="64" height="32"/>
</tileset>
)";

// The fixture's door as a template whose tile and properties the instance in the town leaves to it.
Json door_template(const std::string& next_map) {
  // gid 1 is the first tile of the tileset whose firstgid is 1. The properties carry the target
  // map and the start tile (2, 5) there, so the instance only needs an id, the template name and a
  // position.
  return Json{{"type", "template"},
              {"tileset", {{"firstgid", 1}, {"source", "../tiles/tiles.tsx"}}},
              {"object",
               {{"gid", 1},
                {"width", 32},
                {"height", 32},
                {"properties",
                 Json::array({{{"name", "next_map"}, {"type", "string"}, {"value", next_map}},
                              {{"name", "start_x"}, {"type", "int"}, {"value", 2}},
                              {{"name", "start_y"}, {"type", "int"}, {"value", 5}}})}}}};
}

// One map form to check. expected holds substrings, not whole lines, so each case pins only the
// part of the message it is about.
struct Case {
  const char* name;
  // Changes the town's JSON, and files beside it, in a copy of the fixture world.
  std::function<void(Json& town, const fs::path& world)> edit;
  std::vector<std::string> expected;  // parts of lines the check must print
  // The town is saved under this name. Cases whose expected lines name maps/city.json set it back
  // to "city.json".
  std::string town_file = "city.tmj";
};
// Lets gtest print a case by its name rather than as raw bytes.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

// The fixture world with its town saved as .tmj over a .tsx tileset, its door placed as a template instance.
void tiled_town(Json& town, const fs::path& world, const std::string& next_map) {
  // Replaces the town's inline tilesets with a reference to the .tsx, and the doors layer's
  // objects with one template instance. x 64 / 32 gives column 2. Tiled anchors a tile object at
  // its bottom edge, so y 96 minus the 32-pixel height gives row 2, matching the expected "Spalte
  // 2, Zeile 2".
  write_text(world / "tiles" / "tiles.tsx", TSX);
  town["tilesets"] = Json::array({{{"firstgid", 1}, {"source", "../tiles/tiles.tsx"}}});
  for (Json& layer : town["layers"]) {
    if (layer["name"] == "doors") layer["objects"] = Json::array({{{"id", 1}, {"template", "door.tj"}, {"x", 64}, {"y", 96}}});
  }
  // Written beside the town in maps, because the instance names it only as "door.tj".
  write_text(world / "maps" / "door.tj", door_template(next_map).dump(1));
}

// Returns a reference into the town, so callers edit the layer in place; a missing layer throws,
// and gtest reports the exception as a failure.
Json& layer(Json& town, const std::string& name) {
  for (Json& each : town["layers"]) {
    if (each["name"] == name) return each;
  }
  throw std::runtime_error("no layer " + name);
}

class TiledCheck : public testing::TestWithParam<Case> {};

TEST_P(TiledCheck, PrintsWhatTheAuthorNeeds) {
  TempDir dir("funkelwerk-tiled-check");
  const fs::path world = dir.path() / "welt";
  fs::copy(FIXTURE, world, fs::copy_options::recursive);
  // The original city.json is removed after parsing, so the town exists only in the file written
  // below. A second copy is present only where a case writes one back on purpose.
  Json town = Json::parse(read_text(world / "maps" / "city.json"));
  fs::remove(world / "maps" / "city.json");
  // Runs before the town is written, so the edits to the JSON reach the saved file.
  GetParam().edit(town, world);
  write_text(world / "maps" / GetParam().town_file, town.dump(1));

  std::ostringstream out;
  // The exit status is not compared here; only the printed text matters.
  check::run_check(world, out);
  for (const std::string& part : GetParam().expected) {
    EXPECT_NE(out.str().find(part), std::string::npos) << "expected: " << part << "\nprinted:\n" << out.str();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Worlds, TiledCheck,
    testing::Values(
        // A tileset .json among the maps is no broken map, and the template door is checked like any door.
        Case{"town as tmj with a tsx tileset, a template door and a tileset among the maps",
             [](Json& town, const fs::path& world) {
               tiled_town(town, world, "room_01");
               write_text(world / "maps" / "extra.json", R"({"type": "tileset", "name": "x", "tilewidth": 32,
                 "tileheight": 32, "tilecount": 2, "columns": 2, "image": "../tiles/tiles.png"})");
             },
             {": 0 Fehler, 0 Warnungen"}},
        Case{"template door leading nowhere",
             [](Json& town, const fs::path& world) { tiled_town(town, world, "room_07"); },
             {"Fehler: \"next_map\": Ebene \"doors\", Spalte 2, Zeile 2: die Karte \"room_07\" gibt es nicht"}},
        Case{"a room saved as tmj is named by its own file",
             [](Json& town, const fs::path& world) {
               // Emptying the quiz layer leaves house 01 without a gate, so the error names the
               // room by its .tmj file.
               fs::rename(world / "maps" / "room_01.json", world / "maps" / "room_01.tmj");
               layer(town, "quiz")["objects"] = Json::array();
             },
             {"maps/room_01.tmj: Fehler: kein Tor öffnet das Quiz von Haus 01"}},
        Case{"isometric town",
             [](Json& town, const fs::path&) { town["orientation"] = "isometric"; },
             {"maps/city.tmj: Fehler: die Karte lässt sich nicht laden und fehlt im Spiel (die Karte ist isometrisch "
              "ausgerichtet; das Spiel läuft nur auf orthogonalen Karten). Zeichne die Karte in Tiled als orthogonale "
              "Karte"}},
        Case{"unreadable tsx",
             [](Json& town, const fs::path& world) {
               tiled_town(town, world, "room_01");
               // Truncated XML with no closing bracket, so the tileset cannot be parsed.
               write_text(world / "tiles" / "tiles.tsx", "<tileset name=\"tiles\"");
             },
             {"maps/city.tmj: Fehler: die Karte lässt sich nicht laden und fehlt im Spiel (Kachelsatz \"tiles.tsx\": "
              "ist kein gültiges XML",
              "Öffne den Kachelsatz in Tiled und speichere ihn neu."}},
        Case{"a tile in no tileset",
             [](Json& town, const fs::path&) { layer(town, "ground")["data"][13] = 7; },
             {"(Ebene \"ground\": Spalte 3, Zeile 1: die Kachel 7 gehört zu keinem Kachelsatz der Karte). Füge der "
              "Karte den Kachelsatz wieder hinzu oder lösche dort die Kachel."}},
        Case{"what the game does not follow",
             [](Json& town, const fs::path& world) {
               // Each edit below draws its own warning. The text object at x 96, y 64 is anchored
               // at its top left, giving column 3, row 2.
               layer(town, "ground")["parallaxx"] = 0.5;
               layer(town, "quiz")["objects"][0]["rotation"] = 45;
               layer(town, "doors")["objects"].push_back(
                   {{"id", 9}, {"x", 96}, {"y", 64}, {"width", 40}, {"height", 20}, {"text", {{"text", "Tür"}}}});
               // Gives tile 0 of the first inline tileset an animation. The town stays city.json,
               // so these edits reach the inline tileset.
               town["tilesets"][0]["tiles"] =
                   Json::array({{{"id", 0}, {"animation", Json::array({{{"tileid", 1}, {"duration", 200}}})}}});
               (void)world;
             },
             {"maps/city.json: Warnung: Ebene \"ground\": Tiled verschiebt die Ebene mit Parallaxe",
              "maps/city.json: Warnung: Ebene \"quiz\", Spalte 5, Zeile 4: das Objekt ist gedreht",
              "maps/city.json: Warnung: Ebene \"doors\", Spalte 3, Zeile 2: dort liegt ein Form- oder Textobjekt",
              "maps/city.json: Warnung: der Kachelsatz \"tiles\" bewegt Kacheln (Animation)"},
             "city.json"},
        Case{"one town in two files",
             [](Json& town, const fs::path& world) { write_text(world / "maps" / "city.json", town.dump(1)); },
             {"maps/city.tmj: Fehler: die Karte \"city\" liegt schon in einer anderen Datei; das Spiel nimmt die "
              "erste, \"city.json\". Lösche eine der beiden Dateien oder benenne sie um."}},
        Case{"town without walls",
             [](Json& town, const fs::path&) { layer(town, "blocking")["name"] = "mauern"; },
             {"maps/city.json: Warnung: die Stadt hat keine Ebene \"blocking\"; die Figur läuft durch Häuser, Wände "
              "und Wasser"},
             "city.json"}),
    [](const testing::TestParamInfo<Case>& info) {
      // gtest accepts only letters, digits and underscores in test names, so "town as tmj" becomes
      // "town_as_tmj".
      std::string name = info.param.name;
      for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      }
      return name;
    });

}  // namespace
