/*
 * Paints the outdoor scenery tiles (trees, bushes, a rock, fences, a lamp, a well and a park
 * bench) onto a cairo context. Two local helpers draw a tapered trunk and a small glossy fruit,
 * and the apple tree and flower bush call the plain tree or bush painter first and then draw on
 * top. The big tree covers 2 by 2 tiles chosen by its quarter argument, and the bench covers two
 * tiles chosen by half, each shifting the drawing so the right part lands in the tile. The fence
 * reads neighbour bits from its mask to decide which rails and bars to draw.
 */
#include <cmath>
#include <numbers>

#include "painters.hpp"
#include "palette.hpp"
#include "tiles.hpp"

namespace assets {
namespace {

// The trunk widens by 1 on each side toward the bottom, and its base curves up 1.5 in the middle;
// a light strip runs down the left side and stops 2 short of the bottom.
void trunk(cairo_t* cr, double cx, double top, double bottom, double half_width) {
  cairo_move_to(cr, cx - half_width, top);
  cairo_line_to(cr, cx - half_width - 1, bottom);
  cairo_curve_to(cr, cx - 1, bottom - 1.5, cx + 1, bottom - 1.5, cx + half_width + 1, bottom);
  cairo_line_to(cr, cx + half_width, top);
  cairo_close_path(cr);
  fill_outlined(cr, pal::WOOD_DARK, pal::OUTLINE, 1);
  fill_rect(cr, cx - half_width + 0.8, top, 1.4, bottom - top - 2, shade(pal::WOOD_DARK, 1.3), 0.8);
}

void fruit(cairo_t* cr, double x, double y, Rgb colour) {
  // A 1.9 outline disc sits under a 1.4 coloured disc, and a white dot offset up and left serves
  // as the shine.
  fill_ellipse(cr, x, y, 1.9, 1.9, pal::OUTLINE, 0.8);
  fill_ellipse(cr, x, y, 1.4, 1.4, colour);
  fill_ellipse(cr, x - 0.5, y - 0.5, 0.5, 0.5, pal::WHITE, 0.9);
}

}  // namespace

void paint_tree(cairo_t* cr, int) {
  soft_shadow(cr, 16, 28, 11, 3.5);
  trunk(cr, 16, 18, 29, 2.6);
  leafy_canopy(cr, 16, 13, 12.5, 11);
}

void paint_apple_tree(cairo_t* cr, int) {
  // paint_tree ignores its int, so 0 is passed; the apples are then painted over the finished
  // canopy.
  paint_tree(cr, 0);
  const double apples[][2] = {{10, 11}, {19, 8}, {22, 16}, {13, 18}, {16, 13}};
  for (const auto& a : apples) fruit(cr, a[0], a[1], hex(0xe2483c));
}

void paint_pine(cairo_t* cr, int) {
  soft_shadow(cr, 16, 28.5, 9, 3);
  trunk(cr, 16, 24, 29.5, 2);
  // Each top is raised by 3 when drawn, so layers overlap; the middle layer starts at 7, above the
  // top layer's bottom at 14.
  const double layers[][3] = {{5, 14, 7}, {10, 20, 10}, {15, 26, 12}};  // top, bottom, half width
  // The first pass strokes every outline and the second fills every layer, so each fill hides the
  // inner half of the strokes and only the outer silhouette keeps its outline.
  for (int pass = 0; pass < 2; ++pass) {
    for (const auto& l : layers) {
      const double top = l[0] - 3, bottom = l[1], w = l[2];
      cairo_move_to(cr, 16, top);
      cairo_curve_to(cr, 16 + w * 0.4, top + 4, 16 + w * 0.7, bottom - 4, 16 + w, bottom);
      cairo_curve_to(cr, 16 + w * 0.3, bottom + 1.8, 16 - w * 0.3, bottom + 1.8, 16 - w, bottom);
      cairo_curve_to(cr, 16 - w * 0.7, bottom - 4, 16 - w * 0.4, top + 4, 16, top);
      cairo_close_path(cr);
      if (pass == 0) {
        set_color(cr, pal::OUTLINE, 0.9);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
      } else {
        set_color(cr, hex(0x2f6a4a));
        cairo_fill(cr);
        cairo_move_to(cr, 16, top + 1);
        // A lighter wedge down the left side of each layer serves as its lit face.
        cairo_curve_to(cr, 16 - w * 0.4, top + 4, 16 - w * 0.6, bottom - 4, 16 - w * 0.8, bottom - 0.5);
        cairo_line_to(cr, 16 - w * 0.1, bottom);
        cairo_close_path(cr);
        set_color(cr, hex(0x4a8d5e));
        cairo_fill(cr);
      }
    }
  }
}

void paint_big_tree(cairo_t* cr, int quarter) {
  // quarter % 2 picks the column and quarter / 2 the row; quarter 3 shifts by (-TILE, -TILE) to
  // show the bottom-right part.
  cairo_translate(cr, -(quarter % 2) * TILE, -(quarter / 2) * TILE);
  soft_shadow(cr, 32, 58, 22, 5.5);
  trunk(cr, 32, 40, 59, 4.5);
  // Roots spreading into the grass.
  cairo_set_line_width(cr, 2.2);
  // Round caps keep the root ends from looking cut off.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  set_color(cr, pal::WOOD_DARK);
  cairo_move_to(cr, 28, 57);
  cairo_curve_to(cr, 26, 59, 24, 59.5, 22, 60);
  cairo_move_to(cr, 36, 57);
  cairo_curve_to(cr, 38, 59, 40, 59.5, 42, 60);
  cairo_stroke(cr);
  leafy_canopy(cr, 32, 26, 25, 23);
  const double blossoms[][2] = {{20, 18}, {38, 13}, {44, 30}, {26, 34}, {31, 22}, {14, 30}, {48, 20}};
  // The fruit helper is reused here with a pink colour for blossoms.
  for (const auto& b : blossoms) fruit(cr, b[0], b[1], pal::FLOWER_PINK);
}

void paint_bush(cairo_t* cr, int) {
  soft_shadow(cr, 16, 27, 12, 3.5);
  leafy_canopy(cr, 16, 19, 10.5, 5);
}

void paint_flower_bush(cairo_t* cr, int) {
  paint_bush(cr, 0);
  const double blooms[][2] = {{11, 15}, {18, 13}, {22, 20}, {14, 22}, {17, 18}, {8, 20}};
  for (const auto& b : blooms) {
    // A darker disc sits under a lighter one shifted up and left, topped by a white centre.
    fill_ellipse(cr, b[0], b[1], 2.3, 2.1, shade(pal::FLOWER_PINK, 0.8));
    fill_ellipse(cr, b[0] - 0.3, b[1] - 0.4, 1.6, 1.5, pal::FLOWER_PINK);
    fill_ellipse(cr, b[0] - 0.6, b[1] - 0.8, 0.6, 0.6, pal::WHITE);
  }
}

void paint_rock(cairo_t* cr, int) {
  soft_shadow(cr, 16, 26, 12, 3.5);
  cairo_move_to(cr, 5, 25);
  cairo_curve_to(cr, 3, 18, 8, 9, 15, 8);
  cairo_curve_to(cr, 23, 7, 29, 14, 28, 22);
  cairo_curve_to(cr, 28, 27, 20, 28, 15, 28);
  cairo_curve_to(cr, 10, 28, 6, 27, 5, 25);
  cairo_close_path(cr);
  fill_outlined(cr, pal::STONE, pal::OUTLINE, 1.2);
  // Two curves close a crescent on the upper left, filled semi-transparent white as the highlight.
  cairo_move_to(cr, 8, 18);
  cairo_curve_to(cr, 9, 12, 13, 10, 17, 10.5);
  cairo_curve_to(cr, 13, 13, 11, 16, 8, 18);
  set_color(cr, pal::WHITE, 0.55);
  cairo_fill(cr);
  fill_ellipse(cr, 21, 24, 6, 3, pal::STONE_DARK, 0.45);
  fill_ellipse(cr, 12, 10.5, 4, 1.8, pal::LEAF_LIGHT, 0.85);
}

void paint_fence(cairo_t* cr, int mask) {
  const Rgb wood = pal::WOOD_LIGHT;
  cairo_set_line_width(cr, 1);
  // The bars reach past the tile edge (y -2 to 18 north, 14 to 34 south), so they meet the bars
  // drawn by the neighbouring tile.
  if (mask & NORTH) {
    rounded_rect(cr, 13.5, -2, 5, 20, 1);
    fill_outlined(cr, shade(wood, 0.9), pal::OUTLINE, 1);
  }
  if (mask & SOUTH) {
    rounded_rect(cr, 13.5, 14, 5, 20, 1);
    fill_outlined(cr, shade(wood, 0.9), pal::OUTLINE, 1);
  }
  for (const double y : {12.0, 19.0}) {
    // With no west or east bit the rail would run only from 15 to 17, which is under 3 wide and is
    // skipped, leaving a lone post; with only west set it spans -2 to 17.
    const double x0 = mask & WEST ? -2 : 15, x1 = mask & EAST ? TILE + 2 : 17;
    if (x1 - x0 < 3) continue;
    rounded_rect(cr, x0, y, x1 - x0, 3.4, 1);
    fill_outlined(cr, wood, pal::OUTLINE, 1);
  }
  // The post, with its shadow on the grass.
  fill_ellipse(cr, 17, 28, 5, 1.8, pal::OUTLINE, 0.25);
  // The post is drawn last, and its body (x 12.5 to 19.5) covers the rail ends between 15 and 17.
  cairo_move_to(cr, 12.5, 28);
  cairo_line_to(cr, 12.5, 9);
  cairo_line_to(cr, 16, 5.5);
  cairo_line_to(cr, 19.5, 9);
  cairo_line_to(cr, 19.5, 28);
  cairo_close_path(cr);
  fill_outlined(cr, wood, pal::OUTLINE, 1);
  fill_rect(cr, 13.5, 9, 1.4, 18, pal::WHITE, 0.35);
}

void paint_lamp(cairo_t* cr, int) {
  // The glow is painted first so every later part draws over it.
  glow(cr, 16, 8, 14, pal::LAMP_LIGHT, 0.5);
  fill_ellipse(cr, 16, 29, 5.5, 1.8, pal::OUTLINE, 0.3);
  rounded_rect(cr, 12, 25, 8, 4.5, 1.2);
  fill_outlined(cr, pal::IRON, pal::OUTLINE, 1);
  fill_rect(cr, 15, 12, 2.2, 14, pal::IRON);
  fill_rect(cr, 15.3, 12, 0.7, 14, pal::WHITE, 0.3);
  // The lantern.
  cairo_move_to(cr, 11, 5);
  cairo_line_to(cr, 21, 5);
  cairo_line_to(cr, 16, 1);
  cairo_close_path(cr);
  fill_outlined(cr, pal::IRON, pal::OUTLINE, 1);
  cairo_move_to(cr, 12, 5.5);
  cairo_line_to(cr, 20, 5.5);
  cairo_line_to(cr, 19, 12.5);
  cairo_line_to(cr, 13, 12.5);
  cairo_close_path(cr);
  fill_outlined(cr, pal::LAMP_LIGHT, pal::OUTLINE, 1);
  fill_ellipse(cr, 16, 9, 2, 2.6, pal::WHITE, 0.9);
}

void paint_well(cairo_t* cr, int) {
  soft_shadow(cr, 16, 28, 13, 3.5);
  // Posts and a little roof.
  for (double x : {5.0, 25.0}) {
    rounded_rect(cr, x, 5, 2.5, 18, 0.8);
    fill_outlined(cr, pal::WOOD_DARK, pal::OUTLINE, 0.9);
  }
  cairo_move_to(cr, 2, 8);
  cairo_line_to(cr, 16, 1);
  cairo_line_to(cr, 30, 8);
  cairo_close_path(cr);
  fill_outlined(cr, hex(0xc4573f), pal::OUTLINE, 1);
  // The stone ring.
  rounded_rect(cr, 5, 16, 22, 12, 5);
  fill_outlined(cr, pal::STONE, pal::OUTLINE, 1.1);
  for (double x : {9.0, 15.0, 21.0}) fill_rect(cr, x, 22, 0.9, 6, pal::STONE_DARK, 0.6);
  fill_rect(cr, 5.5, 21.5, 21, 0.9, pal::STONE_DARK, 0.6);
  // The dark rim, then the water, then a small highlight form the well's opening.
  fill_ellipse(cr, 16, 17, 10, 3.2, pal::STONE_DARK);
  fill_ellipse(cr, 16, 17.4, 8, 2.3, pal::WATER_DEEP);
  fill_ellipse(cr, 14, 16.8, 2.5, 0.7, pal::WATER_LIGHT, 0.8);
  // The bucket on its rope.
  fill_rect(cr, 15.6, 8, 0.8, 6, pal::OUTLINE);
  rounded_rect(cr, 13.8, 12, 4.4, 4, 0.8);
  fill_outlined(cr, pal::WOOD, pal::OUTLINE, 0.8);
}

void paint_bench(cairo_t* cr, int half) {
  // The same two-tile shift as the other wide tiles; half 1 shows the right part.
  cairo_translate(cr, -half * TILE, 0);
  fill_ellipse(cr, 32, 28, 26, 2.5, pal::OUTLINE, 0.22);
  for (double x : {8.0, 53.0}) {
    rounded_rect(cr, x, 10, 3, 18, 0.8);
    fill_outlined(cr, pal::IRON, pal::OUTLINE, 0.8);
  }
  for (double y : {9.0, 14.0}) {
    rounded_rect(cr, 5, y, 54, 4, 1.2);
    fill_outlined(cr, pal::WOOD, pal::OUTLINE, 1);
  }
  // The seat is drawn after the two back slats so it sits in front of them.
  rounded_rect(cr, 4, 19, 56, 5, 1.2);
  fill_outlined(cr, pal::WOOD_LIGHT, pal::OUTLINE, 1);
  fill_rect(cr, 5, 19.8, 54, 1, pal::WHITE, 0.4);
}

}  // namespace assets
