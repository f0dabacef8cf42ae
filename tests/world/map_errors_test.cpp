/*
 * Checks how load_map reacts to maps it cannot use. One fixture is refused for its orientation and
 * must name the file, a reason and a fix, while an infinite map without tiles still loads. The
 * helpers map_with_layer, tile_layer and object_layer build a small loadable JSON map as text.
 * Each broken case changes one part of such a map, is written to a temporary file, and must raise
 * a MapLoadError whose message contains that file's path. A last test checks that a defect inside
 * an external tileset names both the map and the tileset file.
 */
#include <gtest/gtest.h>

#include <string>

#include "harness/temp_dir.hpp"
#include "map_fixtures.hpp"
#include "world/game_map.hpp"
#include "world/map_load_error.hpp"

namespace {

using namespace world;
using map_fixtures::fixture;
using testing_support::TempDir;
using testing_support::write_text;

// The message of the MapLoadError that loading the file throws, "" when it loads.
std::string load_error(const std::filesystem::path& file) {
  // Only MapLoadError is caught here. Any other exception escapes and fails the calling test, so a
  // case that throws the wrong type cannot pass.
  try {
    load_map(file);
  } catch (const MapLoadError& e) {
    return e.what();
  }
  // An empty result means the map loaded. The broken-case test then fails, because the file path
  // cannot be found in an empty message.
  return "";
}

TEST(MapsErrors, NonOrthogonalMapsAreRefusedNamingTheFileAndTheFix) {
  const auto file = fixture("refused/isometric.json");
  try {
    load_map(file);
    FAIL() << "an isometric map loaded";
  } catch (const MapLoadError& e) {
    // what() has to carry the full path string, not just the file name.
    EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos) << e.what();
    // reason and fix are fields of their own, checked apart from what() and apart from each other,
    // each for its own phrase.
    EXPECT_NE(e.reason.find("isometrisch"), std::string::npos) << e.reason;
    EXPECT_NE(e.fix.find("orthogonale Karte"), std::string::npos) << e.fix;
  }
}

TEST(MapsErrors, AnInfiniteMapWithoutTilesIsOneEmptyTile) {
  const GameMap map = load_map(fixture("infinite_empty.json"));
  // map_size counts tiles. A map with no tiles at all comes out as 1 x 1 rather than 0 x 0.
  EXPECT_EQ(map.map_size, (std::pair{1, 1}));
}

// A 2 x 1 map over a four-tile tileset whose picture is absent, with the given layer.
std::string map_with_layer(const std::string& layer, const std::string& extra_header = "") {
  // extra_header is spliced in straight after the tileheight field, so it must end in a comma, as
  // the callers' backgroundcolor fields do. An empty layer string gives "layers": [], which still
  // loads.
  return R"({"orientation": "orthogonal", "width": 2, "height": 1, "tilewidth": 32, "tileheight": 32,)" + extra_header +
         R"("tilesets": [{"firstgid": 1, "image": "none.png", "tilewidth": 32, "tileheight": 32,
                           "tilecount": 4, "columns": 2}],
            "layers": [)" +
         layer + "]}";
}

// data_fields carries the cells and any encoding or compression fields. The layer is 2 x 1, so a
// plain array must hold exactly two cells: one cell or three are the too-few and too-many cases.
std::string tile_layer(const std::string& data_fields) {
  return R"({"type": "tilelayer", "name": "ground", "width": 2, "height": 1, )" + data_fields + "}";
}

// The object text goes inside the objects array unchanged. An empty string would give an object
// layer with no objects.
std::string object_layer(const std::string& object) {
  return R"({"type": "objectgroup", "name": "doors", "objects": [)" + object + "]}";
}

// The cases below break one thing each in maps that load without it.
TEST(MapsErrors, TheUnbrokenCasesLoad) {
  // These three texts are the bases of the tile-layer, object-layer and background-colour cases
  // below. If one of them failed to load here, its broken variants would pass for the wrong
  // reason.
  TempDir dir("funkelwerk-maps");
  const auto file = dir.path() / "fine.json";
  for (const std::string& json :
       {map_with_layer(tile_layer(R"("data": [1, 2])")), map_with_layer(object_layer(R"({"gid": 1, "x": 0, "y": 0})")),
        map_with_layer("", R"("backgroundcolor": "#a0B0c0",)")}) {
    // One file is reused, and each write replaces the previous text, so every check reads only the
    // current variant.
    write_text(file, json);
    EXPECT_EQ(load_error(file), "") << json;
  }
}

// what names the case in test names and failure output; json is the exact text written to the
// file, which is JSON or XML.
struct BrokenCase {
  const char* what;
  std::string json;
};

// Test names and failure messages show the case by what it is, not as bytes.
void PrintTo(const BrokenCase& c, std::ostream* out) { *out << c.what; }

class MapsBrokenInput : public testing::TestWithParam<BrokenCase> {};

// The same file name is used for JSON and XML texts alike, so the loader has to tell the format
// from the content.
TEST_P(MapsBrokenInput, GivesAMapLoadErrorNamingTheFile) {
  TempDir dir("funkelwerk-maps");
  const auto file = dir.path() / "broken.json";
  write_text(file, GetParam().json);
  const std::string message = load_error(file);
  // Only the path is required in the message. Which defect was reported is not checked, so a case
  // that fails for another reason still passes.
  EXPECT_NE(message.find(file.string()), std::string::npos) << "message: " << message;
}

// The four size fields with no braces and no trailing comma, pasted between the orientation field
// and the tilesets field of the hand-built maps.
const std::string SIZE = R"("width": 2, "height": 1, "tilewidth": 32, "tileheight": 32)";

// Each case differs from a loadable map in one respect. With four tiles from firstgid 1, the valid
// gids are 1 to 4, so 99 is unknown. 2147483657 is 2147483648, the top flag bit, plus 9, so the id
// is out of range only once the flag is stripped. The overlapping tilesets cover gids 1 to 4 and 3
// to 6. Tile id 4 lies outside the ids 0 to 3 that a tilecount of 4 allows.
INSTANTIATE_TEST_SUITE_P(
    Cases, MapsBrokenInput,
    testing::Values(
        BrokenCase{"not JSON", "{\"orientation\": "}, BrokenCase{"top level array", "[]"},
        BrokenCase{"empty object", "{}"},
        BrokenCase{"no layers", R"({"orientation": "orthogonal", )" + SIZE + R"(, "tilesets": []})"},
        BrokenCase{"width as text", R"({"orientation": "orthogonal", "width": "2", "height": 1, "tilewidth": 32,
                                        "tileheight": 32, "tilesets": [], "layers": []})"},
        BrokenCase{"negative height", R"({"orientation": "orthogonal", "width": 2, "height": -1, "tilewidth": 32,
                                          "tileheight": 32, "tilesets": [], "layers": []})"},
        BrokenCase{"absurd size", R"({"orientation": "orthogonal", "width": 1000000000000, "height": 1,
                                      "tilewidth": 32, "tileheight": 32, "tilesets": [], "layers": []})"},
        BrokenCase{"layers not an array",
                   R"({"orientation": "orthogonal", )" + SIZE + R"(, "tilesets": [], "layers": {}})"},
        BrokenCase{"layer not an object", map_with_layer("3")},
        BrokenCase{"unknown layer type", map_with_layer(R"({"type": "painting", "name": "x"})")},
        BrokenCase{"group without layers", map_with_layer(R"({"type": "group", "name": "g"})")},
        BrokenCase{"too few cells", map_with_layer(tile_layer(R"("data": [1])"))},
        BrokenCase{"too many cells", map_with_layer(tile_layer(R"("data": [1, 2, 3])"))},
        BrokenCase{"cell not a number", map_with_layer(tile_layer(R"("data": [1, "2"])"))},
        BrokenCase{"negative cell", map_with_layer(tile_layer(R"("data": [1, -2])"))},
        BrokenCase{"unknown gid", map_with_layer(tile_layer(R"("data": [1, 99])"))},
        BrokenCase{"flipped unknown gid", map_with_layer(tile_layer(R"("data": [1, 2147483657])"))},
        BrokenCase{"bad base64", map_with_layer(tile_layer(R"("encoding": "base64", "data": "AQAA*AAC")"))},
        BrokenCase{"base64 of the wrong length",
                   map_with_layer(tile_layer(R"("encoding": "base64", "data": "AQAAAA==")"))},
        BrokenCase{
            "corrupt zlib",
            map_with_layer(tile_layer(R"("encoding": "base64", "compression": "zlib", "data": "AQAAAAIAAAA=")"))},
        BrokenCase{
            "truncated gzip",
            map_with_layer(tile_layer(R"("encoding": "base64", "compression": "gzip", "data": "H4sIAAAAAAAC")"))},
        BrokenCase{
            "corrupt zstd",
            map_with_layer(tile_layer(R"("encoding": "base64", "compression": "zstd", "data": "AQAAAAIAAAA=")"))},
        BrokenCase{"unknown encoding", map_with_layer(tile_layer(R"("encoding": "hex", "data": "0102")"))},
        BrokenCase{"object gid negative", map_with_layer(object_layer(R"({"gid": -1, "x": 0, "y": 0})"))},
        BrokenCase{"object without x", map_with_layer(object_layer(R"({"gid": 1, "y": 0})"))},
        BrokenCase{"objects missing", map_with_layer(R"({"type": "objectgroup", "name": "doors"})")},
        BrokenCase{"int property holding text", map_with_layer(object_layer(R"({"gid": 1, "x": 0, "y": 0, "properties":
                                                   [{"name": "start_x", "type": "int", "value": "5"}]})"))},
        BrokenCase{"property without name",
                   map_with_layer(object_layer(R"({"gid": 1, "x": 0, "y": 0, "properties": [{"value": 1}]})"))},
        BrokenCase{"bad background colour", map_with_layer("", R"("backgroundcolor": "#12345",)")},
        BrokenCase{"background colour not hex", map_with_layer("", R"("backgroundcolor": "#GG0000",)")},
        BrokenCase{"background colour a number", map_with_layer("", R"("backgroundcolor": 5,)")},
        BrokenCase{"visible as text", map_with_layer(tile_layer(R"("visible": "no", "data": [1, 2])"))},
        BrokenCase{"tileset without firstgid",
                   R"({"orientation": "orthogonal", )" + SIZE + R"(, "tilesets": [{"image": "x.png"}], "layers": []})"},
        BrokenCase{"tileset tile id outside", R"({"orientation": "orthogonal", )" + SIZE + R"(, "tilesets": [
            {"firstgid": 1, "image": "x.png", "tilewidth": 32, "tileheight": 32, "tilecount": 4, "columns": 2,
             "tiles": [{"id": 4}]}], "layers": []})"},
        BrokenCase{"tileset with zero columns", R"({"orientation": "orthogonal", )" + SIZE + R"(, "tilesets": [
            {"firstgid": 1, "image": "x.png", "tilewidth": 32, "tileheight": 32, "tilecount": 4, "columns": 0}],
            "layers": []})"},
        BrokenCase{"overlapping tilesets", R"({"orientation": "orthogonal", )" + SIZE + R"(, "tilesets": [
            {"firstgid": 1, "image": "x.png", "tilewidth": 32, "tileheight": 32, "tilecount": 4, "columns": 2},
            {"firstgid": 3, "image": "y.png", "tilewidth": 32, "tileheight": 32, "tilecount": 4, "columns": 2}],
            "layers": []})"},
        BrokenCase{"missing external tileset", R"({"orientation": "orthogonal", )" + SIZE +
                                                   R"(, "tilesets": [{"firstgid": 1, "source": "gone.tsj"}],
                                                   "layers": []})"},
        BrokenCase{"missing XML tileset", R"({"orientation": "orthogonal", )" + SIZE +
                                              R"(, "tilesets": [{"firstgid": 1, "source": "tiles.tsx"}], "layers": []})"},
        BrokenCase{"XML cut short", R"(<?xml version="1.0"?><map orientation="orthogonal" width="2")"},
        BrokenCase{"XML of another kind", "<html><body/></html>"},
        BrokenCase{"XML csv holding a word", R"(<map orientation="orthogonal" width="2" height="1" tilewidth="32"
            tileheight="32"><layer name="g" width="2" height="1"><data encoding="csv">1,zwei</data></layer></map>)"},
        BrokenCase{"XML layer without data", R"(<map orientation="orthogonal" width="2" height="1" tilewidth="32"
            tileheight="32"><layer name="g" width="2" height="1"/></map>)"},
        BrokenCase{"staggered map", R"(<map orientation="staggered" width="2" height="1" tilewidth="32"
            tileheight="32"/>)"},
        BrokenCase{"missing template", map_with_layer(object_layer(R"({"template": "gone.tx", "x": 0, "y": 0})"))},
        BrokenCase{"template naming the map's folder",
                   map_with_layer(object_layer(R"({"template": "", "x": 0, "y": 0})"))},
        BrokenCase{"tileset naming a folder", R"({"orientation": "orthogonal", )" + SIZE + R"(,
            "tilesets": [{"firstgid": 1, "source": "."}], "layers": []})"},
        BrokenCase{"infinite chunk far out", R"({"orientation": "orthogonal", "infinite": true, )" + SIZE +
                                                 R"(, "tilesets": [], "layers": [{"type": "tilelayer", "name": "g",
            "chunks": [{"x": 0, "y": 0, "width": 1, "height": 1, "data": [0]},
                       {"x": 20000, "y": 0, "width": 1, "height": 1, "data": [0]}]}]})"},
        BrokenCase{"old tiles keyed by a word", R"({"orientation": "orthogonal", )" + SIZE + R"(, "tilesets": [
            {"firstgid": 1, "tilewidth": 32, "tileheight": 32, "tiles": {"eins": {"image": "a.png"}}}], "layers": []})"},
        BrokenCase{"collection tile without image", R"({"orientation": "orthogonal", )" + SIZE + R"(,
            "tilesets": [{"firstgid": 1, "tilewidth": 32, "tileheight": 32, "tilecount": 1, "columns": 0,
                          "tiles": [{"id": 0}]}], "layers": []})"}),
    [](const testing::TestParamInfo<BrokenCase>& info) {
      // Test names may hold only letters, digits and underscores, so every other character becomes
      // '_'. For example, "top level array" becomes "top_level_array" and "map's" becomes "map_s".
      std::string name = info.param.what;
      for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      }
      return name;
    });

// The external tileset omits tileheight, and the map itself is otherwise loadable. The message
// must therefore name the map, the tileset file and the missing field.
TEST(MapsErrors, AnExternalTilesetsDefectNamesBothFiles) {
  TempDir dir("funkelwerk-maps");
  write_text(dir.path() / "tiles.tsj", R"({"image": "x.png", "tilewidth": 32})");
  write_text(dir.path() / "map.json", R"({"orientation": "orthogonal", )" + SIZE +
                                          R"(, "tilesets": [{"firstgid": 1, "source": "tiles.tsj"}], "layers": []})");
  // Only the file names are searched for, not full paths, because the tileset is reached through
  // the map's relative source.
  const std::string message = load_error(dir.path() / "map.json");
  EXPECT_NE(message.find("map.json"), std::string::npos) << message;
  EXPECT_NE(message.find("tiles.tsj"), std::string::npos) << message;
  EXPECT_NE(message.find("tileheight"), std::string::npos) << message;
}

}  // namespace
