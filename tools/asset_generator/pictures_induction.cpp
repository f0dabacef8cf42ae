#include <algorithm>
#include <cmath>
#include <numbers>
#include <tuple>
#include <vector>

#include "palette.hpp"
#include "picture_kit.hpp"
#include "pictures.hpp"

// The films of house 6 after the generator: the transformer in slow motion, and the energy on its way from the
// power plant through the transformers of the grid to a socket.
namespace assets {
namespace {

using namespace kit;

constexpr double PI = std::numbers::pi;
constexpr int FRAMES = 8;

// The colours of the magnetism pictures, so that coil, core and field look the same in every book of the house.
constexpr Rgb FIELD = hex(0x7a6fb0);
constexpr Rgb IRON = hex(0x8a8f99);
constexpr Rgb COPPER = hex(0xc8733a);
// The voltages U1 and U2 and the curve of the induced voltage: warm, apart from the field's violet.
constexpr Rgb VOLTAGE = PLUS_RED;

// ---------------------------------------------------------------------------------------------- transformer

// The closed iron core: a frame of laminated sheets, the legs `bar` thick.
struct Core {
  double l, t, r, b, bar;
  double left_leg() const { return l + bar / 2; }
  double right_leg() const { return r - bar / 2; }
  double middle_y() const { return (t + b) / 2; }
};

// Turns around a vertical leg at x, from y0 to y1. The upper half of every turn lies behind the core and the lower
// half in front of it, so the core is painted between `back` and `front`.
struct Winding {
  double x, y0, y1, radius;
  int turns;
  double step() const { return (y1 - y0) / turns; }
  void back(cairo_t* cr) const { halves(cr, PI, 2 * PI, shade(COPPER, 0.7), 6); }
  void front(cairo_t* cr) const { halves(cr, 0, PI, COPPER, 7); }

 private:
  void halves(cairo_t* cr, double from, double to, Rgb colour, double width) const {
    for (int i = 0; i < turns; ++i) {
      cairo_new_path(cr);
      cairo_save(cr);
      cairo_translate(cr, x, y0 + (i + 0.5) * step());
      cairo_scale(cr, radius, step() * 0.42);
      cairo_arc(cr, 0, 0, 1, from, to);
      cairo_restore(cr);
      set_color(cr, colour);
      cairo_set_line_width(cr, width);
      cairo_stroke(cr);
    }
  }
};

// The core tinted by the strength of the field in it (`field` from −1 to 1).
void paint_core(cairo_t* cr, const Core& c, double field) {
  const auto frame_path = [&] {
    cairo_new_path(cr);
    cairo_rectangle(cr, c.l, c.t, c.r - c.l, c.b - c.t);
    cairo_rectangle(cr, c.l + c.bar, c.t + c.bar, c.r - c.l - 2 * c.bar, c.b - c.t - 2 * c.bar);
  };
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  frame_path();
  set_color(cr, mix(IRON, FIELD, 0.45 * std::abs(field)));
  cairo_fill(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  for (double y = c.t + 8; y < c.b; y += 12) {
    line(cr, c.l + 4, y, c.l + c.bar - 4, y, 1.5, shade(IRON, 0.8));
    line(cr, c.r - c.bar + 4, y, c.r - 4, y, 1.5, shade(IRON, 0.8));
  }
  frame_path();
  set_color(cr, INK);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
}

// Field lines round the core: up to three, as many as the field is strong, running clockwise for a positive
// field; each carries an arrow on the top and on the bottom bar.
void paint_field_lines(cairo_t* cr, const Core& c, double field) {
  const int count = static_cast<int>(std::lround(3 * std::abs(field)));
  const double sense = field > 0 ? 0 : PI;
  for (int k = 0; k < count; ++k) {
    const double inset = c.bar / 2 + (k - (count - 1) / 2.0) * 13;
    rounded_rect(cr, c.l + inset, c.t + inset, c.r - c.l - 2 * inset, c.b - c.t - 2 * inset, 10);
    set_color(cr, FIELD);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    const double mid = (c.l + c.r) / 2 + (k - (count - 1) / 2.0) * 24;
    arrow_head(cr, mid, c.t + inset, sense, 10, FIELD);
    arrow_head(cr, mid, c.b - inset, sense + PI, 10, FIELD);
  }
}

// An arrow head on a wire for the current, pointing right for a positive `current`; it fades with the current.
void current_mark(cairo_t* cr, double x, double y, double current) {
  if (std::abs(current) < 0.1) return;
  Saved saved(cr);
  cairo_push_group(cr);
  arrow_head(cr, x, y, current > 0 ? 0 : PI, 13, WARM);
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, 0.35 + 0.65 * std::abs(current));
}

// The source of the alternating voltage: a circle with a wave, on a vertical wire.
void ac_source(cairo_t* cr, double x, double y, double r) {
  disc(cr, x, y, r, pal::WHITE, WIRE, 5);
  cairo_new_path(cr);
  for (int i = 0; i <= 40; ++i) {
    const double t = i / 40.0, px = x - r * 0.6 + t * r * 1.2, py = y - std::sin(2 * PI * t) * r * 0.3;
    i ? cairo_line_to(cr, px, py) : cairo_move_to(cr, px, py);
  }
  set_color(cr, WIRE);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
}

// One period of the field and of the voltage it induces, with the moment `phase` (0 .. 1) marked on both.
void field_and_voltage_graph(cairo_t* cr, double x, double y, double w, double h, double phase) {
  line(cr, x, y, x + w + 10, y, 3, INK);
  arrow_head(cr, x + w + 16, y, 0, 8, INK);
  line(cr, x, y + h / 2 + 10, x, y - h / 2 - 10, 3, INK);
  arrow_head(cr, x, y - h / 2 - 16, -PI / 2, 8, INK);
  text(cr, "t", "Bold 18", x + w + 16, y + 18, INK);
  const auto curve = [&](double (*wave)(double), Rgb colour) {
    cairo_new_path(cr);
    for (int i = 0; i <= 100; ++i) {
      const double t = i / 100.0, px = x + t * w, py = y - wave(2 * PI * t) * h / 2;
      i ? cairo_line_to(cr, px, py) : cairo_move_to(cr, px, py);
    }
    set_color(cr, colour);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
  };
  curve([](double a) { return std::sin(a); }, FIELD);
  curve([](double a) { return std::cos(a); }, VOLTAGE);
  const double now = x + phase * w;
  line(cr, now, y - h / 2 - 8, now, y + h / 2 + 8, 2, INK);
  // The field's dot is the larger, so both stay visible where the curves cross.
  fill_ellipse(cr, now, y - std::sin(2 * PI * phase) * h / 2, 12, 12, FIELD);
  fill_ellipse(cr, now, y - std::cos(2 * PI * phase) * h / 2, 7, 7, VOLTAGE);
}

// One period in eight frames. The primary current and with it the field in the core grow, shrink and reverse; the
// voltage induced in the secondary coil follows how fast the field changes, so it is largest where the field
// passes zero and zero where the field is strongest. The lamp shines with the size of that voltage.
void paint_trafo_strip(cairo_t* cr, int frame) {
  const double phase = static_cast<double>(frame) / FRAMES;
  const double field = std::sin(2 * PI * phase);
  const double induced = std::cos(2 * PI * phase);
  sheet(cr, "Der Transformator in Zeitlupe");
  const Core core{250, 115, 530, 415, 48};
  const Winding primary{core.left_leg(), 150, 380, 42, 12};
  const Winding secondary{core.right_leg(), 215, 315, 42, 4};
  primary.back(cr);
  secondary.back(cr);
  paint_core(cr, core, field);
  paint_field_lines(cr, core, field);
  primary.front(cr);
  secondary.front(cr);

  // The primary circuit on the left: the source drives the current through the many turns.
  const double source_x = 120, pin = primary.x - primary.radius;
  wire(cr, pin, primary.y0 + 8, source_x, primary.y0 + 8);
  wire(cr, source_x, primary.y0 + 8, source_x, primary.y1 - 8);
  wire(cr, source_x, primary.y1 - 8, pin, primary.y1 - 8);
  ac_source(cr, source_x, core.middle_y(), 36);
  current_mark(cr, (source_x + pin) / 2, primary.y0 + 8, field);
  current_mark(cr, (source_x + pin) / 2, primary.y1 - 8, -field);

  // The secondary circuit on the right: the induced voltage drives a current through the lamp.
  const double lamp_x = 680, out = secondary.x + secondary.radius;
  wire(cr, out, secondary.y0 + 8, lamp_x, secondary.y0 + 8);
  wire(cr, lamp_x, secondary.y0 + 8, lamp_x, secondary.y1 - 8);
  wire(cr, lamp_x, secondary.y1 - 8, out, secondary.y1 - 8);
  lamp(cr, lamp_x, core.middle_y(), 60, std::abs(induced));
  current_mark(cr, (out + lamp_x) / 2 - 10, secondary.y0 + 8, induced);
  current_mark(cr, (out + lamp_x) / 2 - 10, secondary.y1 - 8, -induced);

  text(cr, "Primärspule", "Bold 17", 140, 100, INK);
  text(cr, "N1 = 2300", "17", 140, 124, INK);
  text(cr, "U1 = 230 V", "Bold 20", 140, 420, VOLTAGE);
  text(cr, "Sekundärspule", "Bold 17", 650, 100, INK);
  text(cr, "N2 = 120", "17", 650, 124, INK);
  text(cr, "U2 = 12 V", "Bold 20", 650, 420, VOLTAGE);
  text(cr, "Eisenkern", "Bold 17", (core.l + core.r) / 2, core.b + 28, INK);

  const double gx = 820, gw = 340;
  text(cr, "Feld und Spannung im Takt", "Bold 18", gx + gw / 2, 112, INK);
  field_and_voltage_graph(cr, gx, 235, gw, 130, phase);
  for (const auto& [y, colour, words] :
       {std::tuple{335.0, FIELD, "Magnetfeld im Eisenkern"}, {365.0, VOLTAGE, "induzierte Spannung U2"}}) {
    line(cr, gx, y, gx + 36, y, 5, colour);
    text(cr, words, "17", gx + 50, y, INK, Align::Left);
  }
  text(cr, "U2 ist am größten, wenn sich das Feld am schnellsten ändert. Im Netz geschieht das 50-mal pro Sekunde.",
       "Italic 17", gx + gw / 2, 435, INK, Align::Centre, 390);
}

// ---------------------------------------------------------------------------------------------- the grid

// The way of the energy as a line of points, walked by its length.
class Route {
 public:
  explicit Route(Point start) : points_{start}, lengths_{0} {}

  void straight(Point to) { add(to); }
  // A line hanging between two masts: a curve that sinks `sag` below the lower of its ends.
  void hanging(Point to, double sag) {
    const Point from = points_.back();
    const Point pull{(from.x + to.x) / 2, std::max(from.y, to.y) + 2 * sag};
    for (int i = 1; i <= 24; ++i) {
      const double t = i / 24.0, u = 1 - t;
      add({u * u * from.x + 2 * u * t * pull.x + t * t * to.x, u * u * from.y + 2 * u * t * pull.y + t * t * to.y});
    }
  }

  double length() const { return lengths_.back(); }
  Point at(double s) const {
    const auto it = std::upper_bound(lengths_.begin(), lengths_.end(), s);
    if (it == lengths_.end()) return points_.back();
    const size_t i = static_cast<size_t>(it - lengths_.begin());
    const double part = (s - lengths_[i - 1]) / (lengths_[i] - lengths_[i - 1]);
    return {points_[i - 1].x + part * (points_[i].x - points_[i - 1].x),
            points_[i - 1].y + part * (points_[i].y - points_[i - 1].y)};
  }

  void stroke(cairo_t* cr, double width, Rgb colour) const {
    cairo_new_path(cr);
    for (const Point& p : points_) cairo_line_to(cr, p.x, p.y);
    set_color(cr, colour);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
  }

 private:
  void add(Point to) {
    const Point& from = points_.back();
    lengths_.push_back(lengths_.back() + std::hypot(to.x - from.x, to.y - from.y));
    points_.push_back(to);
  }
  std::vector<Point> points_;
  std::vector<double> lengths_;
};

// Bright dots of energy `spacing` apart along the route; each moves on by an eighth of the spacing per frame, so
// the last frame leads back into the first.
void energy_dots(cairo_t* cr, const Route& route, int frame, double spacing) {
  for (double s = spacing * frame / FRAMES; s <= route.length(); s += spacing) {
    const Point p = route.at(s);
    glow(cr, p.x, p.y, 16, BULB_ON, 0.6);
    disc(cr, p.x, p.y, 6.5, BULB_ON, shade(pal::GOLD, 0.7), 2);
  }
}

// A lattice mast standing on the ground at x; its cross arm, where the line hangs, lies arm_height() above the ground.
void mast(cairo_t* cr, double x, double ground, double height, double width) {
  lattice_mast(cr, x, ground, height, width, 0.1, {{0.12, 1.0}});
}

double arm_height(double height) { return height * 0.88; }

// Cooling tower, steam rising from it in a loop over the frames, and the machine hall with the generator.
void power_plant(cairo_t* cr, double x, double ground, int frame) {
  cairo_new_path(cr);
  cairo_move_to(cr, x - 55, ground);
  cairo_curve_to(cr, x - 32, ground - 55, x - 32, ground - 85, x - 42, ground - 115);
  cairo_line_to(cr, x + 4, ground - 115);
  cairo_curve_to(cr, x - 6, ground - 85, x - 6, ground - 55, x + 17, ground);
  cairo_close_path(cr);
  fill_outlined(cr, hex(0xd8d4cc), INK, 3);
  for (int k = 0; k < 3; ++k) {
    const double rise = std::fmod(k + static_cast<double>(frame) / FRAMES, 3.0);
    Saved faded(cr);
    cairo_push_group(cr);
    ellipse(cr, x - 19 + rise * 6, ground - 130 - rise * 18, 20 + rise * 5, 12 + rise * 3);
    fill_outlined(cr, pal::WHITE, hex(0xc9c4ba), 2);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, 1 - 0.3 * rise);
  }
  cairo_rectangle(cr, x + 17, ground - 62, 78, 62);
  fill_outlined(cr, hex(0xc0504a), INK, 3);
  disc(cr, x + 56, ground - 30, 19, pal::WHITE, INK, 3);
  text(cr, "G", "Bold 20", x + 56, ground - 30, INK);
}

constexpr Rgb TANK = hex(0x7d8a78);  // the oil tank of a transformer

// A transformer: a tank with cooling fins and three insulators on top.
void transformer(cairo_t* cr, double x, double ground, double w, double h) {
  for (int i = 0; i < 3; ++i) {
    const double ix = x - w / 3 + i * w / 3;
    cairo_rectangle(cr, ix - 5, ground - h - 22, 10, 22);
    fill_outlined(cr, hex(0xb8c4d0), INK, 2);
    for (int ring = 0; ring < 3; ++ring)
      line(cr, ix - 8, ground - h - 6 - ring * 7, ix + 8, ground - h - 6 - ring * 7, 2, INK);
  }
  cairo_rectangle(cr, x - w / 2, ground - h, w, h);
  fill_outlined(cr, TANK, INK, 3);
  for (double fx = x - w / 2 + 8; fx < x + w / 2 - 4; fx += 9)
    line(cr, fx, ground - h + 8, fx, ground - 8, 2, shade(TANK, 0.75));
}

// A substation: a fenced yard with a transformer in it.
void substation(cairo_t* cr, double x, double ground, double w, double h) {
  cairo_rectangle(cr, x - w / 2, ground - h, w, h);
  fill_outlined(cr, hex(0xe3dfd6), INK, 3);
  for (double fx = x - w / 2 + 10; fx < x + w / 2; fx += 10) line(cr, fx, ground - h, fx, ground, 1.5, hex(0xb0aaa0));
  transformer(cr, x, ground, w * 0.5, h * 0.5);
}

// A Schuko socket on a wall, about `size` wide.
void socket(cairo_t* cr, double x, double y, double size) {
  rounded_rect(cr, x - size / 2, y - size / 2, size, size, size * 0.2);
  fill_outlined(cr, pal::WHITE, INK, 2.5);
  disc(cr, x, y, size * 0.33, hex(0xe8e4da), INK, 2);
  fill_ellipse(cr, x - size * 0.14, y, size * 0.06, size * 0.06, INK);
  fill_ellipse(cr, x + size * 0.14, y, size * 0.06, size * 0.06, INK);
}

// A house cut open: a socket on the inner wall and a standing lamp plugged into it.
void open_house(cairo_t* cr, double l, double r, double ground, Point outlet, int frame) {
  const double top = ground - 120, mid = (l + r) / 2;
  cairo_new_path(cr);
  cairo_move_to(cr, l - 14, top + 2);
  cairo_line_to(cr, mid, top - 58);
  cairo_line_to(cr, r + 14, top + 2);
  cairo_close_path(cr);
  fill_outlined(cr, hex(0xc0504a), INK, 3);
  cairo_rectangle(cr, l, top, r - l, ground - top);
  fill_outlined(cr, hex(0xfbe3c0), INK, 3);
  fill_rect(cr, l + 8, top + 8, r - l - 16, ground - top - 8, hex(0xf6efe0));
  // The lamp's cord runs along the floor.
  const double lamp_x = r - 38, shade_y = ground - 84;
  line(cr, outlet.x, outlet.y + 10, outlet.x, ground - 6, 3, INK);
  line(cr, outlet.x, ground - 6, lamp_x, ground - 6, 3, INK);
  line(cr, lamp_x, ground - 4, lamp_x, shade_y, 4, INK);
  glow(cr, lamp_x, shade_y + 10, 46, BULB_ON, 0.55 + 0.1 * std::sin(frame * 2 * PI / FRAMES));
  cairo_new_path(cr);
  cairo_move_to(cr, lamp_x - 14, shade_y - 18);
  cairo_line_to(cr, lamp_x + 14, shade_y - 18);
  cairo_line_to(cr, lamp_x + 24, shade_y + 6);
  cairo_line_to(cr, lamp_x - 24, shade_y + 6);
  cairo_close_path(cr);
  fill_outlined(cr, pal::LAMP_LIGHT, INK, 2.5);
  fill_rect(cr, lamp_x - 14, ground - 6, 28, 6, INK);
}

// Colours of the voltage levels, from the highest to the lowest.
constexpr Rgb HIGH = PLUS_RED, MIDDLE = WARM, LOW = ACCENT;

// The energy runs from the generator to the socket; the transformers on its way set the voltage up for the long
// line and down again step by step.
void paint_netz_strip(cairo_t* cr, int frame) {
  sheet(cr, "Die Energie auf dem Weg zur Steckdose");
  constexpr double G = 325;  // the ground
  constexpr double PLANT = 75, STEP_UP = 242, MAST_A = 345, MAST_B = 470, STATION_A = 582, MAST_C = 682,
                   STATION_B = 782, LOCAL = 938, HOUSE_L = 1030, HOUSE_R = 1190;
  constexpr double BIG_MAST = 195, SMALL_MAST = 125, CABLE = G + 16;
  const Point outlet{HOUSE_L + 40, G - 40};

  // The earth the cables run in.
  fill_rect(cr, 30, G, 1180, 32, hex(0xd9c7a6));
  fill_rect(cr, 30, G - 3, 1180, 6, pal::GRASS_DARK);

  mast(cr, MAST_A, G, BIG_MAST, 52);
  mast(cr, MAST_B, G, BIG_MAST, 52);
  mast(cr, MAST_C, G, SMALL_MAST, 34);
  open_house(cr, HOUSE_L, HOUSE_R, G, outlet, frame);

  Route route({PLANT + 40, G - 30});
  route.straight({STEP_UP, G - 30});
  route.straight({STEP_UP, G - 72});
  route.hanging({MAST_A, G - arm_height(BIG_MAST)}, 6);
  route.hanging({MAST_B, G - arm_height(BIG_MAST)}, 22);
  route.hanging({STATION_A - 30, G - 40}, 8);
  route.straight({STATION_A + 30, G - 40});
  route.hanging({MAST_C, G - arm_height(SMALL_MAST)}, 6);
  route.hanging({STATION_B - 25, G - 36}, 6);
  route.straight({STATION_B, G - 36});
  route.straight({STATION_B, CABLE});
  route.straight({LOCAL - 12, CABLE});
  route.straight({LOCAL - 12, G - 30});
  route.straight({LOCAL + 12, G - 30});
  route.straight({LOCAL + 12, CABLE});
  route.straight({HOUSE_L + 14, CABLE});
  route.straight({HOUSE_L + 14, outlet.y});
  route.straight(outlet);
  route.stroke(cr, 4, WIRE);
  energy_dots(cr, route, frame, 46);

  power_plant(cr, PLANT, G, frame);
  transformer(cr, STEP_UP, G, 56, 54);
  substation(cr, STATION_A, G, 110, 80);
  substation(cr, STATION_B, G, 96, 70);
  substation(cr, LOCAL, G, 62, 70);
  socket(cr, outlet.x, outlet.y, 30);

  text(cr, "Höchstspannung", "Bold 17", (MAST_A + MAST_B) / 2, 102, HIGH);
  text(cr, "Hochspannung", "Bold 17", MAST_C, 166, HIGH);
  text(cr, "Erdkabel", "Italic 15", (STATION_B + LOCAL) / 2 + 4, G - 16, INK);

  const struct {
    double x;
    const char* name;
    const char* voltage;
    Rgb colour;
  } stops[] = {{PLANT + 18, "Kraftwerk", "10 – 27 kV", MIDDLE}, {STEP_UP, "Transformator", "auf 380 kV", HIGH},
               {STATION_A, "Umspannwerk", "auf 110 kV", HIGH},  {STATION_B, "Umspannwerk", "auf 20 kV", MIDDLE},
               {LOCAL, "Trafostation", "auf 400 / 230 V", LOW}, {(HOUSE_L + HOUSE_R) / 2, "Steckdose", "230 V", LOW}};
  for (const auto& s : stops) {
    text(cr, s.name, "Bold 17", s.x, G + 56, INK);
    text(cr, s.voltage, "Bold 18", s.x, G + 84, s.colour);
  }
  text(cr, "Transformatoren erhöhen die Spannung für den weiten Weg und setzen sie Stufe um Stufe herab.", "Italic 18",
       FRAME_W / 2, 462, INK, Align::Centre, 1160);
}

constexpr Picture INDUCTION[] = {
    {"anim_trafo.png", FRAME_W, FRAME_H, FRAMES, paint_trafo_strip},
    {"anim_stromnetz.png", FRAME_W, FRAME_H, FRAMES, paint_netz_strip},
};

}  // namespace

std::span<const Picture> induction_pictures() { return INDUCTION; }

}  // namespace assets
