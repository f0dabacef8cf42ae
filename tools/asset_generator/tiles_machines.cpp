#include <cmath>
#include <numbers>

#include "painters.hpp"
#include "palette.hpp"
#include "tiles.hpp"

// The models and machines of the houses about generators, energy and weather: a hand generator, a transformer,
// a pylon, a solar panel, a wind turbine, an electricity meter, a weather station and a lightning rod.
namespace assets {
namespace {

constexpr Rgb MACHINE = hex(0x4e7a8c);
constexpr Rgb WARNING = hex(0xf5cf4f);
constexpr Rgb PANEL_BLUE = hex(0x2f4f8f);

void stroke_line(cairo_t* cr, double x0, double y0, double x1, double y1, Rgb c, double width) {
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  set_color(cr, c);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

// A yellow warning triangle with a lightning arrow.
void warning_sign(cairo_t* cr, double cx, double cy, double size) {
  cairo_move_to(cr, cx, cy - size);
  cairo_line_to(cr, cx + size, cy + size * 0.75);
  cairo_line_to(cr, cx - size, cy + size * 0.75);
  cairo_close_path(cr);
  fill_outlined(cr, WARNING, pal::OUTLINE, 0.6);
  cairo_move_to(cr, cx + 0.2 * size, cy - 0.5 * size);
  cairo_line_to(cr, cx - 0.3 * size, cy + 0.15 * size);
  cairo_line_to(cr, cx + 0.15 * size, cy + 0.1 * size);
  cairo_line_to(cr, cx - 0.2 * size, cy + 0.6 * size);
  set_color(cr, pal::OUTLINE);
  cairo_set_line_width(cr, 0.6);
  cairo_stroke(cr);
}

void plinth(cairo_t* cr, double x, double y, double w, double h, Rgb c) {
  rounded_rect(cr, x, y, w, h, 1.2);
  fill_outlined(cr, c, pal::OUTLINE, 0.9);
  fill_rect(cr, x + 1, y + 0.8, w - 2, 1, shade(c, 1.25), 0.8);
}

void lightning_bolt(cairo_t* cr, double x, double y, double s) {
  cairo_move_to(cr, x + 2 * s, y);
  cairo_line_to(cr, x - 1 * s, y + 5 * s);
  cairo_line_to(cr, x + 1 * s, y + 5 * s);
  cairo_line_to(cr, x - 2 * s, y + 10 * s);
  cairo_line_to(cr, x + 3.5 * s, y + 3.8 * s);
  cairo_line_to(cr, x + 1.2 * s, y + 3.8 * s);
  cairo_line_to(cr, x + 3.5 * s, y);
  cairo_close_path(cr);
  fill_outlined(cr, pal::FLOWER_YELLOW, pal::OUTLINE, 0.6);
}

}  // namespace

// A hand generator two tiles wide: a crank wheel drives, by a belt, the dynamo that lights a lamp.
void paint_generator(cairo_t* cr, int half) {
  cairo_translate(cr, -half * TILE, 0);
  soft_shadow(cr, 32, 28.5, 29, 2.5);
  plinth(cr, 2, 20, 60, 8, pal::WOOD_DARK);
  // The wheel with its crank.
  fill_ellipse(cr, 14, 12, 9, 9, pal::OUTLINE);
  fill_ellipse(cr, 14, 12, 8, 8, hex(0xb8483e));
  fill_ellipse(cr, 14, 12, 5.5, 5.5, shade(hex(0xb8483e), 0.75));
  for (int spoke = 0; spoke < 3; ++spoke) {
    const double a = spoke * 2 * std::numbers::pi / 3 + 0.3;
    stroke_line(cr, 14, 12, 14 + std::cos(a) * 7.5, 12 + std::sin(a) * 7.5, hex(0xb8483e), 1.6);
  }
  fill_ellipse(cr, 14, 12, 1.6, 1.6, pal::STEEL);
  stroke_line(cr, 14, 12, 8, 6, pal::IRON, 1.6);
  rounded_rect(cr, 5.5, 3, 3.4, 4.6, 1.2);
  fill_outlined(cr, pal::WOOD, pal::OUTLINE, 0.6);
  fill_rect(cr, 12.6, 19, 3, 2, pal::IRON);
  // The belt to the dynamo.
  cairo_move_to(cr, 14, 4);
  cairo_line_to(cr, 36, 8.5);
  cairo_move_to(cr, 14, 20);
  cairo_line_to(cr, 36, 15.5);
  set_color(cr, pal::OUTLINE);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  // The dynamo: a housing with its copper coil showing.
  rounded_rect(cr, 33, 7, 16, 13, 3);
  fill_outlined(cr, MACHINE, pal::OUTLINE, 1);
  rounded_rect(cr, 37, 9.5, 8, 8, 1);
  fill_outlined(cr, pal::COPPER, pal::OUTLINE, 0.6);
  for (double y = 10.5; y < 17.5; y += 1.4) fill_rect(cr, 37.5, y, 7, 0.5, shade(pal::COPPER, 0.7));
  fill_ellipse(cr, 36, 12, 2.4, 2.4, pal::STEEL);
  // Wires up to a glowing lamp.
  cairo_move_to(cr, 49, 12);
  cairo_curve_to(cr, 53, 12, 52, 9, 55, 8);
  set_color(cr, hex(0xd03030));
  cairo_set_line_width(cr, 0.9);
  cairo_stroke(cr);
  glow(cr, 57, 5, 8, pal::LAMP_LIGHT, 0.8);
  fill_ellipse(cr, 57, 5, 3.4, 3.6, pal::OUTLINE);
  fill_ellipse(cr, 57, 5, 2.8, 3, pal::LAMP_LIGHT);
  fill_rect(cr, 55.5, 8, 3, 3, pal::STEEL);
  fill_rect(cr, 54, 11, 6, 9, pal::WOOD);
}

void paint_transformer(cairo_t* cr, int) {
  soft_shadow(cr, 16, 28.5, 13, 2.4);
  plinth(cr, 3, 24, 26, 5, pal::STONE_DARK);
  // The tank with its cooling fins.
  rounded_rect(cr, 6, 10, 20, 15, 1.5);
  fill_outlined(cr, hex(0x8a9aa0), pal::OUTLINE, 1);
  for (double x = 8; x < 25; x += 3) fill_rect(cr, x, 11.5, 1.4, 12, shade(hex(0x8a9aa0), 0.78));
  // Two bushings with their insulator discs: high voltage in, low voltage out.
  for (const auto& [x, discs] : {std::pair{11.0, 4}, std::pair{21.0, 2}}) {
    for (int d = 0; d < discs; ++d) {
      fill_ellipse(cr, x, 9 - d * 2, 2.6, 1.1, pal::OUTLINE);
      fill_ellipse(cr, x, 9 - d * 2, 2.1, 0.7, hex(0xa05a3a));
    }
    fill_rect(cr, x - 0.5, 9 - discs * 2 - 1.5, 1, 2, pal::STEEL);
  }
  warning_sign(cr, 16, 18, 4);
}

void paint_pylon_model(cairo_t* cr, int) {
  soft_shadow(cr, 16, 28.5, 11, 2.4);
  plinth(cr, 5, 24, 22, 5, pal::WOOD);
  // A lattice mast narrowing upwards, with two cross arms.
  cairo_set_line_width(cr, 1.1);
  set_color(cr, hex(0x5d6470));
  cairo_move_to(cr, 10, 24.5);
  cairo_line_to(cr, 14.5, 3);
  cairo_move_to(cr, 22, 24.5);
  cairo_line_to(cr, 17.5, 3);
  for (double y = 21; y > 5; y -= 4) {
    const double inset = (24.5 - y) * 4.5 / 21.5;
    cairo_move_to(cr, 10 + inset, y);
    cairo_line_to(cr, 22 - inset - 0.9, y - 4);
    cairo_move_to(cr, 22 - inset, y);
    cairo_line_to(cr, 10 + inset + 0.9, y - 4);
  }
  cairo_stroke(cr);
  for (const auto& [y, w] : {std::pair{6.0, 11.0}, std::pair{12.0, 13.0}}) {
    stroke_line(cr, 16 - w, y, 16 + w, y, hex(0x5d6470), 1.4);
    for (double x : {16 - w + 1, 16 + w - 1}) fill_rect(cr, x - 0.6, y, 1.2, 2.5, hex(0xa05a3a));
  }
  fill_ellipse(cr, 16, 2.5, 1, 1, hex(0xd03030));
}

void paint_solar_panel(cairo_t* cr, int) {
  soft_shadow(cr, 16, 28.5, 13, 2.4);
  fill_rect(cr, 8, 18, 2, 10, pal::IRON);
  fill_rect(cr, 22, 14, 2, 14, pal::IRON);
  // The panel, tilted towards the sun: a frame around a grid of blue cells.
  cairo_move_to(cr, 3, 22);
  cairo_line_to(cr, 29, 22);
  cairo_line_to(cr, 26, 5);
  cairo_line_to(cr, 6, 5);
  cairo_close_path(cr);
  fill_outlined(cr, pal::STEEL, pal::OUTLINE, 1);
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 4; ++col) {
      const double t0 = row / 3.0, t1 = (row + 1) / 3.0;
      auto x_at = [](double t, double u) { return (4.6 + 1.9 * t) + u * (22.8 - 3.8 * t); };
      auto y_at = [](double t) { return 20.8 - t * 14.6; };
      const double u0 = col / 4.0 + 0.012, u1 = (col + 1) / 4.0 - 0.012;
      cairo_move_to(cr, x_at(t0 + 0.02, u0), y_at(t0 + 0.02));
      cairo_line_to(cr, x_at(t0 + 0.02, u1), y_at(t0 + 0.02));
      cairo_line_to(cr, x_at(t1 - 0.02, u1), y_at(t1 - 0.02));
      cairo_line_to(cr, x_at(t1 - 0.02, u0), y_at(t1 - 0.02));
      cairo_close_path(cr);
      set_color(cr, (row + col) % 2 ? PANEL_BLUE : shade(PANEL_BLUE, 1.15));
      cairo_fill(cr);
    }
  }
  cairo_move_to(cr, 9, 19);
  cairo_line_to(cr, 15, 7);
  set_color(cr, pal::WHITE, 0.35);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
}

// A wind turbine model two tiles tall: the rotor on top, the tower's foot below.
void paint_wind_turbine(cairo_t* cr, int half) {
  cairo_translate(cr, 0, -half * TILE);
  soft_shadow(cr, 16, 60.5, 10, 2.4);
  plinth(cr, 7, 55, 18, 6, pal::WOOD);
  cairo_move_to(cr, 14.4, 56);
  cairo_line_to(cr, 15.2, 16);
  cairo_line_to(cr, 16.8, 16);
  cairo_line_to(cr, 17.6, 56);
  cairo_close_path(cr);
  fill_outlined(cr, pal::WHITE, pal::OUTLINE, 0.9);
  rounded_rect(cr, 13, 13, 8, 4.5, 1.8);
  fill_outlined(cr, pal::WHITE, pal::OUTLINE, 0.9);
  for (int blade = 0; blade < 3; ++blade) {
    Saved saved(cr);
    cairo_translate(cr, 14.5, 15);
    cairo_rotate(cr, blade * 2 * std::numbers::pi / 3 + 0.35);
    cairo_move_to(cr, 0, -1.2);
    cairo_curve_to(cr, 5, -2.6, 10, -1.6, 13.5, 0);
    cairo_curve_to(cr, 10, 1.2, 5, 1.4, 0, 1.2);
    cairo_close_path(cr);
    fill_outlined(cr, pal::WHITE, pal::OUTLINE, 0.8);
    fill_rect(cr, 10.5, -0.8, 2.5, 1.4, hex(0xd03030), 0.9);
  }
  fill_ellipse(cr, 14.5, 15, 2, 2, pal::OUTLINE);
  fill_ellipse(cr, 14.5, 15, 1.3, 1.3, pal::STEEL);
}

void paint_power_meter(cairo_t* cr, int) {
  fill_rect(cr, 8, 6, 17, 21, pal::OUTLINE, 0.25);
  rounded_rect(cr, 7, 5, 17, 21, 1.5);
  fill_outlined(cr, hex(0x3a3a44), pal::OUTLINE, 1);
  rounded_rect(cr, 9, 7, 13, 12, 1);
  fill_outlined(cr, hex(0xe6ece8), pal::OUTLINE, 0.6);
  // The counter's digits and the turning disc below them.
  for (int digit = 0; digit < 5; ++digit) {
    fill_rect(cr, 10 + digit * 2.3, 8.5, 2, 3.4, digit == 4 ? hex(0xb8483e) : pal::IRON);
    fill_rect(cr, 10.6 + digit * 2.3, 9.4, 0.8, 1.6, pal::WHITE, 0.8);
  }
  fill_ellipse(cr, 15.5, 15.5, 4.5, 1.3, pal::OUTLINE);
  fill_ellipse(cr, 15.5, 15.3, 4, 0.9, pal::STEEL);
  fill_rect(cr, 15, 14.4, 1.4, 1.8, hex(0xb8483e));
  fill_rect(cr, 10, 21, 11, 3, pal::IRON);
  for (double x : {11.5, 15.5, 19.5}) fill_ellipse(cr, x, 22.5, 0.9, 0.9, pal::STEEL);
}

// A weather station two tiles tall: cups and a wind vane on a mast, the white thermometer hut below.
void paint_weather_station(cairo_t* cr, int half) {
  cairo_translate(cr, 0, -half * TILE);
  soft_shadow(cr, 16, 60.5, 12, 2.4);
  fill_rect(cr, 15, 4, 2, 34, hex(0x8a8f98));
  // The cup anemometer.
  stroke_line(cr, 8, 8, 24, 8, pal::IRON, 1);
  for (double x : {7.5, 24.5}) {
    fill_ellipse(cr, x, 8, 2.6, 2.2, pal::OUTLINE);
    fill_ellipse(cr, x, 8, 2, 1.6, hex(0xd03030));
  }
  fill_ellipse(cr, 16, 8, 1.6, 1.6, pal::IRON);
  // The wind vane above it, pointing into the wind.
  stroke_line(cr, 9, 2.5, 23, 2.5, pal::IRON, 1);
  cairo_move_to(cr, 7, 2.5);
  cairo_line_to(cr, 10, 0.6);
  cairo_line_to(cr, 10, 4.4);
  cairo_close_path(cr);
  fill_outlined(cr, pal::IRON, pal::OUTLINE, 0.4);
  cairo_move_to(cr, 21, 2.5);
  cairo_line_to(cr, 25, 0.2);
  cairo_line_to(cr, 25, 4.8);
  cairo_close_path(cr);
  fill_outlined(cr, pal::GOLD, pal::OUTLINE, 0.5);
  // The louvred hut on its legs.
  for (double x : {8.0, 22.5}) fill_rect(cr, x, 48, 1.6, 13, pal::WOOD_DARK);
  cairo_move_to(cr, 4, 32);
  cairo_line_to(cr, 16, 27);
  cairo_line_to(cr, 28, 32);
  cairo_close_path(cr);
  fill_outlined(cr, pal::WHITE, pal::OUTLINE, 0.9);
  rounded_rect(cr, 6, 32, 20, 17, 0.8);
  fill_outlined(cr, pal::WHITE, pal::OUTLINE, 0.9);
  for (double y = 34.5; y < 48; y += 2.2) fill_rect(cr, 7.5, y, 17, 0.7, hex(0xb8c0c8));
  fill_rect(cr, 15.6, 33, 0.8, 15, hex(0xb8c0c8));
}

void paint_lightning_model(cairo_t* cr, int) {
  soft_shadow(cr, 16, 28.5, 13, 2.4);
  plinth(cr, 3, 23, 26, 6, hex(0x6f9a55));
  // A little house with its lightning rod and the conductor down into the ground.
  rounded_rect(cr, 8, 15, 14, 9, 0.6);
  fill_outlined(cr, pal::PAPER, pal::OUTLINE, 0.9);
  fill_rect(cr, 13, 18.5, 4, 5.5, pal::WOOD_DARK);
  cairo_move_to(cr, 6, 16);
  cairo_line_to(cr, 15, 8.5);
  cairo_line_to(cr, 24, 16);
  cairo_close_path(cr);
  fill_outlined(cr, hex(0xb8483e), pal::OUTLINE, 0.9);
  stroke_line(cr, 15, 8.5, 15, 2, pal::COPPER, 1.1);
  cairo_move_to(cr, 15, 8.5);
  cairo_line_to(cr, 23.5, 15.5);
  cairo_line_to(cr, 23.5, 26);
  set_color(cr, pal::COPPER);
  cairo_set_line_width(cr, 0.9);
  cairo_stroke(cr);
  fill_rect(cr, 22, 26, 3.5, 1.2, shade(pal::COPPER, 0.7));
  lightning_bolt(cr, 24, 0.5, 0.7);
}

}  // namespace assets
