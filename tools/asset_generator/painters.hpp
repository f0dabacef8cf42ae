#pragma once

#include <cairo.h>

#include "canvas.hpp"

// The tile painters of the tileset's table, grouped by the file that draws them, and the few shapes
// that several groups share.
namespace assets {

// Shared shapes.
void paint_grass_base(cairo_t* cr, int variant);
// The tile area pulled in by `inset` on the sides named in `mask`, running past the other sides so that
// neighbours join without a seam; corners between two masked sides are rounded.
void edge_shape(cairo_t* cr, int mask, double inset, double radius);
void mirror_x(cairo_t* cr);  // mirrors the following drawing around the tile's vertical middle
void leafy_canopy(cairo_t* cr, double cx, double cy, double r, unsigned seed);
void soft_shadow(cairo_t* cr, double cx, double cy, double rx, double ry);

// tiles_ground.cpp
void paint_grass(cairo_t* cr, int variant);
void paint_path(cairo_t* cr, int mask);
void paint_path_corner(cairo_t* cr, int corner);
void paint_water(cairo_t* cr, int mask);
void paint_bridge(cairo_t* cr, int half);
void paint_flowers(cairo_t* cr, int colour);
void paint_pebbles(cairo_t* cr, int);
void paint_mushrooms(cairo_t* cr, int);
void paint_tuft(cairo_t* cr, int);
void paint_lilies(cairo_t* cr, int);

// tiles_nature.cpp
void paint_tree(cairo_t* cr, int);
void paint_apple_tree(cairo_t* cr, int);
void paint_pine(cairo_t* cr, int);
void paint_big_tree(cairo_t* cr, int quarter);
void paint_bush(cairo_t* cr, int);
void paint_flower_bush(cairo_t* cr, int);
void paint_rock(cairo_t* cr, int);
void paint_fence(cairo_t* cr, int mask);
void paint_lamp(cairo_t* cr, int);
void paint_well(cairo_t* cr, int);
void paint_bench(cairo_t* cr, int half);

// tiles_house.cpp
void paint_roof(cairo_t* cr, int colour_and_part);
void paint_wall(cairo_t* cr, int material_and_part);
void paint_house_door(cairo_t* cr, int material);
void paint_house_number(cairo_t* cr, int index);
void paint_chimney(cairo_t* cr, int);

// tiles_interior.cpp
void paint_floor_wood(cairo_t* cr, int);
void paint_floor_tiles(cairo_t* cr, int);
void paint_carpet(cairo_t* cr, int mask);
void paint_inner_wall_top(cairo_t* cr, int mask);
void paint_inner_wall(cairo_t* cr, int style_and_row);
void paint_inner_wall_more(cairo_t* cr, int style_and_row);
void paint_wall_window(cairo_t* cr, int);
void paint_painting(cairo_t* cr, int);
void paint_clock(cairo_t* cr, int);
void paint_blackboard(cairo_t* cr, int part);
void paint_bookshelf(cairo_t* cr, int kind_and_half);
void paint_low_shelf(cairo_t* cr, int);

// tiles_furniture.cpp
void paint_table_round(cairo_t* cr, int);
void paint_table_long(cairo_t* cr, int half);
void paint_desk(cairo_t* cr, int);
void paint_chair(cairo_t* cr, int);
void paint_armchair(cairo_t* cr, int);
void paint_plant_big(cairo_t* cr, int);
void paint_plant_small(cairo_t* cr, int);
void paint_globe(cairo_t* cr, int);

// tiles_lab.cpp
void paint_floor_lab(cairo_t* cr, int);
void paint_workbench(cairo_t* cr, int half);
void paint_magnet_bench(cairo_t* cr, int half);
void paint_circuit_bench(cairo_t* cr, int half);
void paint_compass_stand(cairo_t* cr, int);
void paint_coil_stand(cairo_t* cr, int);
void paint_cot(cairo_t* cr, int half);
void paint_first_aid(cairo_t* cr, int);
void paint_led_board(cairo_t* cr, int);

// tiles_machines.cpp
void paint_generator(cairo_t* cr, int half);
void paint_transformer(cairo_t* cr, int);
void paint_pylon_model(cairo_t* cr, int);
void paint_solar_panel(cairo_t* cr, int);
void paint_wind_turbine(cairo_t* cr, int half);
void paint_power_meter(cairo_t* cr, int);
void paint_weather_station(cairo_t* cr, int half);
void paint_lightning_model(cairo_t* cr, int);

// tiles_triggers.cpp
void paint_book_tile(cairo_t* cr, int);
void paint_help_tile(cairo_t* cr, int);
void paint_gate(cairo_t* cr, int);
void paint_exit_mat(cairo_t* cr, int);

}  // namespace assets
