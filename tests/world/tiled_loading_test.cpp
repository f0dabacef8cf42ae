/*
 * Checks that world::tiled::load_tiled_map turns Tiled JSON fixtures into layers of sprites placed
 * in a y-up world by their centres. Tile ids resolve to the fixture colours whatever the data
 * encoding or tileset form, and objects bring their merged, typed properties. Groups are
 * flattened, and a missing image falls back to a checkered texture. The helpers reduce a layer to
 * (x, y, colour) triples so a whole layer compares in one assertion, and PrintTo keeps failure
 * messages readable.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/renderer.hpp"
#include "map_fixtures.hpp"
#include "world/tiled_map.hpp"

namespace {

using namespace map_fixtures;
using engine::PropertyValue;

// One sprite reduced to what the tests compare: its centre and the colour read back by colour_of;
// the defaulted == compares all three fields.
struct PlacedTile {
  float x;
  float y;
  std::uint32_t colour;
  friend bool operator==(const PlacedTile&, const PlacedTile&) = default;
};

// gtest finds this PrintTo by argument lookup and uses it in failure messages; the colour prints
// in hex and decimal is restored afterwards.
void PrintTo(const PlacedTile& t, std::ostream* os) {
  *os << "(" << t.x << ", " << t.y << ", #" << std::hex << t.colour << std::dec << ")";
}

// Keeps the layer's sprite order, so a comparison also checks that tiles come out row by row, top
// row first.
std::vector<PlacedTile> placed(const world::tiled::TiledLayer& layer) {
  std::vector<PlacedTile> tiles;
  for (const auto& sprite : layer.sprites) tiles.push_back({sprite->center_x, sprite->center_y, colour_of(*sprite)});
  return tiles;
}

class MapsTileSources : public testing::TestWithParam<std::string> {};

// The same 3 x 2 layer (tiles 1 2 0 / 3 4 1) stored in every way Tiled writes it.
TEST_P(MapsTileSources, GiveTheSameTilesAtTheSamePlaces) {
  // Each instance loads the fixture named by its parameter at scale 1.0, so positions are in the
  // map's own pixels.
  const world::tiled::TiledMap map = world::tiled::load_tiled_map(fixture("kinds/" + GetParam() + ".json"), 1.0);
  ASSERT_EQ(map.layers.size(), 1u);
  // The map is 2 tiles of 32 high, so the top row centres at 64 - 16 = 48 and the bottom row at
  // 16; columns centre at 16, 48 and 80. The 0 tile gives no sprite, which leaves five.
  const std::vector<PlacedTile> expected{
      {16, 48, RED}, {48, 48, GREEN}, {16, 16, BLUE}, {48, 16, YELLOW}, {80, 16, RED}};
  EXPECT_EQ(placed(map.layers[0]), expected);
  for (const auto& sprite : map.layers[0].sprites) {
    EXPECT_EQ(sprite->width, 32);
    EXPECT_EQ(sprite->height, 32);
  }
}

// Each value becomes a fixture file name under kinds/ and its own test instance.
INSTANTIATE_TEST_SUITE_P(Encodings, MapsTileSources,
                         testing::Values("array", "base64", "base64_zlib", "base64_gzip", "external_tileset",
                                         "margin_spacing", "image_collection"));

TEST(MapsTiled, ScalingMultipliesPositionsAndSizes) {
  // Scale 0.5 halves everything: the first sprite's centre (16, 48) becomes (8, 24), and its
  // 32-pixel width becomes 16.
  const world::tiled::TiledMap map = world::tiled::load_tiled_map(fixture("kinds/array.json"), 0.5);
  const auto& first = *map.layers[0].sprites[0];
  EXPECT_EQ(first.center_x, 8);
  EXPECT_EQ(first.center_y, 24);
  EXPECT_EQ(first.width, 16);
}

TEST(MapsTiled, TileObjectsStandOnTheirBottomLeftCornerWithTheirOwnSizeAndFlips) {
  const world::tiled::TiledMap map = world::tiled::load_tiled_map(fixture("objects.json"), 1.0);
  ASSERT_EQ(map.layers.size(), 2u);
  const world::tiled::TiledLayer& doors = map.layers[0];
  EXPECT_EQ(doors.name, "doors");
  // Five objects: a shape without a tile and a hidden object give no sprite.
  ASSERT_EQ(doors.sprites.size(), 3u);

  // Tile objects are anchored at their bottom-left corner with y down. The x centre is 32 + 16 =
  // 48; the bottom edge flips to 128 - 96 = 32, so the y centre is 32 + 16 = 48.
  const auto& plain = *doors.sprites[0];  // x 32, y 96 in a map 128 pixels high
  EXPECT_EQ(plain.center_x, 48);
  EXPECT_EQ(plain.center_y, 48);
  EXPECT_EQ(plain.flip, engine::FLIP_NONE);
  EXPECT_EQ(colour_of(plain), BLUE);

  const auto& wide = *doors.sprites[1];  // x 0, y 128, 64 x 32, mirrored
  // The object's own 64 x 32 size sets the centre: x is 0 + 32, and the bottom at 128 - 128 = 0
  // plus half the height gives y 16.
  EXPECT_EQ(wide.center_x, 32);
  EXPECT_EQ(wide.center_y, 16);
  EXPECT_EQ(wide.width, 64);
  EXPECT_EQ(wide.height, 32);
  EXPECT_EQ(wide.flip, engine::FLIP_HORIZONTAL);
  EXPECT_EQ(colour_of(wide), BLUE);

  // Turned across the diagonal: drawn turned into a picture of its own; the hexagonal flag is not read as part
  // of the id.
  const auto& rotated = *doors.sprites[2];
  EXPECT_EQ(rotated.flip, engine::FLIP_NONE);
  EXPECT_EQ(colour_of(rotated), YELLOW);
  EXPECT_EQ(rotated.center_x, 112);
  EXPECT_EQ(rotated.center_y, 112);

  // Cells of the tile layer carry flips too, and they come out as the same FLIP values as objects.
  const world::tiled::TiledLayer& ground = map.layers[1];
  ASSERT_EQ(ground.sprites.size(), 2u);
  EXPECT_EQ(ground.sprites[0]->flip, engine::FLIP_HORIZONTAL);
  EXPECT_EQ(colour_of(*ground.sprites[0]), RED);
  EXPECT_EQ(ground.sprites[1]->flip, engine::FLIP_VERTICAL);
  EXPECT_EQ(colour_of(*ground.sprites[1]), GREEN);
}

TEST(MapsTiled, ObjectPropertiesAreTypedAndOverrideTheTilesProperties) {
  const world::tiled::TiledMap map = world::tiled::load_tiled_map(fixture("objects.json"), 1.0);
  const engine::Properties& door = map.layers[0].sprites[0]->properties;
  // The maps must match exactly, so a property missing or extra fails. Integers come back as long
  // long and fractions as double.
  const engine::Properties expected{
      {"kind", PropertyValue(std::string("door"))},  // from the tile
      {"room", PropertyValue(std::string("01"))},    // the object's value wins over the tile's "00"
      {"next_map", PropertyValue(std::string("room_01"))},
      {"start_x", PropertyValue(5LL)},
      {"start_y", PropertyValue(7LL)},
      {"speed", PropertyValue(1.5)},
      {"open", PropertyValue(true)},
      {"tint", PropertyValue(std::string("#ff00ff00"))},
      {"sound", PropertyValue(std::string("../sounds/door.wav"))},
      {"target", PropertyValue(2LL)},
      {"w", PropertyValue(1LL)},  // the member of the class property "shape"
  };
  EXPECT_EQ(door, expected);

  const engine::Properties tile_only{{"kind", PropertyValue(std::string("door"))},
                                     {"room", PropertyValue(std::string("00"))}};
  // The second door keeps the tile's own properties, room "00" included, because its object sets
  // none of them.
  EXPECT_EQ(map.layers[0].sprites[1]->properties, tile_only);
  EXPECT_TRUE(map.layers[0].sprites[2]->properties.empty());
}

TEST(MapsTiled, GroupsAreFlattenedWithVisibilityAndOffsetsCombined) {
  const world::tiled::TiledMap map = world::tiled::load_tiled_map(fixture("groups.json"), 1.0);
  // Names paired with visibility show that groups leave no layer of their own and that the leaf
  // layers keep their order.
  std::vector<std::pair<std::string, bool>> layers;
  for (const auto& layer : map.layers) layers.emplace_back(layer.name, layer.visible);
  const std::vector<std::pair<std::string, bool>> expected{
      {"floor", true}, {"furniture", true}, {"shadows", false}, {"secret", false}};
  EXPECT_EQ(layers, expected);

  // Column 1, row 0 of a map two tiles high, moved by the group (4, 8) and the layer (1, 2); y down in the file.
  const auto& chair = *map.layers[1].sprites.at(0);
  // Column 1 centres at 48, and the group and layer offsets add 4 + 1 = 5 to x.
  EXPECT_EQ(chair.center_x, 48 + 5);
  // Row 0 of a 64-pixel-high map centres at 48. The offsets 8 + 2 = 10 point down in the file, so
  // they subtract in the y-up world.
  EXPECT_EQ(chair.center_y, 48 - 10);
}

TEST(MapsTiled, AMissingPictureGivesCheckeredTilesOfTheStatedSize) {
  const world::tiled::TiledMap map = world::tiled::load_tiled_map(fixture("missing_picture.json"), 1.0);
  const auto& sprite = *map.layers.at(0).sprites.at(0);
  // Two pixels 8 apart in the first row differ, so the fallback is patterned. The sprite still
  // takes the map's 32-pixel tile size and centre x 16.
  EXPECT_EQ(sprite.texture().pixel(0, 0), 0xFF808080u);
  EXPECT_EQ(sprite.texture().pixel(8, 0), 0xFFD020D0u);
  EXPECT_EQ(sprite.width, 32);
  EXPECT_EQ(sprite.center_x, 16);
}

}  // namespace
