#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "palette.hpp"
#include "picture_kit.hpp"
#include "pictures.hpp"

// Houses 5 and 6: magnets and their fields, the electromagnet, induction, the generator, the transformer and the
// way of the electricity from the power plant to the socket; with the memory cards about magnets, the puzzle
// cards about the grid and the puzzle picture.
namespace assets {
namespace {

using namespace kit;

constexpr double PI = std::numbers::pi;
constexpr double W = FRAME_W, H = FRAME_H;

// Magnets are painted as schools colour them: the north pole red, the south pole green.
constexpr Rgb NORTH = hex(0xd9483b), SOUTH = hex(0x4f9a5a);
constexpr Rgb FIELD = hex(0x7a6fb0);  // field lines
constexpr Rgb IRON = hex(0x8a8f99);
constexpr Rgb COPPER = hex(0xc8733a);
constexpr Rgb GREEN_TEXT = hex(0x3f8a4a);

// Arrows for a motion or a force are thick, with a head a little shorter than the other pictures' arrows.
constexpr double MOTION_HEAD = 1.8;

// ---------------------------------------------------------------------------------------------- magnets

// A bar magnet centred on (x, y) along `angle`: the north half points along the angle.
void bar_magnet(cairo_t* cr, double x, double y, double length, double thick, double angle = 0, bool letters = true) {
  Saved saved(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  const double half = length / 2;
  fill_rect(cr, 0, -thick / 2, half, thick, NORTH);
  fill_rect(cr, -half, -thick / 2, half, thick, SOUTH);
  cairo_rectangle(cr, -half, -thick / 2, length, thick);
  set_color(cr, INK);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  if (!letters) return;
  const std::string font = "Bold " + std::to_string(static_cast<int>(thick * 0.55));
  // The letters stay upright however the magnet lies.
  for (const auto& [dx, letter] : {std::pair{half / 2, "N"}, {-half / 2, "S"}}) {
    Saved upright(cr);
    cairo_translate(cr, dx, 0);
    cairo_rotate(cr, -angle);
    text(cr, letter, font, 0, 0, pal::WHITE);
  }
}

// A horseshoe magnet standing on its bend at (x, y), arms `height` up, poles at the top: north left.
void horseshoe(cairo_t* cr, double x, double y, double width, double height) {
  const double thick = width * 0.3, r = width / 2 - thick / 2;
  const double arm = height - r - thick / 2;
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  // The bend and the arms as one thick stroke, outlined.
  for (const auto& [w, c] : {std::pair{thick + 8, INK}, {thick, hex(0xb0b4bc)}}) {
    cairo_new_path(cr);
    cairo_move_to(cr, x - r, y - r - arm);
    cairo_line_to(cr, x - r, y - r);
    cairo_arc_negative(cr, x, y - r, r, PI, 0);
    cairo_line_to(cr, x + r, y - r - arm);
    set_color(cr, c);
    cairo_set_line_width(cr, w);
    cairo_stroke(cr);
  }
  const double pole = arm * 0.42, top = y - r - arm;
  for (const auto& [px, c, letter] : {std::tuple{x - r, NORTH, "N"}, {x + r, SOUTH, "S"}}) {
    cairo_rectangle(cr, px - thick / 2, top, thick, pole);
    fill_outlined(cr, c, INK, 4);
    text(cr, letter, "Bold " + std::to_string(static_cast<int>(thick * 0.6)), px, top + pole / 2, pal::WHITE);
  }
}

// A compass needle on its pivot at (x, y); the red north end points along `angle`.
void needle(cairo_t* cr, double x, double y, double length, double angle) {
  Saved saved(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  const double half = length / 2, wide = length * 0.13;
  for (const auto& [tip, c] : {std::pair{half, NORTH}, {-half, hex(0xe8e4da)}}) {
    cairo_move_to(cr, tip, 0);
    cairo_line_to(cr, 0, -wide);
    cairo_line_to(cr, 0, wide);
    cairo_close_path(cr);
    fill_outlined(cr, c, INK, 2.5);
  }
  fill_ellipse(cr, 0, 0, wide * 0.55, wide * 0.55, INK);
}

// A round compass housing with its needle.
void compass(cairo_t* cr, double x, double y, double r, double angle, bool letters = false) {
  disc(cr, x, y, r, pal::WHITE, INK, 4);
  for (int i = 0; i < 8; ++i) {
    const double a = i * PI / 4, inner = i % 2 || letters ? 0.82 : 0.72;
    line(cr, x + std::cos(a) * r * inner, y + std::sin(a) * r * inner, x + std::cos(a) * r * 0.92,
         y + std::sin(a) * r * 0.92, 3, INK);
  }
  if (letters) text(cr, "N", "Bold " + std::to_string(static_cast<int>(r * 0.26)), x, y - r * 0.66, INK);
  needle(cr, x, y, r * (letters ? 1.0 : 1.6), angle);
}

// The field of magnet poles, each pole a point: north +1, south −1. Good enough for the pictures of a school book.
struct Pole {
  double x, y, charge;
};

Point field(const std::vector<Pole>& poles, double x, double y) {
  Point f{0, 0};
  for (const Pole& p : poles) {
    const double dx = x - p.x, dy = y - p.y, d2 = dx * dx + dy * dy + 1e-9, d3 = d2 * std::sqrt(d2);
    f.x += p.charge * dx / d3;
    f.y += p.charge * dy / d3;
  }
  return f;
}

double field_angle(const std::vector<Pole>& poles, double x, double y) {
  const Point f = field(poles, x, y);
  return std::atan2(f.y, f.x);
}

struct Box {
  double l, t, r, b;
  bool holds(double x, double y) const { return x >= l && x <= r && y >= t && y <= b; }
};

// Follows the field from (x, y), or against it for `sense` −1, until it ends on a pole of the other kind or leaves
// the box; tells whether it ended on a pole.
bool trace(const std::vector<Pole>& poles, double x, double y, double sense, const Box& box, std::vector<Point>& path) {
  path.assign(1, {x, y});
  for (int step = 0; step < 4000 && box.holds(x, y); ++step) {
    const Point f = field(poles, x, y);
    const double norm = std::hypot(f.x, f.y);
    if (norm == 0) return false;
    x += 3 * sense * f.x / norm;
    y += 3 * sense * f.y / norm;
    path.push_back({x, y});
    for (const Pole& p : poles)
      if (p.charge * sense < 0 && std::hypot(x - p.x, y - p.y) < 6) return true;
  }
  return false;
}

// Field lines leave every north pole in `count` directions spread over `spread` radians around `outward`. Lines
// that leave the box are matched by lines into the south poles, traced backwards from there, so that both poles
// show the same number of lines. Each line has an arrow halfway along, in the direction of the field. A line that
// would cross `keep_out` is left away.
void field_lines(cairo_t* cr, const std::vector<Pole>& poles, const Box& box, double outward, double spread, int count,
                 double width = 3, const Box& keep_out = {0, 0, -1, -1}) {
  std::vector<Point> path;
  for (const Pole& p : poles) {
    const double sense = p.charge > 0 ? 1 : -1;
    const double around = p.charge > 0 ? outward : outward + PI;
    for (int k = 0; k < count; ++k) {
      const double a = around - spread / 2 + spread * (k + 0.5) / count;
      const bool closed = trace(poles, p.x + 8 * std::cos(a), p.y + 8 * std::sin(a), sense, box, path);
      if (path.size() < 4 || (sense < 0 && closed)) continue;
      if (std::any_of(path.begin(), path.end(), [&](const Point& q) { return keep_out.holds(q.x, q.y); })) continue;
      cairo_new_path(cr);
      cairo_move_to(cr, path[0].x, path[0].y);
      for (const Point& q : path) cairo_line_to(cr, q.x, q.y);
      set_color(cr, FIELD, 0.85);
      cairo_set_line_width(cr, width);
      cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
      cairo_stroke(cr);
      // The arrow sits halfway along the visible part.
      const size_t mid = path.size() / 2;
      const Point a0 = path[mid - 1], a1 = path[mid + 1];
      arrow_head(cr, path[mid].x, path[mid].y, std::atan2(sense * (a1.y - a0.y), sense * (a1.x - a0.x)),
                 4 + width * 2.2, FIELD);
    }
  }
}

void paint_feldlinien(cairo_t* cr, int) {
  sheet(cr, "Das Magnetfeld eines Stabmagneten");
  const double cx = 410, cy = 290;
  const std::vector<Pole> poles{{cx + 105, cy, 1}, {cx - 105, cy, -1}};
  field_lines(cr, poles, {30, 95, 790, 495}, 0, 2 * PI * 0.86, 14);
  bar_magnet(cr, cx, cy, 280, 64);
  // Small compasses show the direction of the field where they stand.
  for (const Point& c : {Point{cx, cy - 150}, Point{cx, cy + 150}, Point{cx + 300, cy - 40}, Point{cx - 300, cy + 40},
                         Point{cx + 210, cy - 150}, Point{cx - 210, cy + 150}})
    compass(cr, c.x, c.y, 26, field_angle(poles, c.x, c.y));
  bullets(cr,
          {"Die Feldlinien laufen außen vom Nordpol (rot) zum Südpol (grün).",
           "Wo sie dicht liegen, ist das Feld stark: an den Polen.",
           "Die rote Spitze jeder Kompassnadel zeigt in Richtung der Feldlinien.",
           "Gleiche Pole stoßen sich ab, ungleiche ziehen sich an."},
          840, 140, 92, 360);
}

// The bar magnet turns once round in eight steps; its field turns with it, and every compass needle around it
// follows the field where it stands.
void paint_kompass_strip(cairo_t* cr, int frame) {
  sheet(cr, "Der Magnet dreht sich: Die Kompassnadeln drehen mit");
  const double cx = 400, cy = 292, angle = frame * PI / 4;  // clockwise on the page
  const Point axis{std::cos(angle), std::sin(angle)};
  const std::vector<Pole> poles{{cx + 90 * axis.x, cy + 90 * axis.y, 1}, {cx - 90 * axis.x, cy - 90 * axis.y, -1}};
  field_lines(cr, poles, {30, 95, 770, 495}, angle, 2 * PI * 0.86, 12, 2.5);
  bar_magnet(cr, cx, cy, 230, 56, angle);
  // The compasses stand on an oval round the magnet, clear of it in every position.
  for (int i = 0; i < 10; ++i) {
    const double a = (i + 0.5) * 2 * PI / 10;
    const double x = cx + 300 * std::cos(a), y = cy + 168 * std::sin(a);
    compass(cr, x, y, 27, field_angle(poles, x, y));
  }
  text(cr, "Drehung: " + std::to_string(frame * 45) + "°", "Bold 26", 812, 140, ACCENT, Align::Left);
  bullets(cr,
          {"Dreht sich der Magnet, dreht sich sein Feld mit.",
           "Jede Nadel stellt sich in Richtung der Feldlinien.",
           "Nahe am Nordpol zeigt die rote Spitze vom Magneten weg, nahe am Südpol zu ihm hin."},
          820, 220, 92, 380);
}

// The Earth as a globe with stylised land; the magnet inside has its south pole in the north.
void globe(cairo_t* cr, double x, double y, double r) {
  cairo_new_path(cr);
  cairo_arc(cr, x, y, r, 0, 2 * PI);
  set_color(cr, pal::WATER);
  cairo_fill_preserve(cr);
  {
    Saved clipped(cr);
    cairo_clip(cr);
    // Land: a few soft blobs in fixed places.
    const struct {
      double dx, dy, rx, ry;
    } land[] = {{-0.35, -0.35, 0.32, 0.22}, {-0.2, 0.25, 0.2, 0.35}, {0.3, -0.25, 0.35, 0.25}, {0.42, 0.22, 0.18, 0.26}};
    for (const auto& l : land) fill_ellipse(cr, x + l.dx * r, y + l.dy * r, l.rx * r, l.ry * r, pal::GRASS_LIGHT);
    fill_ellipse(cr, x, y - r, 0.5 * r, 0.16 * r, hex(0xe6f2fa));  // the ice at the poles
    fill_ellipse(cr, x, y + r, 0.5 * r, 0.16 * r, hex(0xe6f2fa));
    glow(cr, x - r * 0.35, y - r * 0.35, r * 0.9, pal::WHITE, 0.35);
  }
  cairo_new_path(cr);
  cairo_arc(cr, x, y, r, 0, 2 * PI);
  set_color(cr, INK);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
}

void paint_erdfeld(cairo_t* cr, int) {
  sheet(cr, "Die Erde ist ein großer Magnet");
  const double cx = 290, cy = 290, r = 115;
  const std::vector<Pole> poles{{cx, cy + 75, 1}, {cx, cy - 75, -1}};
  {
    Saved outside(cr);
    // The field lines are drawn around the globe, not across it.
    cairo_rectangle(cr, 0, 0, W, H);
    cairo_arc_negative(cr, cx, cy, r, 2 * PI, 0);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_clip(cr);
    field_lines(cr, poles, {40, 90, 540, 500}, PI / 2, 2 * PI * 0.75, 12);
  }
  globe(cr, cx, cy, r);
  bar_magnet(cr, cx, cy, 170, 40, PI / 2);  // north half points down, to the south
  text(cr, "geografischer Nordpol", "Bold 18", 570, 112, INK, Align::Left);
  text(cr, "dort: magnetischer Südpol", "18", 570, 138, GREEN_TEXT, Align::Left);
  line(cr, 562, 118, cx + 14, cy - r + 2, 2.5, INK);
  text(cr, "geografischer Südpol", "Bold 18", 570, 442, INK, Align::Left);
  text(cr, "dort: magnetischer Nordpol", "18", 570, 468, NORTH, Align::Left);
  line(cr, 562, 448, cx + 14, cy + r - 2, 2.5, INK);
  compass(cr, 650, 280, 50, -PI / 2, true);
  text(cr, "Kompass", "Bold 18", 650, 352, INK);
  bullets(cr,
          {"Die Kompassnadel ist ein kleiner Magnet. Ihr Nordpol zeigt nach Norden.",
           "Ungleiche Pole ziehen sich an: Im Norden liegt also ein magnetischer Südpol.",
           "Das Magnetfeld der Erde schützt uns vor Teilchen von der Sonne."},
          830, 200, 95, 370);
}

// Funki's page beside the spoken lesson about magnets.
void paint_funki_magnet(cairo_t* cr, int) {
  funki_speaks(cr, "Hallo, hier ist Funki! Magnete haben zwei Pole. Hör zu, was sie alles können!");
  horseshoe(cr, 840, 482, 120, 120);
  compass(cr, 1030, 415, 55, -PI / 2 + 0.4, true);
}

// ---------------------------------------------------------------------------------------------- coils

// A coil around a horizontal axis from x0 to x1: the back halves of its turns are painted by `back`, the front
// halves by `front`, so that a core or a magnet can be painted in between.
struct Coil {
  double x0, x1, y, ry;
  int turns;
  double step() const { return (x1 - x0) / turns; }
  void back(cairo_t* cr) const { half_turns(cr, PI, 2 * PI, shade(COPPER, 0.7), 6); }
  void front(cairo_t* cr) const { half_turns(cr, 0, PI, COPPER, 7); }

 private:
  // Every turn's arc from angle `from` to `to` of its ellipse.
  void half_turns(cairo_t* cr, double from, double to, Rgb colour, double width) const {
    for (int i = 0; i < turns; ++i) {
      const double x = x0 + (i + 0.5) * step();
      cairo_new_path(cr);
      cairo_save(cr);
      cairo_translate(cr, x, y);
      cairo_scale(cr, step() * 0.45, ry);
      cairo_arc(cr, 0, 0, 1, from, to);
      cairo_restore(cr);
      set_color(cr, colour);
      cairo_set_line_width(cr, width);
      cairo_stroke(cr);
    }
  }
};

// A metal rod, e.g. the iron core of a coil.
void rod(cairo_t* cr, double x0, double x1, double y, double thick, Rgb c) {
  cairo_rectangle(cr, x0, y - thick / 2, x1 - x0, thick);
  cairo_pattern_t* shine = cairo_pattern_create_linear(0, y - thick / 2, 0, y + thick / 2);
  cairo_pattern_add_color_stop_rgb(shine, 0, shade(c, 1.4).r, shade(c, 1.4).g, shade(c, 1.4).b);
  cairo_pattern_add_color_stop_rgb(shine, 1, shade(c, 0.75).r, shade(c, 0.75).g, shade(c, 0.75).b);
  cairo_set_source(cr, shine);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(shine);
  set_color(cr, INK);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
}

// A paper clip lying at (x, y) along `angle`.
void paper_clip(cairo_t* cr, double x, double y, double angle) {
  Saved saved(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  rounded_rect(cr, -22, -8, 44, 16, 8);
  rounded_rect(cr, -15, -4, 32, 8, 4);
  set_color(cr, hex(0x5a6170));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
}

// A nail with its head at (x, y), its shank pointing along `angle` from straight down, `scale` times 150 long.
void nail(cairo_t* cr, double x, double y, double angle, double scale = 1) {
  Saved saved(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  cairo_scale(cr, scale, scale);
  rod(cr, -16, 16, 0, 10, IRON);
  cairo_rectangle(cr, -4, 4, 8, 120);
  fill_outlined(cr, IRON, INK, 2.5);
  cairo_move_to(cr, -4, 124);
  cairo_line_to(cr, 0, 150);
  cairo_line_to(cr, 4, 124);
  cairo_close_path(cr);
  fill_outlined(cr, IRON, INK, 2.5);
}

void paint_elektromagnet(cairo_t* cr, int) {
  sheet(cr, "Der Elektromagnet: eine Spule mit Eisenkern");
  const double cy = 230, x0 = 210, x1 = 510;
  const std::vector<Pole> poles{{x1 + 20, cy, 1}, {x0 - 20, cy, -1}};
  // Under the coil lies the circuit; the field lines keep out of it.
  field_lines(cr, poles, {40, 85, 740, 490}, 0, 2 * PI * 0.8, 12, 2.5, {x0 - 20, cy + 30, x1 + 20, H});
  const Coil coil{x0 + 20, x1 - 20, cy, 58, 12};
  coil.back(cr);
  rod(cr, x0 - 30, x1 + 30, cy, 56, IRON);
  coil.front(cr);
  // The current flows down the front of every turn: by the right-hand rule the north pole is on the right.
  for (int i = 1; i < coil.turns; i += 3)
    arrow_head(cr, coil.x0 + (i + 0.5) * coil.step() + 4, cy + 40, PI / 2 + 0.3, 13, PLUS_RED);
  text(cr, "S", "Bold 34", x0 - 60, cy, SOUTH);
  text(cr, "N", "Bold 34", x1 + 60, cy, NORTH);
  text(cr, "Eisenkern", "Bold 17", (x0 + x1) / 2, cy - 92, INK);
  for (int i = 0; i < 3; ++i) paper_clip(cr, x1 + 52 + i * 8, cy + 62 + i * 26, 1.2 + i * 0.2);
  // The circuit under the coil: battery and switch.
  const double b = 440;
  wire(cr, coil.x0 + 4, cy + 40, coil.x0 + 4, b);
  wire(cr, coil.x1 - 4, cy + 40, coil.x1 - 4, b);
  wire(cr, coil.x0 + 4, b, coil.x1 - 4, b);
  battery(cr, 290, b, 90);
  switch_symbol(cr, 420, b, 100, 1);
  text(cr, "Spule", "Bold 17", 120, cy + 105, INK);
  line(cr, 150, cy + 95, coil.x0 + 30, cy + 62, 2.5, INK);
  bullets(cr,
          {"Fließt Strom durch die Spule, entsteht ein Magnetfeld wie beim Stabmagneten.",
           "Der Eisenkern macht den Magneten viele Male stärker.",
           "Mehr Windungen und mehr Strom: Der Magnet wird stärker.",
           "Strom aus: Der Magnet ist aus. Strom umgepolt: N und S tauschen."},
          790, 130, 92, 400);
}

// The electromagnet switched on and off: what the switch, the current and the nails do in each frame. `lift` is
// how far the nails are on their way from the table (0) to the core (1).
struct MagnetStep {
  const char* title;
  bool closed;
  double lift;
};
constexpr MagnetStep MAGNET_STEPS[] = {
    {"Schalter offen: Der Eisenkern ist kein Magnet", false, 0},
    {"Schalter zu: Strom fließt durch die Spule", true, 0.2},
    {"Der Eisenkern wird zum Magneten und zieht die Nägel an", true, 0.75},
    {"Die Nägel hängen am Elektromagneten", true, 1},
    {"Solange Strom fließt, hält der Magnet die Nägel fest", true, 1},
    {"Schalter offen: kein Strom, kein Magnet", false, 0.65},
    {"Die Nägel fallen wieder herunter", false, 0.25},
};
constexpr int MAGNET_FRAMES = static_cast<int>(std::size(MAGNET_STEPS));

// Where an iron piece lies on the table and where it hangs from the core: its top point and its angle.
struct Pose {
  double x, y, angle;
};
Pose between(const Pose& a, const Pose& b, double t) {
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.angle + (b.angle - a.angle) * t};
}

void paint_elektromagnet_strip(cairo_t* cr, int frame) {
  const MagnetStep& step = MAGNET_STEPS[frame % MAGNET_FRAMES];
  sheet(cr, step.title);
  // A coil standing upright on its core; the lower end of the core is the pole that lifts the nails.
  const double cx = 470, top = 120, bottom = 300, mid = (top + bottom) / 2, table = 470;
  const Box circuit{150, top + 23, cx - 56, bottom - 23};
  fill_rect(cr, 250, table, 440, 14, pal::WOOD);
  cairo_rectangle(cr, 250, table, 440, 14);
  set_color(cr, INK);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  {
    Saved upright(cr);
    cairo_translate(cr, cx, mid);
    cairo_rotate(cr, PI / 2);
    const Coil coil{-(mid - circuit.t) - 8, mid - circuit.t + 8, 0, 56, 9};
    coil.back(cr);
    rod(cr, top - mid, bottom - mid, 0, 72, IRON);
    coil.front(cr);
  }
  if (step.closed) {
    text(cr, "S", "Bold 32", cx + 78, top + 18, SOUTH);
    text(cr, "N", "Bold 32", cx + 78, bottom - 18, NORTH);
  }
  text(cr, "Eisenkern", "Bold 17", cx + 130, mid, INK, Align::Left);
  line(cr, cx + 122, mid, cx + 40, mid, 2.5, INK);
  // The circuit on the left: battery and switch; the current runs clockwise, from plus round to minus.
  wire(cr, circuit.l, circuit.t, circuit.r, circuit.t);
  wire(cr, circuit.l, circuit.b, circuit.r, circuit.b);
  wire(cr, circuit.l, circuit.t, circuit.l, circuit.b);
  battery(cr, 280, circuit.b, 80);
  switch_symbol(cr, 290, circuit.t, 90, step.closed ? 1 : 0);
  if (step.closed) {
    const double shift = (frame % 2) * 15;  // the arrows move on from frame to frame
    arrow_head(cr, 190 + shift, circuit.t, 0, 12, PLUS_RED);
    arrow_head(cr, 355 + shift, circuit.t, 0, 12, PLUS_RED);
    arrow_head(cr, circuit.l, mid + 10 - shift, -PI / 2, 12, PLUS_RED);
    arrow_head(cr, 380 - shift, circuit.b, PI, 12, PLUS_RED);
    arrow_head(cr, 210 - shift, circuit.b, PI, 12, PLUS_RED);
  }
  text(cr, "Spule", "Bold 17", cx - 130, bottom + 40, INK);
  line(cr, cx - 100, bottom + 30, cx - 50, bottom - 15, 2.5, INK);
  // Three nails and a paper clip: on the table they lie flat, at the core they hang from its lower end.
  const struct {
    Pose rest, held;
    bool clip;
  } pieces[] = {{{270, table - 11, -PI / 2}, {cx - 26, bottom + 2, 0.25}, false},
                {{390, table - 11, -PI / 2}, {cx - 2, bottom + 2, 0.05}, false},
                {{600, table - 11, PI / 2}, {cx + 18, bottom + 2, -0.2}, false},
                {{650, table - 8, 0.15}, {cx + 44, bottom + 24, PI / 2 - 0.2}, true}};
  for (const auto& piece : pieces) {
    const Pose p = between(piece.rest, piece.held, step.lift);
    piece.clip ? paper_clip(cr, p.x, p.y, p.angle) : nail(cr, p.x, p.y, p.angle, 0.6);
  }
  text(cr, step.closed ? "Strom an" : "Strom aus", "Bold 26", 1000, 140, step.closed ? PLUS_RED : INK);
  bullets(cr,
          {"Fließt Strom durch die Spule, wird der Eisenkern zum Magneten.",
           "Er zieht Dinge aus Eisen an, hier Nägel und eine Büroklammer.",
           "Ohne Strom ist er kein Magnet mehr: Was an ihm hing, fällt herunter."},
          820, 220, 92, 380);
}

// The four uses in panels: each icon is drawn around (x, y) inside a panel 270 wide.
void bell_icon(cairo_t* cr, double x, double y) {
  // The bell dome.
  cairo_new_path(cr);
  cairo_arc(cr, x + 55, y - 10, 52, PI, 2 * PI);
  cairo_close_path(cr);
  fill_outlined(cr, pal::GOLD, INK, 4);
  fill_rect(cr, x + 51, y - 10, 8, 70, INK);
  // The hammer on its spring arm, pulled by the electromagnet.
  line(cr, x - 40, y + 60, x + 10, y - 10, 6, WIRE);
  fill_ellipse(cr, x + 14, y - 14, 14, 14, hex(0x5a6170));
  Coil{x - 95, x - 35, y + 30, 20, 5}.back(cr);
  rod(cr, x - 100, x - 30, y + 30, 24, IRON);
  Coil{x - 95, x - 35, y + 30, 20, 5}.front(cr);
  for (int i = 0; i < 2; ++i) {
    cairo_new_path(cr);
    cairo_arc(cr, x + 55, y - 10, 66 + i * 18, -2.0, -1.1);
    set_color(cr, ACCENT);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
  }
}

void relay_icon(cairo_t* cr, double x, double y) {
  // The second circuit: battery, lamp and the relay's contact.
  const double top = y - 55, bottom = y + 95, pivot_x = x - 110, lamp_x = x + 95;
  wire(cr, pivot_x, top, lamp_x, top);
  wire(cr, lamp_x, top, lamp_x, bottom);
  wire(cr, lamp_x, bottom, x + 30, bottom);
  wire(cr, x + 30, bottom, x + 30, y + 30);
  wire(cr, pivot_x, top, pivot_x, y + 5);
  battery(cr, x - 20, top, 50, false, false);
  lamp(cr, lamp_x, y + 20, 46, 1.0);
  // The coil pulls the iron lever down onto the contact.
  const Coil coil{x - 95, x - 15, y + 48, 22, 6};
  coil.back(cr);
  rod(cr, x - 100, x - 10, y + 48, 26, IRON);
  coil.front(cr);
  fill_rect(cr, x + 20, y + 14, 20, 16, hex(0xc8ccd4));
  line(cr, pivot_x, y + 5, x + 36, y + 10, 7, WARM);
  fill_ellipse(cr, pivot_x, y + 5, 8, 8, INK);
}

void crane_icon(cairo_t* cr, double x, double y) {
  line(cr, x - 90, y + 80, x - 90, y - 90, 10, hex(0xe0a030));
  line(cr, x - 90, y - 90, x + 60, y - 90, 10, hex(0xe0a030));
  line(cr, x + 40, y - 90, x + 40, y - 10, 3, INK);
  cairo_new_path(cr);
  cairo_arc(cr, x + 40, y + 5, 32, PI, 2 * PI);
  cairo_close_path(cr);
  fill_outlined(cr, hex(0x4a4a52), INK, 3);
  Rng rng(5);
  for (int i = 0; i < 6; ++i) {
    Saved piece(cr);
    cairo_translate(cr, x + 18 + i * 9, y + 20 + (i % 3) * 9 + rng.range(0, 5));
    cairo_rotate(cr, rng.range(-0.7, 0.7));
    cairo_rectangle(cr, -9, -5, 18, 10);
    fill_outlined(cr, hex(0x8a7a6a), INK, 2);
  }
}

void speaker_icon(cairo_t* cr, double x, double y) {
  // A loudspeaker from the side: magnet, coil, cone, and sound waves.
  outlined_rect(cr, x - 95, y - 30, 40, 60, NORTH);
  cairo_rectangle(cr, x - 55, y - 18, 22, 36);
  fill_outlined(cr, COPPER, INK, 3);
  cairo_move_to(cr, x - 33, y - 18);
  cairo_line_to(cr, x + 25, y - 70);
  cairo_line_to(cr, x + 25, y + 70);
  cairo_line_to(cr, x - 33, y + 18);
  cairo_close_path(cr);
  fill_outlined(cr, hex(0xd9d2c4), INK, 3);
  for (int i = 0; i < 3; ++i) {
    cairo_new_path(cr);
    cairo_arc(cr, x + 20, y, 40 + i * 22, -0.6, 0.6);
    set_color(cr, ACCENT);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
  }
}

void paint_anwendungen(cairo_t* cr, int) {
  sheet(cr, "Elektromagnete im Alltag");
  const IconPanel panels[] = {{bell_icon, "Der Magnet zieht den Hammer an die Glocke.", "Klingel"},
                              {relay_icon, "Ein kleiner Strom schaltet einen großen.", "Relais"},
                              {crane_icon, "Er hebt Eisenschrott und lässt ihn wieder los.", "Kran"},
                              {speaker_icon, "Die Spule lässt die Membran schwingen.", "Lautsprecher"}};
  icon_panels(cr, panels, {.top = 95, .height = 395, .icon_y = 225, .words_y = 420});
}

// ---------------------------------------------------------------------------------------------- induction

// A measuring instrument whose zero sits in the middle; the needle leans by `swing` from −1 to 1.
void centre_zero_meter(cairo_t* cr, double x, double y, double swing) {
  rounded_rect(cr, x - 110, y - 95, 220, 150, 20);
  fill_outlined(cr, pal::WHITE, INK, 4);
  const double pivot = y + 30, r = 105;
  for (int i = -4; i <= 4; ++i) {
    const double a = -PI / 2 + i * 0.2;
    line(cr, x + std::cos(a) * (r - (i == 0 ? 22 : 12)), pivot + std::sin(a) * (r - (i == 0 ? 22 : 12)),
         x + std::cos(a) * (r - 2), pivot + std::sin(a) * (r - 2), i == 0 ? 4 : 2.5, INK);
  }
  text(cr, "0", "Bold 16", x, pivot - r + 40, INK);
  text(cr, "−", "Bold 22", x - 88, y + 8, MINUS_BLUE);
  text(cr, "+", "Bold 22", x + 88, y + 8, PLUS_RED);
  const double a = -PI / 2 + swing * 0.8;
  line(cr, x, pivot, x + std::cos(a) * (r - 12), pivot + std::sin(a) * (r - 12), 5, PLUS_RED);
  fill_ellipse(cr, x, pivot, 9, 9, INK);
}

// A small graph of the voltage over time: one sine period, with a dot at `phase` (0 .. 1).
void voltage_graph(cairo_t* cr, double x, double y, double w, double h, double phase, bool mark_now) {
  line(cr, x, y, x + w + 10, y, 3, INK);
  arrow_head(cr, x + w + 16, y, 0, 8, INK);
  line(cr, x, y + h / 2 + 10, x, y - h / 2 - 10, 3, INK);
  arrow_head(cr, x, y - h / 2 - 16, -PI / 2, 8, INK);
  text(cr, "U", "Bold 18", x - 18, y - h / 2 - 8, INK);
  text(cr, "t", "Bold 18", x + w + 16, y + 18, INK);
  cairo_new_path(cr);
  for (int i = 0; i <= 100; ++i) {
    const double t = i / 100.0;
    const double px = x + t * w, py = y - std::sin(2 * PI * t) * h / 2;
    i ? cairo_line_to(cr, px, py) : cairo_move_to(cr, px, py);
  }
  set_color(cr, ACCENT);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  if (mark_now) fill_ellipse(cr, x + phase * w, y - std::sin(2 * PI * phase) * h / 2, 9, 9, WARM);
}

// A magnet pushed into a coil and pulled out again; the needle of the meter swings with its speed.
void paint_induktion_strip(cairo_t* cr, int frame) {
  const double phase = frame / 8.0;
  const double depth = -std::cos(2 * PI * phase);  // −1 outside, 1 deep in the coil
  const double speed = std::sin(2 * PI * phase);   // positive while it moves in
  const bool moving = std::abs(speed) > 0.1;
  sheet(cr, !moving ? "Der Magnet steht still: keine Spannung"
            : speed > 0 ? "Magnet hinein: Der Zeiger schlägt aus"
                        : "Magnet heraus: Der Zeiger schlägt zur anderen Seite aus");
  const double cy = 230;
  const Coil coil{360, 620, cy, 62, 11};
  coil.back(cr);
  const double magnet_x = 345 + depth * 125;
  bar_magnet(cr, magnet_x - 60, cy, 240, 56);
  coil.front(cr);
  if (moving)
    arrow(cr, magnet_x - 110 + speed * 20, cy - 80, magnet_x - 110 + speed * 90, cy - 80, 8, WARM, MOTION_HEAD);
  // Wires from both ends of the coil to the meter below.
  wire(cr, coil.x0 + 8, cy + 55, coil.x0 + 8, 420);
  wire(cr, coil.x1 - 8, cy + 55, coil.x1 - 8, 420);
  wire(cr, coil.x0 + 8, 420, 380, 420);
  wire(cr, coil.x1 - 8, 420, 600, 420);
  centre_zero_meter(cr, 490, 400, speed);
  voltage_graph(cr, 800, 300, 340, 150, phase, true);
  text(cr, "So ändert sich die Spannung", "Bold 18", 970, 150, INK);
  text(cr, moving ? "Je schneller der Magnet, desto größer die Spannung." : "Ohne Bewegung keine Spannung.",
       "Italic 18", 970, 440, INK, Align::Centre, 420);
}

void paint_generator(cairo_t* cr, int) {
  sheet(cr, "Der Generator erzeugt Wechselspannung");
  // A magnet turns in front of a coil with an iron core; the coil lights a lamp.
  const double mx = 150, cy = 280;
  const Coil coil{270, 410, cy, 55, 7};
  coil.back(cr);
  rod(cr, 255, 425, cy, 44, IRON);
  coil.front(cr);
  wire(cr, coil.x0 + 6, cy + 48, coil.x0 + 6, 440);
  wire(cr, coil.x0 + 6, 440, 540, 440);
  wire(cr, coil.x1 - 6, cy + 48, coil.x1 - 6, 330);
  wire(cr, coil.x1 - 6, 330, 540, 330);
  wire(cr, 540, 330, 540, 440);
  lamp(cr, 540, 385, 64, 0.9);
  bar_magnet(cr, mx, cy, 150, 44, -0.5);
  fill_ellipse(cr, mx, cy, 7, 7, INK);  // the axle
  cairo_new_path(cr);
  cairo_arc(cr, mx, cy, 100, -2.5, -1.3);
  set_color(cr, WARM);
  cairo_set_line_width(cr, 6);
  cairo_stroke(cr);
  arrow_head(cr, mx + 100 * std::cos(-1.3), cy + 100 * std::sin(-1.3), -1.3 + PI / 2, 12, WARM);
  text(cr, "Magnet dreht sich", "Bold 17", mx, 150, INK);
  text(cr, "Spule mit Eisenkern", "Bold 17", 340, 190, INK);
  // The voltage over one turn.
  voltage_graph(cr, 660, 270, 420, 220, 0, false);
  text(cr, "+", "Bold 22", 630, 170, PLUS_RED);
  text(cr, "−", "Bold 22", 630, 370, MINUS_BLUE);
  text(cr, "Nordpol kommt vorbei", "17", 800, 132, INK);
  text(cr, "Südpol kommt vorbei", "17", 975, 404, INK);
  line(cr, 660, 432, 1080, 432, 3, INK);
  line(cr, 660, 420, 660, 444, 3, INK);
  line(cr, 1080, 420, 1080, 444, 3, INK);
  text(cr, "1 Umdrehung = 1 Schwingung, bei 50 Hz: 1/50 s = 0,02 s", "Bold 17", 870, 464, INK);
}

// ---------------------------------------------------------------------------------------------- transformer

void paint_trafo(cairo_t* cr, int) {
  sheet(cr, "Der Transformator");
  // The closed iron core: a frame of laminated sheets.
  const double l = 230, t = 110, r = 530, b = 450, bar = 50;
  cairo_rectangle(cr, l, t, r - l, b - t);
  cairo_rectangle(cr, l + bar, t + bar, r - l - 2 * bar, b - t - 2 * bar);
  set_color(cr, IRON);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_fill(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  for (double y = t + 8; y < b; y += 12) line(cr, l + 4, y, l + bar - 4, y, 1.5, shade(IRON, 0.8));
  for (double y = t + 8; y < b; y += 12) line(cr, r - bar + 4, y, r - 4, y, 1.5, shade(IRON, 0.8));
  cairo_rectangle(cr, l, t, r - l, b - t);
  cairo_rectangle(cr, l + bar, t + bar, r - l - 2 * bar, b - t - 2 * bar);
  set_color(cr, INK);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  // The changing field runs round the core.
  rounded_rect(cr, l + bar / 2, t + bar / 2, r - l - bar, b - t - bar, 12);
  set_color(cr, FIELD, 0.9);
  const double dash[] = {12, 10};
  cairo_set_dash(cr, dash, 2, 0);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_set_dash(cr, nullptr, 0, 0);
  arrow_head(cr, (l + r) / 2, t + bar / 2, 0, 10, FIELD);
  arrow_head(cr, (l + r) / 2, b - bar / 2, PI, 10, FIELD);
  // Many turns on the left, few on the right.
  for (const auto& [x, turns, length] : {std::tuple{l + bar / 2, 12, 230.0}, {r - bar / 2, 4, 110.0}}) {
    Saved turned(cr);
    cairo_translate(cr, x, (t + b) / 2);
    cairo_rotate(cr, PI / 2);
    const Coil coil{-length / 2, length / 2, 0, 44, turns};
    coil.back(cr);
    rod(cr, -length / 2 - 6, length / 2 + 6, 0, bar - 6, IRON);
    coil.front(cr);
  }
  // Input on the left, a lamp on the output.
  const double y0 = (t + b) / 2 - 100, y1 = (t + b) / 2 + 100;
  wire(cr, l - 30, y0, 90, y0);
  wire(cr, l - 30, y1, 90, y1);
  fill_ellipse(cr, 90, y0, 10, 10, INK);
  fill_ellipse(cr, 90, y1, 10, 10, INK);
  text(cr, "~", "Bold 40", 90, (t + b) / 2 - 4, INK);
  const double o0 = (t + b) / 2 - 45, o1 = (t + b) / 2 + 45;
  wire(cr, r + 30, o0, 640, o0);
  wire(cr, r + 30, o1, 640, o1);
  wire(cr, 640, o0, 640, o1);
  lamp(cr, 640, (t + b) / 2, 60, 0.8);
  text(cr, "Primärspule", "Bold 17", l - 75, 132, INK);
  text(cr, "N1 = 2300", "17", l - 75, 156, INK);
  text(cr, "U1 = 230 V", "Bold 18", 140, 420, PLUS_RED);
  text(cr, "Sekundärspule", "Bold 17", r + 90, 132, INK);
  text(cr, "N2 = 120", "17", r + 90, 156, INK);
  text(cr, "U2 = 12 V", "Bold 18", 650, 420, PLUS_RED);
  text(cr, "Eisenkern", "Bold 17", (l + r) / 2, b + 28, INK);
  const double fx = 780;
  text(cr, "U1 / U2 = N1 / N2", "Bold 30", fx, 140, INK, Align::Left);
  text(cr, "U2 = U1 · N2 / N1", "Bold 30", fx, 200, ACCENT, Align::Left);
  text(cr, "U2 = 230 V · 120 / 2300 = 12 V", "18", fx, 255, INK, Align::Left);
  bullets(cr,
          {"Weniger Windungen auf der Sekundärspule: kleinere Spannung.",
           "Mehr Windungen auf der Sekundärspule: größere Spannung.",
           "Ein Transformator arbeitet nur mit Wechselspannung."},
          fx + 8, 320, 62, 400);
}

// ---------------------------------------------------------------------------------------------- the grid

void pylon(cairo_t* cr, double x, double ground, double height, double width) {
  lattice_mast(cr, x, ground, height, width, 0.12, {{0.12, 0.9}, {0.32, 1.1}});
}

void power_plant(cairo_t* cr, double x, double ground, double s) {
  // A cooling tower with steam beside the machine hall.
  cairo_move_to(cr, x - 60 * s, ground);
  cairo_curve_to(cr, x - 35 * s, ground - 60 * s, x - 35 * s, ground - 90 * s, x - 45 * s, ground - 120 * s);
  cairo_line_to(cr, x + 5 * s, ground - 120 * s);
  cairo_curve_to(cr, x - 5 * s, ground - 90 * s, x - 5 * s, ground - 60 * s, x + 20 * s, ground);
  cairo_close_path(cr);
  fill_outlined(cr, hex(0xd8d4cc), INK, 3);
  for (int i = 0; i < 3; ++i) fill_ellipse(cr, x - 20 * s + i * 14 * s, ground - 135 * s - i * 16 * s, 26 * s, 16 * s, pal::WHITE, 0.9);
  cairo_rectangle(cr, x + 20 * s, ground - 60 * s, 80 * s, 60 * s);
  fill_outlined(cr, hex(0xc0504a), INK, 3);
  fill_rect(cr, x + 70 * s, ground - 110 * s, 14 * s, 50 * s, hex(0x8a8a92));
}

void small_house(cairo_t* cr, double x, double ground, double s, Rgb wall, Rgb roof, bool lit) {
  cairo_rectangle(cr, x - 40 * s, ground - 50 * s, 80 * s, 50 * s);
  fill_outlined(cr, wall, INK, 2.5);
  cairo_move_to(cr, x - 50 * s, ground - 48 * s);
  cairo_line_to(cr, x, ground - 88 * s);
  cairo_line_to(cr, x + 50 * s, ground - 48 * s);
  cairo_close_path(cr);
  fill_outlined(cr, roof, INK, 2.5);
  const Rgb window = lit ? pal::LAMP_LIGHT : hex(0x9fc4e0);
  fill_rect(cr, x - 28 * s, ground - 38 * s, 16 * s, 14 * s, window);
  fill_rect(cr, x + 12 * s, ground - 38 * s, 16 * s, 14 * s, window);
  fill_rect(cr, x - 7 * s, ground - 26 * s, 14 * s, 26 * s, pal::WOOD_DARK);
}

// A box with a warning bolt: a transformer station or substation.
void station(cairo_t* cr, double x, double ground, double w, double h, Rgb c) {
  cairo_rectangle(cr, x - w / 2, ground - h, w, h);
  fill_outlined(cr, c, INK, 3);
  cairo_move_to(cr, x, ground - h * 0.8);
  cairo_line_to(cr, x + 14, ground - h * 0.25);
  cairo_line_to(cr, x - 14, ground - h * 0.25);
  cairo_close_path(cr);
  fill_outlined(cr, pal::FLOWER_YELLOW, INK, 2);
}

void paint_netz(cairo_t* cr, int) {
  sheet(cr, "Der Weg des Stroms: vom Kraftwerk zur Steckdose");
  const double ground = 320;
  const struct {
    double x;
    const char* name;
    const char* voltage;
  } stops[] = {{120, "Kraftwerk", "10 – 27 kV"},  {330, "Höchstspannung", "380 kV"},
               {540, "Umspannwerk", "110 kV"},    {740, "Mittelspannung", "20 kV"},
               {930, "Trafostation", "400 / 230 V"}, {1120, "Haus", "230 V"}};
  // The lines between the stops sag a little; an arrow in each shows the way of the energy.
  const Point ends[] = {{180, ground - 95},  {330, ground - 185}, {540, ground - 100},
                        {740, ground - 88},  {930, ground - 60},  {1080, ground - 50}};
  for (size_t i = 0; i + 1 < std::size(ends); ++i) {
    const double mx = (ends[i].x + ends[i + 1].x) / 2, my = std::max(ends[i].y, ends[i + 1].y) + 25;
    cairo_new_path(cr);
    cairo_move_to(cr, ends[i].x, ends[i].y);
    cairo_curve_to(cr, mx, my, mx, my, ends[i + 1].x, ends[i + 1].y);
    set_color(cr, WIRE);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // Halfway along the curve, pointing along it.
    const double hy = 0.125 * ends[i].y + 0.75 * my + 0.125 * ends[i + 1].y;
    arrow_head(cr, mx, hy, std::atan2(ends[i + 1].y - ends[i].y, ends[i + 1].x - ends[i].x), 11, WARM);
  }
  fill_rect(cr, 30, ground, W - 60, 6, pal::GRASS_DARK);
  power_plant(cr, 100, ground, 1.0);
  pylon(cr, 330, ground, 210, 70);
  station(cr, 540, ground, 130, 100, hex(0xd8d4cc));
  pylon(cr, 740, ground, 100, 34);
  station(cr, 930, ground, 64, 76, hex(0xe8d8b8));
  small_house(cr, 1120, ground, 1.2, hex(0xfbe3c0), hex(0xc0504a), true);
  for (const auto& s : stops) {
    text(cr, s.name, "Bold 18", s.x, ground + 40, INK);
    text(cr, s.voltage, "Bold 22", s.x, ground + 78, s.x < 600 ? PLUS_RED : ACCENT);
  }
  text(cr, "Transformatoren erhöhen die Spannung für den weiten Weg und setzen sie vor dem Haus wieder herab.",
       "Italic 18", W / 2, 460, INK, Align::Centre, 1000);
}

// The hidden picture of the grid puzzle: a landscape at dusk, a line of pylons from the power plant to the town.
void paint_puzzle_stromnetz(cairo_t* cr, int) {
  constexpr double w = 798, h = 600;
  cairo_rectangle(cr, 0, 0, w, h);
  fill_vertical_gradient(cr, 0, hex(0x4a5fa8), 380, hex(0xf5b98a));
  glow(cr, 600, 330, 160, pal::FLOWER_YELLOW, 0.6);
  fill_ellipse(cr, 600, 330, 50, 50, hex(0xffd27a));
  hill(cr, w, h, 360, {200, 300}, {500, 330}, 350, pal::GRASS_DARK);
  hill(cr, w, h, 450, {250, 410}, {520, 440}, 430, pal::GRASS);
  power_plant(cr, 90, 395, 1.1);
  // Pylons shrink into the distance; the lines hang between their cross arms.
  const struct {
    double x, ground, height;
  } pylons[] = {{250, 380, 190}, {420, 352, 140}, {560, 345, 105}};
  for (const auto& p : pylons) pylon(cr, p.x, p.ground, p.height, p.height * 0.35);
  // Four wires hang in each span: from both ends of both cross arms.
  for (size_t i = 0; i + 1 < std::size(pylons); ++i) {
    const auto &from = pylons[i], &to = pylons[i + 1];
    for (const double f : {0.12, 0.32})
      for (const double side : {-1.0, 1.0}) {
        const auto arm_end = [&](const auto& p) {
          return Point{p.x + side * p.height * 0.35 * (f < 0.2 ? 0.9 : 1.1) * 0.95, p.ground - p.height * (1 - f)};
        };
        const Point a = arm_end(from), b = arm_end(to);
        const double mx = (a.x + b.x) / 2, my = std::max(a.y, b.y) + 20;
        cairo_new_path(cr);
        cairo_move_to(cr, a.x, a.y);
        cairo_curve_to(cr, mx, my, mx, my, b.x, b.y);
        set_color(cr, INK, 0.8);
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
      }
  }
  station(cr, 300, 470, 50, 55, hex(0xe8d8b8));
  small_house(cr, 560, 520, 1.0, hex(0xfbe3c0), hex(0xc0504a), true);
  small_house(cr, 690, 545, 1.2, hex(0xe8f0f7), hex(0x3f6fa8), true);
  small_house(cr, 420, 560, 0.9, hex(0xf5e6a8), hex(0x5d8a55), true);
  funki(cr, 110, 520, 110, -0.15);
  text(cr, "Strom für die ganze Stadt!", "Bold 30", w / 2, 60, pal::WHITE);
}

// ---------------------------------------------------------------------------------------------- cards

// The cards' faces: CARD x CARD_H, see kit::card_face.
constexpr double CW = CARD, CH = CARD_H;

constexpr Rgb PICTURE_RIM = hex(0xe0928a), WORD_RIM = hex(0x9cc6a4), GRID_RIM = hex(0xe8b85a);

void card_stabmagnet(cairo_t* cr) { bar_magnet(cr, CW / 2, CH / 2, 260, 70); }
void card_hufeisen(cairo_t* cr) { horseshoe(cr, CW / 2, CH - 60, 150, 200); }
void card_kompass(cairo_t* cr) { compass(cr, CW / 2, CH / 2, 100, -PI / 2 + 0.3, true); }
void card_anziehung(cairo_t* cr) {
  bar_magnet(cr, 110, CH / 2 + 20, 150, 50);
  bar_magnet(cr, 290, CH / 2 + 20, 150, 50);
  arrow(cr, 120, 75, 175, 75, 7, WARM, MOTION_HEAD);
  arrow(cr, 280, 75, 225, 75, 7, WARM, MOTION_HEAD);
}
void card_abstossung(cairo_t* cr) {
  bar_magnet(cr, 110, CH / 2 + 20, 150, 50);
  bar_magnet(cr, 290, CH / 2 + 20, 150, 50, PI);
  arrow(cr, 170, 75, 100, 75, 7, WARM, MOTION_HEAD);
  arrow(cr, 230, 75, 300, 75, 7, WARM, MOTION_HEAD);
}
void card_feldlinien(cairo_t* cr) {
  const std::vector<Pole> poles{{CW / 2 + 55, CH / 2, 1}, {CW / 2 - 55, CH / 2, -1}};
  field_lines(cr, poles, {30, 30, CW - 30, CH - 30}, 0, 2 * PI * 0.8, 8, 4);
  bar_magnet(cr, CW / 2, CH / 2, 150, 40, 0, false);
}
void card_nagel(cairo_t* cr) {
  // A nail hanging from the north pole of a magnet.
  bar_magnet(cr, CW / 2, 70, 230, 56);
  nail(cr, CW / 2 + 60, 100, 0);
}
void card_erde(cairo_t* cr) {
  globe(cr, CW / 2, CH / 2, 105);
  text(cr, "N", "Bold 30", CW / 2 + 140, 60, INK);
  text(cr, "S", "Bold 30", CW / 2 + 140, CH - 60, INK);
}

struct Words {
  const char* big;
  const char* small;
};

template <const Words& w, const Rgb& rim>
void word_card(cairo_t* cr, int) {
  card_face(cr, rim);
  card_words(cr, w.big, w.small, rim, {.big = 58, .small = 34, .rise = 35, .sink = 45});
}

constexpr Words M_STAB{"Stabmagnet", ""}, M_HUF{"Hufeisen-\nmagnet", ""}, M_KOMPASS{"Kompass", ""},
    M_ANZ{"Anziehung", "ungleiche Pole"}, M_ABS{"Abstoßung", "gleiche Pole"}, M_FELD{"Feldlinien", ""},
    M_EISEN{"Eisen", "wird angezogen"}, M_ERDE{"Erdmagnetfeld", ""};

constexpr Words N_380{"380 kV", ""}, N_110{"110 kV", ""}, N_20{"20 kV", ""}, N_400{"400 V", ""}, N_230{"230 V", ""},
    N_50{"50 Hz", ""}, N_GEN{"Generator", ""}, N_TRAFO{"Transformator", ""}, N_STATION{"Trafostation", ""};

constexpr Picture MAGNETISM[] = {
    {"magnet_feldlinien.png", FRAME_W, FRAME_H, 1, paint_feldlinien},
    {"magnet_erdfeld.png", FRAME_W, FRAME_H, 1, paint_erdfeld},
    {"anim_magnet_kompasse.png", FRAME_W, FRAME_H, 8, paint_kompass_strip},
    {"funki_magnet.png", FRAME_W, FRAME_H, 1, paint_funki_magnet},
    {"elektromagnet_spule.png", FRAME_W, FRAME_H, 1, paint_elektromagnet},
    {"elektromagnet_anwendungen.png", FRAME_W, FRAME_H, 1, paint_anwendungen},
    {"anim_elektromagnet.png", FRAME_W, FRAME_H, MAGNET_FRAMES, paint_elektromagnet_strip},
    {"anim_induktion.png", FRAME_W, FRAME_H, 8, paint_induktion_strip},
    {"generator_wechselstrom.png", FRAME_W, FRAME_H, 1, paint_generator},
    {"trafo_aufbau.png", FRAME_W, FRAME_H, 1, paint_trafo},
    {"netz_kraftwerk_steckdose.png", FRAME_W, FRAME_H, 1, paint_netz},
    {"puzzle_stromnetz.png", 798, 600, 1, paint_puzzle_stromnetz},
    {"magnet_bild_stabmagnet.png", CARD, CARD, 1, drawing_card<PICTURE_RIM, card_stabmagnet>},
    {"magnet_bild_hufeisen.png", CARD, CARD, 1, drawing_card<PICTURE_RIM, card_hufeisen>},
    {"magnet_bild_kompass.png", CARD, CARD, 1, drawing_card<PICTURE_RIM, card_kompass>},
    {"magnet_bild_anziehung.png", CARD, CARD, 1, drawing_card<PICTURE_RIM, card_anziehung>},
    {"magnet_bild_abstossung.png", CARD, CARD, 1, drawing_card<PICTURE_RIM, card_abstossung>},
    {"magnet_bild_feldlinien.png", CARD, CARD, 1, drawing_card<PICTURE_RIM, card_feldlinien>},
    {"magnet_bild_nagel.png", CARD, CARD, 1, drawing_card<PICTURE_RIM, card_nagel>},
    {"magnet_bild_erde.png", CARD, CARD, 1, drawing_card<PICTURE_RIM, card_erde>},
    {"magnet_wort_stabmagnet.png", CARD, CARD, 1, word_card<M_STAB, WORD_RIM>},
    {"magnet_wort_hufeisen.png", CARD, CARD, 1, word_card<M_HUF, WORD_RIM>},
    {"magnet_wort_kompass.png", CARD, CARD, 1, word_card<M_KOMPASS, WORD_RIM>},
    {"magnet_wort_anziehung.png", CARD, CARD, 1, word_card<M_ANZ, WORD_RIM>},
    {"magnet_wort_abstossung.png", CARD, CARD, 1, word_card<M_ABS, WORD_RIM>},
    {"magnet_wort_feldlinien.png", CARD, CARD, 1, word_card<M_FELD, WORD_RIM>},
    {"magnet_wort_eisen.png", CARD, CARD, 1, word_card<M_EISEN, WORD_RIM>},
    {"magnet_wort_erde.png", CARD, CARD, 1, word_card<M_ERDE, WORD_RIM>},
    {"netz_380kv.png", CARD, CARD, 1, word_card<N_380, GRID_RIM>},
    {"netz_110kv.png", CARD, CARD, 1, word_card<N_110, GRID_RIM>},
    {"netz_20kv.png", CARD, CARD, 1, word_card<N_20, GRID_RIM>},
    {"netz_400v.png", CARD, CARD, 1, word_card<N_400, GRID_RIM>},
    {"netz_230v.png", CARD, CARD, 1, word_card<N_230, GRID_RIM>},
    {"netz_50hz.png", CARD, CARD, 1, word_card<N_50, GRID_RIM>},
    {"netz_generator.png", CARD, CARD, 1, word_card<N_GEN, GRID_RIM>},
    {"netz_transformator.png", CARD, CARD, 1, word_card<N_TRAFO, GRID_RIM>},
    {"netz_trafostation.png", CARD, CARD, 1, word_card<N_STATION, GRID_RIM>},
};

}  // namespace

std::span<const Picture> magnetism_pictures() { return MAGNETISM; }

}  // namespace assets
