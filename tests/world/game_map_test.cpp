/*
 * Loads map fixtures with load_map and checks how tile layers become drawn scene layers and named
 * lookup lists. Blocking layers are also gathered into a wall list drawn last, hidden layers are
 * kept but not drawn, tile centres count rows from the top, and the background comes from the map
 * or defaults to ALMOND.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "const.hpp"
#include "map_fixtures.hpp"
#include "world/game_map.hpp"

namespace {

using namespace world;
using namespace map_fixtures;

// Names in scene draw order.
std::vector<std::string> scene_names(const GameMap& map) {
  std::vector<std::string> names;
  for (const SceneLayer& layer : map.scene.layers()) names.push_back(layer.name);
  return names;
}

// Names in the order map_layers iterates, which the expectations give sorted.
std::vector<std::string> layer_names(const GameMap& map) {
  std::vector<std::string> names;
  for (const auto& [name, list] : map.map_layers) names.push_back(name);
  return names;
}

bool holds(const engine::SpriteList& list, const engine::SpritePtr& sprite) {
  return std::find(list.begin(), list.end(), sprite) != list.end();
}

TEST(MapsGameMap, BlockingLayersGoIntoTheWallListDrawnLastAndStayInTheLayers) {
  const GameMap map = load_map(fixture("walls.json"));
  // wall_list comes after every map layer, so walls draw on top.
  EXPECT_EQ(scene_names(map), (std::vector<std::string>{"ground", "deco", "roof", "wall_list"}));
  EXPECT_EQ(layer_names(map),
            (std::vector<std::string>{"blocking", "deco", "ground", "hidden_blocking", "house_blocking", "roof"}));
  EXPECT_EQ(map.map_size, std::make_pair(3, 2));

  const auto walls = map.scene.get("wall_list");
  ASSERT_NE(walls, nullptr);
  EXPECT_TRUE(walls->uses_spatial_hash());
  // The 4 sprites are those of the three blocking layers together.
  EXPECT_EQ(walls->size(), 4u);
  for (const char* name : {"blocking", "house_blocking", "hidden_blocking"}) {
    for (const auto& sprite : *map.map_layers.at(name)) EXPECT_TRUE(holds(*walls, sprite)) << name;
  }
  // A hidden blocking layer is solid but not drawn.
  const SceneLayer& wall_entry = map.scene.layers().back();
  ASSERT_NE(wall_entry.drawn, nullptr);
  // Three of the four wall sprites are drawn; the hidden_blocking sprite is solid only.
  EXPECT_EQ(wall_entry.drawn->size(), 3u);
  for (const auto& sprite : *map.map_layers.at("hidden_blocking")) EXPECT_FALSE(holds(*wall_entry.drawn, sprite));

  EXPECT_TRUE(map.map_layers.at("blocking")->uses_spatial_hash());
  EXPECT_FALSE(map.map_layers.at("house_blocking")->uses_spatial_hash());
}

TEST(MapsGameMap, AllWallsDrawnWhenNoBlockingLayerIsHidden) {
  const GameMap map = load_map(fixture("kinds/array.json"));
  const SceneLayer& wall_entry = map.scene.layers().back();
  EXPECT_EQ(wall_entry.name, "wall_list");
  EXPECT_TRUE(wall_entry.sprites->empty());
  // With nothing hidden, drawn is the same list object as sprites, not a copy.
  EXPECT_EQ(wall_entry.drawn, wall_entry.sprites);
}

TEST(MapsGameMap, HiddenLayersStayInTheMapButAreNotDrawn) {
  const GameMap map = load_map(fixture("groups.json"));
  EXPECT_EQ(scene_names(map), (std::vector<std::string>{"floor", "furniture", "shadows", "secret", "wall_list"}));
  for (const SceneLayer& layer : map.scene.layers()) {
    const bool hidden = layer.name == "shadows" || layer.name == "secret";
    // A hidden layer has a null drawn list.
    EXPECT_EQ(layer.drawn == nullptr, hidden) << layer.name;
  }
  EXPECT_EQ(map.map_layers.at("secret")->size(), 1u);
}

TEST(MapsGameMap, TileCentresCountRowsFromTheTop) {
  const GameMap map = load_map(fixture("tall.json"));
  const auto& ground = *map.map_layers.at("ground");
  ASSERT_EQ(ground.size(), 2u);
  EXPECT_EQ(ground[0]->center_x, 16);  // column 0, row 0
  // Row 0 sits at the top: 624 = 19 * 32 + 16, while row 19 centres at 16.
  EXPECT_EQ(ground[0]->center_y, 624);
  EXPECT_EQ(ground[1]->center_x, 48);  // column 1, row 19
  EXPECT_EQ(ground[1]->center_y, 16);
}

TEST(MapsGameMap, BackgroundIsTheMapsColourOrAlmond) {
  EXPECT_EQ(load_map(fixture("walls.json")).background_color, ALMOND);
  // "#80123456": the alpha is read and dropped, a window background is opaque.
  EXPECT_EQ(load_map(fixture("groups.json")).background_color, (engine::Color{0x12, 0x34, 0x56, 255}));
}

}  // namespace
