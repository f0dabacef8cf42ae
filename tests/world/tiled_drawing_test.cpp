// A map is drawn as Tiled draws it: tiles turned and mirrored by every combination of Tiled's flags, layer
// opacity and tint through groups, image layers at their offset, tilesets with margin, spacing and tile offset,
// and tiles of 16 pixels laid on the game's 32-pixel grid. Set FUNKELWERK_UPDATE_REFERENCES=1 to write a new
// reference picture after a deliberate change, then look at it.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/image_file.hpp"
#include "engine/renderer.hpp"
#include "harness/temp_dir.hpp"
#include "map_fixtures.hpp"
#include "tasks/screenshot_compare.hpp"
#include "tiled_maps.hpp"
#include "world/game_map.hpp"

namespace {

namespace fs = std::filesystem;
using map_fixtures::BLUE;
using map_fixtures::GREEN;
using map_fixtures::RED;
using map_fixtures::YELLOW;
using testing_support::TempDir;
using testing_support::write_text;

constexpr std::uint32_t WHITE = 0xFFFFFFFF;
constexpr std::uint32_t ORANGE = 0xFFFF8000;
constexpr std::uint32_t BLACK = 0xFF000000;

bool save_png(const fs::path& file, int width, int height, std::vector<std::uint32_t> argb) {
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormatFrom(argb.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_ARGB8888),
      SDL_FreeSurface);
  return surface && engine::image_file::save_png(surface.get(), file);
}

// Two 16-pixel tiles with a margin of 1 and a spacing of 2: quarters of red, green (top), blue, yellow (bottom),
// which show every turn and mirror apart, and a white tile for the layer looks.
void save_tileset_picture(const fs::path& file) {
  constexpr int WIDTH = 1 + 16 + 2 + 16 + 1;
  constexpr int HEIGHT = 1 + 16 + 1;
  std::vector<std::uint32_t> pixels(WIDTH * HEIGHT, 0xFF00FFFF);  // cyan where no tile is: shows a wrong cut
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) {
      const std::uint32_t quarter = y < 8 ? (x < 8 ? RED : GREEN) : (x < 8 ? BLUE : YELLOW);
      pixels[(1 + y) * WIDTH + 1 + x] = quarter;
      pixels[(1 + y) * WIDTH + 19 + x] = WHITE;
    }
  }
  ASSERT_TRUE(save_png(file, WIDTH, HEIGHT, pixels));
}

constexpr std::uint32_t H = 0x80000000u;
constexpr std::uint32_t V = 0x40000000u;
constexpr std::uint32_t D = 0x20000000u;

// The quarters as Tiled shows the tile under each combination of flags: top-left, top-right, bottom-left,
// bottom-right.
struct Turn {
  std::uint32_t flags;
  std::uint32_t quarters[4];
};
const Turn TURNS[] = {
    {0, {RED, GREEN, BLUE, YELLOW}},          // as drawn
    {H, {GREEN, RED, YELLOW, BLUE}},          // mirrored left to right
    {V, {BLUE, YELLOW, RED, GREEN}},          // mirrored top to bottom
    {H | V, {YELLOW, BLUE, GREEN, RED}},      // turned by 180 degrees
    {D, {RED, BLUE, GREEN, YELLOW}},          // mirrored across the diagonal
    {D | H, {BLUE, RED, YELLOW, GREEN}},      // turned clockwise
    {D | V, {GREEN, YELLOW, RED, BLUE}},      // turned anticlockwise
    {D | H | V, {YELLOW, GREEN, BLUE, RED}},  // mirrored across the other diagonal
};

// An 8 x 3 map of 16-pixel tiles: the eight turns in row 0; in row 1 white tiles in a layer tinted magenta
// inside a group tinted yellow at half opacity (so red at half strength); and an orange picture as an image
// layer at (16, 40).
std::string turned_map(const fs::path& folder) {
  save_tileset_picture(folder / "quarters.png");
  std::vector<std::uint32_t> bar(24 * 8, ORANGE);
  EXPECT_TRUE(save_png(folder / "bar.png", 24, 8, bar));
  std::string row0;
  for (const Turn& turn : TURNS) row0 += std::to_string(1u | turn.flags) + ",";
  return tiled_maps::tmx(R"(<tileset firstgid="1" name="quarters" tilewidth="16" tileheight="16" spacing="2" margin="1" tilecount="2" columns="2">
  <image source="quarters.png" width="36" height="18"/>
</tileset>
<layer id="1" name="turns" width="8" height="3">
<data encoding="csv">
)" + row0 + R"(
0,0,0,0,0,0,0,0,
0,0,0,0,0,0,0,0
</data>
</layer>
<group id="2" name="glass" opacity="0.5" tintcolor="#ffff00">
 <layer id="3" name="tinted" width="8" height="3" tintcolor="#ff00ff">
  <data encoding="csv">
0,0,0,0,0,0,0,0,
2,2,0,0,0,0,0,0,
0,0,0,0,0,0,0,0
</data>
 </layer>
</group>
<imagelayer id="4" name="picture" offsetx="16" offsety="40">
 <image source="bar.png" width="24" height="8"/>
</imagelayer>
)",
                         8, 3, "backgroundcolor=\"#000000\"", 16);
}

engine::Texture drawn(const world::GameMap& map) {
  return engine::Texture::bake(map.map_size.first * 32, map.map_size.second * 32, {0, 0, 0, 255},
                               [&](engine::Renderer& renderer) { map.scene.draw(renderer); });
}

TEST(MapsTiledDrawing, TurnsLooksImageLayersAndSmallTilesAreDrawnAsInTiled) {
  TempDir dir("funkelwerk-tiled-drawing");
  write_text(dir.path() / "turns.tmx", turned_map(dir.path()));
  const world::GameMap map = world::load_map(dir.path() / "turns.tmx");
  ASSERT_EQ(map.map_size, (std::pair{8, 3}));
  const engine::Texture picture = drawn(map);
  ASSERT_EQ(picture.width(), 256);

  // Each 16-pixel tile covers 32 x 32 pixels of the game; its quarters are 16 pixels wide.
  for (int column = 0; column < 8; ++column) {
    const Turn& turn = TURNS[column];
    const std::uint32_t shown[4] = {picture.pixel(column * 32 + 8, 8), picture.pixel(column * 32 + 24, 8),
                                    picture.pixel(column * 32 + 8, 24), picture.pixel(column * 32 + 24, 24)};
    for (int quarter = 0; quarter < 4; ++quarter) {
      EXPECT_EQ(shown[quarter], turn.quarters[quarter]) << "flags " << std::hex << turn.flags << " quarter " << quarter;
    }
  }
  // White times yellow times magenta is red; half opacity over black.
  EXPECT_EQ(picture.pixel(16, 48), 0xFF800000u);
  EXPECT_EQ(picture.pixel(48, 48), 0xFF800000u);
  EXPECT_EQ(picture.pixel(80, 48), BLACK);
  // The image layer's 24 x 8 picture at (16, 40) of the map: (32, 80) to (80, 96) in the game.
  EXPECT_EQ(picture.pixel(31, 88), BLACK);
  EXPECT_EQ(picture.pixel(32, 81), ORANGE);
  EXPECT_EQ(picture.pixel(79, 95), ORANGE);
  EXPECT_EQ(picture.pixel(80, 88), BLACK);

  const fs::path fresh = fs::current_path() / "tiled_turns.actual.png";
  std::vector<std::uint32_t> pixels;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) pixels.push_back(picture.pixel(x, y));
  ASSERT_TRUE(save_png(fresh, picture.width(), picture.height(), pixels));
  const fs::path reference = fs::path(FUNKELWERK_FIXTURES) / "reference" / "tiled_turns.png";
  EXPECT_EQ(match_reference(fresh, reference), "") << "fresh render: " << fresh;
}

// A tileset's tile offset moves its tiles, and a tile object turned across its diagonal keeps its place.
TEST(MapsTiledDrawing, TileOffsetsMoveTilesAndTurnedObjectsKeepTheirCorner) {
  TempDir dir("funkelwerk-tiled-drawing");
  write_text(dir.path() / "offset.tmx",
             tiled_maps::tmx(R"(<tileset firstgid="1" name="tiles" tilewidth="32" tileheight="32" tilecount="4" columns="2">
  <tileoffset x="4" y="-8"/>
  <image source=")" + tiled_maps::tiles_png() + R"(" width="64" height="64"/>
</tileset>
<layer id="1" name="ground" width="3" height="2"><data encoding="csv">0,0,0,0,1,0</data></layer>
<objectgroup id="2" name="doors"><object id="1" gid=")" + std::to_string(3u | D | H) +
                                 R"(" x="64" y="64" width="32" height="32"/></objectgroup>
)"));
  const world::GameMap map = world::load_map(dir.path() / "offset.tmx");
  const auto& tile = *(*map.layer("ground"))[0];
  EXPECT_EQ(tile.center_x, 48 + 4);
  EXPECT_EQ(tile.center_y, 16 + 8);
  const auto& door = *(*map.layer("doors"))[0];
  EXPECT_EQ(door.center_x, 80 + 4);
  EXPECT_EQ(door.center_y, 16 + 8);
  EXPECT_EQ(map_fixtures::colour_of(door), BLUE);
}

}  // namespace
