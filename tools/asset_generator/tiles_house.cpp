/*
 * Paints house exterior tiles: roofs, wall pieces in three materials, a door, number plaques and a
 * chimney. The roof and wall functions pack a style index and a part into one int. The quotient by
 * ROOF_PARTS or WALL_PARTS picks a row of ROOF_COLOUR or MATERIAL, and the remainder picks the
 * piece. A wall tile is built in a fixed order: texture, braces, plinth, window, eave shadow,
 * corner. The Material's kind chooses what each helper draws.
 */
#include <cmath>
#include <numbers>
#include <string>

#include "painters.hpp"
#include "palette.hpp"
#include "tiles.hpp"

namespace assets {
namespace {

struct RoofColour {
  Rgb base;
};
constexpr RoofColour ROOF_COLOUR[ROOF_COLOURS] = {{hex(0xc95b43)}, {hex(0x5b80a8)}, {hex(0x6f9b50)}, {hex(0xd59a3e)}};

enum class Kind { Timber, Plaster, Brick };
struct Material {
  Kind kind;
  Rgb base;
  Rgb trim;     // beams, quoins or the brick edge
  Rgb shutter;  // window shutters
};
constexpr Material MATERIAL[WALL_MATERIALS] = {
    {Kind::Timber, hex(0xf4e8d2), hex(0x7a4e2f), hex(0x5d8a55)},
    {Kind::Plaster, hex(0xf0c9a6), hex(0xfaf0e0), hex(0x5b7fa6)},
    {Kind::Brick, hex(0xb96a4f), hex(0x8e4c38), hex(0x6f9b50)},
};

// Brick takes the early return, so it gets mortar and bricks but no speckles or timber beam. Rows
// are 5.5 apart with bricks 10 wide on an 11 px stride, and odd rows shift half a brick. Six rows
// reach 33 px, past the tile, and each brick goes through wrapped like the cobbles.
void wall_texture(cairo_t* cr, const Material& m, bool lower) {
  fill_rect(cr, 0, 0, TILE, TILE, m.base);
  if (m.kind == Kind::Brick) {
    const Rgb mortar = hex(0xe3c9ae);
    fill_rect(cr, 0, 0, TILE, TILE, mortar);
    for (int row = 0; row < 6; ++row) {
      for (int col = 0; col < 3; ++col) {
        // Adding 40 for lower tiles gives the ground floor different brick tints from the upper
        // floor, each fixed from run to run.
        Rng rng(static_cast<unsigned>(row * 3 + col + (lower ? 40 : 0)));
        const Rgb tint = shade(m.base, rng.range(0.9, 1.08));
        wrapped(col * 11 + (row % 2) * 5.5, row * 5.5 + 0.5, [&](double x, double y) {
          rounded_rect(cr, x + 0.5, y, 10, 4.6, 0.8);
          set_color(cr, tint);
          cairo_fill(cr);
          fill_rect(cr, x + 1, y + 0.4, 9, 1, pal::WHITE, 0.15);
        });
      }
    }
    return;
  }
  Rng rng(lower ? 9 : 8);
  for (int i = 0; i < 14; ++i)
    fill_ellipse(cr, rng.range(2, 30), rng.range(2, 30), 0.8, 0.8, shade(m.base, 0.9), 0.5);
  if (m.kind == Kind::Timber) {
    // Half-timbering: a beam along each storey edge; the braces are drawn by the plain middle tile.
    fill_rect(cr, 0, 0, TILE, 3, m.trim);
    fill_rect(cr, 0, 3, TILE, 0.8, pal::OUTLINE, 0.3);
  }
}

void eave_shadow(cairo_t* cr) {
  cairo_rectangle(cr, 0, 0, TILE, 8);
  // An 8 px gradient from alpha 0.45 to clear darkens the top of upper-floor walls; destroying the
  // pattern after the fill is fine because cairo_set_source keeps its own reference.
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, 8);
  cairo_pattern_add_color_stop_rgba(p, 0, 0.2, 0.12, 0.08, 0.45);
  cairo_pattern_add_color_stop_rgba(p, 1, 0.2, 0.12, 0.08, 0);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

void plinth(cairo_t* cr) {
  fill_rect(cr, 0, 26, TILE, 6, pal::STONE);
  fill_rect(cr, 0, 26, TILE, 1, pal::WHITE, 0.45);
  fill_rect(cr, 0, 31, TILE, 1, pal::STONE_DARK);
  for (double x : {5.0, 17.0, 29.0}) fill_rect(cr, x, 27, 0.9, 4, pal::STONE_DARK, 0.8);
}

// The house's outer corner, drawn for the left edge; the right edge mirrors it.
void corner(cairo_t* cr, const Material& m, bool lower) {
  // Lower tiles stop the trim at 26 so it ends on the plinth, while the 1 px outline still runs
  // the full height. Plaster quoins step 6.5 and alternate 7.5 and 5 wide: five stones on a full
  // tile, four when bottom is 26.
  const double bottom = lower ? 26 : TILE;
  switch (m.kind) {
    case Kind::Timber:
      fill_rect(cr, 0, 0, 4, bottom, m.trim);
      fill_rect(cr, 4, 0, 0.8, bottom, pal::OUTLINE, 0.3);
      break;
    case Kind::Plaster:
      for (int i = 0; i * 6.5 < bottom; ++i) {
        rounded_rect(cr, -1, i * 6.5 + 0.5, i % 2 ? 5 : 7.5, 5.5, 0.8);
        fill_outlined(cr, m.trim, shade(m.base, 0.7), 0.7);
      }
      break;
    case Kind::Brick:
      fill_rect(cr, 0, 0, 3, bottom, m.trim);
      break;
  }
  fill_rect(cr, 0, 0, 1, TILE, pal::OUTLINE, 0.8);
}

void braces(cairo_t* cr, const Material& m, bool lower) {
  if (m.kind != Kind::Timber) return;
  const double bottom = lower ? 26 : TILE;
  // A post at x 14 to 18 below the beam, with diagonals from both lower corners up to its top.
  fill_rect(cr, 14, 3, 4, bottom - 3, m.trim);
  cairo_set_line_width(cr, 3.2);
  set_color(cr, m.trim);
  cairo_move_to(cr, 0, bottom - 1);
  cairo_line_to(cr, 14, 4);
  cairo_move_to(cr, 32, bottom - 1);
  cairo_line_to(cr, 18, 4);
  cairo_stroke(cr);
}

void window(cairo_t* cr, const Material& m, bool lower) {
  // Ground-floor windows sit higher, at y 4, so the sill and flower box end near the plinth top at
  // 26. Only upper windows get shutters, 5 wide on each side, with a louvre every 3 px.
  const double x = 9, y = lower ? 4 : 7, w = 14, h = 16;
  if (!lower) {
    for (double sx : {x - 5.5, x + w + 0.5}) {
      rounded_rect(cr, sx, y - 0.5, 5, h + 1, 0.8);
      fill_outlined(cr, m.shutter, pal::OUTLINE, 0.9);
      for (double ly = y + 2; ly < y + h - 1; ly += 3) fill_rect(cr, sx + 1, ly, 3, 0.8, pal::OUTLINE, 0.35);
    }
  }
  rounded_rect(cr, x - 1.5, y - 1.5, w + 3, h + 3, 1.5);
  fill_outlined(cr, pal::WHITE, pal::OUTLINE, 1);
  cairo_rectangle(cr, x, y, w, h);
  fill_vertical_gradient(cr, y, hex(0x5f8fb0), y + h, hex(0xa8d4e6));
  // Warm light inside, a reflection across the glass.
  fill_ellipse(cr, x + w * 0.65, y + h * 0.7, 4, 3, pal::LAMP_LIGHT, 0.35);
  cairo_move_to(cr, x + 2, y + h - 2);
  cairo_line_to(cr, x + 6, y + 1);
  cairo_line_to(cr, x + 8.5, y + 1);
  cairo_line_to(cr, x + 4.5, y + h - 2);
  cairo_close_path(cr);
  set_color(cr, pal::WHITE, 0.35);
  cairo_fill(cr);
  fill_rect(cr, x + w / 2 - 0.8, y, 1.6, h, pal::WHITE);
  fill_rect(cr, x, y + h / 2 - 0.8, w, 1.6, pal::WHITE);
  rounded_rect(cr, x - 3, y + h + 1, w + 6, 2.5, 0.8);
  fill_outlined(cr, pal::STONE, pal::OUTLINE, 0.8);
  if (lower) {
    // A flower box under the ground-floor windows.
    rounded_rect(cr, x - 2, y + h + 2.5, w + 4, 4, 1);
    fill_outlined(cr, pal::WOOD, pal::OUTLINE, 0.9);
    const Rgb blooms[] = {pal::FLOWER_RED, pal::FLOWER_PINK, pal::FLOWER_YELLOW};
    for (int i = 0; i < 5; ++i) {
      const double bx = x - 0.5 + i * 3.8, by = y + h + 1.5 + (i % 2);
      fill_ellipse(cr, bx, by + 1.5, 2, 1.3, pal::LEAF);
      fill_ellipse(cr, bx, by, 1.6, 1.6, blooms[i % 3]);
    }
  }
}

}  // namespace

void paint_roof(cairo_t* cr, int colour_and_part) {
  const Rgb base = ROOF_COLOUR[colour_and_part / ROOF_PARTS].base;
  // Parts form three columns and two rows, so part 4 is column 1, row 1; row 1 is shifted up a
  // tile to show the lower half of the face.
  const int part = colour_and_part % ROOF_PARTS, column = part % 3, row = part / 3;
  cairo_translate(cr, 0, -row * TILE);  // both rows share one 64 px roof face
  fill_rect(cr, 0, 0, TILE, 2 * TILE, shade(base, 0.7));
  for (int course = 0; course < 10; ++course) {
    const double y = 5 + course * 5.6;
    // Each course darkens by 0.025, from 1.1 at the ridge to 0.875 at the eave.
    const Rgb tint = shade(base, 1.1 - course * 0.025);
    // i starts at -1 so odd courses, shifted 4 right, still cover the left edge: their first tile
    // spans x -3.6 to 3.6.
    for (int i = -1; i < 5; ++i) {
      const double x = i * 8 + (course % 2) * 4;
      rounded_rect(cr, x + 0.4, y, 7.2, 8, 3);
      set_color(cr, tint);
      cairo_fill_preserve(cr);
      set_color(cr, shade(base, 0.62), 0.8);
      cairo_set_line_width(cr, 0.8);
      cairo_stroke(cr);
      fill_rect(cr, x + 1.8, y + 1, 4, 1, pal::WHITE, 0.18);
    }
  }
  // Ridge cap on top, fascia board at the eave.
  fill_rect(cr, 0, 0, TILE, 5.5, shade(base, 0.78));
  fill_rect(cr, 0, 0.5, TILE, 1.4, shade(base, 1.25));
  fill_rect(cr, 0, 5.5, TILE, 1, pal::OUTLINE, 0.6);
  fill_rect(cr, 0, 2 * TILE - 5, TILE, 5, pal::WOOD_DARK);
  fill_rect(cr, 0, 2 * TILE - 5, TILE, 1, pal::WOOD, 0.9);
  fill_rect(cr, 0, 2 * TILE - 1, TILE, 1, pal::OUTLINE);
  // Column 0 gets a verge board on the left, column 2 the same board mirrored to the right, and
  // the middle column none.
  if (column != 1) {
    if (column == 2) mirror_x(cr);
    fill_rect(cr, 0, 0, 4, 2 * TILE, pal::WOOD_DARK);
    fill_rect(cr, 3, 0, 1, 2 * TILE, pal::WOOD, 0.8);
    fill_rect(cr, 0, 0, 1, 2 * TILE, pal::OUTLINE);
  }
}

void paint_wall(cairo_t* cr, int material_and_part) {
  const Material& m = MATERIAL[material_and_part / WALL_PARTS];
  const int part = material_and_part % WALL_PARTS;
  // Parts 0 to 3 are the upper floor and 4 to 7 the ground floor, each as left, middle, right,
  // window; part 6 is the ground-floor right corner.
  const bool lower = part >= 4;
  const int kind = part % 4;  // left, middle, right, window
  wall_texture(cr, m, lower);
  if (kind == 1) braces(cr, m, lower);
  if (lower) plinth(cr);
  if (kind == 3) window(cr, m, lower);
  if (!lower) eave_shadow(cr);
  if (kind == 0 || kind == 2) {
    // The corner comes last so it covers texture, plinth and shadow; for the right part it is
    // mirrored across the tile.
    Saved saved(cr);
    if (kind == 2) mirror_x(cr);
    corner(cr, m, lower);
  }
}

void paint_house_door(cairo_t* cr, int material) {
  const Material& m = MATERIAL[material];
  wall_texture(cr, m, true);
  plinth(cr);
  // Stone frame with a round top, the wooden door inside.
  auto arch = [&](double x0, double x1, double top, double bottom) {
    // Straight sides rise to top + r, topped by a half circle of radius half the width: arch(5.5,
    // 26.5, 2, 31) has radius 10.5 and its crown at y 2.
    const double r = (x1 - x0) / 2;
    cairo_move_to(cr, x0, bottom);
    cairo_line_to(cr, x0, top + r);
    cairo_arc(cr, x0 + r, top + r, r, std::numbers::pi, 2 * std::numbers::pi);
    cairo_line_to(cr, x1, bottom);
    cairo_close_path(cr);
  };
  arch(5.5, 26.5, 2, 31);
  fill_outlined(cr, pal::STONE, pal::OUTLINE, 1);
  arch(8.5, 23.5, 5, 30);
  set_color(cr, hex(0x8d5a33));
  cairo_fill(cr);
  for (double x : {12.5, 16.0, 19.5}) fill_rect(cr, x - 0.4, 8, 0.8, 22, pal::OUTLINE, 0.35);
  fill_rect(cr, 9, 13, 14, 1.6, pal::IRON, 0.8);
  fill_rect(cr, 9, 24, 14, 1.6, pal::IRON, 0.8);
  arch(12, 20, 7.5, 12);
  set_color(cr, pal::LAMP_LIGHT, 0.9);
  cairo_fill(cr);
  fill_ellipse(cr, 20.5, 19.5, 1.3, 1.3, pal::GOLD);
  fill_rect(cr, 4, 30, 24, 2, pal::STONE_DARK);
  fill_rect(cr, 4, 30, 24, 0.8, pal::WHITE, 0.5);
}

void paint_house_number(cairo_t* cr, int index) {
  rounded_rect(cr, 9, 8, 14, 13, 3);
  fill_outlined(cr, pal::ENAMEL, pal::OUTLINE, 1.1);
  rounded_rect(cr, 10.6, 9.6, 10.8, 9.8, 2);
  set_color(cr, pal::WHITE);
  cairo_set_line_width(cr, 0.9);
  cairo_stroke(cr);
  // The plaque shows index + 1, so index 0 reads 1. Subtracting the bearings and half the ink
  // extents centres the ink box on (16, 14.5) whatever the width.
  const std::string digit = std::to_string(index + 1);
  cairo_select_font_face(cr, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, 10.5);
  cairo_text_extents_t ext;
  cairo_text_extents(cr, digit.c_str(), &ext);
  cairo_move_to(cr, 16 - ext.width / 2 - ext.x_bearing, 14.5 - ext.height / 2 - ext.y_bearing);
  set_color(cr, pal::WHITE);
  cairo_show_text(cr, digit.c_str());
}

void paint_chimney(cairo_t* cr, int) {
  fill_ellipse(cr, 12, 5, 3.5, 2.6, pal::WHITE, 0.55);
  fill_ellipse(cr, 8, 2.5, 2.5, 2, pal::WHITE, 0.4);
  rounded_rect(cr, 14, 8, 10, 18, 0.8);
  fill_outlined(cr, hex(0xa9553f), pal::OUTLINE, 1);
  for (double y : {12.0, 16.5, 21.0}) fill_rect(cr, 14.5, y, 9, 0.7, hex(0xe3c9ae), 0.8);
  rounded_rect(cr, 12.5, 6, 13, 3.5, 0.8);
  fill_outlined(cr, pal::STONE, pal::OUTLINE, 1);
  fill_rect(cr, 14.5, 25.5, 9, 2, pal::OUTLINE, 0.3);
}

}  // namespace assets
