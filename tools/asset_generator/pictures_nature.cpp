#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <numbers>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "palette.hpp"
#include "picture_kit.hpp"
#include "pictures.hpp"

// House 9, electricity in nature and in the body: a balloon charged by rubbing, a lightning strike into a
// lightning rod with its thunder counted in seconds, the body's own tiny currents beside the dangerous ones, the
// way of a current through a body that touches a broken cable, and the rules for a thunderstorm.
namespace assets {
namespace {

using namespace kit;

constexpr double W = FRAME_W, H = FRAME_H;
constexpr double PI = std::numbers::pi;

constexpr Rgb SKIN = hex(0xf1c7a0), HAIR = hex(0x8a5a34), SHIRT = hex(0x5d8a55), TROUSERS = hex(0x3f5f8a);
constexpr Rgb BALLOON = hex(0xe0574c), STORM_CLOUD = hex(0x5f6a80), NIGHT = hex(0x1d2440), DUSK = hex(0x4a5478);
constexpr Rgb NERVE = hex(0xf0b429), HEART = hex(0xd9483b), SAFE_GREEN = hex(0x3f8a4a);
constexpr double HEAD_SPREAD = 0.75;  // the arrow heads here are a little slimmer than the kit's

// A limb with an outline: a thick round stroke over a slightly thicker dark one.
void limb(cairo_t* cr, double x0, double y0, double x1, double y1, double width, Rgb colour) {
  line(cr, x0, y0, x1, y1, width + 6, INK);
  line(cr, x0, y0, x1, y1, width, colour);
}

// A charge as school books draw it: a small round badge with a plus or a minus.
void charge(cairo_t* cr, double x, double y, bool positive, double r = 13) {
  const Rgb colour = positive ? PLUS_RED : MINUS_BLUE;
  disc(cr, x, y, r, pal::WHITE, colour, 2.5);
  line(cr, x - r * 0.55, y, x + r * 0.55, y, 3.5, colour);
  if (positive) line(cr, x, y - r * 0.55, x, y + r * 0.55, 3.5, colour);
}

void cloud(cairo_t* cr, double x, double y, double s, Rgb colour) {
  constexpr double BUMPS[][3] = {{-0.62, 0.12, 0.34}, {-0.28, -0.16, 0.42}, {0.18, -0.24, 0.46},
                                 {0.6, 0.06, 0.36},   {0.0, 0.16, 0.44},    {0.34, 0.2, 0.34}};
  for (const auto& b : BUMPS) fill_ellipse(cr, x + b[0] * s, y + b[1] * s, b[2] * s, b[2] * s * 0.78, colour);
  // A flatter, darker underside, as a thundercloud has.
  fill_ellipse(cr, x, y + 0.24 * s, 0.78 * s, 0.16 * s, shade(colour, 0.85));
}

// The zigzag way of a lightning bolt from (x0, y0) to (x1, y1); the same seed gives the same bolt in every frame.
std::vector<std::pair<double, double>> bolt_path(double x0, double y0, double x1, double y1, unsigned seed) {
  Rng rng(seed);
  constexpr int STEPS = 9;
  std::vector<std::pair<double, double>> points;
  const double jag = std::hypot(x1 - x0, y1 - y0) * 0.09;
  for (int i = 0; i <= STEPS; ++i) {
    const double t = static_cast<double>(i) / STEPS;
    const double off = (i == 0 || i == STEPS) ? 0 : rng.range(-jag, jag);
    points.emplace_back(x0 + (x1 - x0) * t + off, y0 + (y1 - y0) * t);
  }
  return points;
}

// Draws the first `reach` (0 .. 1) of the bolt: a wide soft glow and a bright core.
void bolt(cairo_t* cr, const std::vector<std::pair<double, double>>& points, double reach, double width) {
  const size_t last = static_cast<size_t>(std::lround(reach * static_cast<double>(points.size() - 1)));
  if (last == 0) return;
  Saved saved(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  for (const auto& [w, colour, alpha] : {std::tuple{width * 4, BULB_ON, 0.25}, {width * 2, BULB_ON, 0.6},
                                         {width, pal::WHITE, 1.0}}) {
    cairo_new_path(cr);
    cairo_move_to(cr, points[0].first, points[0].second);
    for (size_t i = 1; i <= last; ++i) cairo_line_to(cr, points[i].first, points[i].second);
    set_color(cr, colour, alpha);
    cairo_set_line_width(cr, w);
    cairo_stroke(cr);
  }
}

// A simple person standing on `ground`, about `height` tall, facing the viewer. The hand on the viewer's right
// may reach out: it is given in hundredths of the height, right of x and above the ground.
void person(cairo_t* cr, double x, double ground, double height, Rgb shirt, Point right_hand = {24, 44}) {
  const double s = height / 100;
  limb(cr, x - 7 * s, ground - 42 * s, x - 9 * s, ground - 3 * s, 9 * s, TROUSERS);
  limb(cr, x + 7 * s, ground - 42 * s, x + 9 * s, ground - 3 * s, 9 * s, TROUSERS);
  limb(cr, x - 15 * s, ground - 72 * s, x - 24 * s, ground - 44 * s, 7 * s, SKIN);
  limb(cr, x + 15 * s, ground - 72 * s, x + right_hand.x * s, ground - right_hand.y * s, 7 * s, SKIN);
  rounded_rect(cr, x - 16 * s, ground - 78 * s, 32 * s, 40 * s, 8 * s);
  fill_outlined(cr, shirt, INK, 3);
  disc(cr, x, ground - 88 * s, 12 * s, SKIN);
  cairo_new_path(cr);
  cairo_arc(cr, x, ground - 90 * s, 12.5 * s, PI * 1.05, PI * 1.95);
  set_color(cr, HAIR);
  cairo_set_line_width(cr, 5 * s);
  cairo_stroke(cr);
}

// The learner's safe pose in a thunderstorm, seen from the side: crouched, feet together, arms round the knees.
void crouching_person(cairo_t* cr, double x, double ground, double size) {
  const double s = size / 100;
  const double hip_x = x - 15 * s, hip_y = ground - 30 * s, knee_x = x + 30 * s, knee_y = ground - 48 * s;
  const double shoulder_x = x + 4 * s, shoulder_y = ground - 76 * s;
  limb(cr, x + 12 * s, ground - 4 * s, x + 28 * s, ground - 4 * s, 8 * s, INK);  // the shoes, side by side
  limb(cr, knee_x, knee_y, x + 14 * s, ground - 8 * s, 11 * s, TROUSERS);
  limb(cr, hip_x, hip_y, knee_x, knee_y, 14 * s, TROUSERS);
  limb(cr, hip_x, hip_y, shoulder_x, shoulder_y, 20 * s, SHIRT);
  disc(cr, x + 24 * s, ground - 84 * s, 13 * s, SKIN);
  cairo_new_path(cr);
  cairo_arc(cr, x + 22 * s, ground - 87 * s, 13.5 * s, PI * 0.85, PI * 1.75);
  set_color(cr, HAIR);
  cairo_set_line_width(cr, 6 * s);
  cairo_stroke(cr);
  limb(cr, shoulder_x + 4 * s, shoulder_y + 6 * s, knee_x + 4 * s, knee_y + 8 * s, 7 * s, SKIN);
}

void tree(cairo_t* cr, double x, double ground, double size) {
  const double s = size / 100;
  rounded_rect(cr, x - 8 * s, ground - 50 * s, 16 * s, 50 * s, 4 * s);
  fill_outlined(cr, pal::WOOD_DARK, INK, 3);
  for (const auto& [dx, dy, r] : {std::tuple{0.0, -78.0, 30.0}, {-22.0, -62.0, 22.0}, {22.0, -62.0, 22.0}})
    disc(cr, x + dx * s, ground + dy * s, r * s, pal::LEAF, INK, 3);
  fill_ellipse(cr, x - 8 * s, ground - 88 * s, 10 * s, 7 * s, pal::LEAF_LIGHT);
}

void small_house(cairo_t* cr, double x, double ground, double size) {
  const double s = size / 100;
  rounded_rect(cr, x - 40 * s, ground - 55 * s, 80 * s, 55 * s, 3 * s);
  fill_outlined(cr, hex(0xfbe3c0), INK, 3);
  cairo_move_to(cr, x - 50 * s, ground - 53 * s);
  cairo_line_to(cr, x, ground - 95 * s);
  cairo_line_to(cr, x + 50 * s, ground - 53 * s);
  cairo_close_path(cr);
  fill_outlined(cr, hex(0xc0504a), INK, 3);
  rounded_rect(cr, x - 10 * s, ground - 30 * s, 20 * s, 30 * s, 2 * s);
  fill_outlined(cr, pal::WOOD_DARK, INK, 2);
  rounded_rect(cr, x - 32 * s, ground - 44 * s, 16 * s, 14 * s, 2 * s);
  fill_outlined(cr, pal::LAMP_LIGHT, INK, 2);
}

void car(cairo_t* cr, double x, double ground, double size) {
  const double s = size / 100;
  cairo_move_to(cr, x - 30 * s, ground - 30 * s);
  cairo_line_to(cr, x - 18 * s, ground - 50 * s);
  cairo_line_to(cr, x + 20 * s, ground - 50 * s);
  cairo_line_to(cr, x + 34 * s, ground - 30 * s);
  cairo_close_path(cr);
  fill_outlined(cr, pal::GLASS, INK, 3);
  rounded_rect(cr, x - 50 * s, ground - 32 * s, 100 * s, 24 * s, 8 * s);
  fill_outlined(cr, ACCENT, INK, 3);
  disc(cr, x - 28 * s, ground - 8 * s, 9 * s, hex(0x3d3a42));
  disc(cr, x + 28 * s, ground - 8 * s, 9 * s, hex(0x3d3a42));
}

void waves_icon(cairo_t* cr, double x, double y, double width) {
  Saved saved(cr);
  cairo_rectangle(cr, x - width / 2, y, width, 50);
  set_color(cr, pal::WATER);
  cairo_fill(cr);
  set_color(cr, pal::WATER_LIGHT);
  cairo_set_line_width(cr, 4);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int row = 0; row < 2; ++row)
    for (double wx = x - width / 2 + 10 + row * 20; wx < x + width / 2 - 30; wx += 44) {
      const double wy = y + 14 + row * 18;
      cairo_move_to(cr, wx, wy);
      cairo_curve_to(cr, wx + 8, wy - 7, wx + 16, wy - 7, wx + 24, wy);
    }
  cairo_stroke(cr);
}

// A red ring with a bar: "do not"; a green tick: "do".
void forbidden(cairo_t* cr, double x, double y, double r) {
  cairo_new_path(cr);
  cairo_arc(cr, x, y, r, 0, 2 * PI);
  set_color(cr, PLUS_RED);
  cairo_set_line_width(cr, r * 0.16);
  cairo_stroke(cr);
  line(cr, x - r * 0.7, y - r * 0.7, x + r * 0.7, y + r * 0.7, r * 0.16, PLUS_RED);
}

void tick(cairo_t* cr, double x, double y, double size) {
  disc(cr, x, y, size * 0.55, SAFE_GREEN, shade(SAFE_GREEN, 0.7), 2);
  set_color(cr, pal::WHITE);
  cairo_set_line_width(cr, size * 0.14);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_move_to(cr, x - size * 0.25, y);
  cairo_line_to(cr, x - size * 0.06, y + size * 0.2);
  cairo_line_to(cr, x + size * 0.27, y - size * 0.2);
  cairo_stroke(cr);
}

// ---- The charged balloon ----

// A head with its hair, either lying flat or standing on end; the hair's charges sit in the hair.
void head_with_hair(cairo_t* cr, double x, double y, bool standing, int electrons_left) {
  if (standing) {
    for (int i = 0; i < 13; ++i) {
      const double a = PI * (1.1 + 0.8 * i / 12.0);
      line(cr, x + std::cos(a) * 48, y + std::sin(a) * 48, x + std::cos(a) * 104, y + std::sin(a) * 104, 5, HAIR);
    }
  }
  disc(cr, x, y, 55, SKIN);
  if (!standing) {
    cairo_new_path(cr);
    cairo_arc(cr, x, y + 2, 62, PI * 1.0, PI * 2.0);
    cairo_curve_to(cr, x + 40, y - 22, x - 40, y - 22, x - 62, y + 2);
    cairo_close_path(cr);
    fill_outlined(cr, HAIR, INK, 3);
  }
  fill_ellipse(cr, x - 18, y + 12, 5, 6, INK);
  fill_ellipse(cr, x + 18, y + 12, 5, 6, INK);
  cairo_new_path(cr);
  cairo_arc(cr, x, y + 20, 16, 0.2 * PI, 0.8 * PI);
  set_color(cr, INK);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  // Three plus charges in the hair, and as many electrons as it still has.
  const double hair_y = standing ? y - 82 : y - 40;
  for (int i = 0; i < 3; ++i) charge(cr, x - 34 + i * 34, hair_y, true, 12);
  for (int i = 0; i < electrons_left; ++i) charge(cr, x - 34 + i * 34, hair_y + 24, false, 12);
}

void balloon(cairo_t* cr, double x, double y, int electrons) {
  cairo_move_to(cr, x, y + 78);
  cairo_curve_to(cr, x - 10, y + 110, x + 14, y + 130, x - 4, y + 160);
  set_color(cr, INK);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  ellipse(cr, x, y, 60, 76);
  fill_outlined(cr, BALLOON, INK, 3);
  cairo_move_to(cr, x - 8, y + 84);
  cairo_line_to(cr, x + 8, y + 84);
  cairo_line_to(cr, x, y + 74);
  cairo_close_path(cr);
  fill_outlined(cr, BALLOON, INK, 2);
  fill_ellipse(cr, x - 24, y - 36, 10, 18, pal::WHITE, 0.5);
  for (int i = 0; i < 3; ++i) charge(cr, x - 28 + i * 28, y - 22, true);
  for (int i = 0; i < electrons; ++i) charge(cr, x - 28 + (i % 3) * 28, y + 10 + (i / 3) * 30, false);
}

void paint_ladung_luftballon(cairo_t* cr, int) {
  sheet(cr, "Ein Luftballon wird aufgeladen");
  const struct {
    double x;
    const char* title;
    bool after;
  } panels[] = {{45, "Vorher: alles neutral", false}, {455, "Nach dem Reiben", true}};
  for (const auto& p : panels) {
    tinted_panel(cr, p.x, 90, 380, 400, p.after ? hex(0xf3e6cf) : hex(0xe9f0f7));
    text(cr, p.title, "Bold 21", p.x + 190, 118, INK);
    head_with_hair(cr, p.x + 110, 300, p.after, p.after ? 0 : 3);
    balloon(cr, p.x + 290, 255, p.after ? 6 : 3);
    if (p.after) {
      text(cr, "Haare: positiv", "Bold 18", p.x + 182, 462, PLUS_RED, Align::Right);
      text(cr, "Ballon: negativ", "Bold 18", p.x + 198, 462, MINUS_BLUE, Align::Left);
    } else {
      text(cr, "gleich viel + und −", "Bold 18", p.x + 190, 465, INK);
    }
  }
  // Between the panels: the electrons move over while rubbing.
  line(cr, 395, 175, 495, 175, 6, MINUS_BLUE);
  arrow_head(cr, 502, 175, 0, 14, MINUS_BLUE, HEAD_SPREAD);
  text(cr, "reiben", "Bold Italic 18", 448, 150, MINUS_BLUE);
  bullets(cr,
          {"Beim Reiben wandern Elektronen von den Haaren auf den Ballon.",
           "Gleiche Ladungen stoßen sich ab: Die Haare stehen zu Berge.",
           "Ungleiche Ladungen ziehen sich an: Der Ballon klebt an den Haaren.",
           "Springen die Elektronen zurück, knistert ein kleiner Funke."},
          880, 140, 90, 320);
}

// ---- The lightning strike, its current into the earth and its thunder ----

constexpr double GROUND = 400, BAND = 455;  // the scene's ground line, and the caption band below it
constexpr double HOUSE_X = 420;             // the middle of the house with the lightning rod
constexpr double ROD_TOP = 235, ROOF_TOP = 285, EAVE_Y = 330;
constexpr double LISTENER_X = 1060;
constexpr double CLOUD_X = 330, CLOUD_Y = 62, CLOUD_S = 210;

// A label on a dark pill, readable on the night sky as on the flash.
void tag(cairo_t* cr, const std::string& words, double x, double y) {
  rounded_rect(cr, x - 62, y - 15, 124, 30, 10);
  set_color(cr, INK, 0.75);
  cairo_fill(cr);
  text(cr, words, "Bold 17", x, y, pal::WHITE);
}

// The house and its lightning protection: rod on the ridge, down conductor outside the wall, earth electrode
// under the house. `current` lights the way the strike takes.
void rod_house(cairo_t* cr, double current) {
  const double left = HOUSE_X - 80, right = HOUSE_X + 80;
  rounded_rect(cr, left, EAVE_Y, right - left, GROUND - EAVE_Y, 3);
  fill_outlined(cr, hex(0xe8dcc8), INK, 3);
  for (const double wx : {left + 22, right - 54}) {
    rounded_rect(cr, wx, EAVE_Y + 14, 32, 24, 3);
    fill_outlined(cr, pal::LAMP_LIGHT, INK, 2);
  }
  rounded_rect(cr, HOUSE_X - 12, GROUND - 40, 24, 40, 3);
  fill_outlined(cr, pal::WOOD_DARK, INK, 2);
  cairo_move_to(cr, left - 16, EAVE_Y + 2);
  cairo_line_to(cr, HOUSE_X, ROOF_TOP);
  cairo_line_to(cr, right + 16, EAVE_Y + 2);
  cairo_close_path(cr);
  fill_outlined(cr, hex(0x9c4a44), INK, 3);
  // The way of the current: rod, along the roof, down the wall, into the ground and under the house.
  const std::vector<std::pair<double, double>> way = {{HOUSE_X, ROD_TOP},       {HOUSE_X, ROOF_TOP},
                                                      {right + 10, EAVE_Y - 1}, {right + 10, GROUND + 40},
                                                      {left + 20, GROUND + 40}};
  for (const auto& [w, colour, alpha] : {std::tuple{18.0, BULB_ON, 0.55 * current}, {5.0, hex(0x8a8a92), 1.0}}) {
    if (alpha <= 0) continue;
    cairo_new_path(cr);
    cairo_move_to(cr, way[0].first, way[0].second);
    for (size_t i = 1; i < way.size(); ++i) cairo_line_to(cr, way[i].first, way[i].second);
    set_color(cr, colour, alpha);
    cairo_set_line_width(cr, w);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
  }
  fill_ellipse(cr, HOUSE_X, ROD_TOP, 5, 5, hex(0x8a8a92));
}

// A stopwatch with its hand at `seconds`; the part of the dial already run is tinted.
void stopwatch(cairo_t* cr, double x, double y, int seconds) {
  rounded_rect(cr, x - 8, y - 62, 16, 12, 3);
  fill_outlined(cr, hex(0xb8b0a4), INK, 2);
  disc(cr, x, y, 50, pal::WHITE, INK, 4);
  const double hand = -PI / 2 + seconds * 2 * PI / 60;
  if (seconds > 0) {
    cairo_move_to(cr, x, y);
    cairo_arc(cr, x, y, 44, -PI / 2, hand);
    cairo_close_path(cr);
    set_color(cr, PLUS_RED, 0.3);
    cairo_fill(cr);
  }
  for (int i = 0; i < 12; ++i) {
    const double a = i * PI / 6;
    line(cr, x + std::cos(a) * 40, y + std::sin(a) * 40, x + std::cos(a) * 46, y + std::sin(a) * 46, 2, INK);
  }
  line(cr, x, y, x + std::cos(hand) * 40, y + std::sin(hand) * 40, 4, PLUS_RED);
  fill_ellipse(cr, x, y, 5, 5, INK);
  text(cr, std::to_string(seconds) + " s", "Bold 26", x, y + 80, pal::WHITE);
}

// A board in the sky with the rule of thumb.
void rule_board(cairo_t* cr, const std::string& sum, const std::string& meaning) {
  rounded_rect(cr, 590, 90, 500, 130, 18);
  fill_outlined(cr, pal::PAPER, INK, 3);
  text(cr, sum, fitting_font(cr, sum, "Bold", 32, 460), 840, 135, INK);
  text(cr, meaning, fitting_font(cr, meaning, "Bold", 20, 460), 840, 188, ACCENT);
}

void paint_blitz_strip(cairo_t* cr, int frame) {
  constexpr int FLASH = 2;  // the frame of the strike; the seconds count from it
  const bool struck = frame >= FLASH;
  const int seconds = std::clamp(frame - FLASH, 0, 3);
  const bool summary = frame > FLASH + 3;  // the last frames explain the rule
  // Sky, brightened by the flash.
  const double flash = frame == FLASH ? 0.45 : frame == FLASH + 1 ? 0.12 : 0.0;
  cairo_rectangle(cr, 0, 0, W, GROUND);
  fill_vertical_gradient(cr, 0, mix(NIGHT, pal::WHITE, flash), GROUND, mix(DUSK, pal::WHITE, flash));
  Rng rain(9);
  set_color(cr, pal::WATER_LIGHT, 0.45);
  cairo_set_line_width(cr, 2);
  for (int i = 0; i < 40; ++i) {
    const double x = rain.range(150, 600), y = rain.range(140, GROUND - 20) + frame * 11;
    const double falling_y = 140 + std::fmod(y - 140, GROUND - 160);
    cairo_move_to(cr, x, falling_y);
    cairo_line_to(cr, x - 5, falling_y + 16);
  }
  cairo_stroke(cr);
  cairo_rectangle(cr, 0, GROUND, W, BAND - GROUND);
  fill_vertical_gradient(cr, GROUND, pal::GRASS_DARK, BAND, pal::EARTH);

  cloud(cr, CLOUD_X, CLOUD_Y, CLOUD_S, mix(STORM_CLOUD, pal::WHITE, flash * 0.6));
  // The cloud's charges: plus on top, minus below; before the strike the ground under it turns positive.
  for (int i = 0; i < 4; ++i) charge(cr, CLOUD_X - 75 + i * 50, CLOUD_Y - 40, true, 12);
  for (int i = 0; i < (struck ? 2 : 5); ++i) charge(cr, CLOUD_X - 100 + i * 50, CLOUD_Y + 40, false, 12);
  if (!struck)
    for (int i = 0; i < 5; ++i) charge(cr, 200 + i * 70, GROUND + 20, true, 11);

  rod_house(cr, frame == FLASH || frame == FLASH + 1 ? 1.0 : 0.0);
  const auto path = bolt_path(CLOUD_X + 20, CLOUD_Y + 70, HOUSE_X, ROD_TOP, 5);
  if (frame == 1) bolt(cr, path, 0.45, 3);
  if (frame == FLASH) bolt(cr, path, 1.0, 6);
  if (frame == FLASH + 1) bolt(cr, path, 1.0, 3);

  // The thunder: rings of sound spreading from the strike, 1 km in about 3 seconds.
  const double to_listener = std::hypot(LISTENER_X - HOUSE_X, GROUND - 80 - ROD_TOP);
  if (seconds > 0 && !summary) {
    Saved saved(cr);
    cairo_rectangle(cr, 0, 0, W, GROUND);
    cairo_clip(cr);
    const double r = to_listener * seconds / 3.0;
    for (int k = 0; k < 3; ++k) {
      cairo_new_path(cr);
      cairo_arc(cr, HOUSE_X, ROD_TOP, r - k * 22, 0, 2 * PI);
      set_color(cr, pal::WHITE, 0.75 - k * 0.22);
      cairo_set_line_width(cr, 5 - k);
      cairo_stroke(cr);
    }
  }
  person(cr, LISTENER_X, GROUND, 110, hex(0xe07a4f));
  if (seconds == 3 && !summary) text(cr, "BUMM!", "Bold 30", LISTENER_X + 10, GROUND - 150, BULB_ON);
  if (seconds == 3 && frame < FLASH + 5) {
    // The distance between the strike and the listener.
    const double y = GROUND + 27, from = HOUSE_X + 110, to = LISTENER_X - 30;
    line(cr, from, y, to, y, 3, pal::WHITE);
    arrow_head(cr, from - 4, y, PI, 10, pal::WHITE, HEAD_SPREAD);
    arrow_head(cr, to + 4, y, 0, 10, pal::WHITE, HEAD_SPREAD);
    rounded_rect(cr, (from + to) / 2 - 75, y - 17, 150, 34, 10);
    set_color(cr, pal::EARTH);
    cairo_fill(cr);
    text(cr, "etwa 1 km", "Bold 20", (from + to) / 2, y, pal::WHITE);
  }
  if (struck && !summary) stopwatch(cr, 840, 150, seconds);
  if (frame == FLASH + 4) rule_board(cr, "3 Sekunden → etwa 1 km", "Sekunden : 3 = Kilometer");
  if (frame == FLASH + 5) rule_board(cr, "30 Sekunden → etwa 10 km", "So nah kann es schon bei dir einschlagen!");
  if (frame == FLASH) tag(cr, "Fangstange", HOUSE_X - 90, ROD_TOP + 2);
  if (frame == FLASH + 1) {
    tag(cr, "Ableitung", HOUSE_X + 170, EAVE_Y + 20);
    tag(cr, "Erder", HOUSE_X - 150, GROUND + 36);
  }

  const char* captions[] = {"Unten in der Wolke sammelt sich negative Ladung, der Boden darunter wird positiv.",
                            "Ein Funke bahnt sich seinen Weg von der Wolke nach unten …",
                            "Einschlag! Der Blitz trifft die Fangstange. Jetzt die Sekunden zählen: 0 …",
                            "Die Ableitung führt den Strom sicher in die Erde. Der Donner ist unterwegs: 1 …",
                            "Der Schall ist viel langsamer als das Licht: 2 …",
                            "3 Sekunden: Der Donner ist da! Das Gewitter ist etwa 1 km entfernt.",
                            "Faustregel: Sekunden durch 3 ergibt ungefähr die Entfernung in km.",
                            "Unter 30 Sekunden? Dann sofort ins Haus oder ins Auto!"};
  cairo_rectangle(cr, 0, BAND, W, H - BAND);
  set_color(cr, pal::PAPER);
  cairo_fill(cr);
  text(cr, captions[frame], "Bold 22", W / 2, (BAND + H) / 2, INK, Align::Centre, W - 80);
}

// ---- Funki's storm page beside the spoken lesson ----

void paint_funki_gewitter(cairo_t* cr, int) {
  paper(cr, W, H, hex(0xe6ecf5), hex(0xc9d4e6));
  funki(cr, 250, 300, 320, -0.12);
  speech_bubble(cr, 460, 50, 720, 200, 370, 300,
                "Blitz gesehen? Zähl die Sekunden bis zum Donner und teile durch drei: So viele Kilometer ist das "
                "Gewitter entfernt!",
                "Bold 24");
  cloud(cr, 1010, 360, 150, STORM_CLOUD);
  bolt(cr, bolt_path(1000, 410, 1040, 495, 3), 1.0, 5);
  text(cr, "1 … 2 … 3 …", "Bold Italic 32", 690, 390, ACCENT);
}

// ---- Electricity in the body ----

void heart(cairo_t* cr, double x, double y, double size) {
  const double s = size / 2;
  cairo_move_to(cr, x, y + s);
  cairo_curve_to(cr, x - s * 1.6, y - s * 0.1, x - s * 0.8, y - s * 1.3, x, y - s * 0.45);
  cairo_curve_to(cr, x + s * 0.8, y - s * 1.3, x + s * 1.6, y - s * 0.1, x, y + s);
  cairo_close_path(cr);
  fill_outlined(cr, HEART, INK, 2.5);
}

// One heartbeat after another as an ECG draws it.
void ecg(cairo_t* cr, double x0, double x1, double y) {
  constexpr double BEAT[][2] = {{0, 0},      {0.12, 0},   {0.16, -6},   {0.2, 0},   {0.28, 0}, {0.31, 8},
                                {0.34, -46}, {0.37, 14},  {0.4, 0},     {0.52, 0},  {0.58, -12}, {0.66, 0}, {1, 0}};
  const double beat = 100;
  cairo_new_path(cr);
  cairo_move_to(cr, x0, y);
  for (double bx = x0; bx + beat <= x1 + 1; bx += beat)
    for (const auto& p : BEAT) cairo_line_to(cr, bx + p[0] * beat, y + p[1]);
  set_color(cr, HEART);
  cairo_set_line_width(cr, 3.5);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

void body_with_nerves(cairo_t* cr, double x, double top) {
  const double shoulder = top + 118, hip = top + 250;
  limb(cr, x - 22, hip, x - 30, top + 385, 30, TROUSERS);
  limb(cr, x + 22, hip, x + 30, top + 385, 30, TROUSERS);
  limb(cr, x - 48, shoulder + 8, x - 88, top + 250, 22, SKIN);
  limb(cr, x + 48, shoulder + 8, x + 88, top + 250, 22, SKIN);
  rounded_rect(cr, x - 58, shoulder - 10, 116, hip - shoulder + 24, 26);
  fill_outlined(cr, hex(0xdfe8f2), INK, 3);
  disc(cr, x, top + 55, 46, SKIN);
  // The brain, and the nerves from it down the spine into arms and legs.
  fill_ellipse(cr, x, top + 40, 30, 20, hex(0xf3b6c4));
  const double spine_top = top + 62;
  const std::vector<std::array<double, 4>> nerves = {{x, spine_top, x, hip},
                                                     {x, shoulder + 4, x - 80, top + 246},
                                                     {x, shoulder + 4, x + 80, top + 246},
                                                     {x, hip, x - 28, top + 380},
                                                     {x, hip, x + 28, top + 380}};
  for (const auto& n : nerves) line(cr, n[0], n[1], n[2], n[3], 4, NERVE);
  for (const auto& n : nerves)
    for (const double t : {0.35, 0.75}) fill_ellipse(cr, n[0] + (n[2] - n[0]) * t, n[1] + (n[3] - n[1]) * t, 6, 6, BULB_ON);
  heart(cr, x + 20, shoulder + 42, 34);
}

void paint_strom_koerper(cairo_t* cr, int) {
  sheet(cr, "Strom in unserem Körper");
  const double bx = 190, top = 80;
  body_with_nerves(cr, bx, top);
  // Labels with leader lines.
  const double lx = 300;
  const struct {
    double y_from, y_label;
    const char* words;
  } labels[] = {{top + 40, 115, "Gehirn"}, {top + 160, 215, "Herz"}, {top + 250, 335, "Nerven: etwa 0,07 V"}};
  for (const auto& l : labels) {
    line(cr, bx + (l.y_from < 150 ? 32 : 40), l.y_from, lx - 8, l.y_label, 2, INK);
    text(cr, l.words, "Bold 18", lx, l.y_label, INK, Align::Left);
  }
  ecg(cr, 380, 580, 222);
  text(cr, "EKG: die Signale des Herzens", "16", 300, 268, INK, Align::Left);

  // How strong a current through the body is, and what it does.
  const double sx = 640;
  text(cr, "Strom durch den Körper", "Bold 22", sx, 110, INK, Align::Left);
  const struct {
    const char* value;
    const char* effect;
    Rgb colour;
  } rows[] = {{"1 mA", "Kribbeln: Du spürst den Strom.", hex(0x8fc89a)},
              {"10 mA", "Muskeln verkrampfen: Loslassen wird schwer.", hex(0xf0c25a)},
              {"30 mA", "Der FI-Schalter schaltet ab.", hex(0xe89a50)},
              {"50 mA", "Das Herz kann aus dem Takt kommen: Lebensgefahr!", HEART}};
  double y = 165;
  for (const auto& r : rows) {
    rounded_rect(cr, sx, y - 24, 110, 48, 12);
    set_color(cr, r.colour);
    cairo_fill(cr);
    text(cr, std::string("ab ") + r.value, "Bold 18", sx + 55, y, r.colour.r + r.colour.g < 1.2 ? pal::WHITE : INK);
    text(cr, r.effect, "18", sx + 128, y, INK, Align::Left, 440);
    y += 64;
  }
  rounded_rect(cr, sx - 10, 412, 590, 76, 14);
  set_color(cr, mix(HEART, pal::WHITE, 0.85));
  cairo_fill(cr);
  text(cr, "Steckdose: I = 230 V / 1000 Ω = 0,23 A = 230 mA", "Bold 19", sx + 285, 436, INK);
  const std::string warning = "Mehr als viermal so viel wie die gefährlichen 50 mA!";
  text(cr, warning, fitting_font(cr, warning, "Bold", 18, 560), sx + 285, 466, HEART);
}

// ---- The broken cable: why a current through the body is dangerous ----

constexpr double ROOM_GROUND = 440;               // where the feet stand
constexpr double PERSON_X = 280, PERSON_H = 320;  // the person who reaches for the cable
constexpr Point TOUCH = {420, 238};               // the bare spot of the cable, under the reaching hand
constexpr Rgb INSULATION = hex(0xe8e4dc);

// A point on a way of straight pieces, `distance` along it from its start.
Point along(const std::vector<Point>& way, double distance) {
  for (size_t i = 1; i < way.size(); ++i) {
    const double piece = std::hypot(way[i].x - way[i - 1].x, way[i].y - way[i - 1].y);
    if (distance <= piece && piece > 0) {
      const double t = distance / piece;
      return {way[i - 1].x + (way[i].x - way[i - 1].x) * t, way[i - 1].y + (way[i].y - way[i - 1].y) * t};
    }
    distance -= piece;
  }
  return way.back();
}

double length(const std::vector<Point>& way) {
  double total = 0;
  for (size_t i = 1; i < way.size(); ++i) total += std::hypot(way[i].x - way[i - 1].x, way[i].y - way[i - 1].y);
  return total;
}

void stroke_way(cairo_t* cr, const std::vector<Point>& way, double width, Rgb colour, double alpha = 1.0) {
  cairo_new_path(cr);
  cairo_move_to(cr, way[0].x, way[0].y);
  for (size_t i = 1; i < way.size(); ++i) cairo_line_to(cr, way[i].x, way[i].y);
  set_color(cr, colour, alpha);
  cairo_set_line_width(cr, width);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

// The current as bright pulses running along a way, shown as far as `reach` (0 .. 1) of it; they move on by an
// eighth of their spacing per frame.
void current_pulses(cairo_t* cr, const std::vector<Point>& way, double reach, int frame, bool glowing) {
  const double r = glowing ? 6 : 4;
  constexpr double SPACING = 36;
  const double shown = length(way) * reach;
  if (glowing) {
    std::vector<Point> part;
    for (double d = 0; d < shown; d += 6) part.push_back(along(way, d));
    part.push_back(along(way, shown));
    stroke_way(cr, part, 16, BULB_ON, 0.45);
  }
  for (double d = std::fmod(frame * SPACING / 8, SPACING); d <= shown; d += SPACING) {
    const Point p = along(way, d);
    disc(cr, p.x, p.y, r, BULB_ON, shade(pal::GOLD, 0.7), 2);
  }
}

// The wall box with the residual current device (FI-Schalter): its lever up is on, down is off.
void fi_box(cairo_t* cr, double x, double y, bool on) {
  rounded_rect(cr, x - 50, y - 45, 100, 90, 10);
  fill_outlined(cr, hex(0xf3efe6), INK, 3);
  text(cr, "FI", "Bold 20", x - 22, y - 20, INK);
  rounded_rect(cr, x + 2, y - 32, 30, 64, 5);
  fill_outlined(cr, hex(0xd8d2c6), INK, 2);
  rounded_rect(cr, x + 7, on ? y - 28 : y + 2, 20, 26, 4);
  fill_outlined(cr, on ? SAFE_GREEN : PLUS_RED, INK, 2);
  text(cr, on ? "EIN" : "AUS", "Bold 15", x - 22, y + 14, on ? SAFE_GREEN : PLUS_RED);
}

void desk_lamp(cairo_t* cr, double x, double top, bool on) {
  if (on) glow(cr, x + 30, top - 40, 70, BULB_ON, 0.7);
  fill_ellipse(cr, x, top - 6, 34, 8, hex(0x5d6a80));
  line(cr, x, top - 8, x + 10, top - 80, 7, hex(0x5d6a80));
  line(cr, x + 10, top - 80, x + 40, top - 100, 7, hex(0x5d6a80));
  cairo_move_to(cr, x + 18, top - 112);
  cairo_line_to(cr, x + 62, top - 110);
  cairo_line_to(cr, x + 72, top - 70);
  cairo_line_to(cr, x + 22, top - 74);
  cairo_close_path(cr);
  fill_outlined(cr, ACCENT, INK, 3);
  fill_ellipse(cr, x + 46, top - 70, 16, 6, on ? BULB_ON : hex(0xd8d2c6));
}

struct BodyStep {
  bool damaged, reaching, lamp_on;
  double body_current;  // how far the current has run along its way through the body, 0 .. 1
  const char* heading;
  const char* words;
  Rgb colour;
  const char* sum = "";  // a calculation in its own line under the words
};

constexpr BodyStep BROKEN_CABLE[] = {
    {false, false, true, 0, "Alles in Ordnung",
     "Der Kunststoff um das Kabel isoliert: Der Strom fließt im Kabel zur Lampe und zurück.", SAFE_GREEN},
    {true, false, true, 0, "Das Kabel ist kaputt",
     "An einer Stelle ist die Isolierung ab. Der Kupferdraht liegt blank.", WARM},
    {true, true, true, 0.4, "Die Hand berührt den Draht", "Jetzt wird der Körper ein Teil des Stromkreises.", HEART},
    {true, true, true, 1, "Strom fließt durch den Körper",
     "Er fließt von der Hand durch Arm und Brust und durch das Bein in den Boden. Bei 1000 Ω:", HEART,
     "I = 230 V / 1000 Ω = 230 mA"},
    {true, true, true, 1, "Gefahr für Muskeln und Herz",
     "Der Strom stört die Signale der Nerven: Die Hand verkrampft, das Herz kann aus dem Takt kommen.", HEART},
    {true, true, false, 0, "Der FI-Schalter schaltet ab",
     "Er merkt, dass Strom verloren geht, und schaltet in Sekundenbruchteilen ab. Ältere Häuser haben oft keinen.",
     ACCENT},
    {true, false, false, 0, "Die Regel", "Kaputte Kabel und Geräte nie anfassen! Zeig sie sofort einem Erwachsenen.",
     SAFE_GREEN},
    {true, false, false, 0, "Die Regel", "Kaputte Kabel und Geräte nie anfassen! Zeig sie sofort einem Erwachsenen.",
     SAFE_GREEN, "Und fass Stecker und Geräte nie mit nassen Händen an!"},
};

void paint_kabel_strip(cairo_t* cr, int frame) {
  const BodyStep& step = BROKEN_CABLE[frame];
  sheet(cr, "Warum ein kaputtes Kabel gefährlich ist");
  // The room: wall, floor, the box with the FI-Schalter, the socket and a table with a lamp.
  tinted_panel(cr, 40, 90, 690, 390, hex(0xe9f0f7));
  rounded_rect(cr, 40, ROOM_GROUND - 20, 690, 60, 22);
  set_color(cr, pal::WOOD_LIGHT);
  cairo_fill(cr);
  fill_rect(cr, 40, ROOM_GROUND - 20, 690, 30, pal::WOOD_LIGHT);
  constexpr double SOCKET_X = 110, SOCKET_Y = 395, TABLE_L = 380, TABLE_R = 640, TABLE_TOP = 244;
  line(cr, SOCKET_X, 195, SOCKET_X, SOCKET_Y - 20, 3, WIRE);
  fi_box(cr, SOCKET_X, 150, step.lamp_on);
  rounded_rect(cr, SOCKET_X - 20, SOCKET_Y - 20, 40, 40, 8);
  fill_outlined(cr, pal::WHITE, INK, 2.5);
  fill_ellipse(cr, SOCKET_X - 7, SOCKET_Y, 3.5, 3.5, INK);
  fill_ellipse(cr, SOCKET_X + 7, SOCKET_Y, 3.5, 3.5, INK);
  fill_rect(cr, TABLE_L, TABLE_TOP + 6, TABLE_R - TABLE_L, 14, pal::WOOD);
  for (const double leg : {TABLE_L + 14, TABLE_R - 26})
    fill_rect(cr, leg, TABLE_TOP + 20, 12, ROOM_GROUND - TABLE_TOP - 20, pal::WOOD_DARK);
  desk_lamp(cr, 560, TABLE_TOP + 6, step.lamp_on);
  // The cable from the socket along the floor, up the table leg and over the table to the lamp.
  const std::vector<Point> cable = {{SOCKET_X, SOCKET_Y + 4},
                                    {SOCKET_X + 30, ROOM_GROUND + 8},
                                    {TABLE_L + 2, ROOM_GROUND + 8},
                                    {TABLE_L + 2, TABLE_TOP},
                                    {530, TABLE_TOP}};
  stroke_way(cr, cable, 12, INK);
  stroke_way(cr, cable, 7, INSULATION);
  if (step.lamp_on) current_pulses(cr, cable, 1, frame, false);
  if (step.damaged) {
    // The insulation is torn open, and the copper wire shows with a few loose strands.
    line(cr, TOUCH.x - 14, TABLE_TOP, TOUCH.x + 14, TABLE_TOP, 12, INK);
    line(cr, TOUCH.x - 12, TABLE_TOP, TOUCH.x + 12, TABLE_TOP, 6, pal::COPPER);
    for (const double dy : {-8.0, 8.0}) line(cr, TOUCH.x - 2, TABLE_TOP, TOUCH.x + 8, TABLE_TOP + dy, 2.5, pal::COPPER);
  }
  if (frame == 1) {
    cairo_new_path(cr);
    cairo_arc(cr, TOUCH.x, TABLE_TOP, 26, 0, 2 * PI);
    set_color(cr, PLUS_RED);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
  }

  // The person; the reaching hand rests on the bare spot.
  const double s = PERSON_H / 100;
  const Point hand = step.reaching ? Point{(TOUCH.x - PERSON_X) / s, (ROOM_GROUND - TOUCH.y) / s} : Point{24, 44};
  person(cr, PERSON_X, ROOM_GROUND, PERSON_H, SHIRT, hand);
  heart(cr, PERSON_X + 6 * s, ROOM_GROUND - 62 * s, 9 * s);
  if (step.body_current > 0) {
    const std::vector<Point> way = {TOUCH,
                                    {PERSON_X + 15 * s, ROOM_GROUND - 72 * s},
                                    {PERSON_X + 6 * s, ROOM_GROUND - 62 * s},
                                    {PERSON_X + 7 * s, ROOM_GROUND - 42 * s},
                                    {PERSON_X + 9 * s, ROOM_GROUND - 3 * s},
                                    {PERSON_X + 9 * s, ROOM_GROUND + 30}};
    current_pulses(cr, way, step.body_current, frame, true);
    if (step.body_current >= 1) {
      arrow_head(cr, PERSON_X + 9 * s, ROOM_GROUND + 34, PI / 2, 12, shade(pal::GOLD, 0.7));
      text(cr, "in den Boden", "Bold 16", PERSON_X + 9 * s + 22, ROOM_GROUND + 24, INK, Align::Left);
    }
  }
  if (frame == 4) glow(cr, PERSON_X + 6 * s, ROOM_GROUND - 62 * s, 50, HEART, 0.5);
  if (frame >= 6) forbidden(cr, TOUCH.x, TABLE_TOP - 70, 36);

  // What happens, step by step.
  tinted_panel(cr, 760, 90, 440, 390, mix(step.colour, pal::WHITE, 0.85));
  const bool rule = frame >= 6;
  fill_ellipse(cr, 980, 150, 26, 26, step.colour);
  text(cr, rule ? "!" : std::to_string(frame + 1), "Bold 24", 980, 150, pal::WHITE);
  text(cr, step.heading, fitting_font(cr, step.heading, "Bold", 24, 400), 980, 210, shade(step.colour, 0.8));
  text(cr, step.words, rule ? "Bold 21" : "20", 980, 315, INK, Align::Centre, 390);
  if (*step.sum) text(cr, step.sum, "Bold 20", 980, 415, rule ? INK : HEART, Align::Centre, 390);
}

// ---- The rules for a thunderstorm ----

void icon_shelter(cairo_t* cr, double x, double y) {
  small_house(cr, x - 50, y + 55, 100);
  car(cr, x + 58, y + 55, 80);
  tick(cr, x + 90, y - 55, 44);
}

void icon_lone_tree(cairo_t* cr, double x, double y) {
  tree(cr, x, y + 65, 110);
  bolt(cr, bolt_path(x - 30, y - 108, x - 4, y - 48, 4), 1.0, 4);
  forbidden(cr, x, y, 78);
}

void icon_water(cairo_t* cr, double x, double y) {
  waves_icon(cr, x, y + 5, 170);
  disc(cr, x - 10, y - 2, 18, SKIN);
  limb(cr, x + 8, y + 4, x + 34, y - 30, 7, SKIN);
  forbidden(cr, x, y, 78);
}

void icon_crouch(cairo_t* cr, double x, double y) {
  crouching_person(cr, x - 20, y + 60, 130);
  line(cr, x - 90, y + 62, x + 80, y + 62, 3, pal::GRASS_DARK);
  tick(cr, x + 70, y - 55, 44);
}

void paint_gewitter_regeln(cairo_t* cr, int) {
  sheet(cr, "Sicher bei Gewitter");
  const IconPanel panels[] = {{icon_shelter, "Ins Haus oder ins Auto gehen."},
                              {icon_lone_tree, "Nicht unter einzelne Bäume stellen."},
                              {icon_water, "Sofort raus aus dem Wasser."},
                              {icon_crouch, "Kein Schutz? In die Hocke, Füße eng zusammen."}};
  icon_panels(cr, panels, {.top = 90, .height = 330, .icon_y = 210, .words_y = 365});
  text(cr, "30/30-Regel: Unter 30 Sekunden zwischen Blitz und Donner sofort Schutz suchen, erst 30 Minuten nach dem "
           "letzten Donner wieder hinaus.",
       "Bold 18", W / 2, 465, ACCENT, Align::Centre, 1100);
}

constexpr Picture NATURE[] = {
    {"ladung_luftballon.png", FRAME_W, FRAME_H, 1, paint_ladung_luftballon},
    {"anim_blitz.png", FRAME_W, FRAME_H, 8, paint_blitz_strip},
    {"funki_gewitter.png", FRAME_W, FRAME_H, 1, paint_funki_gewitter},
    {"strom_koerper.png", FRAME_W, FRAME_H, 1, paint_strom_koerper},
    {"anim_kaputtes_kabel.png", FRAME_W, FRAME_H, std::size(BROKEN_CABLE), paint_kabel_strip},
    {"gewitter_regeln.png", FRAME_W, FRAME_H, 1, paint_gewitter_regeln},
};

}  // namespace

std::span<const Picture> nature_pictures() { return NATURE; }

}  // namespace assets
