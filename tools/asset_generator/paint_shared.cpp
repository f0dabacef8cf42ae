/*
 * Shared shapes the tile painters reuse: a grass background, an inset outline for edge masks, a
 * horizontal mirror, an elliptical shadow and a leafy crown. Each draws into the caller's Cairo
 * context in tile coordinates. Grass and crown take their randomness from a fixed seed, so
 * repeated calls paint the same result. soft_shadow restores the Cairo state on return, while
 * mirror_x leaves the transform changed for later drawing.
 */
#include <cmath>
#include <numbers>

#include "painters.hpp"
#include "palette.hpp"
#include "tiles.hpp"

namespace assets {

void paint_grass_base(cairo_t* cr, int variant) {
  fill_rect(cr, 0, 0, TILE, TILE, pal::GRASS);
  // Each variant gets its own fixed seed, e.g. variant 2 uses 1002.
  Rng rng(1000 + static_cast<unsigned>(variant));
  // Soft patches stay inside the tile, so that any two grass variants meet without a seam.
  for (int i = 0; i < 5; ++i) {
    const double r = rng.range(3, 6);
    // Centres between r + 1 and TILE - r - 1 keep each patch one unit inside the tile; the
    // vertical radius is smaller, so it fits too.
    fill_ellipse(cr, rng.range(r + 1, TILE - r - 1), rng.range(r + 1, TILE - r - 1), r, r * 0.7,
                 i % 2 ? pal::GRASS_LIGHT : pal::GRASS_DARK, 0.22);
  }
  // Variant 0 gets 7 blades and variant 2 gets 17.
  const int blades = 7 + 5 * variant;
  cairo_set_line_width(cr, 1.0);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < blades; ++i) {
    const double x = rng.range(3, 29), y = rng.range(5, 30);
    const double lean = rng.range(-1.5, 1.5);
    set_color(cr, i % 3 ? pal::GRASS_DARK : pal::GRASS_LIGHT, 0.85);
    cairo_move_to(cr, x - 1.2, y);
    cairo_line_to(cr, x - 1.8 + lean, y - 3);
    cairo_move_to(cr, x + 0.6, y);
    cairo_line_to(cr, x + 1.2 + lean, y - 3.6);
    cairo_stroke(cr);
  }
}

void edge_shape(cairo_t* cr, int mask, double inset, double radius) {
  // Example: NORTH | EAST with inset 4 spans x from -2 to TILE - 4 and y from 4 to TILE + 2,
  // rounding only the north-east corner.
  const double x0 = mask & WEST ? inset : -2, x1 = mask & EAST ? TILE - inset : TILE + 2;
  const double y0 = mask & NORTH ? inset : -2, y1 = mask & SOUTH ? TILE - inset : TILE + 2;
  auto r = [&](int a, int b) { return (mask & a) && (mask & b) ? radius : 0.0; };
  constexpr double q = std::numbers::pi / 2;
  cairo_new_sub_path(cr);
  cairo_arc(cr, x1 - r(NORTH, EAST), y0 + r(NORTH, EAST), r(NORTH, EAST), -q, 0);
  cairo_arc(cr, x1 - r(SOUTH, EAST), y1 - r(SOUTH, EAST), r(SOUTH, EAST), 0, q);
  cairo_arc(cr, x0 + r(SOUTH, WEST), y1 - r(SOUTH, WEST), r(SOUTH, WEST), q, 2 * q);
  cairo_arc(cr, x0 + r(NORTH, WEST), y0 + r(NORTH, WEST), r(NORTH, WEST), 2 * q, 3 * q);
  cairo_close_path(cr);
}

void mirror_x(cairo_t* cr) {
  cairo_translate(cr, TILE, 0);
  cairo_scale(cr, -1, 1);
}

void soft_shadow(cairo_t* cr, double cx, double cy, double rx, double ry) {
  Saved saved(cr);
  cairo_translate(cr, cx, cy);
  // The y scale turns a circle of radius rx into an ellipse with radii rx and ry.
  cairo_scale(cr, 1, ry / rx);
  cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, rx);
  cairo_pattern_add_color_stop_rgba(p, 0, 0.12, 0.16, 0.08, 0.38);
  cairo_pattern_add_color_stop_rgba(p, 0.7, 0.12, 0.16, 0.08, 0.22);
  cairo_pattern_add_color_stop_rgba(p, 1, 0.12, 0.16, 0.08, 0);
  cairo_set_source(cr, p);
  cairo_arc(cr, 0, 0, rx, 0, 2 * std::numbers::pi);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

// A round crown of leaf clumps: a dark outline pass, a dark fill, then lighter clumps towards the
// upper left where the sun comes from.
void leafy_canopy(cairo_t* cr, double cx, double cy, double r, unsigned seed) {
  Rng rng(seed);
  constexpr int lobes = 8;
  double lx[lobes + 1], ly[lobes + 1], lr[lobes + 1];
  for (int i = 0; i < lobes; ++i) {
    const double a = 2 * std::numbers::pi * i / lobes + rng.range(-0.2, 0.2);
    lx[i] = cx + std::cos(a) * r * 0.62;
    ly[i] = cy + std::sin(a) * r * 0.58;
    lr[i] = r * rng.range(0.4, 0.48);
  }
  // The last slot is a larger central lobe that fills the crown's middle.
  lx[lobes] = cx, ly[lobes] = cy, lr[lobes] = r * 0.7;
  auto all_lobes = [&](double grow) {
    for (int i = 0; i <= lobes; ++i) {
      cairo_new_sub_path(cr);
      cairo_arc(cr, lx[i], ly[i], lr[i] + grow, 0, 2 * std::numbers::pi);
    }
  };
  // Lobes grown by 1.1 and filled dark leave an outline ring once the normal lobes are painted
  // over them.
  all_lobes(1.1);
  set_color(cr, pal::OUTLINE, 0.9);
  cairo_fill(cr);
  all_lobes(0);
  set_color(cr, pal::LEAF_DARK);
  cairo_fill(cr);
  for (int i = 0; i <= lobes; ++i) {
    const double up = (ly[i] - cy) / r, left = (lx[i] - cx) / r;
    // Skips lobes towards the lower right, e.g. the east lobe with left about 0.62.
    if (up + left > 0.5) continue;
    fill_ellipse(cr, lx[i] - lr[i] * 0.18, ly[i] - lr[i] * 0.22, lr[i] * 0.78, lr[i] * 0.72, pal::LEAF);
  }
  fill_ellipse(cr, cx - r * 0.22, cy - r * 0.25, r * 0.5, r * 0.42, pal::LEAF_LIGHT);
  for (int i = 0; i < 6; ++i) {
    // Angles from 3.3 to 5.0 radians lie above the centre, so the shine stays on the sunny top.
    const double a = rng.range(3.3, 5.0), d = rng.range(0.2, 0.6) * r;
    fill_ellipse(cr, cx + std::cos(a) * d, cy + std::sin(a) * d, 1.6, 1.2, pal::LEAF_SHINE, 0.9);
  }
}

}  // namespace assets
