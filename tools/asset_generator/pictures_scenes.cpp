/*
 * Paints the complete scene pictures with cairo and hands them out as a table of Picture entries
 * through scene_pictures(). The two 798 x 600 puzzle scenes are layered back to front from helpers
 * for stars, sea, turbines and houses, so every later fill covers what came before. The three
 * Funki pages differ only in their spoken line and whether funki_page adds a warning triangle or a
 * listening prompt.
 */
#include <cmath>
#include <numbers>

#include "palette.hpp"
#include "picture_kit.hpp"
#include "pictures.hpp"

// Whole scenes: the two hidden puzzle pictures (798 x 600) and Funki's pictures that stand beside the
// spoken audio.
namespace assets {
namespace {

using namespace kit;

constexpr double PI = std::numbers::pi;

// Scatters 70 dots over the w by h area, each with its own opacity between 0.4 and 1; the seed
// picks the pattern.
void stars(cairo_t* cr, double w, double h, unsigned seed) {
  Rng rng(seed);
  for (int i = 0; i < 70; ++i) fill_ellipse(cr, rng.range(0, w), rng.range(0, h), 1.6, 1.6, pal::WHITE, rng.range(0.4, 1));
}

// Fills from top down to h with a gradient, then draws six staggered rows of arcs 28 apart,
// starting 25 below top; with top 420 the rows sit at 445 to 585, inside the 600 high picture.
void waves(cairo_t* cr, double top, double w, double h) {
  cairo_rectangle(cr, 0, top, w, h - top);
  fill_vertical_gradient(cr, top, hex(0x2c4f7c), h, hex(0x173253));
  set_color(cr, hex(0x6e9cc8), 0.5);
  cairo_set_line_width(cr, 3);
  for (int row = 0; row < 6; ++row) {
    const double y = top + 25 + row * 28;
    // Odd rows start 40 further right, half the 80 step, so the arcs of neighbouring rows
    // interleave.
    for (double x = (row % 2) * 40; x < w; x += 80) {
      cairo_move_to(cr, x, y);
      cairo_curve_to(cr, x + 15, y - 8, x + 30, y - 8, x + 45, y);
    }
  }
  // All arcs from both loops were collected into one path, so a single stroke draws every one of
  // them.
  cairo_stroke(cr);
}

// A lighthouse at night: its lamp is a lamp in a circuit, too.
void paint_leuchtturm(cairo_t* cr, int) {
  constexpr double w = 798, h = 600;
  cairo_rectangle(cr, 0, 0, w, h);
  fill_vertical_gradient(cr, 0, hex(0x141a3c), 420, hex(0x3a3f78));
  // Stars are limited to the top 400 so they stay above the sea, which starts at 420.
  stars(cr, w, 400, 7);
  fill_ellipse(cr, 680, 90, 42, 42, hex(0xfff4d0));
  // This second ellipse is offset by 18 and 10, so it covers part of the first one.
  fill_ellipse(cr, 698, 80, 38, 38, hex(0x2a2f62));
  // The beam.
  cairo_move_to(cr, 300, 165);
  cairo_line_to(cr, w, 60);
  cairo_line_to(cr, w, 280);
  cairo_close_path(cr);
  // The fan runs from the lamp at x 300 to the right edge, and its opacity falls from 0.75 there
  // to 0 at the edge; the pattern is destroyed once the fill has used it.
  cairo_pattern_t* beam = cairo_pattern_create_linear(300, 0, w, 0);
  cairo_pattern_add_color_stop_rgba(beam, 0, 1, 0.92, 0.6, 0.75);
  cairo_pattern_add_color_stop_rgba(beam, 1, 1, 0.92, 0.6, 0.0);
  cairo_set_source(cr, beam);
  cairo_fill(cr);
  cairo_pattern_destroy(beam);
  waves(cr, 420, w, h);
  // The rocks.
  cairo_move_to(cr, 110, 470);
  cairo_curve_to(cr, 160, 380, 420, 380, 480, 470);
  cairo_close_path(cr);
  fill_outlined(cr, hex(0x4a4450), hex(0x221e2a), 3);
  // The tower with red and white bands.
  const double base = 420, top = 190;
  for (int band = 0; band < 5; ++band) {
    // Each band is (420 - 190) / 5 = 46 high and 8 wider per side at its foot than at its head:
    // band 0 goes from 34 to 42, band 4 from 66 to 74, so the tower widens downward.
    const double y0 = top + band * (base - top) / 5, y1 = y0 + (base - top) / 5;
    const double half0 = 34 + band * 8, half1 = half0 + 8;
    cairo_move_to(cr, 300 - half0, y0);
    cairo_line_to(cr, 300 + half0, y0);
    cairo_line_to(cr, 300 + half1, y1);
    cairo_line_to(cr, 300 - half1, y1);
    cairo_close_path(cr);
    set_color(cr, band % 2 ? pal::WHITE : hex(0xd9483b));
    cairo_fill(cr);
  }
  fill_rect(cr, 288, 370, 24, 50, hex(0x5a3a2a));
  fill_rect(cr, 252, 180, 96, 12, hex(0x2e2a3a));
  rounded_rect(cr, 266, 130, 68, 52, 6);
  fill_outlined(cr, hex(0xfff2b0), hex(0x2e2a3a), 4);
  // The glow is centred on the lamp room: 130 + 52 / 2 = 156.
  glow(cr, 300, 156, 90, BULB_ON, 0.9);
  cairo_move_to(cr, 258, 130);
  cairo_line_to(cr, 300, 96);
  cairo_line_to(cr, 342, 130);
  cairo_close_path(cr);
  fill_outlined(cr, hex(0xd9483b), hex(0x2e2a3a), 4);
  // A little boat that finds its way home.
  cairo_move_to(cr, 560, 500);
  cairo_line_to(cr, 660, 500);
  cairo_line_to(cr, 640, 525);
  cairo_line_to(cr, 580, 525);
  cairo_close_path(cr);
  fill_outlined(cr, hex(0xc38c55), hex(0x2e2a3a), 3);
  cairo_move_to(cr, 610, 500);
  cairo_line_to(cr, 610, 430);
  cairo_line_to(cr, 650, 490);
  cairo_close_path(cr);
  fill_outlined(cr, pal::WHITE, hex(0x2e2a3a), 3);
  text(cr, "Gut gemacht!", "Bold 30", 620, 565, pal::FLOWER_YELLOW);
}

// The mast tapers from 12 wide at the ground to 6 at the hub. Three blades, each half the height
// long, are rotated 2π/3 apart from angle, and the hub is painted last so it covers their roots.
void turbine(cairo_t* cr, double x, double ground, double height, double angle) {
  cairo_move_to(cr, x - 6, ground);
  cairo_line_to(cr, x - 3, ground - height);
  cairo_line_to(cr, x + 3, ground - height);
  cairo_line_to(cr, x + 6, ground);
  cairo_close_path(cr);
  fill_outlined(cr, pal::WHITE, hex(0x8a8a92), 2);
  for (int i = 0; i < 3; ++i) {
    // Each blade gets its own Saved scope, so the translate and rotate start fresh for every blade
    // instead of adding up.
    Saved saved(cr);
    cairo_translate(cr, x, ground - height);
    cairo_rotate(cr, angle + i * 2 * PI / 3);
    cairo_move_to(cr, 0, -4);
    cairo_curve_to(cr, height * 0.2, -8, height * 0.45, -3, height * 0.5, 0);
    cairo_curve_to(cr, height * 0.4, 4, height * 0.2, 5, 0, 4);
    cairo_close_path(cr);
    fill_outlined(cr, pal::WHITE, hex(0x8a8a92), 2);
  }
  fill_ellipse(cr, x, ground - height, 6, 6, hex(0xd0d0d8));
}

// Here x is the wall's left edge and ground its foot. The 100 by 70 wall gets a roof that
// overhangs by 12 on each side and peaks 120 above the ground.
void house(cairo_t* cr, double x, double ground, Rgb wall, Rgb roof_colour, bool solar) {
  fill_rect(cr, x, ground - 70, 100, 70, wall);
  cairo_move_to(cr, x - 12, ground - 68);
  cairo_line_to(cr, x + 50, ground - 120);
  cairo_line_to(cr, x + 112, ground - 68);
  cairo_close_path(cr);
  fill_outlined(cr, roof_colour, kit::INK, 3);
  if (solar) {
    for (int i = 0; i < 3; ++i) {
      // Each of the three panels is shifted 14 right and 11 down, so together they step down the
      // right slope of the roof.
      cairo_move_to(cr, x + 56 + i * 14, ground - 110 + i * 11);
      cairo_line_to(cr, x + 70 + i * 14, ground - 110 + i * 11);
      cairo_line_to(cr, x + 84 + i * 14, ground - 99 + i * 11);
      cairo_line_to(cr, x + 70 + i * 14, ground - 99 + i * 11);
      cairo_close_path(cr);
      fill_outlined(cr, hex(0x2c4a8a), hex(0x9fb8e0), 1.5);
    }
  }
  fill_rect(cr, x + 16, ground - 50, 22, 20, pal::LAMP_LIGHT);
  fill_rect(cr, x + 62, ground - 50, 22, 20, pal::LAMP_LIGHT);
  fill_rect(cr, x + 42, ground - 34, 18, 34, pal::WOOD_DARK);
}

// A sunny valley with wind turbines and solar roofs: where the electricity for the town comes from.
void paint_windpark(cairo_t* cr, int) {
  constexpr double w = 798, h = 600;
  cairo_rectangle(cr, 0, 0, w, h);
  fill_vertical_gradient(cr, 0, hex(0x7fc4ef), 380, hex(0xd8f0fb));
  glow(cr, 120, 100, 110, pal::FLOWER_YELLOW, 0.7);
  fill_ellipse(cr, 120, 100, 48, 48, pal::FLOWER_YELLOW);
  fair_cloud(cr, 420, 90, 60, 26);
  fair_cloud(cr, 620, 150, 60, 26);
  hill(cr, w, h, 360, {200, 280}, {420, 300}, 340, pal::GRASS_LIGHT);
  turbine(cr, 520, 330, 190, 0.3);
  turbine(cr, 650, 345, 160, 1.2);
  turbine(cr, 380, 318, 140, 2.0);
  hill(cr, w, h, 470, {250, 400}, {500, 430}, 420, pal::GRASS);
  house(cr, 80, 520, hex(0xfbe3c0), hex(0xc0504a), true);
  house(cr, 240, 510, hex(0xe8f0f7), hex(0x3f6fa8), true);
  house(cr, 560, 540, hex(0xf5e6a8), hex(0x5d8a55), false);
  // A power line from the turbines to the town.
  set_color(cr, kit::INK, 0.7);
  cairo_set_line_width(cr, 2);
  // The line starts at the base of the first turbine, which stands at 520, 330.
  cairo_move_to(cr, 520, 330);
  cairo_curve_to(cr, 470, 380, 420, 400, 350, 410);
  cairo_stroke(cr);
  funki(cr, 700, 470, 110, 0.2);
}

void funki_page(cairo_t* cr, const char* say, bool warning) {
  funki_speaks(cr, say);
  if (warning) {
    // These coordinates lie beyond 798, so they only fit the wider FRAME_W pages. The triangle's
    // apex is at 1010, 360 and its base spans 930 to 1090 at 490.
    cairo_move_to(cr, 1010, 360);
    cairo_line_to(cr, 1090, 490);
    cairo_line_to(cr, 930, 490);
    cairo_close_path(cr);
    // Round joins keep the corners of the 8 wide outline from forming sharp spikes.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    fill_outlined(cr, pal::FLOWER_YELLOW, INK, 8);
    text(cr, "!", "Bold 60", 1010, 452, INK);
  } else {
    text(cr, "Hör gut zu!", "Bold Italic 26", 820, 420, ACCENT);
  }
}

void paint_funki_stromkreis(cairo_t* cr, int) {
  funki_page(cr, "Hallo, ich bin Funki! Ich erzähle dir, wie ein Stromkreis funktioniert.", false);
}
void paint_funki_ohm(cairo_t* cr, int) { funki_page(cr, "U = R · I – das ohmsche Gesetz erkläre ich dir jetzt!", false); }
void paint_funki_sicherheit(cairo_t* cr, int) {
  funki_page(cr, "Strom ist nützlich, aber auch gefährlich. Hör dir meine Regeln an!", true);
}

// Puzzle scenes are 798 x 600; the Funki pages use the frame size that their right-hand drawing
// needs.
constexpr Picture SCENES[] = {
    {"puzzle_leuchtturm.png", 798, 600, 1, paint_leuchtturm},
    {"puzzle_windpark.png", 798, 600, 1, paint_windpark},
    {"funki_stromkreis.png", FRAME_W, FRAME_H, 1, paint_funki_stromkreis},
    {"funki_ohm.png", FRAME_W, FRAME_H, 1, paint_funki_ohm},
    {"funki_sicherheit.png", FRAME_W, FRAME_H, 1, paint_funki_sicherheit},
};

}  // namespace

std::span<const Picture> scene_pictures() { return SCENES; }

}  // namespace assets
