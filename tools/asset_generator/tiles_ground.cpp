/*
 * Paints outdoor ground tiles: grass, cobbled path and water pieces whose borders follow a side
 * mask through edge_shape, a bridge in two halves, and small scatter decorations. The cobbles and
 * water ripples pass each shape through wrapped so they can continue across tile edges.
 * Random-looking placement comes from Rng objects built with fixed seeds, so a tile comes out the
 * same on every run.
 */
#include <cmath>
#include <numbers>

#include "painters.hpp"
#include "palette.hpp"
#include "tiles.hpp"

namespace assets {
namespace {

// Cobbles in a running bond of 8 px stones; each stone's tint comes from its place in the pattern, so
// every path tile shows the same stones and neighbours continue each other.
void cobbles(cairo_t* cr) {
  fill_rect(cr, 0, 0, TILE, TILE, pal::COBBLE_MORTAR);
  for (int row = 0; row < 4; ++row) {
    for (int col = 0; col < 4; ++col) {
      // Seed row * 4 + col + 17, e.g. 23 for row 1, column 2, fixes this stone; values are drawn
      // in the order tint, width, height.
      Rng rng(static_cast<unsigned>(row * 4 + col + 17));
      const Rgb tint = shade(pal::COBBLE, rng.range(0.9, 1.08));
      const double w = rng.range(6.2, 7.0), h = rng.range(6.0, 6.8);
      // Odd rows shift by half a stone: row 1, column 3 starts at x 28.6 and runs past the right
      // edge. A stone 6.2 to 7.0 wide in an 8 px cell leaves at least 1 px of mortar.
      wrapped(col * 8 + (row % 2) * 4 + 0.6, row * 8 + 0.7, [&](double x, double y) {
        rounded_rect(cr, x, y, w, h, 2.4);
        set_color(cr, tint);
        cairo_fill(cr);
        rounded_rect(cr, x + 0.8, y + 0.6, w - 2.4, h - 2.6, 1.8);
        set_color(cr, shade(tint, 1.18), 0.8);
        cairo_fill(cr);
        cairo_move_to(cr, x + 1.5, y + h - 0.5);
        cairo_line_to(cr, x + w - 0.5, y + h - 0.5);
        cairo_line_to(cr, x + w - 0.5, y + 1.5);
        set_color(cr, shade(tint, 0.72), 0.7);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
      });
    }
  }
}

void water_surface(cairo_t* cr) {
  fill_rect(cr, 0, 0, TILE, TILE, pal::WATER);
  fill_ellipse(cr, 10, 22, 7, 4, pal::WATER_DEEP, 0.35);
  fill_ellipse(cr, 24, 9, 6, 3.5, pal::WATER_DEEP, 0.3);
  cairo_set_line_width(cr, 1.2);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // Ripples near an edge, such as the one at (14, 3), go through wrapped; the round cap set above
  // applies to every stroke.
  const double waves[][2] = {{5, 7}, {19, 17}, {9, 27}, {25, 26}, {14, 3}};
  for (const auto& w : waves) {
    wrapped(w[0], w[1], [&](double x, double y) {
      cairo_move_to(cr, x - 3, y);
      cairo_curve_to(cr, x - 1.5, y - 1.6, x + 1.5, y - 1.6, x + 3, y);
      set_color(cr, pal::WATER_LIGHT, 0.75);
      cairo_stroke(cr);
    });
  }
}

void flower(cairo_t* cr, double x, double y, double r, Rgb petals, Rgb centre) {
  for (int i = 0; i < 5; ++i) {
    // Petals start at -π/2, straight up, and step a fifth of a turn. Each is a darker disc at 0.6r
    // under a smaller lighter one at 0.55r, lifted 0.2. For r 4.2 the petal centres sit about 2.5
    // from the middle.
    const double a = 2 * std::numbers::pi * i / 5 - std::numbers::pi / 2;
    fill_ellipse(cr, x + std::cos(a) * r * 0.6, y + std::sin(a) * r * 0.6, r * 0.5, r * 0.5, shade(petals, 0.75));
    fill_ellipse(cr, x + std::cos(a) * r * 0.55, y + std::sin(a) * r * 0.55 - 0.2, r * 0.42, r * 0.42, petals);
  }
  fill_ellipse(cr, x, y, r * 0.3, r * 0.3, centre);
}

}  // namespace

void paint_grass(cairo_t* cr, int variant) {
  paint_grass_base(cr, variant);
  if (variant == 2) {
    Rng rng(77);
    for (int i = 0; i < 5; ++i) {
      const double x = rng.range(5, 27), y = rng.range(5, 27);
      for (int k = 0; k < 3; ++k)
        fill_ellipse(cr, x + std::cos(k * 2.1) * 1.3, y + std::sin(k * 2.1) * 1.3, 1.3, 1.3, pal::GRASS_LIGHT);
    }
  }
}

void paint_path(cairo_t* cr, int mask) {
  paint_grass_base(cr, 0);
  // The earth fills the first edge_shape path, and the cobbles are then clipped to a second one,
  // so earth shows wherever the first reaches beyond it. The block closes before the border grass
  // is drawn.
  edge_shape(cr, mask, 2.5, 11);
  set_color(cr, pal::EARTH);
  cairo_fill(cr);
  {
    Saved saved(cr);
    edge_shape(cr, mask, 4, 9.5);
    cairo_clip(cr);
    cobbles(cr);
  }
  // Grass leaning over the border makes the edge soft; blades sit away from the corners, so the tufts
  // of two neighbouring tiles never collide.
  cairo_set_line_width(cr, 1.1);
  set_color(cr, pal::GRASS_DARK);
  // Each set mask bit grows tufts on one side. The frame turns by side quarter turns about the
  // centre, and a positive cairo rotation is clockwise with y down. So blades drawn near y -14
  // land on the top edge for bit 0, the right for bit 1, the bottom for bit 2 and the left for bit
  // 3.
  for (int side = 0; side < 4; ++side) {
    if (!(mask & (1 << side))) continue;
    Saved saved(cr);
    cairo_translate(cr, 16, 16);
    cairo_rotate(cr, side * std::numbers::pi / 2);
    for (double x : {-6.0, 5.0}) {
      cairo_move_to(cr, x - 1.5, -14);
      cairo_line_to(cr, x - 0.5, -11.5);
      cairo_line_to(cr, x + 0.5, -14);
      cairo_line_to(cr, x + 1.8, -12);
      cairo_line_to(cr, x + 2.5, -14);
    }
    cairo_stroke(cr);
  }
}

void paint_path_corner(cairo_t* cr, int corner) {
  // Corner 0 is north-east, then clockwise; the quarter disc sits on that corner of the tile.
  const double cx = corner == 0 || corner == 1 ? TILE : 0, cy = corner == 1 || corner == 2 ? TILE : 0;
  fill_ellipse(cr, cx, cy, 4, 4, pal::EARTH);
  fill_ellipse(cr, cx, cy, 2.5, 2.5, pal::GRASS);
}

void paint_water(cairo_t* cr, int mask) {
  paint_grass_base(cr, 1);
  edge_shape(cr, mask, 3, 12);
  set_color(cr, pal::SAND);
  cairo_fill(cr);
  edge_shape(cr, mask, 6, 10);
  set_color(cr, pal::WATER_LIGHT);
  cairo_fill(cr);
  Saved saved(cr);
  edge_shape(cr, mask, 7.5, 9);
  cairo_clip(cr);
  water_surface(cr);
  // A darker rim along the banks gives the water depth.
  edge_shape(cr, mask, 7.5, 9);
  // The clip set above is still active, so only the half of this 4 wide stroke that lies inside
  // the path shows, a 2 px dark band.
  cairo_set_line_width(cr, 4);
  set_color(cr, pal::WATER_DEEP, 0.35);
  cairo_stroke(cr);
}

void paint_bridge(cairo_t* cr, int half) {
  water_surface(cr);
  // Half 0 leaves 4 px of water above the deck and half 1 leaves 4 px below it, so the two stacked
  // tiles form one deck with water on both sides.
  const double deck0 = half == 0 ? 4 : 0, deck1 = half == 0 ? TILE : TILE - 4;
  for (int plank = 0; plank < 5; ++plank) {
    const double x = plank * 6.4;
    rounded_rect(cr, x + 0.4, deck0, 5.6, deck1 - deck0, 1);
    set_color(cr, shade(pal::WOOD, plank % 2 ? 0.95 : 1.04));
    cairo_fill(cr);
    fill_rect(cr, x + 0.4, deck0, 1.2, deck1 - deck0, pal::WOOD_LIGHT, 0.6);
    fill_rect(cr, x + 2.8, deck0 + 5 + plank * 3, 0.8, 6, pal::WOOD_DARK, 0.35);
  }
  // The railing: a beam on posts along the outer edge of each half.
  Saved saved(cr);
  // Half 1 flips the frame vertically about the tile, so the railing drawn near the top lands on
  // the bottom edge. Its deck shadow at y 0 to 6 in the flipped frame becomes TILE - 6 to TILE.
  if (half == 1) {
    cairo_translate(cr, 0, TILE);
    cairo_scale(cr, 1, -1);
  }
  fill_rect(cr, 0, deck0, TILE, 6, pal::WOOD_DARK, 0.35);
  for (double x : {3.0, 19.0}) {
    rounded_rect(cr, x, 1, 5, 9, 1.2);
    fill_outlined(cr, pal::WOOD, pal::OUTLINE, 1);
  }
  rounded_rect(cr, -2, 3, TILE + 4, 3.5, 1);
  fill_outlined(cr, pal::WOOD_LIGHT, pal::OUTLINE, 1);
}

void paint_flowers(cairo_t* cr, int colour) {
  const Rgb petals[] = {pal::FLOWER_RED, pal::FLOWER_YELLOW, pal::FLOWER_BLUE, pal::FLOWER_WHITE};
  const Rgb centres[] = {pal::FLOWER_YELLOW, hex(0xe08a3a), pal::FLOWER_WHITE, pal::FLOWER_YELLOW};
  Rng rng(300 + static_cast<unsigned>(colour));
  for (int i = 0; i < 4; ++i) {
    const double x = rng.range(6, 26), y = rng.range(8, 26);
    fill_ellipse(cr, x + 2.5, y + 2, 2.6, 1.3, pal::LEAF, 0.9);
    fill_ellipse(cr, x - 2.5, y + 2.4, 2.4, 1.2, pal::LEAF, 0.9);
  }
  // A second Rng with the same seed replays the same positions, so all leaf pairs are drawn before
  // any flower and no leaf covers a bloom. colour indexes both four-entry tables.
  Rng again(300 + static_cast<unsigned>(colour));
  for (int i = 0; i < 4; ++i) {
    const double x = again.range(6, 26), y = again.range(8, 26);
    flower(cr, x, y, 4.2, petals[colour], centres[colour]);
  }
}

void paint_pebbles(cairo_t* cr, int) {
  const double stones[][3] = {{10, 20, 3.2}, {17, 23, 2.4}, {22, 15, 2.8}, {13, 12, 1.8}};
  for (const auto& s : stones) {
    fill_ellipse(cr, s[0] + 0.8, s[1] + 1, s[2], s[2] * 0.7, pal::OUTLINE, 0.35);
    fill_ellipse(cr, s[0], s[1], s[2], s[2] * 0.75, pal::STONE);
    fill_ellipse(cr, s[0] - s[2] * 0.3, s[1] - s[2] * 0.3, s[2] * 0.4, s[2] * 0.3, pal::WHITE, 0.6);
  }
}

void paint_mushrooms(cairo_t* cr, int) {
  const double shrooms[][3] = {{12, 18, 5}, {21, 22, 3.8}};
  for (const auto& m : shrooms) {
    const double x = m[0], y = m[1], r = m[2];
    rounded_rect(cr, x - r * 0.35, y - r * 0.2, r * 0.7, r * 1.1, 1);
    fill_outlined(cr, pal::WHITE, pal::OUTLINE, 0.8);
    // With y down, π to 2π is the upper half circle; closing the path adds the flat underside at
    // y, over the stem drawn first.
    cairo_arc(cr, x, y, r, std::numbers::pi, 2 * std::numbers::pi);
    cairo_close_path(cr);
    fill_outlined(cr, hex(0xd9483f), pal::OUTLINE, 0.9);
    fill_ellipse(cr, x - r * 0.4, y - r * 0.5, r * 0.18, r * 0.15, pal::WHITE);
    fill_ellipse(cr, x + r * 0.3, y - r * 0.35, r * 0.15, r * 0.13, pal::WHITE);
  }
}

void paint_tuft(cairo_t* cr, int) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < 9; ++i) {
    // Nine blades from x 10 to 22.8 lean from -5.2 to +5.2, fanning out from the middle, and their
    // tips cycle through heights 11, 13 and 15.
    const double x = 10 + i * 1.6, lean = (i - 4) * 1.3;
    cairo_move_to(cr, x, 24);
    cairo_curve_to(cr, x, 19, x + lean * 0.5, 15, x + lean, 11 + (i % 3) * 2);
    cairo_set_line_width(cr, 1.6);
    set_color(cr, i % 2 ? pal::GRASS_DARK : pal::LEAF);
    cairo_stroke(cr);
  }
}

void paint_lilies(cairo_t* cr, int) {
  const double pads[][3] = {{11, 12, 5.5}, {21, 21, 4.5}, {22, 9, 3}};
  for (const auto& p : pads) {
    cairo_move_to(cr, p[0], p[1]);
    // Starting at the centre and arcing from 0.5 radians round to 2π cuts a 0.5 radian wedge out
    // of each pad; closing returns to the centre.
    cairo_arc(cr, p[0], p[1], p[2], 0.5, 2 * std::numbers::pi);
    cairo_close_path(cr);
    fill_outlined(cr, pal::LEAF_LIGHT, pal::LEAF_DARK, 0.9);
  }
  flower(cr, 12, 11, 3.6, pal::FLOWER_PINK, pal::FLOWER_YELLOW);
}

}  // namespace assets
