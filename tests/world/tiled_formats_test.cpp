// Every form in which Tiled (1.8 to 1.11, and the old forms before 1.2) saves a map, its tilesets and its
// templates gives the map that the same content saved as plain JSON gives.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "content/catalogue.hpp"
#include "content/fault.hpp"
#include "engine/renderer.hpp"
#include "harness/temp_dir.hpp"
#include "map_fixtures.hpp"
#include "tiled_maps.hpp"
#include "world/map_load_error.hpp"
#include "world/map_loader.hpp"
#include "world/tiled_map.hpp"

namespace {

using namespace map_fixtures;
using namespace tiled_maps;
using engine::PropertyValue;
using testing_support::TempDir;
using testing_support::write_text;

// A sprite reduced to its centre and its colour, so whole layers can be compared with a list of
// expected values.
struct Placed {
  float x;
  float y;
  std::uint32_t colour;
  friend bool operator==(const Placed&, const Placed&) = default;
};

// gtest prints Placed values through this function. The colour is shown in hex and the stream is
// set back to decimal afterwards.
void PrintTo(const Placed& t, std::ostream* os) {
  *os << "(" << t.x << ", " << t.y << ", #" << std::hex << t.colour << std::dec << ")";
}

// Sprites are kept in layer order, so the comparison checks order as well as places.
std::vector<Placed> placed(const world::tiled::TiledLayer& layer) {
  std::vector<Placed> tiles;
  for (const auto& sprite : layer.sprites) tiles.push_back({sprite->center_x, sprite->center_y, colour_of(*sprite)});
  return tiles;
}

// The files of one case, by name; the first is the map.
struct Files {
  // what names the case; files holds name and text pairs, and names may include subfolders.
  const char* what;
  std::vector<std::pair<std::string, std::string>> files;
};
void PrintTo(const Files& c, std::ostream* out) { *out << c.what; }

// Every file is written before loading starts, so tilesets and templates referred to by the map
// already exist. files must not be empty, because front() is taken as the map.
world::tiled::TiledMap load(const TempDir& dir, const Files& files) {
  for (const auto& [name, text] : files.files) write_text(dir.path() / name, text);
  return world::tiled::load_tiled_map(dir.path() / files.files.front().first, 1.0);
}

// A JSON tileset of four 32-pixel tiles, two columns wide, cut from the shared tile picture. It is
// used as an external t.tsj or tiles.json file.
const std::string JSON_TILESET = R"({"type": "tileset", "name": "tiles", "image": ")" + tiles_png() +
                                 R"(", "tilewidth": 32, "tileheight": 32, "tilecount": 4, "columns": 2})";

// A 3 x 2 map with one tile layer named ground. layer_fields supplies the cells and any encoding
// fields.
std::string json_map(const std::string& tilesets, const std::string& layer_fields) {
  return R"({"type": "map", "orientation": "orthogonal", "width": 3, "height": 2, "tilewidth": 32,
             "tileheight": 32, "tilesets": [)" +
         tilesets + R"(], "layers": [{"type": "tilelayer", "name": "ground", "width": 3, "height": 2, )" +
         layer_fields + "}]}";
}

class MapsTiledForms : public testing::TestWithParam<Files> {};

// The 3 x 2 layer "1 2 0 / 3 4 1" of the JSON fixtures, saved in every other way.
TEST_P(MapsTiledForms, GiveTheSameTilesAtTheSamePlaces) {
  // Each case writes into its own temporary folder, so files from other cases cannot be picked up.
  TempDir dir("funkelwerk-tiled");
  const world::tiled::TiledMap map = load(dir, GetParam());
  ASSERT_EQ(map.layers.size(), 1u);
  EXPECT_EQ(map.width, 3);
  EXPECT_EQ(map.height, 2);
  // The data "1 2 0 / 3 4 1" places red, green, blue and yellow for gids 1 to 4, and a zero leaves
  // no sprite, so five sprites come out. Centres have y counted from the bottom: the top row of
  // this 64-pixel-high map sits at 48, the bottom row at 16.
  const std::vector<Placed> expected{{16, 48, RED}, {48, 48, GREEN}, {16, 16, BLUE}, {48, 16, YELLOW}, {80, 16, RED}};
  EXPECT_EQ(placed(map.layers[0]), expected);
}

// The same six cells as a plain JSON array, for the JSON maps.
const std::string ARRAY = R"("data": [1, 2, 0, 3, 4, 1])";

// Every form must reproduce the same five placements. For example, the JSON infinite chunk at (16,
// -16) is 3 x 2 and is moved to the origin, giving the same 3 x 2 map.
INSTANTIATE_TEST_SUITE_P(
    Forms, MapsTiledForms,
    testing::Values(
        Files{"tmx csv", {{"a.tmx", tmx(embedded_tileset() + tile_layer(CSV))}}},
        Files{"tmx xml tiles", {{"a.tmx", tmx(embedded_tileset() + tile_layer(XML_TILES))}}},
        Files{"tmx base64", {{"a.tmx", tmx(embedded_tileset() + tile_layer(base64_data(BASE64, "")))}}},
        Files{"tmx zlib", {{"a.tmx", tmx(embedded_tileset() + tile_layer(base64_data(ZLIB, "zlib")))}}},
        Files{"tmx gzip", {{"a.tmx", tmx(embedded_tileset() + tile_layer(base64_data(GZIP, "gzip")))}}},
        Files{"tmx zstd", {{"a.tmx", tmx(embedded_tileset() + tile_layer(base64_data(ZSTD, "zstd")))}}},
        Files{"json zstd",
              {{"a.json", json_map(R"({"firstgid": 1, "source": "t.tsj"})",
                                   R"("encoding": "base64", "compression": "zstd", "data": ")" + ZSTD + "\"")},
               {"t.tsj", JSON_TILESET}}},
        Files{"tmx with a tsx tileset",
              {{"a.tmx", tmx("<tileset firstgid=\"1\" source=\"sets/t.tsx\"/>\n" + tile_layer(CSV))},
               {"sets/t.tsx", tsx()}}},
        Files{"tmj with a tsx tileset",
              {{"a.tmj", json_map(R"({"firstgid": 1, "source": "t.tsx"})", ARRAY)}, {"t.tsx", tsx()}}},
        Files{"tmx with a tsj tileset",
              {{"a.tmx", tmx("<tileset firstgid=\"1\" source=\"t.tsj\"/>\n" + tile_layer(CSV))}, {"t.tsj", JSON_TILESET}}},
        // Tiled before 0.15 wrote no count, no columns and no picture size: the picture gives the grid.
        Files{"tsx without count and columns",
              {{"a.tmx", tmx("<tileset firstgid=\"1\" source=\"t.tsx\"/>\n" + tile_layer(CSV))},
               {"t.tsx", "<tileset name=\"old\" tilewidth=\"32\" tileheight=\"32\"><image source=\"" + tiles_png() +
                             "\"/></tileset>"}}},
        Files{"tmx group", {{"a.tmx", tmx(embedded_tileset() + "<group id=\"3\" name=\"g\">\n" + tile_layer(CSV) + "</group>\n")}}},
        Files{"old image collection",
              {{"a.json", json_map(R"({"firstgid": 1, "name": "old", "tilewidth": 32, "tileheight": 32,
                                      "tiles": {"0": {"image": ")" + tile_png("red") + R"("},
                                                "1": {"image": ")" + tile_png("green") + R"("},
                                                "2": {"image": ")" + tile_png("blue") + R"("},
                                                "3": {"image": ")" + tile_png("yellow") + R"("}}})",
                                   ARRAY)}}},
        // Two chunks from (-3, 5): the smallest finite map that holds them is the 3 x 2 layer.
        Files{"tmx infinite",
              {{"a.tmx", tmx(embedded_tileset() + tile_layer(R"(<data encoding="csv">
  <chunk x="-3" y="5" width="3" height="1">1,2,0</chunk>
  <chunk x="-3" y="6" width="3" height="1">3,4,1</chunk>
</data>)"),
                             40, 40, "infinite=\"1\"")}}},
        Files{"json infinite base64",
              {{"a.json", R"({"type": "map", "orientation": "orthogonal", "infinite": true, "width": 16,
                               "height": 16, "tilewidth": 32, "tileheight": 32, "tilesets": [{"firstgid": 1,
                               "source": "t.tsj"}], "layers": [{"type": "tilelayer", "name": "ground",
                               "encoding": "base64", "chunks": [{"x": 16, "y": -16, "width": 3, "height": 2,
                               "data": ")" + BASE64 + "\"}]}]}"},
               {"t.tsj", JSON_TILESET}}}));

// The chunks cover columns -2 to 0 and rows -1 to 1, so the finite map is 3 x 3. Red at (-2, -1)
// moves to column 0 in the top row, centre (16, 96 - 16 = 80). Yellow at (0, 1) moves to column 2
// in the bottom row, centre (80, 16).
TEST(MapsTiledForms, InfiniteMapsMoveObjectsWithTheirTiles) {
  TempDir dir("funkelwerk-tiled");
  const world::tiled::TiledMap map = load(
      dir, {"infinite", {{"a.tmx", tmx(embedded_tileset() + tile_layer(R"(<data encoding="csv">
  <chunk x="-2" y="-1" width="2" height="1">1,0</chunk>
  <chunk x="0" y="1" width="1" height="1">4</chunk>
</data>)") + R"(<objectgroup id="2" name="doors"><object id="1" gid="3" x="0" y="32" width="32" height="32"/></objectgroup>
)",
                                       30, 30, "infinite=\"1\"")}}});
  EXPECT_EQ(map.width, 3);
  EXPECT_EQ(map.height, 3);
  const std::vector<Placed> ground{{16, 80, RED}, {80, 16, YELLOW}};
  EXPECT_EQ(placed(map.layers.at(0)), ground);
  // Its bottom-left corner stood at the corner of tile (0, 0), which is now column 2, row 1.
  const std::vector<Placed> doors{{80, 48, BLUE}};
  // The object keeps gid 3, which is blue, and moves by the same two columns and one row as the
  // tiles.
  EXPECT_EQ(placed(map.layers.at(1)), doors);
}

// A door placed in Tiled as a template instance: the template's tile and properties, the instance's own
// values over them, and the tile renumbered from the template's tileset into the map's.
TEST(MapsTiledForms, TemplateInstancesTakeTheTemplateUnderTheirOwnValues) {
  // In the template, gid 3 of the tileset at firstgid 1 is local tile 2, which is blue. In the
  // map, the same tileset starts at 5.
  TempDir dir("funkelwerk-tiled");
  const std::string door_tx = R"(<?xml version="1.0" encoding="UTF-8"?>
<template>
 <tileset firstgid="1" source="t.tsx"/>
 <object name="door" type="door" gid="3" width="32" height="32">
  <properties>
   <property name="next_map" value="room_01"/>
   <property name="start_x" type="int" value="1"/>
  </properties>
 </object>
</template>
)";
  // Its tileset is not one of the map's: the map gains it.
  const std::string gate_tj = R"({"type": "template", "tileset": {"firstgid": 7, "source": "other.tsj"},
    "object": {"gid": 2147483656, "width": 32, "height": 32, "class": "gate",
               "properties": [{"name": "room", "type": "string", "value": "01"}]}})";
  // Object 1 at (32, 64) covers column 1, row 1, giving centre (48, 16). The gate at (0, 32)
  // covers column 0, row 0, giving centre (16, 48). Its gid 2147483656 is the flag bit plus 8,
  // which is local tile 1 of the tileset at firstgid 7, so it is green and mirrored. Object 3 has
  // gid 2147483654, the flag bit plus 6, which is local tile 1 of the tileset at 5, so it is green
  // and mirrored too.
  const world::tiled::TiledMap map = load(
      dir, {"templates",
            {{"a.tmx", tmx(R"(<tileset firstgid="5" source="t.tsx"/>
<objectgroup id="1" name="doors">
 <object id="1" template="door.tx" x="32" y="64">
  <properties><property name="start_x" type="int" value="9"/></properties>
 </object>
 <object id="2" template="gate.tj" x="0" y="32"/>
 <object id="3" template="door.tx" gid="2147483654" x="64" y="64"/>
</objectgroup>
)")},
             {"t.tsx", tsx()},
             {"door.tx", door_tx},
             {"gate.tj", gate_tj},
             {"other.tsj", JSON_TILESET}}});
  const auto& sprites = map.layers.at(0).sprites;
  ASSERT_EQ(sprites.size(), 3u);
  EXPECT_EQ(placed(map.layers[0]), (std::vector<Placed>{{48, 16, BLUE}, {16, 48, GREEN}, {80, 16, GREEN}}));
  // The instance's start_x of 9 replaces the template's 1, while next_map comes from the template
  // alone.
  const engine::Properties door{{"next_map", PropertyValue(std::string("room_01"))}, {"start_x", PropertyValue(9LL)}};
  EXPECT_EQ(sprites[0]->properties, door);
  // Only the property list becomes properties; the template's class and size do not appear.
  EXPECT_EQ(sprites[1]->properties, (engine::Properties{{"room", PropertyValue(std::string("01"))}}));
  EXPECT_EQ(sprites[1]->flip, engine::FLIP_HORIZONTAL);
  // The instance's own tile wins over the template's.
  EXPECT_EQ(sprites[2]->flip, engine::FLIP_HORIZONTAL);
}

// Two old forms are checked. The first object gets the tileset's properties for tile 2, which is
// gid 3, typed by tilepropertytypes, plus its own map-form properties typed by propertytypes. The
// second object's class property contributes its members, and the nested member ort contributes
// start_x.
TEST(MapsTiledForms, OldPropertyFormsAndClassMembersBecomeProperties) {
  TempDir dir("funkelwerk-tiled");
  const world::tiled::TiledMap map = load(
      dir, {"old forms",
            {{"a.json", R"({"type": "map", "orientation": "orthogonal", "width": 3, "height": 2, "tilewidth": 32,
    "tileheight": 32,
    "tilesets": [{"firstgid": 1, "name": "tiles", "image": ")" + tiles_png() + R"(", "tilewidth": 32,
                  "tileheight": 32, "tilecount": 4, "columns": 2,
                  "tileproperties": {"2": {"kind": "door", "weight": 2}}, "tilepropertytypes": {"2": {"weight": "float"}}}],
    "layers": [{"type": "objectgroup", "name": "doors", "objects": [
      {"gid": 3, "x": 0, "y": 32, "properties": {"next_map": "room_02", "start_x": 4},
       "propertytypes": {"next_map": "string", "start_x": "int"}},
      {"gid": 1, "x": 32, "y": 32, "class": "door",
       "properties": [{"name": "start_y", "type": "int", "value": 2},
                      {"name": "ziel", "type": "class", "propertytype": "Tuer",
                       "value": {"next_map": "city", "start_y": 99, "ort": {"start_x": 6}}}]}]}]})"}}});
  const auto& sprites = map.layers.at(0).sprites;
  ASSERT_EQ(sprites.size(), 2u);
  // weight is declared float, so the stored 2 becomes 2.0. start_x is declared int, so it becomes
  // a 64-bit integer.
  const engine::Properties first{{"kind", PropertyValue(std::string("door"))},
                                 {"weight", PropertyValue(2.0)},
                                 {"next_map", PropertyValue(std::string("room_02"))},
                                 {"start_x", PropertyValue(4LL)}};
  EXPECT_EQ(sprites[0]->properties, first);
  // Members of a class, and of a class inside it, count; the object's own "start_y" wins.
  const engine::Properties second{{"start_y", PropertyValue(2LL)},
                                  {"next_map", PropertyValue(std::string("city"))},
                                  {"start_x", PropertyValue(6LL)}};
  EXPECT_EQ(sprites[1]->properties, second);
}

// A tileset or template lying among the maps is used by the maps, not loaded or reported as a broken map; a
// town saved as .tmx is the town.
TEST(MapsTiledForms, TheLoaderTakesTmxAndTmjMapsAndSkipsTilesetsAndTemplates) {
  // Tilesets and templates sit in the maps folder beside the maps, once with their own extensions
  // and once as .json, which share an extension with maps.
  TempDir dir("funkelwerk-tiled");
  const auto maps = dir.path() / "maps";
  write_text(maps / "city.tmx", tmx("<tileset firstgid=\"1\" source=\"t.tsx\"/>\n" + tile_layer(CSV)));
  write_text(maps / "room_01.tmj", json_map(R"({"firstgid": 1, "source": "tiles.json"})", ARRAY));
  write_text(maps / "t.tsx", tsx());
  write_text(maps / "tiles.json", JSON_TILESET);
  write_text(maps / "door.tj", R"({"type": "template", "object": {"width": 32, "height": 32}})");
  write_text(maps / "door.json", R"({"type": "template", "object": {"width": 32, "height": 32}})");
  // The world folder and the fault collector are in force for the whole load. Any skipped file
  // that was reported as a broken map would show up as a fault.
  content::WorldDirScope world(dir.path());
  content::FaultCollector faults;
  world::MapLoader loader;
  world::MapLoadStep step;
  // next() is called until done, because each call loads at most one map.
  do step = loader.next(); while (!step.done);
  std::vector<std::string> names;
  for (const auto& [name, map] : *step.map_list) names.push_back(name);
  // Only the .tmx and .tmj maps load, in name order. Their tilesets resolve from the same folder.
  EXPECT_EQ(names, (std::vector<std::string>{"city", "room_01"}));
  EXPECT_TRUE(faults.faults().empty()) << content::format(faults.faults().front());
}

}  // namespace
