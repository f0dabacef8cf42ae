/*
 * Draws the electricity lesson sheets with cairo, one paint function per picture, each taking a
 * context and a frame index. Each painter starts from sheet() with its German title, builds a
 * circuit from kit helpers such as wire_loop, battery, lamp and meter, then adds labels and bullet
 * text to the right. SimpleCircuit holds the loop coordinates that paint_stromkreis, both animated
 * strips and simple_circuit share, so labels, arrows and the electron path stay on the drawn
 * wires. The DIAGRAMS table pairs each output file with its size, frame count and painter, and
 * diagram_pictures hands that table out as a span.
 */
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "palette.hpp"
#include "picture_kit.hpp"
#include "pictures.hpp"

// Circuit diagrams, formulas and safety rules, each on a flat sheet of paper with a title; the circuit
// stands on the left and the words on the right.
namespace assets {
namespace {

using namespace kit;

// A small arrow on a wire at (x, y) showing the current's direction (dx, dy).
void current_arrow(cairo_t* cr, double x, double y, double dx, double dy, Rgb c) {
  Saved saved(cr);
  cairo_translate(cr, x, y);
  // Rotating by atan2(dy, dx) turns the local +x axis into the direction of travel, so the tip at
  // (14, 0) points along (dx, dy); for example (0, 1) gives π/2, pointing down the screen. Only
  // the direction of (dx, dy) counts, not its length.
  cairo_rotate(cr, std::atan2(dy, dx));
  // The tip sits 14 ahead of (x, y) and the 24-wide base 10 behind it, so the arrow is roughly
  // centred on the wire point.
  cairo_move_to(cr, 14, 0);
  cairo_line_to(cr, -10, -12);
  cairo_line_to(cr, -10, 12);
  cairo_close_path(cr);
  set_color(cr, c);
  cairo_fill(cr);
}

// The simple circuit: battery left, switch on top, lamp right; shared by the picture and both strips.
struct SimpleCircuit {
  // Left, top, right and bottom edges of the loop in pixels; the battery and lamp sit at the
  // vertical middle, (140 + 440) / 2 = 290.
  double l = 150, t = 140, r = 650, b = 440;
};

// closed and light are passed straight to switch_symbol and lamp; the callers here use values from
// 0 to 1.
void simple_circuit(cairo_t* cr, double closed, double light) {
  const SimpleCircuit c;
  wire_loop(cr, c.l, c.t, c.r, c.b);
  battery(cr, c.l, (c.t + c.b) / 2, 110, true);
  switch_symbol(cr, (c.l + c.r) / 2, c.t, 120, closed);
  lamp(cr, c.r, (c.t + c.b) / 2, 90, light);
}

void paint_stromkreis(cairo_t* cr, int) {
  sheet(cr, "Der geschlossene Stromkreis");
  simple_circuit(cr, 1.0, 1.0);
  const SimpleCircuit c;
  // The agreed direction of the current: from plus through the circuit to minus.
  current_arrow(cr, 270, c.t, 1, 0, WARM);
  current_arrow(cr, c.r, 210, 0, 1, WARM);
  current_arrow(cr, 400, c.b, -1, 0, WARM);
  text(cr, "Batterie", "Bold 17", c.l - 75, 380, INK);
  text(cr, "Schalter", "Bold 17", (c.l + c.r) / 2, c.t + 36, INK);
  text(cr, "Lampe", "Bold 17", c.r + 10, 380, INK, Align::Left);
  text(cr, "Leitung", "Bold 17", 270, c.b + 30, INK);
  bullets(
      cr,
      {"Die Batterie ist die Spannungsquelle: Sie treibt den Strom an.",
       "Die Leitungen sind der Weg: hin zur Lampe und wieder zurück.", "Der Schalter öffnet und schließt den Kreis.",
       "Die Lampe ist der Verbraucher.", "Die Pfeile zeigen die Stromrichtung: von Plus nach Minus."},
      770, 140, 62);
}

// Electrons drift from minus round the circuit to plus; eight frames make one smooth step.
void paint_strom_strip(cairo_t* cr, int frame) {
  sheet(cr, "Im geschlossenen Stromkreis fließt Strom");
  const SimpleCircuit c;
  // sin(frame · π/4) repeats every 8 frames, so the lamp's flicker loops with the strip; it ranges
  // from 0.7 (frame 6) to 1.0 (frame 2).
  simple_circuit(cr, 1.0, 0.85 + 0.15 * std::sin(frame * std::numbers::pi / 4));
  // The way round, starting at the minus plate and walking clockwise on screen: down the left side,
  // along the bottom to the right, up through the lamp, back along the top to plus.
  const double battery_y = (c.t + c.b) / 2;
  // The path starts 20 below and ends 20 above the battery's centre, so no electron is drawn
  // across the battery body.
  const std::vector<std::pair<double, double>> corners = {
      {c.l, battery_y + 20}, {c.l, c.b}, {c.r, c.b}, {c.r, c.t}, {c.l, c.t}, {c.l, battery_y - 20}};
  std::vector<double> lengths;
  double total = 0;
  // Segment lengths are 125, 500, 300, 500 and 135, giving total = 1560 and, with 24 electrons, a
  // spacing of 65.
  for (size_t i = 0; i + 1 < corners.size(); ++i) {
    lengths.push_back(std::hypot(corners[i + 1].first - corners[i].first, corners[i + 1].second - corners[i].second));
    total += lengths.back();
  }
  constexpr int ELECTRONS = 24;
  const double spacing = total / ELECTRONS;
  for (int k = 0; k < ELECTRONS; ++k) {
    // Each frame moves every electron on by an eighth of the spacing, so after 8 frames electron k
    // stands where k + 1 stood in frame 0 and the loop repeats; for k = 0, frame 3 this gives s =
    // 24.375.
    double s = k * spacing + frame * spacing / 8;
    size_t i = 0;
    while (i < lengths.size() && s > lengths[i]) s -= lengths[i++];
    // An s past the end of the last segment is dropped instead of reading a corner beyond the
    // path.
    if (i >= lengths.size()) continue;
    const double f = s / lengths[i];
    const double x = corners[i].first + (corners[i + 1].first - corners[i].first) * f;
    const double y = corners[i].second + (corners[i + 1].second - corners[i].second) * f;
    // Electrons within 60 of the lamp's centre (650, 290) or 70 of the switch's centre (400, 140)
    // are hidden so they do not cover those symbols.
    const bool on_symbol = std::hypot(x - c.r, y - battery_y) < 60 || std::hypot(x - (c.l + c.r) / 2, y - c.t) < 70;
    if (on_symbol) continue;
    fill_ellipse(cr, x, y, 11, 11, ELECTRON);
    // The white bar across the disc marks the electron as a minus charge.
    fill_rect(cr, x - 5, y - 1.5, 10, 3, pal::WHITE);
  }
  bullets(cr,
          {"Die kleinen blauen Teilchen sind Elektronen.", "Sie wandern vom Minuspol durch die Lampe zum Pluspol.",
           "In jedem Teil des Kreises fließt gleich viel Strom.",
           "Die Lampe wandelt die elektrische Energie in Licht und Wärme um."},
          770, 150, 72);
}

// A switch is pressed: two frames open, one closing, three closed while the lamp warms up.
void paint_schalter_strip(cairo_t* cr, int frame) {
  // One entry per frame, six in all, matching the frame count of 6 that DIAGRAMS gives this strip;
  // frame must be 0 to 5.
  const double closed[] = {0, 0, 0.5, 1, 1, 1};
  const double light[] = {0, 0, 0, 0.45, 0.8, 1};
  // Frame 2 still carries the open title although its switch is drawn half closed; the lamp only
  // begins to glow in frame 3.
  sheet(cr, frame < 3 ? "Schalter offen: Die Lampe bleibt dunkel" : "Schalter zu: Die Lampe leuchtet!");
  simple_circuit(cr, closed[frame], light[frame]);
  if (frame < 3) {
    text(cr, "Hier ist der Kreis unterbrochen!", "Bold 18", 400, 190, WARM);
  }
  funki(cr, 950, 280, 190, frame < 3 ? -0.15 : 0.15);
  text(cr, frame < 3 ? "Kein geschlossener Weg – kein Strom." : "Der Kreis ist geschlossen – Strom fließt!", "Bold 20",
       950, 450, INK);
}

void paint_messgeraete(cairo_t* cr, int) {
  sheet(cr, "Stromstärke und Spannung messen");
  const double l = 120, t = 150, r = 520, b = 430, mid = (t + b) / 2;
  wire_loop(cr, l, t, r, b);
  battery(cr, l, mid, 110, true);
  meter(cr, (l + r) / 2, t, 80, "A");
  lamp(cr, r, mid, 90, 0.7);
  // The voltmeter bridges the lamp.
  const double vx = 680;
  wire(cr, r, mid - 100, vx, mid - 100);
  wire(cr, r, mid + 100, vx, mid + 100);
  wire(cr, vx, mid - 100, vx, mid + 100);
  dot(cr, r, mid - 100);
  dot(cr, r, mid + 100);
  meter(cr, vx, mid, 80, "V");
  bullets(cr,
          {"Das Amperemeter (A) misst die Stromstärke I in Ampere. Es wird in den Stromkreis eingebaut: in Reihe.",
           "Das Voltmeter (V) misst die Spannung U in Volt. Es wird neben das Bauteil geschaltet: parallel.",
           "Tipp: Ein Amperemeter hat selbst fast keinen Widerstand, ein Voltmeter einen sehr großen."},
          790, 150, 110, 400);
}

void paint_ohm_dreieck(cairo_t* cr, int) {
  sheet(cr, "Das ohmsche Gesetz");
  // The triangle: cover the quantity you look for, the rest shows how to compute it.
  const double cx = 300, top = 110, base = 440, half = 210;
  cairo_move_to(cr, cx, top);
  cairo_line_to(cr, cx + half, base);
  cairo_line_to(cr, cx - half, base);
  cairo_close_path(cr);
  set_color(cr, hex(0xfde7b0));
  // fill_preserve keeps the path, so the same triangle is stroked with the ink outline next.
  cairo_fill_preserve(cr);
  set_color(cr, INK);
  cairo_set_line_width(cr, 6);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
  // The triangle's half-width at y = 300 is 210 · (300 − 110) / (440 − 110) ≈ 121, so the ±0.58 ·
  // 210 ≈ ±122 divider just meets both sides.
  wire(cr, cx - half * 0.58, 300, cx + half * 0.58, 300);
  wire(cr, cx, 300, cx, base);
  text(cr, "U", "Bold 60", cx, 225, PLUS_RED);
  text(cr, "R", "Bold 60", cx - 80, 375, ACCENT);
  text(cr, "I", "Bold 60", cx + 80, 375, hex(0x3f8a4a));
  const double fx = 640;
  text(cr, "U = R · I", "Bold 34", fx, 150, INK, Align::Left);
  text(cr, "I = U / R", "Bold 34", fx, 230, INK, Align::Left);
  text(cr, "R = U / I", "Bold 34", fx, 310, INK, Align::Left);
  text(cr, "Spannung in Volt (V), Widerstand in Ohm (Ω), Stromstärke in Ampere (A)", "18", fx, 400, INK, Align::Left,
       540);
  text(cr, "Deck den gesuchten Buchstaben im Dreieck ab: Der Rest zeigt dir die Formel.", "Italic 17", fx, 460, INK,
       Align::Left, 540);
}

void paint_reihenschaltung(cairo_t* cr, int) {
  sheet(cr, "Die Reihenschaltung");
  const double l = 120, t = 150, r = 620, b = 430;
  wire_loop(cr, l, t, r, b);
  battery(cr, l, (t + b) / 2, 110, true);
  lamp(cr, 290, t, 80, 0.45);
  lamp(cr, 470, t, 80, 0.45);
  text(cr, "L1", "Bold 18", 290, t + 70, INK);
  text(cr, "L2", "Bold 18", 470, t + 70, INK);
  // The arrows sit on the top wire before, between and after the two lamps, all pointing right.
  for (double x : {220.0, 380.0, 550.0}) current_arrow(cr, x, t, 1, 0, WARM);
  bullets(cr,
          {"Es gibt nur einen einzigen Weg für den Strom.", "Die Stromstärke ist überall gleich: I = I1 = I2.",
           "Die Spannung teilt sich auf: U = U1 + U2.", "Die Widerstände addieren sich: R = R1 + R2.",
           "Geht eine Lampe kaputt, gehen alle aus."},
          720, 140, 66, 480);
}

void paint_parallelschaltung(cairo_t* cr, int) {
  sheet(cr, "Die Parallelschaltung");
  const double l = 120, t = 130, r = 620, b = 450, mid = (t + b) / 2;
  wire_loop(cr, l, t, r, b);
  battery(cr, l, mid, 110, true);
  // A second branch at x = 420 runs parallel to the right side; the dots mark where it joins the
  // top and bottom wires.
  wire(cr, 420, t, 420, b);
  dot(cr, 420, t);
  dot(cr, 420, b);
  lamp(cr, 420, mid, 80, 1.0);
  lamp(cr, r, mid, 80, 1.0);
  text(cr, "L1", "Bold 18", 470, mid + 60, INK);
  text(cr, "L2", "Bold 18", r + 50, mid + 60, INK);
  current_arrow(cr, 420, mid - 90, 0, 1, WARM);
  current_arrow(cr, r, mid - 90, 0, 1, WARM);
  bullets(cr,
          {"Der Strom hat mehrere Wege.", "An jeder Lampe liegt die volle Spannung: U = U1 = U2.",
           "Die Ströme addieren sich: I = I1 + I2.", "Geht eine Lampe kaputt, leuchtet die andere weiter.",
           "So sind die Steckdosen im Haus geschaltet."},
          720, 140, 66, 480);
}

// A device drawn as a rounded box with a word, and a bar for its power.
void paint_leistung(cairo_t* cr, int) {
  sheet(cr, "Leistung und Energie");
  struct Device {
    const char* name;
    double watt;
    Rgb colour;
  };
  const Device devices[] = {{"LED-Lampe", 8, hex(0x5d8a55)},
                            {"Fernseher", 100, ACCENT},
                            {"Kühlschrank", 150, hex(0x2f7a78)},
                            {"Wasserkocher", 2000, WARM}};
  double y = 130;
  for (const Device& d : devices) {
    text(cr, d.name, "Bold 18", 230, y, INK, Align::Right);
    // The bar grows with the square root, so that the small devices stay visible beside the large one.
    const double length = 20 + 330 * std::sqrt(d.watt / 2000.0);
    rounded_rect(cr, 250, y - 18, length, 36, 10);
    set_color(cr, d.colour);
    cairo_fill(cr);
    // The wattage is cast to int so the label reads "2000 W", not a decimal.
    text(cr, std::to_string(static_cast<int>(d.watt)) + " W", "Bold 18", 250 + length + 14, y, INK, Align::Left);
    // Rows fall at y = 130, 208, 286 and 364.
    y += 78;
  }
  const double fx = 770;
  text(cr, "P = U · I", "Bold 32", fx, 140, INK, Align::Left);
  text(cr, "Leistung in Watt = Spannung in Volt · Stromstärke in Ampere", "17", fx, 190, INK, Align::Left, 420);
  text(cr, "E = P · t", "Bold 32", fx, 270, INK, Align::Left);
  text(cr, "Energie = Leistung · Zeit, oft in Kilowattstunden (kWh)", "17", fx, 320, INK, Align::Left, 420);
  text(cr, "Beispiel: 2000 W = 2 kW, eine halbe Stunde lang: E = 2 kW · 0,5 h = 1 kWh", "Italic 17", fx, 410, INK,
       Align::Left, 420);
}

void socket_icon(cairo_t* cr, double x, double y) {
  rounded_rect(cr, x - 55, y - 55, 110, 110, 18);
  fill_outlined(cr, pal::WHITE, INK, 4);
  disc(cr, x, y, 38, hex(0xeeeae2));
  fill_ellipse(cr, x - 15, y, 6, 6, INK);
  fill_ellipse(cr, x + 15, y, 6, 6, INK);
}

void drops_icon(cairo_t* cr, double x, double y) {
  // Three drops, each given an offset from (x, y) and a size factor.
  for (const auto& [dx, dy, s] : {std::tuple{-30.0, -10.0, 1.0}, {20.0, -30.0, 0.8}, {25.0, 25.0, 1.1}}) {
    const double px = x + dx, py = y + dy, r = 18 * s;
    // Each drop is pointed 1.8 r above its centre and rounded r below it.
    cairo_move_to(cr, px, py - r * 1.8);
    cairo_curve_to(cr, px + r, py - r * 0.4, px + r, py + r, px, py + r);
    cairo_curve_to(cr, px - r, py + r, px - r, py - r * 0.4, px, py - r * 1.8);
    cairo_close_path(cr);
    fill_outlined(cr, pal::WATER_LIGHT, INK, 3);
  }
}

void plug_icon(cairo_t* cr, double x, double y) {
  cairo_move_to(cr, x - 70, y + 40);
  // The cable curves in from the lower left and enters the plug body at its left face.
  cairo_curve_to(cr, x - 30, y + 60, x - 40, y, x - 10, y);
  set_color(cr, INK);
  cairo_set_line_width(cr, 8);
  cairo_stroke(cr);
  rounded_rect(cr, x - 12, y - 25, 50, 50, 10);
  fill_outlined(cr, hex(0x4a4a52), INK, 3);
  fill_rect(cr, x + 38, y - 14, 26, 7, hex(0xb8b0a4));
  fill_rect(cr, x + 38, y + 7, 26, 7, hex(0xb8b0a4));
}

void pylon_icon(cairo_t* cr, double x, double y) {
  set_color(cr, INK);
  cairo_set_line_width(cr, 4);
  cairo_move_to(cr, x - 35, y + 60);
  cairo_line_to(cr, x - 8, y - 60);
  cairo_line_to(cr, x + 8, y - 60);
  cairo_line_to(cr, x + 35, y + 60);
  cairo_move_to(cr, x - 50, y - 35);
  cairo_line_to(cr, x + 50, y - 35);
  cairo_move_to(cr, x - 40, y - 5);
  cairo_line_to(cr, x + 40, y - 5);
  // Three stacked X braces, each 32 tall and 8 wider per step, so the bracing widens toward the
  // ground like the legs.
  for (int i = 0; i < 3; ++i) {
    const double y0 = y - 35 + i * 32, y1 = y0 + 32, w0 = 10 + i * 8, w1 = w0 + 8;
    cairo_move_to(cr, x - w0, y0);
    cairo_line_to(cr, x + w1, y1);
    cairo_move_to(cr, x + w0, y0);
    cairo_line_to(cr, x - w1, y1);
  }
  cairo_stroke(cr);
  // A warning sign with a lightning bolt.
  cairo_move_to(cr, x + 60, y + 10);
  cairo_line_to(cr, x + 90, y + 60);
  cairo_line_to(cr, x + 30, y + 60);
  cairo_close_path(cr);
  fill_outlined(cr, pal::FLOWER_YELLOW, INK, 3);
  text(cr, "⚡", "Bold 16", x + 60, y + 44, INK);
}

void paint_sicherheit(cairo_t* cr, int) {
  sheet(cr, "Sicher mit Strom");
  const IconPanel panels[] = {{socket_icon, "Nur Stecker gehören in die Steckdose."},
                              {drops_icon, "Elektrische Geräte nie mit nassen Händen anfassen."},
                              {plug_icon, "Am Stecker ziehen, nicht am Kabel."},
                              {pylon_icon, "Abstand von Hochspannung und Oberleitungen!"}};
  icon_panels(cr, panels, {.top = 100, .height = 380, .icon_y = 220, .words_y = 390});
}

void paint_leiter(cairo_t* cr, int) {
  sheet(cr, "Leiter und Isolatoren");
  struct Column {
    const char* title;
    Rgb colour;
    std::vector<std::pair<const char*, Rgb>> items;
    double x;
  };
  const Column columns[] = {
      {"Leiter: Strom fließt hindurch",
       hex(0x3f8a4a),
       {{"Kupfer", hex(0xd08a4a)}, {"Eisen", hex(0x8a8a92)}, {"Aluminium", hex(0xc8ccd4)}, {"Graphit (Bleistiftmine)", hex(0x4a4a52)}, {"Salzwasser", pal::WATER_LIGHT}},
       60},
      {"Isolatoren: Strom fließt nicht",
       PLUS_RED,
       {{"Gummi", hex(0x3a3a3a)}, {"Kunststoff", hex(0xf09ab8)}, {"Glas", pal::GLASS}, {"Trockenes Holz", pal::WOOD}, {"Luft", hex(0xe8f4fa)}},
       650},
  };
  for (const Column& c : columns) {
    tinted_panel(cr, c.x, 95, 530, 390, mix(c.colour, pal::WHITE, 0.85));
    text(cr, c.title, "Bold 22", c.x + 265, 135, c.colour);
    double y = 200;
    // Five items per column, 62 apart, from y = 200 down to 448.
    for (const auto& [name, swatch] : c.items) {
      disc(cr, c.x + 60, y, 20, swatch);
      text(cr, name, "20", c.x + 100, y, INK, Align::Left);
      y += 62;
    }
  }
}

// Each entry gives the file name, width, height, number of frames and painter; the strip painters'
// per-frame arrays and motion assume these counts, 8 for the electrons and 6 for the switch.
constexpr Picture DIAGRAMS[] = {
    {"stromkreis.png", FRAME_W, FRAME_H, 1, paint_stromkreis},
    {"anim_strom.png", FRAME_W, FRAME_H, 8, paint_strom_strip},
    {"anim_schalter.png", FRAME_W, FRAME_H, 6, paint_schalter_strip},
    {"leiter_isolatoren.png", FRAME_W, FRAME_H, 1, paint_leiter},
    {"messgeraete.png", FRAME_W, FRAME_H, 1, paint_messgeraete},
    {"ohm_dreieck.png", FRAME_W, FRAME_H, 1, paint_ohm_dreieck},
    {"reihenschaltung.png", FRAME_W, FRAME_H, 1, paint_reihenschaltung},
    {"parallelschaltung.png", FRAME_W, FRAME_H, 1, paint_parallelschaltung},
    {"leistung.png", FRAME_W, FRAME_H, 1, paint_leistung},
    {"sicherheit.png", FRAME_W, FRAME_H, 1, paint_sicherheit},
};

}  // namespace

// DIAGRAMS has static storage, so the returned span stays valid for the whole program.
std::span<const Picture> diagram_pictures() { return DIAGRAMS; }

}  // namespace assets
