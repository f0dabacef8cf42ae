/*
 * Builds the world tileset: a table lists runs of consecutive tile ids, each with its painter.
 * write_tileset paints every variant of every run into one sheet, then writes the PNG and a Tiled
 * JSON tileset describing it. The table must be in id order with no gaps, starting at 1 and ending
 * just before GID_END. Both checks run while painting and throw before any file is written.
 */
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "generator.hpp"
#include "painters.hpp"
#include "tiles.hpp"

namespace assets {

// Each entry gives its first id, how many consecutive ids it fills, a name, and a painter that
// receives variants 0 to count - 1. A run's first id must equal the previous run's first plus its
// count.
std::span<const TileRun> tile_table() {
  static constexpr TileRun TABLE[] = {
      {GRASS, 3, "grass", paint_grass},
      {PATH, 16, "path (grass sides mask)", paint_path},
      {PATH_CORNER, 4, "path inner corner", paint_path_corner},
      {WATER, 16, "water (land sides mask)", paint_water},
      {BRIDGE, 2, "bridge", paint_bridge},
      {FLOWERS, 4, "flowers", paint_flowers},
      {PEBBLES, 1, "pebbles", paint_pebbles},
      {MUSHROOMS, 1, "mushrooms", paint_mushrooms},
      {TUFT, 1, "grass tuft", paint_tuft},
      {LILIES, 1, "water lilies", paint_lilies},
      {TREE, 1, "tree", paint_tree},
      {APPLE_TREE, 1, "apple tree", paint_apple_tree},
      {PINE, 1, "pine", paint_pine},
      {BIG_TREE, 4, "big tree 2x2", paint_big_tree},
      {BUSH, 1, "bush", paint_bush},
      {FLOWER_BUSH, 1, "flowering bush", paint_flower_bush},
      {ROCK, 1, "rock", paint_rock},
      {FENCE, 16, "fence (joined sides mask)", paint_fence},
      {LAMP, 1, "street lamp", paint_lamp},
      {WELL, 1, "well", paint_well},
      {BENCH, 2, "bench", paint_bench},
      {ROOF, ROOF_COLOURS * ROOF_PARTS, "roof (colour x part)", paint_roof},
      {WALL, WALL_MATERIALS * WALL_PARTS, "house wall (material x part)", paint_wall},
      {HOUSE_DOOR, WALL_MATERIALS, "house door", paint_house_door},
      {HOUSE_NUMBER, 9, "house number 1-9", paint_house_number},
      {CHIMNEY, 1, "chimney", paint_chimney},
      {FLOOR_WOOD, 1, "wooden floor", paint_floor_wood},
      {FLOOR_TILES, 1, "tiled floor", paint_floor_tiles},
      {CARPET, 16, "rug (rug edge mask)", paint_carpet},
      {INNER_WALL_TOP, 16, "inner wall top (open sides mask)", paint_inner_wall_top},
      {INNER_WALL, INNER_STYLES * 2, "inner wall face (style x row)", paint_inner_wall},
      {WALL_WINDOW, 1, "inner window", paint_wall_window},
      {PAINTING, 1, "painting", paint_painting},
      {CLOCK, 1, "clock", paint_clock},
      {BLACKBOARD, 3, "blackboard", paint_blackboard},
      {BOOKSHELF, BOOKSHELF_KINDS * 2, "bookshelf (kind x top/bottom)", paint_bookshelf},
      {LOW_SHELF, 1, "low bookshelf", paint_low_shelf},
      {TABLE_ROUND, 1, "round table", paint_table_round},
      {TABLE_LONG, 2, "long table", paint_table_long},
      {DESK, 1, "school desk", paint_desk},
      {CHAIR, 1, "chair", paint_chair},
      {ARMCHAIR, 1, "armchair", paint_armchair},
      {PLANT_BIG, 1, "big plant", paint_plant_big},
      {PLANT_SMALL, 1, "small plant", paint_plant_small},
      {GLOBE, 1, "globe", paint_globe},
      {BOOK_TILE, 1, "book lectern", paint_book_tile},
      {HELP_TILE, 1, "help scroll", paint_help_tile},
      {GATE, 1, "quiz gate", paint_gate},
      {EXIT_MAT, 1, "exit door mat", paint_exit_mat},
      {INNER_WALL_MORE, MORE_INNER_STYLES * 2, "more inner wall faces (style x row)", paint_inner_wall_more},
      {FLOOR_LAB, 1, "lab floor", paint_floor_lab},
      {WORKBENCH, 2, "workbench", paint_workbench},
      {MAGNET_BENCH, 2, "bench with magnets", paint_magnet_bench},
      {CIRCUIT_BENCH, 2, "electronics bench", paint_circuit_bench},
      {COMPASS_STAND, 1, "compass on a stand", paint_compass_stand},
      {COIL_STAND, 1, "coil with iron core", paint_coil_stand},
      {GENERATOR, 2, "hand generator", paint_generator},
      {TRANSFORMER, 1, "transformer", paint_transformer},
      {PYLON_MODEL, 1, "pylon model", paint_pylon_model},
      {SOLAR_PANEL, 1, "solar panel", paint_solar_panel},
      {WIND_TURBINE, 2, "wind turbine model", paint_wind_turbine},
      {POWER_METER, 1, "electricity meter", paint_power_meter},
      {LED_BOARD, 1, "LED board", paint_led_board},
      {WEATHER_STATION, 2, "weather station", paint_weather_station},
      {LIGHTNING_MODEL, 1, "lightning rod model", paint_lightning_model},
      {FIRST_AID, 1, "first-aid cabinet", paint_first_aid},
      {COT, 2, "rest bed", paint_cot},
  };
  return TABLE;
}

Summary write_tileset(const std::filesystem::path& res) {
  const int tiles = GID_END - 1;
  // Rounds up so a partly filled last row still gets a row; with 10 columns, for example, 23 tiles
  // need 3 rows.
  const int rows = (tiles + TILESET_COLUMNS - 1) / TILESET_COLUMNS;
  Canvas sheet(TILESET_COLUMNS * TILE, rows * TILE);
  int expected = 1;
  for (const TileRun& run : tile_table()) {
    if (run.first != expected) throw std::logic_error(std::string("tile table out of order at ") + run.name);
    for (int variant = 0; variant < run.count; ++variant) {
      // Ids start at 1 while cells start at 0, so id 1 lands in the top-left cell. With 10
      // columns, index 13 is column 3 of row 1.
      const int index = run.first + variant - 1;
      Saved saved(sheet.cr());
      cairo_translate(sheet.cr(), (index % TILESET_COLUMNS) * TILE, (index / TILESET_COLUMNS) * TILE);
      cairo_rectangle(sheet.cr(), 0, 0, TILE, TILE);
      // Clipping to the cell stops a painter that draws past its edges, like the gate's keystone,
      // from spilling into neighbouring tiles.
      cairo_clip(sheet.cr());
      run.paint(sheet.cr(), variant);
    }
    // Advancing from the run's declared range lets the next iteration catch both gaps and
    // overlaps.
    expected = run.first + run.count;
  }
  // Catches a table that stops short of the last id or runs past it.
  if (expected != GID_END) throw std::logic_error("tile table does not cover every gid");

  const auto folder = res / "tiles";
  std::filesystem::create_directories(folder);
  sheet.write_png(folder / "world.png");
  // tilecount counts every cell of the sheet, so blank cells after the last tile are included. The
  // image size is taken from the canvas rather than recomputed.
  const nlohmann::json tileset = {
      {"type", "tileset"},        {"version", "1.10"},       {"tiledversion", "1.10.2"},
      {"name", "world"},          {"tilewidth", TILE},       {"tileheight", TILE},
      {"tilecount", rows * TILESET_COLUMNS},                 {"columns", TILESET_COLUMNS},
      {"image", "world.png"},     {"imagewidth", sheet.width()}, {"imageheight", sheet.height()},
      {"margin", 0},              {"spacing", 0},
  };
  // dump(1) indents by one space, and the temporary stream is closed at the end of the statement.
  std::ofstream(folder / "world.tsj") << tileset.dump(1) << '\n';
  // This count covers painted tiles only, not the blank cells included in tilecount.
  return {"tiles/world.png: " + std::to_string(tiles) + " tiles, " + std::to_string(sheet.width()) + " x " +
              std::to_string(sheet.height()),
          "tiles/world.tsj"};
}

}  // namespace assets
