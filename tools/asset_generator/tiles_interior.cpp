/*
 * Paints interior tiles: two floors, a carpet and inner wall tops whose borders follow a side mask
 * through edge_shape, wall faces styled by the InnerStyle table, wall decorations, and furniture
 * spanning several tiles. Each style has two rows of wall face: the upper with a cornice, the
 * lower with wainscot. The style's Pattern picks the wallpaper motif. The blackboard and bookshelf
 * shift their drawing a tile per part, so separate calls paint adjacent slices of one picture.
 * Books come from books_row with fixed seeds, so each shelf looks the same on every run.
 */
#include <cmath>
#include <numbers>

#include "painters.hpp"
#include "palette.hpp"
#include "tiles.hpp"

namespace assets {
namespace {

enum class Pattern { Stripes, Dots, Bricks, Tiles, Waves };

// paper is the base fill, pattern the motif colour, panel the lower row's wainscot, and kind the
// wall_pattern branch.
struct InnerStyle {
  Rgb paper;
  Rgb pattern;
  Rgb panel;  // wainscot
  Pattern kind;
};
// The first INNER_STYLES entries serve paint_inner_wall; the rest are reached through
// paint_inner_wall_more.
constexpr InnerStyle INNER[INNER_STYLES + MORE_INNER_STYLES] = {
    {hex(0x5f8062), hex(0x6f9272), hex(0x8a5a36), Pattern::Stripes},  // library: green stripes over dark wood
    {hex(0xeed8ae), hex(0xe2c48f), hex(0x7d9bb0), Pattern::Dots},     // study: cream dots over blue panels
    {hex(0xb86a4e), hex(0xa35a42), hex(0x6b6f78), Pattern::Bricks},   // workshop: brick over grey steel
    {hex(0xc9d3d6), hex(0xb3c0c4), hex(0x4e7a8c), Pattern::Tiles},    // machine hall: pale tiles over petrol
    {hex(0xf3e3a0), hex(0xe8d078), hex(0x6f9a55), Pattern::Waves},    // sunny lab: yellow waves over green
    {hex(0xbcd9ee), hex(0xa6c9e4), hex(0x3f5f8f), Pattern::Dots},     // sky blue over navy panels
};

// Each motif repeats within 32 px: stripes every 16, dots every 8 with odd rows shifted 4, bricks
// in 8 px rows with joints staggered 8, a 16 px grid, and a wave that starts and ends at the same
// height at x 0 and 32.
void wall_pattern(cairo_t* cr, const InnerStyle& s) {
  switch (s.kind) {
    case Pattern::Stripes:
      for (double x : {2.0, 18.0}) fill_rect(cr, x, 0, 6, TILE, s.pattern);
      break;
    case Pattern::Dots:
      for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) fill_ellipse(cr, 4 + i * 8 + (j % 2) * 4, 4 + j * 8, 1.2, 1.2, s.pattern);
      break;
    case Pattern::Bricks:
      for (int row = 0; row < 4; ++row) {
        fill_rect(cr, 0, row * 8 + 7, TILE, 1, s.pattern);
        for (double x = (row % 2) * 8.0; x < TILE; x += 16) fill_rect(cr, x, row * 8, 1, 7, s.pattern);
      }
      break;
    case Pattern::Tiles:
      for (double x : {0.0, 16.0}) fill_rect(cr, x, 0, 0.8, TILE, s.pattern);
      for (double y : {0.0, 16.0}) fill_rect(cr, 0, y, TILE, 0.8, s.pattern);
      break;
    case Pattern::Waves:
      cairo_set_line_width(cr, 1.6);
      set_color(cr, s.pattern);
      for (double y : {6.0, 22.0}) {
        cairo_move_to(cr, 0, y);
        cairo_curve_to(cr, 5, y - 3, 11, y - 3, 16, y);
        cairo_curve_to(cr, 21, y + 3, 27, y + 3, 32, y);
        cairo_stroke(cr);
      }
      break;
  }
}

constexpr Rgb BOOK_COLOURS[] = {hex(0xb8483e), hex(0x3f6fa8), hex(0x5d8a55), hex(0xd8a040), hex(0x8a5a9a),
                                hex(0xe07a4f), hex(0x2f7a78), hex(0xf0e0c0)};

// Packs books from x0 until less than 2 px remains before x1. Each book is 2.4 to 4.2 wide,
// clamped to the room left, 72 to 100 percent of max_height tall and one of eight colours, with a
// 0.3 gap. At x 25 with x1 27.5 the width is clamped to 2.5. The seed fixes the whole row.
void books_row(cairo_t* cr, double x0, double x1, double bottom, double max_height, unsigned seed) {
  Rng rng(seed);
  double x = x0;
  while (x < x1 - 2) {
    const double w = std::min(rng.range(2.4, 4.2), x1 - x);
    const double h = max_height * rng.range(0.72, 1.0);
    const Rgb c = BOOK_COLOURS[rng.below(8)];
    rounded_rect(cr, x, bottom - h, w, h, 0.6);
    set_color(cr, c);
    cairo_fill_preserve(cr);
    set_color(cr, pal::OUTLINE, 0.7);
    cairo_set_line_width(cr, 0.6);
    cairo_stroke(cr);
    fill_rect(cr, x + 0.5, bottom - h + 2, w - 1, 0.8, pal::GOLD, 0.8);
    x += w + 0.3;
  }
}

}  // namespace

void paint_floor_wood(cairo_t* cr, int) {
  for (int row = 0; row < 4; ++row) {
    Rng rng(static_cast<unsigned>(row + 50));
    const double y = row * 8;
    fill_rect(cr, 0, y, TILE, 8, shade(pal::WOOD, rng.range(0.93, 1.05)));
    fill_rect(cr, 0, y, TILE, 1, pal::WOOD_LIGHT, 0.6);
    fill_rect(cr, 0, y + 7.2, TILE, 0.8, pal::WOOD_DARK, 0.8);
    // Seams fall at 0.5, 13.5, 26.5 and 7.5 for rows 0 to 3, since 39 wraps to 7, so no two rows
    // line up.
    const double seam = (row * 13) % 32 + 0.5;
    fill_rect(cr, seam, y, 0.9, 8, pal::WOOD_DARK, 0.8);
    cairo_set_line_width(cr, 0.6);
    set_color(cr, pal::WOOD_DARK, 0.25);
    const double gx = rng.range(2, 24);
    cairo_move_to(cr, gx, y + 3.5);
    cairo_curve_to(cr, gx + 3, y + 2.5, gx + 5, y + 4.5, gx + 8, y + 3.5);
    cairo_stroke(cr);
  }
}

void paint_floor_tiles(cairo_t* cr, int) {
  const Rgb light = hex(0xf1e6d2), dark = hex(0xd9bf99);
  fill_rect(cr, 0, 0, TILE, TILE, hex(0xb9a183));
  for (int i = 0; i < 4; ++i) {
    const double x = (i % 2) * 16, y = (i / 2) * 16;
    // A 2 by 2 checker with tiles 0 and 3, top left and bottom right, light; the 0.6 insets let
    // the grout show.
    const Rgb c = (i == 0 || i == 3) ? light : dark;
    rounded_rect(cr, x + 0.6, y + 0.6, 14.8, 14.8, 1.2);
    set_color(cr, c);
    cairo_fill(cr);
    fill_ellipse(cr, x + 5, y + 4.5, 3.5, 2, pal::WHITE, 0.35);
  }
}

void paint_carpet(cairo_t* cr, int mask) {
  const Rgb red = hex(0xa8453f), border = pal::GOLD;
  // Nested edge_shape passes paint a dark edge, the gold border and the red field, then stroke a
  // gold stitch line.
  edge_shape(cr, mask, 1.5, 3);
  set_color(cr, shade(red, 0.7));
  cairo_fill(cr);
  edge_shape(cr, mask, 2.5, 2.5);
  set_color(cr, border);
  cairo_fill(cr);
  edge_shape(cr, mask, 5, 1.5);
  set_color(cr, red);
  cairo_fill(cr);
  edge_shape(cr, mask, 6.5, 1);
  set_color(cr, shade(border, 0.9), 0.7);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  // A diamond in the middle of every tile repeats into the rug's pattern.
  cairo_move_to(cr, 16, 10);
  cairo_line_to(cr, 22, 16);
  cairo_line_to(cr, 16, 22);
  cairo_line_to(cr, 10, 16);
  cairo_close_path(cr);
  set_color(cr, border, 0.55);
  cairo_fill(cr);
  fill_ellipse(cr, 16, 16, 2, 2, shade(red, 0.7));
}

void paint_inner_wall_top(cairo_t* cr, int mask) {
  const Rgb top = hex(0x4f3a34);
  fill_rect(cr, 0, 0, TILE, TILE, top);
  Rng rng(5);
  // Seed 5 places the same eight lighter flecks on every wall-top tile.
  for (int i = 0; i < 8; ++i) fill_ellipse(cr, rng.range(4, 28), rng.range(4, 28), 1.2, 0.8, shade(top, 1.2), 0.5);
  edge_shape(cr, mask, 1, 4);
  set_color(cr, hex(0x8a6a58));
  cairo_set_line_width(cr, 2.6);
  cairo_stroke(cr);
  edge_shape(cr, mask, 0, 4);
  set_color(cr, pal::OUTLINE);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
}

void paint_inner_wall(cairo_t* cr, int style_and_row) {
  // Even values are a style's upper row and odd its lower, so 5 is style 2, lower row. The upper
  // row returns after its cornice and shadow, and only the lower gets wainscot.
  const InnerStyle& s = INNER[style_and_row / 2];
  const bool lower = style_and_row % 2;
  fill_rect(cr, 0, 0, TILE, TILE, s.paper);
  wall_pattern(cr, s);
  if (!lower) {
    fill_rect(cr, 0, 0, TILE, 4, pal::WOOD_DARK);
    fill_rect(cr, 0, 3, TILE, 1, pal::WOOD, 0.9);
    fill_rect(cr, 0, 4, TILE, 3, pal::OUTLINE, 0.25);
    return;
  }
  // Wainscot panels and the skirting board.
  fill_rect(cr, 0, 12, TILE, 16, s.panel);
  fill_rect(cr, 0, 11, TILE, 2, shade(s.panel, 1.25));
  for (double x : {2.0, 18.0}) {
    rounded_rect(cr, x, 15.5, 12, 10, 1);
    set_color(cr, shade(s.panel, 0.8));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
  fill_rect(cr, 0, 28, TILE, 4, shade(s.panel, 0.7));
  fill_rect(cr, 0, 31, TILE, 1, pal::OUTLINE, 0.5);
}

// Skips the 2 * INNER_STYLES values paint_inner_wall uses, so 0 is the upper row of
// INNER[INNER_STYLES].
void paint_inner_wall_more(cairo_t* cr, int style_and_row) { paint_inner_wall(cr, INNER_STYLES * 2 + style_and_row); }

void paint_wall_window(cairo_t* cr, int) {
  rounded_rect(cr, 6, 5, 20, 20, 1.5);
  fill_outlined(cr, pal::WOOD_DARK, pal::OUTLINE, 1);
  cairo_rectangle(cr, 8, 7, 16, 16);
  fill_vertical_gradient(cr, 7, hex(0x7fb8e0), 23, hex(0xcbe8f0));
  fill_ellipse(cr, 13, 12, 3.5, 1.6, pal::WHITE, 0.9);
  fill_ellipse(cr, 15.5, 11.2, 2.5, 1.6, pal::WHITE, 0.9);
  // A grass hill across the bottom of the glass; the sill drawn last covers its lower edge.
  fill_ellipse(cr, 16, 23, 9, 3, pal::GRASS, 1);
  fill_rect(cr, 15.4, 7, 1.2, 16, pal::WOOD_DARK);
  fill_rect(cr, 8, 14.4, 16, 1.2, pal::WOOD_DARK);
  for (double side : {0.0, 1.0}) {
    Saved saved(cr);
    if (side > 0) mirror_x(cr);
    cairo_move_to(cr, 4, 4);
    cairo_line_to(cr, 11, 4);
    cairo_curve_to(cr, 9, 12, 8, 18, 10, 26);
    cairo_line_to(cr, 4, 26);
    cairo_close_path(cr);
    fill_outlined(cr, hex(0xc0504a), pal::OUTLINE, 0.9);
  }
  fill_rect(cr, 3, 3, 26, 2, pal::WOOD_DARK);
  rounded_rect(cr, 5, 25, 22, 2.5, 0.8);
  fill_outlined(cr, pal::WOOD_LIGHT, pal::OUTLINE, 0.8);
}

void paint_painting(cairo_t* cr, int) {
  rounded_rect(cr, 5, 7, 22, 16, 1);
  fill_outlined(cr, pal::GOLD, pal::OUTLINE, 1);
  cairo_rectangle(cr, 7.5, 9.5, 17, 11);
  fill_vertical_gradient(cr, 9.5, hex(0xf4c48a), 20.5, hex(0xf7e3b8));
  fill_ellipse(cr, 20, 13, 2.2, 2.2, hex(0xf08a4a));
  cairo_move_to(cr, 7.5, 20.5);
  cairo_curve_to(cr, 11, 14, 15, 14, 18, 18);
  cairo_curve_to(cr, 20, 16, 23, 16, 24.5, 18);
  cairo_line_to(cr, 24.5, 20.5);
  cairo_close_path(cr);
  set_color(cr, pal::LEAF);
  cairo_fill(cr);
}

void paint_clock(cairo_t* cr, int) {
  fill_ellipse(cr, 16.5, 15.5, 9, 9, pal::OUTLINE, 0.3);
  fill_ellipse(cr, 16, 15, 9, 9, pal::WOOD_DARK);
  fill_ellipse(cr, 16, 15, 7, 7, pal::PAPER);
  for (int i = 0; i < 12; ++i) {
    // Twelve dots 30 degrees apart, starting at angle 0 on the right; the hands point up and to
    // the lower right.
    const double a = i * std::numbers::pi / 6;
    fill_ellipse(cr, 16 + std::cos(a) * 5.6, 15 + std::sin(a) * 5.6, 0.6, 0.6, pal::OUTLINE);
  }
  cairo_set_line_width(cr, 1.2);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  set_color(cr, pal::OUTLINE);
  cairo_move_to(cr, 16, 15);
  cairo_line_to(cr, 16, 10.5);
  cairo_move_to(cr, 16, 15);
  cairo_line_to(cr, 19.5, 16.5);
  cairo_stroke(cr);
}

void paint_blackboard(cairo_t* cr, int part) {
  // The board spans x 3 to 93; shifting left by part tiles lets each part paint its own slice of
  // it.
  cairo_translate(cr, -part * TILE, 0);
  rounded_rect(cr, 3, 4, 90, 22, 1.5);
  fill_outlined(cr, pal::WOOD, pal::OUTLINE, 1);
  cairo_rectangle(cr, 5.5, 6.5, 85, 17);
  set_color(cr, hex(0x2f5a48));
  cairo_fill(cr);
  fill_ellipse(cr, 30, 12, 18, 4, pal::WHITE, 0.06);
  cairo_select_font_face(cr, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, 9);
  set_color(cr, pal::WHITE, 0.85);
  cairo_move_to(cr, 10, 18.5);
  cairo_show_text(cr, "A b c");
  cairo_move_to(cr, 52, 18.5);
  cairo_show_text(cr, "1 + 2 = 3");
  fill_rect(cr, 8, 24, 80, 2.5, pal::WOOD_DARK);
  fill_rect(cr, 70, 22.5, 5, 1.6, pal::WHITE);
  fill_rect(cr, 24, 22.5, 4, 1.6, pal::FLOWER_YELLOW);
}

void paint_bookshelf(cairo_t* cr, int kind_and_half) {
  const int kind = kind_and_half / 2;
  // Half 1 is moved up a tile to show the bottom of the case, which is drawn 58 tall from y 3.
  cairo_translate(cr, 0, -(kind_and_half % 2) * TILE);
  rounded_rect(cr, 2, 3, 28, 58, 1.2);
  fill_outlined(cr, pal::WOOD_DARK, pal::OUTLINE, 1.1);
  fill_rect(cr, 4.5, 7, 23, 50, shade(pal::WOOD_DARK, 0.6));
  fill_rect(cr, 1, 2, 30, 4, pal::WOOD);
  fill_rect(cr, 1, 2, 30, 1, pal::WOOD_LIGHT);
  for (int shelf = 0; shelf < 4; ++shelf) {
    // Shelf bottoms fall at 18.5, 31, 43.5 and 56; seed 900 + kind * 10 + shelf gives every shelf
    // of every kind its own fixed books.
    const double bottom = 18.5 + shelf * 12.5;
    // Kind 1's second shelf starts its books at 17 to leave room for the globe and plant.
    if (kind == 1 && shelf == 1) {
      // A little globe and a plant among the books.
      fill_ellipse(cr, 11, bottom - 5, 4.5, 4.5, hex(0x5b8fc0));
      fill_ellipse(cr, 10, bottom - 6, 2, 2.5, pal::LEAF_LIGHT);
      books_row(cr, 17, 27.5, bottom, 10, 900 + kind * 10 + static_cast<unsigned>(shelf));
    } else {
      books_row(cr, 4.5, 27.5, bottom, 10, 900 + kind * 10 + static_cast<unsigned>(shelf));
    }
    fill_rect(cr, 4, bottom, 24, 2, pal::WOOD);
    fill_rect(cr, 4, bottom, 24, 0.8, pal::WOOD_LIGHT);
  }
  fill_rect(cr, 2, 59, 28, 3, pal::OUTLINE, 0.5);
}

// A one-tile, two-shelf version of the bookcase with its own seeds, 951 and 952.
void paint_low_shelf(cairo_t* cr, int) {
  fill_ellipse(cr, 16, 29.5, 14, 2, pal::OUTLINE, 0.25);
  rounded_rect(cr, 2, 5, 28, 24, 1.2);
  fill_outlined(cr, pal::WOOD_DARK, pal::OUTLINE, 1.1);
  fill_rect(cr, 1, 4, 30, 3, pal::WOOD);
  fill_rect(cr, 1, 4, 30, 1, pal::WOOD_LIGHT);
  fill_rect(cr, 4.5, 7, 23, 20, shade(pal::WOOD_DARK, 0.6));
  books_row(cr, 4.5, 27.5, 16.5, 9, 951);
  fill_rect(cr, 4, 16.5, 24, 1.6, pal::WOOD);
  books_row(cr, 4.5, 27.5, 26.5, 9, 952);
  fill_rect(cr, 4, 26.5, 24, 1.6, pal::WOOD);
}

}  // namespace assets
