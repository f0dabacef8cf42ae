/*
 * Paints the workshop and lab furniture tiles onto a cairo context, one call per tile, by filling
 * and stroking paths in tile-local coordinates. Objects two tiles wide (the benches and the cot)
 * are drawn as one picture spanning about x 2 to 62, shifted left by half * TILE so that each half
 * shows its own slice. The helpers in the anonymous namespace draw shared parts, and bench leaves
 * its translation in force so the caller keeps drawing in the same wide space. Later fills cover
 * earlier ones, so legs and shadows come before tops and tools.
 */
#include <cmath>
#include <numbers>

#include "painters.hpp"
#include "palette.hpp"
#include "tiles.hpp"

// The furniture of the later houses' workshops and labs: benches with what lies on them, stands, a rest bed and
// the things that hang on the wall.
namespace assets {
namespace {

// Shared by the horseshoes, the compass needle's north end and the red half of the bar magnet.
constexpr Rgb MAGNET_RED = hex(0xd0483e);
constexpr Rgb BOARD_GREEN = hex(0x2f7a4a);
constexpr Rgb SIGN_GREEN = hex(0x2e9a5a);

// A bench two tiles wide (the half says which one this tile shows): legs, a top and a drawer rail.
void bench(cairo_t* cr, int half, Rgb top) {
  // Not wrapped in Saved, so the shift stays active after bench returns and the caller's bench-top
  // items share the wide coordinates; half 0 shows the left end and half 1 the right.
  cairo_translate(cr, -half * TILE, 0);
  soft_shadow(cr, 32, 28.5, 28, 2.5);
  // The legs run from y 14 to 28.5 and the top from y 8 to 20, so painting the legs first lets the
  // top hide their upper ends.
  for (double x : {5.0, 56.0}) {
    rounded_rect(cr, x, 14, 3, 14.5, 0.6);
    fill_outlined(cr, pal::IRON, pal::OUTLINE, 0.8);
  }
  fill_rect(cr, 7, 23, 50, 1.6, pal::IRON);
  rounded_rect(cr, 2, 8, 60, 12, 1.5);
  fill_outlined(cr, top, pal::OUTLINE, 1);
  // A darker strip along the lower edge gives the top a front face; the next line adds a lighter
  // strip along the upper edge.
  fill_rect(cr, 3, 17, 58, 3, shade(top, 0.75));
  fill_rect(cr, 4, 9.3, 56, 1, shade(top, 1.2), 0.8);
}

void horseshoe(cairo_t* cr, double cx, double cy, double r, double angle) {
  // Saved restores the transform and line cap on return, so the rotation applies only to this
  // magnet.
  Saved saved(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, angle);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  // With y pointing down, the arc from 0 to pi passes through positive y, so the U opens upward
  // before rotation.
  cairo_arc(cr, 0, 0, r, 0, std::numbers::pi);
  cairo_set_line_width(cr, 3.6);
  set_color(cr, pal::OUTLINE);
  cairo_stroke(cr);
  // The same arc is stroked twice, 3.6 wide in outline colour and then 2.4 wide in red, which
  // leaves a 0.6 border on each side.
  cairo_arc(cr, 0, 0, r, 0, std::numbers::pi);
  cairo_set_line_width(cr, 2.4);
  set_color(cr, MAGNET_RED);
  cairo_stroke(cr);
  for (double x : {-r, r}) {
    // Each pole tip is centred on an arc end at x = ±r and spans y -3.2 to 0.2, so it caps the
    // butt end of the stroke.
    rounded_rect(cr, x - 1.8, -3.2, 3.6, 3.4, 0.4);
    fill_outlined(cr, pal::STEEL, pal::OUTLINE, 0.7);
  }
}

void paper_clip(cairo_t* cr, double x, double y) {
  // The corner radius of 0.9 is half the 1.8 height, so both ends come out fully round; the shape
  // is only stroked, leaving it hollow.
  rounded_rect(cr, x, y, 4, 1.8, 0.9);
  set_color(cr, pal::STEEL);
  cairo_set_line_width(cr, 0.6);
  cairo_stroke(cr);
}

void compass_face(cairo_t* cr, double cx, double cy, double r) {
  // Three concentric discs give a 0.6-wide outline ring, a 0.6-wide gold ring and a paper face of
  // radius r - 0.6.
  fill_ellipse(cr, cx, cy, r + 1.2, r + 1.2, pal::OUTLINE);
  fill_ellipse(cr, cx, cy, r + 0.6, r + 0.6, pal::GOLD);
  fill_ellipse(cr, cx, cy, r - 0.6, r - 0.6, pal::PAPER);
  // Four dots at angles 0, pi/2, pi and 3pi/2, each r - 1.8 from the centre.
  for (int i = 0; i < 4; ++i) {
    const double a = i * std::numbers::pi / 2;
    fill_ellipse(cr, cx + std::cos(a) * (r - 1.8), cy + std::sin(a) * (r - 1.8), 0.5, 0.5, pal::OUTLINE);
  }
  // The needle: its north end red, pointing up and a little aside.
  for (int end = 0; end < 2; ++end) {
    // s = -1 puts the red tip above and left of the centre; for r 8.5 that tip lands at (cx -
    // 2.975, cy - 6.9), and s = 1 mirrors it below and right.
    const double s = end == 0 ? -1 : 1;
    cairo_move_to(cr, cx + s * 0.35 * r, cy + s * (r - 1.6));
    cairo_line_to(cr, cx - 1.1, cy);
    cairo_line_to(cr, cx + 1.1, cy);
    cairo_close_path(cr);
    set_color(cr, end == 0 ? MAGNET_RED : hex(0x5d6470));
    cairo_fill(cr);
  }
  // The pivot is drawn last so it covers where the two needle halves meet.
  fill_ellipse(cr, cx, cy, 0.8, 0.8, pal::OUTLINE);
}

void led(cairo_t* cr, double x, double y, Rgb colour, bool lit) {
  // The glow comes before the body, so the body covers its centre; a lit LED takes a lighter shade
  // (1.3) and an unlit one a darker shade (0.6).
  if (lit) glow(cr, x, y, 4, colour, 0.7);
  fill_ellipse(cr, x, y, 1.5, 1.5, pal::OUTLINE);
  fill_ellipse(cr, x, y, 1.0, 1.0, lit ? shade(colour, 1.3) : shade(colour, 0.6));
}

void resistor(cairo_t* cr, double x, double y) {
  // The lead runs 8 long, from x - 2 to x + 6, and the 4-wide body drawn over it leaves 2 of wire
  // showing at each end.
  fill_rect(cr, x - 2, y - 0.2, 8, 0.5, pal::STEEL);
  rounded_rect(cr, x, y - 1, 4, 2, 0.8);
  fill_outlined(cr, hex(0xe8cf9a), pal::OUTLINE, 0.4);
  // Bands sit at x + 0.8, x + 1.7 and x + 2.6, and only the middle band takes the second colour.
  for (int band = 0; band < 3; ++band)
    fill_rect(cr, x + 0.8 + band * 0.9, y - 1, 0.5, 2, band == 1 ? hex(0x7a3a8a) : hex(0x8a4a2a));
}

}  // namespace

void paint_floor_lab(cairo_t* cr, int) {
  const Rgb base = hex(0xb7c0c2);
  fill_rect(cr, 0, 0, TILE, TILE, base);
  // The seed is the same on every call, so each floor tile starts from the same seed for its
  // specks.
  Rng rng(77);
  for (int i = 0; i < 26; ++i)
    fill_ellipse(cr, rng.range(1, 31), rng.range(1, 31), 0.7, 0.5, rng.uniform() < 0.5 ? shade(base, 0.85) : pal::WHITE,
                 0.6);
  // Dark lines lie only along the top and left edges, so a row of tiles shows one seam line per
  // tile boundary; the white line just inside lifts the edge.
  fill_rect(cr, 0, 0, TILE, 0.8, shade(base, 0.8));
  fill_rect(cr, 0, 0, 0.8, TILE, shade(base, 0.8));
  fill_rect(cr, 0.8, 0.8, TILE, 0.8, pal::WHITE, 0.45);
}

void paint_workbench(cairo_t* cr, int half) {
  // After bench the coordinates span both halves, so the vice near x 1 to 14 falls on half 0 and
  // the spool at x 53 on half 1.
  bench(cr, half, pal::WOOD);
  // A vice at the left end.
  rounded_rect(cr, 5, 4, 9, 6, 1);
  fill_outlined(cr, hex(0x4f6f8f), pal::OUTLINE, 0.9);
  fill_rect(cr, 3, 6, 3, 2, pal::IRON);
  fill_rect(cr, 1, 5, 1.2, 4, pal::IRON);
  // A hammer and a screwdriver.
  fill_rect(cr, 20, 12.5, 10, 1.6, pal::WOOD_DARK);
  rounded_rect(cr, 29, 10, 3, 6, 0.6);
  fill_outlined(cr, pal::IRON, pal::OUTLINE, 0.6);
  rounded_rect(cr, 36, 11, 5, 2.4, 1);
  fill_outlined(cr, hex(0xe0a030), pal::OUTLINE, 0.6);
  fill_rect(cr, 41, 11.8, 6, 0.8, pal::STEEL);
  // A spool of copper wire for the coils.
  fill_ellipse(cr, 53, 11, 5, 4, pal::OUTLINE);
  fill_ellipse(cr, 53, 11, 4.2, 3.3, pal::COPPER);
  // Two darker rings, of radius 3.2 and 2.2, mark the wire windings on the spool.
  for (double r : {3.2, 2.2}) {
    cairo_arc(cr, 53, 11, r, 0, 2 * std::numbers::pi);
    set_color(cr, shade(pal::COPPER, 0.75));
    cairo_set_line_width(cr, 0.5);
    cairo_stroke(cr);
  }
  fill_ellipse(cr, 53, 11, 1.2, 1, pal::WOOD_DARK);
}

void paint_magnet_bench(cairo_t* cr, int half) {
  bench(cr, half, pal::WOOD_LIGHT);
  horseshoe(cr, 12, 10, 4.5, -0.3);
  horseshoe(cr, 24, 12, 3.5, 0.4);
  paper_clip(cr, 16, 14.5);
  paper_clip(cr, 19, 15.5);
  // A sheet with a bar magnet in iron filings that trace its field.
  rounded_rect(cr, 34, 9, 22, 9, 0.6);
  fill_outlined(cr, pal::PAPER, pal::OUTLINE, 0.7);
  cairo_set_line_width(cr, 0.45);
  set_color(cr, hex(0x5d6470), 0.8);
  // Each k adds two Bézier arcs from pole x 41 to x 49, bulging k above and below y 13.5, which
  // gives three nested field lines on each side; one stroke after the loop draws all six.
  for (double k : {1.5, 3.0, 4.2}) {
    cairo_move_to(cr, 41, 13.5);
    cairo_curve_to(cr, 41, 13.5 - k, 49, 13.5 - k, 49, 13.5);
    cairo_move_to(cr, 41, 13.5);
    cairo_curve_to(cr, 41, 13.5 + k, 49, 13.5 + k, 49, 13.5);
  }
  cairo_stroke(cr);
  // The magnet is painted after the filings, so its body covers where the lines start and end.
  fill_rect(cr, 41, 12, 4, 3, MAGNET_RED);
  fill_rect(cr, 45, 12, 4, 3, hex(0x3f6fa8));
  cairo_rectangle(cr, 41, 12, 8, 3);
  set_color(cr, pal::OUTLINE);
  cairo_set_line_width(cr, 0.6);
  cairo_stroke(cr);
  // With r 2.6 the outer ring reaches x 62.8, the far right end of the bench top.
  compass_face(cr, 59, 6, 2.6);
}

void paint_circuit_bench(cairo_t* cr, int half) {
  bench(cr, half, hex(0xd8dde0));
  // The circuit board with LEDs that light.
  rounded_rect(cr, 5, 9, 24, 8.5, 0.8);
  fill_outlined(cr, BOARD_GREEN, pal::OUTLINE, 0.8);
  // All three traces are collected into one path and drawn by the single stroke that follows.
  cairo_set_line_width(cr, 0.6);
  set_color(cr, hex(0xd8b860), 0.8);
  cairo_move_to(cr, 7, 15.5);
  cairo_line_to(cr, 27, 15.5);
  cairo_move_to(cr, 9, 11);
  cairo_line_to(cr, 9, 15.5);
  cairo_move_to(cr, 20, 11);
  cairo_line_to(cr, 20, 15.5);
  cairo_stroke(cr);
  resistor(cr, 11, 12);
  led(cr, 22.5, 11.5, hex(0xe04040), true);
  led(cr, 25.5, 12.5, pal::FLOWER_YELLOW, true);
  led(cr, 22.5, 14.8, hex(0x40c060), true);
  fill_rect(cr, 16, 10.5, 2.5, 3, pal::IRON);  // a chip
  // A battery and its wires.
  rounded_rect(cr, 31, 8.5, 5, 8, 0.6);
  fill_outlined(cr, hex(0x3a3a44), pal::OUTLINE, 0.7);
  fill_rect(cr, 31, 8.5, 5, 2.5, pal::FLOWER_YELLOW);
  cairo_move_to(cr, 33.5, 8.5);
  // The red wire runs from the battery's top to the board's right edge at (27, 9).
  cairo_curve_to(cr, 32, 5, 28, 6, 27, 9);
  set_color(cr, hex(0xd03030));
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  // The soldering station and a multimeter.
  rounded_rect(cr, 40, 9, 9, 7, 1);
  fill_outlined(cr, hex(0x3f6fa8), pal::OUTLINE, 0.8);
  fill_rect(cr, 41.5, 10.5, 6, 2.4, hex(0x9fe0a0));
  fill_ellipse(cr, 44.5, 14.3, 1, 1, pal::WHITE);
  cairo_move_to(cr, 49, 12);
  cairo_line_to(cr, 52, 6);
  set_color(cr, pal::OUTLINE);
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  rounded_rect(cr, 53, 8.5, 6, 9, 1);
  fill_outlined(cr, hex(0xe0a030), pal::OUTLINE, 0.8);
  fill_rect(cr, 54, 9.7, 4, 2.4, hex(0xc8d8b0));
  fill_ellipse(cr, 56, 14.6, 1.5, 1.5, pal::IRON);
}

void paint_compass_stand(cairo_t* cr, int) {
  soft_shadow(cr, 16, 28.5, 8, 2.2);
  rounded_rect(cr, 10, 25.5, 12, 3.5, 1);
  fill_outlined(cr, pal::WOOD_DARK, pal::OUTLINE, 0.9);
  rounded_rect(cr, 14.5, 16, 3, 10, 0.6);
  fill_outlined(cr, pal::WOOD, pal::OUTLINE, 0.8);
  // With r 8.5 the outer ring, r + 1.2, spans x 6.3 to 25.7, nearly the whole tile.
  compass_face(cr, 16, 10.5, 8.5);
  fill_ellipse(cr, 12.5, 6.5, 3, 1.4, pal::WHITE, 0.45);
}

void paint_coil_stand(cairo_t* cr, int) {
  soft_shadow(cr, 16, 28.5, 12, 2.4);
  rounded_rect(cr, 3, 21, 26, 7, 1.2);
  fill_outlined(cr, pal::WOOD, pal::OUTLINE, 0.9);
  // The iron core through the coil, the coil's windings in copper.
  rounded_rect(cr, 4.5, 13, 23, 5, 0.8);
  fill_outlined(cr, hex(0x8a8f98), pal::OUTLINE, 0.8);
  rounded_rect(cr, 9, 8.5, 14, 14, 1.5);
  fill_outlined(cr, pal::COPPER, pal::OUTLINE, 0.9);
  // Grooves fall at x 10, 11.6 and so on up to 21.2; the next one, 22.8, fails x < 22.5, so there
  // are eight, the last ending at 21.8 inside the coil's edge at 23.
  for (double x = 10; x < 22.5; x += 1.6) fill_rect(cr, x, 9, 0.6, 13, shade(pal::COPPER, 0.72));
  fill_rect(cr, 9.5, 9.5, 13, 1.4, shade(pal::COPPER, 1.3), 0.7);
  // Two terminals with a red and a black wire.
  for (const auto& [x, c] : {std::pair{7.0, hex(0xd03030)}, std::pair{25.0, hex(0x303038)}}) {
    fill_ellipse(cr, x, 24.5, 1.8, 1.4, pal::OUTLINE);
    fill_ellipse(cr, x, 24.3, 1.2, 0.9, c);
  }
  // Paper clips drawn to the core's end.
  paper_clip(cr, 1, 15);
  paper_clip(cr, 27, 14);
}

void paint_cot(cairo_t* cr, int half) {
  // The same two-tile shift as bench, done here directly.
  cairo_translate(cr, -half * TILE, 0);
  soft_shadow(cr, 32, 28.5, 28, 2.4);
  for (double x : {5.0, 56.0}) {
    rounded_rect(cr, x, 16, 2.6, 12.5, 0.6);
    fill_outlined(cr, pal::STEEL, pal::OUTLINE, 0.8);
  }
  rounded_rect(cr, 2, 9, 60, 11, 2);
  fill_outlined(cr, pal::WHITE, pal::OUTLINE, 1);
  fill_rect(cr, 3, 16, 58, 4, hex(0xdfe6ea));
  // The pillow at the head, a folded green blanket at the foot.
  rounded_rect(cr, 4, 7, 13, 8, 3);
  fill_outlined(cr, pal::PAPER, pal::OUTLINE, 0.9);
  rounded_rect(cr, 36, 9, 24, 10, 1.5);
  fill_outlined(cr, hex(0x6f9a55), pal::OUTLINE, 0.9);
  fill_rect(cr, 36, 12.5, 24, 1.2, shade(hex(0x6f9a55), 0.8));
}

void paint_first_aid(cairo_t* cr, int) {
  rounded_rect(cr, 7.5, 6.5, 18, 18, 1.5);
  fill_rect(cr, 8.5, 7.5, 18, 18, pal::OUTLINE, 0.25);
  rounded_rect(cr, 7, 6, 18, 18, 1.5);
  fill_outlined(cr, SIGN_GREEN, pal::OUTLINE, 1);
  // Two overlapping bars, 4 by 12 and 12 by 4, both centred on (16, 15), make the cross.
  fill_rect(cr, 14, 9, 4, 12, pal::WHITE);
  fill_rect(cr, 10, 13, 12, 4, pal::WHITE);
  fill_rect(cr, 8, 7, 16, 1, pal::WHITE, 0.35);
  fill_rect(cr, 22, 14, 1.5, 3, shade(SIGN_GREEN, 0.6));  // the handle
}

void paint_led_board(cairo_t* cr, int) {
  rounded_rect(cr, 4, 6, 24, 18, 1.2);
  fill_outlined(cr, hex(0x2a2f38), pal::OUTLINE, 1);
  const Rgb colours[] = {hex(0xe04040), pal::FLOWER_YELLOW, hex(0x40c060), hex(0x4a8ae0)};
  // The LEDs form a 5 by 3 grid at x 8 to 24 and y 10 to 20; the colour index (row + col) % 4
  // shifts one step along each row and column.
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 5; ++col)
      led(cr, 8 + col * 4, 10 + row * 5, colours[(row + col) % 4], (row * 5 + col) % 3 != 1);
}

}  // namespace assets
