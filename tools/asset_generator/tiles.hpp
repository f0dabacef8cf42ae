#pragma once

#include <cairo.h>

#include <span>

// The tile index table of the world tileset: every picture's gid (1-based; 0 is the empty tile) and how
// many consecutive tiles a family takes. A family's members are addressed by first gid + variant.
namespace assets {

// Side bits of the edge families (paths, water, fences, rugs, inner wall tops).
enum Side : int { NORTH = 1, EAST = 2, SOUTH = 4, WEST = 8 };

inline constexpr int ROOF_COLOURS = 4;     // terracotta, slate, moss, ochre
inline constexpr int ROOF_PARTS = 6;       // ridge row left/middle/right, eave row left/middle/right
inline constexpr int WALL_MATERIALS = 3;   // timber frame, plaster, brick
inline constexpr int WALL_PARTS = 8;       // upper row left/middle/right/window, lower row the same
inline constexpr int INNER_STYLES = 2;     // library green, study cream
inline constexpr int MORE_INNER_STYLES = 4;  // workshop brick, machine hall, sunny lab, sky blue
inline constexpr int BOOKSHELF_KINDS = 2;  // each two tiles tall: top, bottom

enum Gid : int {
  EMPTY = 0,
  // Outdoors, ground and its overlays.
  GRASS = 1,                       // 3 variants
  PATH = GRASS + 3,                // 16: + mask of the sides that meet grass
  PATH_CORNER = PATH + 16,         // 4 decor overlays: grass in the NE, SE, SW, NW corner of a crossing
  WATER = PATH_CORNER + 4,         // 16: + mask of the sides that meet land
  BRIDGE = WATER + 16,             // 2: north half, south half of a bridge crossing east-west
  FLOWERS = BRIDGE + 2,            // 4 decor overlays: red, yellow, blue, white
  PEBBLES = FLOWERS + 4,           // decor
  MUSHROOMS,                       // decor
  TUFT,                            // decor
  LILIES,                          // overlay for water (blocking_top)
  // Outdoors, blocking things.
  TREE,
  APPLE_TREE,
  PINE,
  BIG_TREE,                        // 4: 2x2, top-left, top-right, bottom-left, bottom-right
  BUSH = BIG_TREE + 4,
  FLOWER_BUSH,
  ROCK,
  FENCE,                           // 16: + mask of the sides that join more fence
  LAMP = FENCE + 16,
  WELL,
  BENCH,                           // 2: left, right
  // Houses.
  ROOF = BENCH + 2,                // ROOF_COLOURS x ROOF_PARTS
  WALL = ROOF + ROOF_COLOURS * ROOF_PARTS,          // WALL_MATERIALS x WALL_PARTS
  HOUSE_DOOR = WALL + WALL_MATERIALS * WALL_PARTS,  // one per wall material
  HOUSE_NUMBER = HOUSE_DOOR + WALL_MATERIALS,       // 9 plaques, numbers 1 to 9 (blocking_top overlays)
  CHIMNEY = HOUSE_NUMBER + 9,                       // blocking_top overlay on a roof
  // Indoors.
  FLOOR_WOOD,
  FLOOR_TILES,
  CARPET,                          // 16 decor overlays: + mask of the sides where the rug ends
  INNER_WALL_TOP = CARPET + 16,    // 16: + mask of the sides that are not wall top
  INNER_WALL = INNER_WALL_TOP + 16,                 // INNER_STYLES x (upper, lower)
  WALL_WINDOW = INNER_WALL + INNER_STYLES * 2,      // blocking_top overlays for the inner wall
  PAINTING,
  CLOCK,
  BLACKBOARD,                      // 3: left, middle, right
  BOOKSHELF = BLACKBOARD + 3,      // BOOKSHELF_KINDS x (top, bottom)
  LOW_SHELF = BOOKSHELF + BOOKSHELF_KINDS * 2,
  TABLE_ROUND,
  TABLE_LONG,                      // 2: left, right
  DESK = TABLE_LONG + 2,
  CHAIR,
  ARMCHAIR,
  PLANT_BIG,
  PLANT_SMALL,
  GLOBE,
  // Trigger tiles.
  BOOK_TILE,
  HELP_TILE,
  GATE,
  EXIT_MAT,
  // The later houses' interiors. Appended after everything else, so that every earlier gid, and with it every
  // map drawn before, stays valid.
  INNER_WALL_MORE,                 // MORE_INNER_STYLES x (upper, lower): inner wall styles 2 and up
  FLOOR_LAB = INNER_WALL_MORE + MORE_INNER_STYLES * 2,
  WORKBENCH,                       // 2: left with a vice, right with tools and a wire coil
  MAGNET_BENCH = WORKBENCH + 2,    // 2: left with horseshoe magnets, right with a bar magnet in iron filings
  CIRCUIT_BENCH = MAGNET_BENCH + 2,  // 2: left with a circuit board and LEDs, right with a soldering station
  COMPASS_STAND = CIRCUIT_BENCH + 2,
  COIL_STAND,                      // a coil on an iron core
  GENERATOR,                       // 2: left the crank wheel, right the dynamo with its lamp
  TRANSFORMER = GENERATOR + 2,
  PYLON_MODEL,
  SOLAR_PANEL,
  WIND_TURBINE,                    // 2: top with the rotor, bottom with the tower's foot
  POWER_METER = WIND_TURBINE + 2,  // blocking_top overlay for the inner wall
  LED_BOARD,                       // blocking_top overlay for the inner wall
  WEATHER_STATION,                 // 2: top with the wind vane and cups, bottom with the thermometer hut
  LIGHTNING_MODEL = WEATHER_STATION + 2,  // a model house with its lightning rod
  FIRST_AID,                       // blocking_top overlay for the inner wall
  COT,                             // 2: head, foot
  GID_END = COT + 2
};

constexpr int roof(int colour, int part) { return ROOF + colour * ROOF_PARTS + part; }
constexpr int wall(int material, int part) { return WALL + material * WALL_PARTS + part; }
constexpr int inner_wall(int style, bool lower) {
  const int first = style < INNER_STYLES ? INNER_WALL + style * 2 : INNER_WALL_MORE + (style - INNER_STYLES) * 2;
  return first + (lower ? 1 : 0);
}
constexpr int bookshelf(int kind, bool bottom) { return BOOKSHELF + kind * 2 + (bottom ? 1 : 0); }

// Paints one 32 x 32 tile; the context is translated to the tile and clipped to it.
using Painter = void (*)(cairo_t* cr, int variant);

struct TileRun {
  int first;
  int count;
  const char* name;
  Painter paint;
};

// The named table, in gid order; consecutive runs cover 1 .. GID_END - 1 without gaps.
std::span<const TileRun> tile_table();

inline constexpr int TILE = 32;
inline constexpr int TILESET_COLUMNS = 16;

}  // namespace assets
