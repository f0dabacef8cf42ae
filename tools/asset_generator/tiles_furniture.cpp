/*
 * Paints furniture sprites with cairo, one tile each, from small shared parts: a floor shadow, a
 * wooden leg, an open book, a flower pot and a leaf. Every paint function layers its shapes back
 * to front, shadow first, so later fills cover earlier ones where they overlap. The long table is
 * wider than a tile. Its int argument picks which tile-wide slice of the same drawing lands on the
 * surface, and the other functions ignore theirs.
 */
#include <cmath>
#include <numbers>

#include "painters.hpp"
#include "palette.hpp"
#include "tiles.hpp"

namespace assets {
namespace {

// A flat ellipse only 2.2 high; callers draw it before anything else so the piece stands on it.
void floor_shadow(cairo_t* cr, double cx, double cy, double rx) {
  fill_ellipse(cr, cx, cy, rx, 2.2, pal::OUTLINE, 0.28);
}

// Always 2.6 wide; the height is bottom minus top, so leg(cr, 9, 16, 28) is a post 12 high from y
// 16 down to 28.
void leg(cairo_t* cr, double x, double top, double bottom) {
  rounded_rect(cr, x, top, 2.6, bottom - top, 0.6);
  fill_outlined(cr, pal::WOOD_DARK, pal::OUTLINE, 0.8);
}

// Two pages meet at the spine cx, each w wide. The top edge is 1 below cy at the spine and rises
// to cy at the outer corners, and the bottom runs from cy + 5 at the corners to cy + 6 at the
// spine, so the book is about 2w wide and 6 high.
void open_book(cairo_t* cr, double cx, double cy, double w) {
  cairo_move_to(cr, cx, cy + 1);
  cairo_curve_to(cr, cx - w * 0.3, cy - 1, cx - w * 0.6, cy - 1, cx - w, cy);
  cairo_line_to(cr, cx - w, cy + 5);
  cairo_curve_to(cr, cx - w * 0.6, cy + 4, cx - w * 0.3, cy + 4, cx, cy + 6);
  cairo_curve_to(cr, cx + w * 0.3, cy + 4, cx + w * 0.6, cy + 4, cx + w, cy + 5);
  cairo_line_to(cr, cx + w, cy);
  cairo_curve_to(cr, cx + w * 0.6, cy - 1, cx + w * 0.3, cy - 1, cx, cy + 1);
  cairo_close_path(cr);
  fill_outlined(cr, pal::PAPER, pal::OUTLINE, 0.8);
  fill_rect(cr, cx - 0.3, cy + 1, 0.6, 5, pal::OUTLINE, 0.5);
}

// A trapezoid narrowing to three quarters of its top width, then a rim 2 wider and 3 high over its
// top edge. With half_width 7 the body is 14 across at the top and 10.5 at the bottom, and the rim
// is 16.
void pot(cairo_t* cr, double cx, double top, double bottom, double half_width) {
  cairo_move_to(cr, cx - half_width, top);
  cairo_line_to(cr, cx + half_width, top);
  cairo_line_to(cr, cx + half_width * 0.75, bottom);
  cairo_line_to(cr, cx - half_width * 0.75, bottom);
  cairo_close_path(cr);
  fill_outlined(cr, hex(0xc9694a), pal::OUTLINE, 1);
  rounded_rect(cr, cx - half_width - 1, top - 1, 2 * half_width + 2, 3, 0.8);
  fill_outlined(cr, hex(0xdd8a62), pal::OUTLINE, 0.9);
}

void leaf(cairo_t* cr, double x0, double y0, double x1, double y1, double width) {
  const double mx = (x0 + x1) / 2, my = (y0 + y1) / 2;
  // (nx, ny) is the stem direction turned a quarter turn, normalised and scaled by width to give
  // the bulge offset. Both controls of each curve sit at that offset midpoint, so the leaf is a
  // symmetric lens whose widest point is three quarters of width from the stem, about 3.15 for
  // width 4.2.
  const double nx = -(y1 - y0), ny = x1 - x0, len = std::hypot(nx, ny);
  const double ox = nx / len * width, oy = ny / len * width;
  cairo_move_to(cr, x0, y0);
  cairo_curve_to(cr, mx + ox, my + oy, mx + ox, my + oy, x1, y1);
  cairo_curve_to(cr, mx - ox, my - oy, mx - ox, my - oy, x0, y0);
  cairo_close_path(cr);
  fill_outlined(cr, pal::LEAF, pal::LEAF_DARK, 0.9);
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  set_color(cr, pal::LEAF_SHINE, 0.7);
  cairo_set_line_width(cr, 0.6);
  cairo_stroke(cr);
}

}  // namespace

void paint_table_round(cairo_t* cr, int) {
  floor_shadow(cr, 16, 28.5, 11);
  leg(cr, 9, 16, 28);
  leg(cr, 20.5, 16, 28);
  // The darker ellipse 2.5 lower is the table's edge; the outline ellipse is about one unit larger
  // than the top, leaving a thin rim.
  fill_ellipse(cr, 16, 17.5, 13, 6.5, pal::WOOD_DARK);
  fill_ellipse(cr, 16, 15, 13, 7.5, pal::OUTLINE);
  fill_ellipse(cr, 16, 15, 12, 6.6, pal::WOOD);
  fill_ellipse(cr, 13, 13.5, 6, 2.5, pal::WOOD_LIGHT, 0.6);
  // A vase with a flower.
  rounded_rect(cr, 17, 9, 4, 6, 1.5);
  fill_outlined(cr, pal::ENAMEL, pal::OUTLINE, 0.8);
  fill_rect(cr, 18.6, 4, 0.8, 5, pal::LEAF_DARK);
  fill_ellipse(cr, 19, 4, 2, 2, pal::FLOWER_YELLOW);
}

void paint_table_long(cairo_t* cr, int half) {
  // Half 0 shows x from 0 to one tile; half 1 is shifted left a tile so it shows the right part of
  // a table spanning x 2 to 62.
  cairo_translate(cr, -half * TILE, 0);
  floor_shadow(cr, 32, 28.5, 28);
  leg(cr, 6, 14, 28);
  leg(cr, 55.5, 14, 28);
  rounded_rect(cr, 2, 7, 60, 13, 2);
  fill_outlined(cr, pal::WOOD, pal::OUTLINE, 1);
  fill_rect(cr, 3, 17, 58, 3, pal::WOOD_DARK);
  fill_rect(cr, 4, 8.5, 56, 1.2, pal::WOOD_LIGHT, 0.8);
  open_book(cr, 20, 9, 7);
  rounded_rect(cr, 40, 10, 8, 5, 0.8);
  fill_outlined(cr, hex(0x3f6fa8), pal::OUTLINE, 0.8);
  rounded_rect(cr, 41, 7.5, 7, 3, 0.8);
  fill_outlined(cr, hex(0xb8483e), pal::OUTLINE, 0.8);
  // A candle.
  glow(cr, 53, 4, 7, pal::LAMP_LIGHT, 0.6);
  rounded_rect(cr, 51.5, 6, 3, 7, 0.8);
  fill_outlined(cr, pal::PAPER, pal::OUTLINE, 0.7);
  fill_ellipse(cr, 53, 4.5, 1, 1.6, hex(0xf59a3a));
}

void paint_desk(cairo_t* cr, int) {
  floor_shadow(cr, 16, 29, 12);
  // The chair behind the desk, seen from the front of the class.
  rounded_rect(cr, 10, 20, 12, 9, 1.5);
  fill_outlined(cr, hex(0x7d9bb0), pal::OUTLINE, 0.9);
  // Legs and top come after the chair, so the desk hides the chair's upper part.
  leg(cr, 6, 12, 25);
  leg(cr, 23.4, 12, 25);
  rounded_rect(cr, 3, 6, 26, 10, 1.5);
  fill_outlined(cr, pal::WOOD_LIGHT, pal::OUTLINE, 1);
  fill_rect(cr, 4, 13.5, 24, 2.5, pal::WOOD);
  open_book(cr, 12, 7.5, 5);
  fill_rect(cr, 21, 8, 5, 1.2, pal::FLOWER_YELLOW);
  fill_rect(cr, 25.5, 8, 1, 1.2, hex(0xf09ab8));
}

void paint_chair(cairo_t* cr, int) {
  floor_shadow(cr, 16, 28.5, 8);
  rounded_rect(cr, 9.5, 5, 13, 10, 1.5);
  fill_outlined(cr, pal::WOOD, pal::OUTLINE, 1);
  fill_rect(cr, 11.5, 7, 9, 1.2, pal::WOOD_LIGHT);
  leg(cr, 10, 19, 28);
  leg(cr, 19.4, 19, 28);
  rounded_rect(cr, 8.5, 15, 15, 5, 1.5);
  fill_outlined(cr, hex(0xc0504a), pal::OUTLINE, 1);
}

void paint_armchair(cairo_t* cr, int) {
  const Rgb cloth = hex(0xb8554a);
  floor_shadow(cr, 16, 28.5, 13);
  rounded_rect(cr, 6, 4, 20, 16, 5);
  fill_outlined(cr, cloth, pal::OUTLINE, 1);
  rounded_rect(cr, 8, 15, 16, 8, 2.5);
  fill_outlined(cr, shade(cloth, 1.15), pal::OUTLINE, 0.9);
  // The arms are 6 wide at x 2.5 and 23.5, overlapping back and cushion, and are shaded darker
  // than the back while the cushion is lighter.
  for (double x : {2.5, 23.5}) {
    rounded_rect(cr, x, 11, 6, 16, 2.5);
    fill_outlined(cr, shade(cloth, 0.9), pal::OUTLINE, 1);
  }
  rounded_rect(cr, 7, 23, 18, 4, 1);
  fill_outlined(cr, shade(cloth, 0.8), pal::OUTLINE, 0.9);
  fill_ellipse(cr, 12, 8, 3, 1.5, pal::WHITE, 0.3);
}

void paint_plant_big(cairo_t* cr, int) {
  floor_shadow(cr, 16, 29, 8);
  // Every leaf starts at (16, 19), the pot's top centre; the pot is drawn afterwards and hides
  // where the stems meet.
  const double leaves[][4] = {{16, 19, 6, 4}, {16, 19, 26, 5}, {16, 19, 14, 1.5}, {16, 19, 3, 12},
                              {16, 19, 29, 13}, {16, 19, 20, 3}};
  for (const auto& l : leaves) leaf(cr, l[0], l[1], l[2], l[3], 4.2);
  pot(cr, 16, 19, 29, 7);
}

void paint_plant_small(cairo_t* cr, int) {
  floor_shadow(cr, 16, 29, 6);
  const double leaves[][4] = {{16, 21, 9, 14}, {16, 21, 23, 14}, {16, 21, 16, 11}};
  for (const auto& l : leaves) leaf(cr, l[0], l[1], l[2], l[3], 2.6);
  const double blooms[][2] = {{11, 12}, {21, 11}, {16, 8.5}};
  for (const auto& b : blooms) {
    fill_ellipse(cr, b[0], b[1], 2.6, 2.6, shade(pal::FLOWER_PINK, 0.8));
    fill_ellipse(cr, b[0] - 0.3, b[1] - 0.3, 1.9, 1.9, pal::FLOWER_PINK);
    fill_ellipse(cr, b[0], b[1], 0.7, 0.7, pal::FLOWER_YELLOW);
  }
  pot(cr, 16, 21, 29, 5.5);
}

void paint_globe(cairo_t* cr, int) {
  floor_shadow(cr, 16, 29, 7);
  rounded_rect(cr, 10.5, 26, 11, 3, 1);
  fill_outlined(cr, pal::WOOD_DARK, pal::OUTLINE, 0.9);
  fill_rect(cr, 15, 20, 2, 6, pal::WOOD_DARK);
  fill_ellipse(cr, 16, 12.5, 9, 9, pal::OUTLINE);
  fill_ellipse(cr, 16, 12.5, 8, 8, hex(0x5b9ac8));
  cairo_move_to(cr, 11, 8);
  cairo_curve_to(cr, 14, 6, 17, 9, 15, 12);
  cairo_curve_to(cr, 13, 15, 16, 17, 13, 18);
  cairo_curve_to(cr, 10, 16, 9, 11, 11, 8);
  set_color(cr, pal::LEAF_LIGHT);
  cairo_fill(cr);
  fill_ellipse(cr, 20, 14, 2.5, 3.5, pal::LEAF_LIGHT);
  fill_ellipse(cr, 13, 9, 2.5, 1.5, pal::WHITE, 0.5);
  // A half ring just outside the sphere. With y pointing down the arc runs clockwise from angle
  // 2.0, below left of centre, through the left and top to the opposite point above right.
  cairo_arc(cr, 16, 12.5, 10.5, 2.0, 2.0 + std::numbers::pi);
  set_color(cr, pal::GOLD);
  cairo_set_line_width(cr, 1.3);
  cairo_stroke(cr);
}

}  // namespace assets
