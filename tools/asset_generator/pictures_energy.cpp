#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>
#include <string>
#include <utility>

#include "palette.hpp"
#include "picture_kit.hpp"
#include "pictures.hpp"

// Houses 7 and 8: where electricity comes from, what it costs, and the first pieces of electronics (diode,
// LED, series resistor, sensors). The energy sources are small icons drawn in a 200 x 150 box around their
// centre; the overview picture, the memory cards and Funki's page all use the same icons.
namespace assets {
namespace {

using namespace kit;

constexpr double PI = std::numbers::pi;
constexpr double W = FRAME_W, H = FRAME_H;

constexpr Rgb PANEL_BLUE = hex(0x2c4a8a);
constexpr Rgb STEEL = hex(0x8a8a92);
constexpr Rgb COAL = hex(0x2b2a2e);
constexpr Rgb SMOKE = hex(0x9a9aa2);
constexpr Rgb GAS_FLAME = hex(0x3b7fe0);
constexpr Rgb LED_RED = hex(0xe53b2f);
constexpr Rgb RENEWABLE = hex(0x3f8a4a);
constexpr Rgb FOSSIL = hex(0x7a5a44);
constexpr Rgb CIRCUIT_TINT = hex(0xe9f0f7);

// ---- The energy sources, each in a 200 x 150 box centred on the origin -------------------------------------

void sun(cairo_t* cr, double x, double y, double r) {
  glow(cr, x, y, r * 2.2, pal::FLOWER_YELLOW, 0.6);
  for (int i = 0; i < 10; ++i) {
    const double a = i * PI / 5;
    line(cr, x + std::cos(a) * r * 1.3, y + std::sin(a) * r * 1.3, x + std::cos(a) * r * 1.75,
         y + std::sin(a) * r * 1.75, 4, pal::GOLD);
  }
  disc(cr, x, y, r, pal::FLOWER_YELLOW, pal::GOLD);
}

void solar_panel(cairo_t* cr, double x, double y, double w, double h) {
  const double lean = h * 0.45;
  cairo_move_to(cr, x - w / 2, y + h / 2);
  cairo_line_to(cr, x + w / 2, y + h / 2);
  cairo_line_to(cr, x + w / 2 + lean, y - h / 2);
  cairo_line_to(cr, x - w / 2 + lean, y - h / 2);
  cairo_close_path(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  fill_outlined(cr, PANEL_BLUE, INK, 3);
  set_color(cr, hex(0x9fb8e0));
  cairo_set_line_width(cr, 1.5);
  for (int i = 1; i < 4; ++i) {
    const double f = i / 4.0;
    cairo_move_to(cr, x - w / 2 + w * f, y + h / 2);
    cairo_line_to(cr, x - w / 2 + w * f + lean, y - h / 2);
  }
  for (int j = 1; j < 3; ++j) {
    const double f = j / 3.0;
    cairo_move_to(cr, x - w / 2 + lean * f, y + h / 2 - h * f);
    cairo_line_to(cr, x + w / 2 + lean * f, y + h / 2 - h * f);
  }
  cairo_stroke(cr);
}

void icon_sonne(cairo_t* cr) {
  sun(cr, -58, -38, 22);
  line(cr, -20, 30, -20, 66, 6, STEEL);
  line(cr, 50, 30, 50, 66, 6, STEEL);
  solar_panel(cr, 0, 18, 130, 62);
  line(cr, -95, 68, 95, 68, 4, pal::GRASS_DARK);
}

void wind_turbine(cairo_t* cr, double x, double ground, double height, double angle) {
  const double hub = ground - height, blade = height * 0.55;
  cairo_move_to(cr, x - height * 0.045, ground);
  cairo_line_to(cr, x - height * 0.02, hub);
  cairo_line_to(cr, x + height * 0.02, hub);
  cairo_line_to(cr, x + height * 0.045, ground);
  cairo_close_path(cr);
  fill_outlined(cr, pal::WHITE, STEEL, 2.5);
  // The nacelle, which holds the generator, sits behind the rotor.
  rounded_rect(cr, x - height * 0.06, hub - height * 0.055, height * 0.28, height * 0.11, height * 0.035);
  fill_outlined(cr, pal::WHITE, STEEL, 2.5);
  for (int i = 0; i < 3; ++i) {
    Saved saved(cr);
    cairo_translate(cr, x, hub);
    cairo_rotate(cr, angle + i * 2 * PI / 3);
    const double t = height * 0.035;
    cairo_move_to(cr, 0, -t);
    cairo_curve_to(cr, blade * 0.35, -t * 2.2, blade * 0.85, -t * 0.8, blade, 0);
    cairo_curve_to(cr, blade * 0.8, t * 0.9, blade * 0.35, t * 1.2, 0, t);
    cairo_close_path(cr);
    fill_outlined(cr, pal::WHITE, STEEL, 2.5);
  }
  fill_ellipse(cr, x, hub, height * 0.04, height * 0.04, hex(0xd0d0d8));
}

void icon_wind(cairo_t* cr) {
  for (int i = 0; i < 3; ++i) {
    const double y = -40 + i * 28;
    set_color(cr, ACCENT, 0.7);
    cairo_set_line_width(cr, 4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, -95, y);
    cairo_curve_to(cr, -75, y - 10, -60, y + 10, -40, y);
    cairo_stroke(cr);
  }
  wind_turbine(cr, 25, 68, 92, 0.4);
  line(cr, -95, 68, 95, 68, 4, pal::GRASS_DARK);
}

void icon_wasser(cairo_t* cr) {
  // The reservoir behind the dam, the dam, and the river below the power house.
  cairo_rectangle(cr, -98, -30, 80, 98);
  fill_vertical_gradient(cr, -30, pal::WATER_LIGHT, 68, pal::WATER_DEEP);
  cairo_move_to(cr, -30, -50);
  cairo_line_to(cr, 0, -50);
  cairo_line_to(cr, 22, 68);
  cairo_line_to(cr, -44, 68);
  cairo_close_path(cr);
  fill_outlined(cr, pal::STONE, pal::STONE_DARK, 3);
  cairo_rectangle(cr, 10, 40, 88, 28);
  fill_vertical_gradient(cr, 40, pal::WATER_LIGHT, 68, pal::WATER);
  rounded_rect(cr, 34, 0, 50, 40, 4);
  fill_outlined(cr, hex(0xf3e6cf), INK, 3);
  text(cr, "⚡", "Bold 22", 59, 20, WARM);
  arrow(cr, -30, 30, 14, 54, 5, pal::WHITE);
}

void icon_biomasse(cairo_t* cr) {
  // Maize plants beside a biogas dome.
  for (int i = 0; i < 3; ++i) {
    const double x = -82 + i * 22;
    line(cr, x, 68, x, -30 + i * 6, 4, pal::LEAF);
    for (int k = 0; k < 3; ++k) {
      const double y = 40 - k * 26 + i * 4, side = k % 2 ? -1 : 1;
      cairo_move_to(cr, x, y);
      cairo_curve_to(cr, x + side * 10, y - 14, x + side * 20, y - 12, x + side * 26, y - 4);
      cairo_curve_to(cr, x + side * 18, y - 4, x + side * 8, y - 2, x, y);
      fill_outlined(cr, pal::LEAF_LIGHT, pal::LEAF_DARK, 1.5);
    }
    fill_ellipse(cr, x + 5, 12 + i * 4, 5, 12, pal::FLOWER_YELLOW);
  }
  cairo_rectangle(cr, -10, 40, 108, 28);
  fill_outlined(cr, pal::STONE, pal::STONE_DARK, 3);
  cairo_new_path(cr);
  cairo_arc(cr, 44, 40, 52, PI, 2 * PI);
  cairo_close_path(cr);
  fill_outlined(cr, hex(0x5d8a55), INK, 3);
  line(cr, 20, 10, 68, 10, 2.5, shade(hex(0x5d8a55), 0.7));
  line(cr, 10, 26, 78, 26, 2.5, shade(hex(0x5d8a55), 0.7));
  line(cr, -95, 68, 95, 68, 4, pal::GRASS_DARK);
}

void icon_erdwaerme(cairo_t* cr) {
  cairo_rectangle(cr, -98, 0, 196, 70);
  fill_vertical_gradient(cr, 0, pal::EARTH, 70, hex(0xd9583b));
  // A house, and a pipe that reaches down into the warm ground.
  cairo_rectangle(cr, -72, -36, 62, 36);
  fill_outlined(cr, hex(0xfbe3c0), INK, 3);
  cairo_move_to(cr, -80, -34);
  cairo_line_to(cr, -41, -66);
  cairo_line_to(cr, -2, -34);
  cairo_close_path(cr);
  fill_outlined(cr, hex(0xc0504a), INK, 3);
  fill_rect(cr, -60, -26, 14, 12, pal::LAMP_LIGHT);
  set_color(cr, pal::WATER_LIGHT);
  cairo_set_line_width(cr, 6);
  cairo_move_to(cr, 14, -6);
  cairo_line_to(cr, 14, 60);
  cairo_line_to(cr, 34, 60);
  cairo_line_to(cr, 34, -6);
  cairo_stroke(cr);
  line(cr, -10, -6, 34, -6, 6, pal::WATER_LIGHT);
  for (int i = 0; i < 3; ++i) {
    const double x = 58 + i * 14;
    set_color(cr, hex(0xffd08a));
    cairo_set_line_width(cr, 3.5);
    cairo_move_to(cr, x, 62);
    cairo_curve_to(cr, x - 8, 50, x + 8, 40, x, 28);
    cairo_stroke(cr);
    arrow_head(cr, x, 20, -PI / 2, 7, hex(0xffd08a));
  }
}

void smoke(cairo_t* cr, double x, double y) {
  fill_ellipse(cr, x, y, 12, 9, SMOKE, 0.85);
  fill_ellipse(cr, x + 14, y - 11, 15, 11, SMOKE, 0.8);
  fill_ellipse(cr, x + 32, y - 21, 17, 12, SMOKE, 0.7);
}

void icon_kohle(cairo_t* cr) {
  outlined_rect(cr, -30, 8, 100, 60, hex(0xb8a48f));
  cairo_move_to(cr, 40, 8);
  cairo_line_to(cr, 46, -30);
  cairo_line_to(cr, 60, -30);
  cairo_line_to(cr, 66, 8);
  cairo_close_path(cr);
  fill_outlined(cr, hex(0xa06a50), INK, 3);
  smoke(cr, 54, -40);
  for (int i = 0; i < 3; ++i) fill_rect(cr, -20 + i * 22, 24, 14, 14, pal::LAMP_LIGHT);
  // A heap of coal in front.
  Rng rng(19);
  cairo_move_to(cr, -98, 68);
  cairo_curve_to(cr, -80, 20, -45, 20, -28, 68);
  cairo_close_path(cr);
  set_color(cr, COAL);
  cairo_fill(cr);
  for (int i = 0; i < 9; ++i) fill_ellipse(cr, rng.range(-86, -42), rng.range(44, 64), 5, 4, hex(0x55545c));
}

void flame(cairo_t* cr, double x, double y, double h, Rgb outer, Rgb inner) {
  cairo_move_to(cr, x, y - h);
  cairo_curve_to(cr, x + h * 0.45, y - h * 0.45, x + h * 0.4, y, x, y);
  cairo_curve_to(cr, x - h * 0.4, y, x - h * 0.45, y - h * 0.45, x, y - h);
  set_color(cr, outer);
  cairo_fill(cr);
  cairo_move_to(cr, x, y - h * 0.55);
  cairo_curve_to(cr, x + h * 0.22, y - h * 0.25, x + h * 0.2, y, x, y);
  cairo_curve_to(cr, x - h * 0.2, y, x - h * 0.22, y - h * 0.25, x, y - h * 0.55);
  set_color(cr, inner);
  cairo_fill(cr);
}

void icon_erdgas(cairo_t* cr) {
  // A pipeline with a valve leads to a burner with blue flames.
  outlined_rect(cr, -98, 40, 120, 18, hex(0xf0c25a));
  line(cr, -60, 40, -60, 20, 5, INK);
  disc(cr, -60, 14, 12, PLUS_RED);
  rounded_rect(cr, 10, 36, 80, 26, 8);
  fill_outlined(cr, STEEL, INK, 3);
  for (int i = 0; i < 4; ++i) flame(cr, 22 + i * 19, 36, 48 + (i % 2) * 18, GAS_FLAME, hex(0xa8d4ff));
}

void icon_erdoel(cairo_t* cr) {
  // A pump jack nodding over its well, with a drop of crude oil.
  cairo_move_to(cr, -44, 64);
  cairo_line_to(cr, -10, -22);
  cairo_line_to(cr, 24, 64);
  set_color(cr, INK);
  cairo_set_line_width(cr, 6);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
  {
    Saved saved(cr);
    cairo_translate(cr, -10, -22);
    cairo_rotate(cr, -0.12);
    rounded_rect(cr, -80, -8, 150, 16, 6);
    fill_outlined(cr, hex(0xe0574c), INK, 3);
    // The horse head.
    cairo_move_to(cr, 62, -14);
    cairo_curve_to(cr, 92, -10, 94, 30, 74, 40);
    cairo_line_to(cr, 66, 10);
    cairo_close_path(cr);
    fill_outlined(cr, hex(0xe0574c), INK, 3);
    line(cr, -74, 8, -74, 40, 5, INK);
    fill_ellipse(cr, -74, 44, 14, 14, STEEL);
  }
  line(cr, 66, 20, 66, 64, 3, INK);
  rounded_rect(cr, 54, 56, 24, 12, 3);
  fill_outlined(cr, STEEL, INK, 2);
  cairo_move_to(cr, 88, -52);
  cairo_curve_to(cr, 102, -30, 102, -18, 88, -16);
  cairo_curve_to(cr, 74, -18, 74, -30, 88, -52);
  set_color(cr, COAL);
  cairo_fill(cr);
  line(cr, -95, 68, 95, 68, 4, pal::EARTH);
}

using Icon = void (*)(cairo_t*);

// Draws an icon with its 200 x 150 box scaled by `scale` around (x, y).
void place(cairo_t* cr, Icon icon, double x, double y, double scale) {
  Saved saved(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, scale, scale);
  icon(cr);
}

struct Source {
  const char* name;
  Icon icon;
  bool renewable;
};

constexpr Source SOURCES[] = {
    {"Sonne", icon_sonne, true},       {"Wind", icon_wind, true},          {"Wasser", icon_wasser, true},
    {"Biomasse", icon_biomasse, true}, {"Erdwärme", icon_erdwaerme, true}, {"Kohle", icon_kohle, false},
    {"Erdgas", icon_erdgas, false},    {"Erdöl", icon_erdoel, false},
};

// ---- House 7: the sources, the wind turbine, the bill ---------------------------------------------------------

void source_tile(cairo_t* cr, const Source& s, double x, double y) {
  rounded_rect(cr, x - 100, y - 83, 200, 166, 16);
  set_color(cr, pal::WHITE);
  cairo_fill(cr);
  place(cr, s.icon, x, y - 12, 0.85);
  text(cr, s.name, "Bold 19", x, y + 66, INK);
}

void panel(cairo_t* cr, double x, double w, Rgb colour, const std::string& title) {
  tinted_panel(cr, x, 90, w, 410, mix(colour, pal::WHITE, 0.85));
  text(cr, title, "Bold 20", x + w / 2, 116, colour);
}

void paint_energie_quellen(cairo_t* cr, int) {
  sheet(cr, "Woher kommt der Strom?");
  // The five renewable sources fill three columns on the left, the three fossil ones two on the right; the
  // free place of each side holds its one-line lesson.
  constexpr double ROW[] = {225, 400}, LEFT[] = {160, 380, 600}, RIGHT[] = {860, 1080};
  panel(cr, 40, 680, RENEWABLE, "Erneuerbar: Sie gehen nie aus");
  panel(cr, 740, 460, FOSSIL, "Fossil: Sie gehen zur Neige");
  for (int i = 0; i < 5; ++i) source_tile(cr, SOURCES[i], LEFT[i % 3], ROW[i / 3]);
  text(cr, "Strom aus Sonne, Wind und Wasser entsteht, ohne dass etwas verbrannt wird.", "Italic 17", LEFT[2], ROW[1],
       INK, Align::Centre, 190);
  for (int i = 5; i < 8; ++i) source_tile(cr, SOURCES[i], RIGHT[(i - 5) % 2], ROW[(i - 5) / 2]);
  text(cr, "Beim Verbrennen entsteht viel CO₂. Es heizt die Erde auf.", "Italic 17", RIGHT[1], ROW[1], INK,
       Align::Centre, 190);
}

// Wind turns the rotor, the generator in the nacelle makes electricity, and it runs along the line to a house.
// Three blades repeat every third of a turn, so eight frames of a twenty-fourth turn each loop smoothly.
void paint_windrad_strip(cairo_t* cr, int frame) {
  sheet(cr, "So macht ein Windrad Strom");
  const double ground = 460, x = 330, height = 240, hub = ground - height;
  rounded_rect(cr, 30, ground, 720, H - ground - 24, 14);
  set_color(cr, pal::GRASS_LIGHT);
  cairo_fill(cr);
  // Gusts drift in from the left.
  for (int row = 0; row < 4; ++row) {
    const double y = 150 + row * 55;
    for (int k = 0; k < 2; ++k) {
      const double gx = 40 + std::fmod(k * 90 + (row % 2) * 45 + frame * 90 / 8.0, 180);
      set_color(cr, ACCENT, 0.75);
      cairo_set_line_width(cr, 4);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      cairo_move_to(cr, gx, y);
      cairo_curve_to(cr, gx + 14, y - 9, gx + 28, y + 9, gx + 44, y);
      cairo_stroke(cr);
    }
  }
  text(cr, "Wind", "Bold 20", 110, 120, ACCENT);
  wind_turbine(cr, x, ground, height, frame * 2 * PI / 24);
  text(cr, "Rotor", "Bold 18", x - 120, hub - 120, INK);
  line(cr, x + height * 0.18, hub - 10, 480, hub - 40, 2.5, INK);
  text(cr, "Generator in der Gondel", "Bold 18", 488, hub - 40, INK, Align::Left);
  // The line to the house, with five bright pulses running along it; each moves on by an eighth of their
  // spacing per frame, so the last frame leads back into the first.
  const double house_x = 620, line_y = ground - 8, spacing = 50;
  line(cr, x, line_y, house_x, line_y, 6, WIRE);
  for (int k = 0; k < 5; ++k) {
    const double px = x + 20 + std::fmod((k + frame / 8.0) * spacing, 5 * spacing);
    fill_ellipse(cr, px, line_y, 8, 8, BULB_ON);
  }
  fill_rect(cr, house_x, ground - 90, 110, 90, hex(0xfbe3c0));
  cairo_move_to(cr, house_x - 14, ground - 88);
  cairo_line_to(cr, house_x + 55, ground - 140);
  cairo_line_to(cr, house_x + 124, ground - 88);
  cairo_close_path(cr);
  fill_outlined(cr, hex(0xc0504a), INK, 3);
  glow(cr, house_x + 32, ground - 58, 30, BULB_ON, 0.5 + 0.15 * std::sin(frame * PI / 4));
  fill_rect(cr, house_x + 20, ground - 70, 26, 24, pal::LAMP_LIGHT);
  fill_rect(cr, house_x + 66, ground - 70, 26, 24, pal::LAMP_LIGHT);
  fill_rect(cr, house_x + 46, ground - 38, 20, 38, pal::WOOD_DARK);
  numbered(cr,
           {"Der Wind dreht den Rotor.", "Der Rotor treibt in der Gondel einen Generator an.",
            "Der Generator erzeugt daraus elektrische Energie.", "Über Leitungen kommt der Strom in die Häuser."},
           800, 150, 82, 380);
}

void paint_funki_energie(cairo_t* cr, int) {
  paper(cr, W, H, hex(0xfdf3dc), hex(0xf3dfb8));
  funki(cr, 250, 290, 320, -0.1);
  speech_bubble(cr, 470, 80, 700, 230, 360, 220,
                "Sonne, Wind, Wasser oder Kohle? Ich zeige dir, woher der Strom aus der Steckdose kommt!", "Bold 24");
  place(cr, icon_sonne, 620, 420, 0.8);
  place(cr, icon_wind, 820, 420, 0.8);
  place(cr, icon_kohle, 1020, 420, 0.8);
}

// The meter shows six digits such as "03512,4" or "3512,40"; the digits after the comma stand on red. Its lamp
// is lit while something draws power.
void electricity_meter(cairo_t* cr, double x, double y, const std::string& reading, bool counting = true) {
  rounded_rect(cr, x - 150, y - 170, 300, 340, 18);
  fill_outlined(cr, hex(0xe8e4dc), INK, 4);
  text(cr, "Stromzähler", "Bold 20", x, y - 140, INK);
  rounded_rect(cr, x - 120, y - 110, 240, 60, 6);
  fill_outlined(cr, COAL, INK, 3);
  const size_t comma = reading.find(',');
  int slot = 0;
  for (size_t i = 0; i < reading.size(); ++i) {
    if (i == comma) continue;
    const bool fraction = i > comma;
    const double dx = x - 100 + slot++ * 37 + (fraction ? 8 : 0);
    if (fraction) fill_rect(cr, dx - 15, y - 104, 30, 48, PLUS_RED);
    text(cr, reading.substr(i, 1), "Bold 30", dx, y - 80, pal::WHITE);
  }
  if (comma != std::string::npos)
    text(cr, ",", "Bold 30", x - 100 + (static_cast<int>(comma) - 1) * 37 + 25, y - 72, pal::WHITE);
  text(cr, "kWh", "Bold 22", x, y - 20, INK);
  text(cr, "230 V   50 Hz", "16", x, y + 20, INK);
  fill_ellipse(cr, x - 70, y + 80, 10, 10, counting ? PLUS_RED : hex(0xb8b0a4));
  text(cr, "blinkt bei Verbrauch", "15", x - 50, y + 80, INK, Align::Left);
}

void paint_stromrechnung(cairo_t* cr, int) {
  sheet(cr, "Die Stromrechnung");
  electricity_meter(cr, 200, 300, "03512,4");
  const double fx = 400;
  text(cr, "Energie = Leistung · Zeit", "Bold 26", fx, 120, INK, Align::Left);
  text(cr, "E = P · t      1 kWh = 1 kW · 1 h", "Bold 22", fx, 165, ACCENT, Align::Left);
  text(cr, "Kosten = Energie · Preis pro kWh", "Bold 26", fx, 235, INK, Align::Left);
  rounded_rect(cr, fx, 275, 790, 150, 16);
  set_color(cr, hex(0xfde7b0));
  cairo_fill(cr);
  text(cr, "Beispiel: Ein Föhn mit 2000 W läuft eine halbe Stunde.", "Bold 19", fx + 24, 305, INK, Align::Left);
  text(cr, "2000 W = 2 kW        E = 2 kW · 0,5 h = 1 kWh", "18", fx + 24, 345, INK, Align::Left);
  text(cr, "Bei 40 ct pro kWh kostet das: 1 kWh · 40 ct/kWh = 40 ct", "18", fx + 24, 385, INK, Align::Left);
  text(cr, "Ein Haushalt mit drei Personen braucht im Jahr etwa 3000 kWh.", "Italic 18", fx, 465, INK, Align::Left);
}

// ---- The meter film: an evening in a room, hour by hour ----

constexpr double ROOM_FLOOR = 370;

// The devices of the room, each drawn standing on the floor line (or on the furniture drawn for it) around x.
void laptop_on_desk(cairo_t* cr, double x, bool on) {
  fill_rect(cr, x - 54, 300, 108, 10, pal::WOOD_DARK);
  for (const double leg : {x - 46, x + 40}) fill_rect(cr, leg, 310, 6, ROOM_FLOOR - 310, pal::WOOD_DARK);
  rounded_rect(cr, x - 36, 240, 72, 50, 4);
  fill_outlined(cr, on ? hex(0x9fd0f0) : COAL, INK, 3);
  if (on)
    for (int i = 0; i < 3; ++i) line(cr, x - 24, 254 + i * 12, x + 10 - i * 8, 254 + i * 12, 3, hex(0x3f6fa8));
  rounded_rect(cr, x - 46, 289, 92, 9, 3);
  fill_outlined(cr, STEEL, INK, 2);
}

void television(cairo_t* cr, double x, bool on) {
  if (on) glow(cr, x, 265, 90, hex(0x9fd0f0), 0.45);
  fill_rect(cr, x - 10, 305, 20, 15, INK);
  rounded_rect(cr, x - 66, 225, 132, 82, 6);
  fill_outlined(cr, COAL, INK, 3);
  cairo_rectangle(cr, x - 58, 233, 116, 66);
  if (on) {
    fill_vertical_gradient(cr, 233, hex(0x7fc4ef), 299, hex(0xd8f0fb));
    fill_ellipse(cr, x + 30, 252, 11, 11, pal::FLOWER_YELLOW);
    cairo_move_to(cr, x - 58, 299);
    cairo_curve_to(cr, x - 30, 270, x + 10, 272, x + 58, 290);
    cairo_line_to(cr, x + 58, 299);
    cairo_close_path(cr);
    set_color(cr, pal::GRASS);
    cairo_fill(cr);
  } else {
    set_color(cr, hex(0x3d3a42));
    cairo_fill(cr);
  }
}

void game_console(cairo_t* cr, double x, bool on) {
  rounded_rect(cr, x - 40, 296, 80, 24, 5);
  fill_outlined(cr, pal::WHITE, INK, 3);
  fill_ellipse(cr, x + 26, 308, 4, 4, on ? hex(0x4fd06a) : hex(0xb8b0a4));
  line(cr, x - 28, 308, x + 8, 308, 3, hex(0xd8d2c6));
}

void fan_heater(cairo_t* cr, double x, bool on) {
  if (on) {
    glow(cr, x, 320, 80, WARM, 0.45);
    for (int i = 0; i < 3; ++i) {
      const double wx = x - 24 + i * 24;
      set_color(cr, WARM);
      cairo_set_line_width(cr, 4);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      cairo_move_to(cr, wx, 278);
      cairo_curve_to(cr, wx - 8, 266, wx + 8, 256, wx, 242);
      cairo_stroke(cr);
    }
  }
  rounded_rect(cr, x - 46, 286, 92, ROOM_FLOOR - 290, 12);
  fill_outlined(cr, hex(0xe8e4dc), INK, 3);
  rounded_rect(cr, x - 34, 298, 68, 42, 6);
  fill_outlined(cr, on ? hex(0xf08a4b) : hex(0x8a8a92), INK, 2);
  for (int i = 0; i < 4; ++i) line(cr, x - 26, 306 + i * 9, x + 26, 306 + i * 9, 2.5, on ? PLUS_RED : INK);
  fill_ellipse(cr, x + 30, 356, 4, 4, on ? PLUS_RED : INK);
}

// The clock hours of the eight frames: the film starts at 16 o'clock with everything off, the laptop goes on in the
// same hour, and from then on every frame is one hour later.
constexpr int EVENING_HOURS[] = {16, 16, 17, 18, 19, 20, 21, 22};
constexpr int EVENING_FRAMES = std::size(EVENING_HOURS);

struct Appliance {
  const char* name;
  int watts;
  int first_frame, last_frame;  // the frames in which it is on
  double x;
  void (*draw)(cairo_t*, double, bool);
};

constexpr Appliance APPLIANCES[] = {{"Laptop", 50, 1, 6, 105, laptop_on_desk},
                                    {"Fernseher", 100, 2, 6, 228, television},
                                    {"Spielkonsole", 150, 3, 6, 355, game_console},
                                    {"Heizlüfter", 2000, 4, 5, 490, fan_heater}};

int watts_in_frame(int frame) {
  int watts = 0;
  for (const Appliance& a : APPLIANCES)
    if (frame >= a.first_frame && frame <= a.last_frame) watts += a.watts;
  return watts;
}

// The energy counted up to a frame, in watt hours: the power of each earlier frame for the hours until the next.
int watt_hours_until(int frame) {
  int wh = 0;
  for (int f = 0; f < frame; ++f) wh += watts_in_frame(f) * (EVENING_HOURS[f + 1] - EVENING_HOURS[f]);
  return wh;
}

// A count of hundredths written the German way, e.g. 540 as "5,40".
std::string hundredths(int n) {
  const std::string cents = std::to_string(n % 100);
  return std::to_string(n / 100) + "," + (cents.size() < 2 ? "0" : "") + cents;
}

void wall_clock(cairo_t* cr, double x, double y, int hour) {
  disc(cr, x, y, 36, pal::WHITE, INK, 4);
  for (int i = 0; i < 12; ++i) {
    const double a = i * PI / 6;
    line(cr, x + std::cos(a) * 28, y + std::sin(a) * 28, x + std::cos(a) * 32, y + std::sin(a) * 32, 2.5, INK);
  }
  const double hand = -PI / 2 + (hour % 12) * PI / 6;
  line(cr, x, y, x + std::cos(hand) * 18, y + std::sin(hand) * 18, 5, INK);
  line(cr, x, y, x, y - 26, 3, INK);
  fill_ellipse(cr, x, y, 4, 4, INK);
  text(cr, std::to_string(hour) + ":00 Uhr", "Bold 24", x + 50, y, INK, Align::Left);
}

// The devices are switched on one after another, and the meter counts E = P · t of all of them together; at
// 40 ct per kWh the cost grows with it. The evening starts and ends with everything off, so the loop starts again
// where the meter stands still.
void paint_stromzaehler_strip(cairo_t* cr, int frame) {
  sheet(cr, "Der Stromzähler zählt mit");
  constexpr int START = 351240;  // the meter's reading at 16 o'clock in hundredths of a kWh
  constexpr int CENTS_PER_KWH = 40;
  const int watts = watts_in_frame(frame), wh = watt_hours_until(frame);
  const int used = wh / 10;  // hundredths of a kWh

  // The room.
  tinted_panel(cr, 40, 90, 510, 350, hex(0xe9f0f7));
  rounded_rect(cr, 40, ROOM_FLOOR - 10, 510, 80, 22);
  set_color(cr, pal::WOOD_LIGHT);
  cairo_fill(cr);
  fill_rect(cr, 40, ROOM_FLOOR - 10, 510, 30, pal::WOOD_LIGHT);
  line(cr, 40, ROOM_FLOOR, 550, ROOM_FLOOR, 3, pal::WOOD_DARK);
  wall_clock(cr, 100, 150, EVENING_HOURS[frame]);
  rounded_rect(cr, 165, 320, 250, ROOM_FLOOR - 320, 6);
  fill_outlined(cr, pal::WOOD, INK, 3);
  for (const Appliance& a : APPLIANCES) {
    const bool on = frame >= a.first_frame && frame <= a.last_frame;
    a.draw(cr, a.x, on);
    text(cr, a.name, "Bold 15", a.x, ROOM_FLOOR + 24, INK);
    text(cr, std::to_string(a.watts) + " W", "Bold 16", a.x, ROOM_FLOOR + 48, on ? PLUS_RED : INK);
  }

  constexpr double METER_X = 715, METER_Y = 260;
  electricity_meter(cr, METER_X, METER_Y, hundredths(START + used), watts > 0);
  if (watts > 0) glow(cr, METER_X - 70, METER_Y + 80, 26, PLUS_RED, 0.5);  // around the meter's lamp

  // The bill so far.
  const double bx = 1040;
  tinted_panel(cr, 880, 90, 320, 350, hex(0xfde7b0));
  text(cr, "Leistung jetzt", "Bold 17", bx, 110, INK);
  text(cr, std::to_string(watts) + " W", "Bold 30", bx, 143, ACCENT);
  text(cr, "Energie seit 16 Uhr", "Bold 17", bx, 188, INK);
  text(cr, hundredths(START + used) + " − " + hundredths(START), "17", bx, 215, INK);
  text(cr, "= " + hundredths(used) + " kWh", "Bold 30", bx, 248, ACCENT);
  text(cr, "Kosten bei 0,40 € pro kWh", "Bold 17", bx, 294, INK);
  text(cr, hundredths(used) + " kWh · 0,40 €/kWh", "17", bx, 321, INK);
  text(cr, "= " + hundredths(used * CENTS_PER_KWH / 100) + " €", "Bold 30", bx, 354, PLUS_RED);
  text(cr, "Je mehr Watt, desto schneller zählt der Zähler.", "Italic 16", bx, 406, INK, Align::Centre, 290);

  const char* captions[] = {"16 Uhr: Alles ist aus. Der Zähler steht still.",
                            "Der Laptop geht an: 50 W. Der Zähler beginnt zu zählen.",
                            "17 Uhr: Der Fernseher kommt dazu. Zusammen sind es 150 W.",
                            "18 Uhr: Die Spielkonsole kommt dazu. Zusammen sind es 300 W.",
                            "19 Uhr: Der Heizlüfter kommt dazu. 2300 W: Jetzt rast der Zähler!",
                            "In einer Stunde mit 2,3 kW zählt der Zähler 2,3 kWh dazu.",
                            "21 Uhr: Der Heizlüfter ist aus. Der Zähler läuft wieder langsam.",
                            "22 Uhr: Alles aus. Allein der Heizlüfter: 2 kW · 2 h = 4 kWh, das sind 1,60 €."};
  text(cr, captions[frame], "Bold 20", W / 2, 474, INK, Align::Centre, W - 80);
}

// An old bulb with its filament and a modern LED bulb side by side.
void bulbs_icon(cairo_t* cr, double x, double y) {
  for (int k = 0; k < 2; ++k) {
    const double bx = x - 45 + k * 90;
    if (k == 1) glow(cr, bx, y - 20, 50, BULB_ON, 0.7);
    cairo_new_path(cr);
    cairo_arc(cr, bx, y - 20, 32, 0.75 * PI, 2.25 * PI);
    cairo_line_to(cr, bx + 14, y + 22);
    cairo_line_to(cr, bx - 14, y + 22);
    cairo_close_path(cr);
    fill_outlined(cr, k ? pal::LAMP_LIGHT : hex(0xf6f1e4), INK, 3);
    fill_rect(cr, bx - 15, y + 22, 30, 22, STEEL);
    if (k == 0) {
      set_color(cr, WARM);
      cairo_set_line_width(cr, 2.5);
      cairo_move_to(cr, bx - 10, y + 10);
      cairo_line_to(cr, bx - 10, y - 20);
      for (int i = 0; i < 4; ++i) cairo_line_to(cr, bx - 7 + i * 5, y - 20 + (i % 2 ? -6 : 6));
      cairo_line_to(cr, bx + 10, y - 20);
      cairo_line_to(cr, bx + 10, y + 10);
      cairo_stroke(cr);
    } else {
      for (int i = 0; i < 3; ++i) fill_ellipse(cr, bx - 12 + i * 12, y - 22, 5, 5, pal::GOLD);
    }
  }
  text(cr, "60 W", "Bold 16", x - 45, y + 62, INK);
  text(cr, "8 W", "Bold 16", x + 45, y + 62, RENEWABLE);
}

// A television in standby, its red light still on, over a power strip whose switch turns it off for good.
void power_strip_icon(cairo_t* cr, double x, double y) {
  rounded_rect(cr, x - 55, y - 95, 110, 64, 8);
  fill_outlined(cr, COAL, INK, 3);
  fill_rect(cr, x - 18, y - 31, 36, 8, INK);
  fill_ellipse(cr, x + 42, y - 42, 5, 5, LED_RED);
  text(cr, "Standby", "Bold 15", x, y - 108, INK);
  rounded_rect(cr, x - 100, y + 10, 200, 44, 12);
  fill_outlined(cr, pal::WHITE, INK, 3);
  for (int i = 0; i < 3; ++i) disc(cr, x - 60 + i * 46, y + 32, 15, hex(0xeeeae2), INK, 2);
  rounded_rect(cr, x + 76, y + 18, 18, 28, 4);
  fill_outlined(cr, PLUS_RED, INK, 2);
  text(cr, "Aus!", "Bold 18", x + 85, y - 4, PLUS_RED);
}

void pot_icon(cairo_t* cr, double x, double y) {
  for (int i = 0; i < 3; ++i) {
    set_color(cr, SMOKE, 0.8);
    cairo_set_line_width(cr, 4);
    cairo_move_to(cr, x - 30 + i * 30, y - 55);
    cairo_curve_to(cr, x - 40 + i * 30, y - 75, x - 20 + i * 30, y - 85, x - 30 + i * 30, y - 105);
    cairo_stroke(cr);
  }
  rounded_rect(cr, x - 70, y - 30, 140, 70, 10);
  fill_outlined(cr, STEEL, INK, 3);
  cairo_move_to(cr, x - 78, y - 30);
  cairo_curve_to(cr, x - 60, y - 52, x + 60, y - 52, x + 78, y - 30);
  cairo_close_path(cr);
  fill_outlined(cr, hex(0xb8b0a4), INK, 3);
  fill_ellipse(cr, x, y - 48, 10, 6, INK);
  // The hot plate of the stove under the pot.
  fill_rect(cr, x - 90, y + 44, 180, 14, COAL);
  fill_rect(cr, x - 60, y + 40, 120, 5, PLUS_RED);
}

// A light switch turned off, beside a bulb that is dark.
void light_switch_icon(cairo_t* cr, double x, double y) {
  rounded_rect(cr, x - 95, y - 50, 90, 104, 14);
  fill_outlined(cr, pal::WHITE, INK, 3);
  rounded_rect(cr, x - 74, y - 30, 48, 64, 8);
  fill_outlined(cr, hex(0xeeeae2), INK, 2);
  fill_rect(cr, x - 69, y + 2, 38, 27, hex(0xd8d2c6));
  text(cr, "0", "Bold 18", x - 50, y + 15, INK);
  cairo_new_path(cr);
  cairo_arc(cr, x + 60, y - 20, 32, 0.75 * PI, 2.25 * PI);
  cairo_line_to(cr, x + 74, y + 22);
  cairo_line_to(cr, x + 46, y + 22);
  cairo_close_path(cr);
  fill_outlined(cr, hex(0xd8d2c6), INK, 3);
  fill_rect(cr, x + 45, y + 22, 30, 22, STEEL);
}

void paint_stromsparen(cairo_t* cr, int) {
  sheet(cr, "Energie sparen");
  const IconPanel tips[] = {{bulbs_icon, "LED-Lampen statt Glühlampen: gleich hell, viel weniger Strom."},
                            {power_strip_icon, "Geräte ganz ausschalten: Auch Standby kostet Strom."},
                            {pot_icon, "Mit Deckel kochen: Das Wasser wird schneller heiß."},
                            {light_switch_icon, "Licht aus, wenn du den Raum verlässt."}};
  icon_panels(cr, tips, {.top = 100, .height = 380, .icon_y = 230, .words_y = 395, .tint = hex(0xe4f0e0)});
}

// A house seen from its long side, with eight solar panels on the roof and a home battery by the door.
void house_with_panels(cairo_t* cr, double x, double ground) {
  constexpr double WIDTH = 300, WALL = 150, RIDGE = 120, OVERHANG = 24;
  cairo_rectangle(cr, x, ground - WALL, WIDTH, WALL);
  fill_outlined(cr, hex(0xfbe3c0), INK, 3);
  const double y0 = ground - WALL - RIDGE, y1 = ground - WALL + 2;
  const double top_l = x + 60, top_r = x + WIDTH - 60, low_l = x - OVERHANG, low_r = x + WIDTH + OVERHANG;
  cairo_move_to(cr, low_l, y1);
  cairo_line_to(cr, top_l, y0);
  cairo_line_to(cr, top_r, y0);
  cairo_line_to(cr, low_r, y1);
  cairo_close_path(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  fill_outlined(cr, hex(0xc0504a), INK, 4);
  // A point of the roof: u across (0 left, 1 right), v down the slope (0 ridge, 1 eaves).
  const auto roof = [&](double u, double v) {
    const double left = top_l + (low_l - top_l) * v, right = top_r + (low_r - top_r) * v;
    return std::pair{left + (right - left) * u, y0 + (y1 - y0) * v};
  };
  for (int row = 0; row < 2; ++row)
    for (int col = 0; col < 4; ++col) {
      const double u0 = 0.1 + col * 0.205, u1 = u0 + 0.19, v0 = 0.12 + row * 0.4, v1 = v0 + 0.36;
      const std::pair<double, double> corners[] = {roof(u0, v0), roof(u1, v0), roof(u1, v1), roof(u0, v1)};
      cairo_move_to(cr, corners[0].first, corners[0].second);
      for (const auto& [px, py] : corners) cairo_line_to(cr, px, py);
      cairo_close_path(cr);
      fill_outlined(cr, PANEL_BLUE, hex(0x9fb8e0), 2);
    }
  fill_rect(cr, x + 30, ground - 120, 56, 48, pal::LAMP_LIGHT);
  fill_rect(cr, x + 214, ground - 120, 56, 48, pal::LAMP_LIGHT);
  fill_rect(cr, x + 130, ground - 84, 40, 84, pal::WOOD_DARK);
  rounded_rect(cr, x + 186, ground - 66, 40, 58, 6);
  fill_outlined(cr, pal::WHITE, INK, 3);
  fill_rect(cr, x + 193, ground - 30, 26, 16, RENEWABLE);
  fill_rect(cr, x + 193, ground - 50, 26, 16, RENEWABLE);
}

// The picture hidden under house 7's puzzle: a house that makes its own electricity.
void paint_solarhaus(cairo_t* cr, int) {
  constexpr double w = 798, h = 600;
  cairo_rectangle(cr, 0, 0, w, h);
  fill_vertical_gradient(cr, 0, hex(0x7fc4ef), 420, hex(0xd8f0fb));
  sun(cr, 110, 95, 46);
  fair_cloud(cr, 400, 80, 58, 24);
  fair_cloud(cr, 640, 130, 58, 24);
  hill(cr, w, h, 400, {220, 340}, {520, 350}, 380, pal::GRASS_LIGHT);
  wind_turbine(cr, 620, 372, 170, 0.7);
  wind_turbine(cr, 730, 380, 130, 1.9);
  hill(cr, w, h, 500, {260, 450}, {520, 470}, 455, pal::GRASS);
  house_with_panels(cr, 170, 500);
  // A tree and a path.
  fill_rect(cr, 78, 420, 16, 80, pal::WOOD_DARK);
  fill_ellipse(cr, 86, 400, 52, 58, pal::LEAF);
  fill_ellipse(cr, 70, 385, 30, 30, pal::LEAF_LIGHT);
  cairo_move_to(cr, 300, 500);
  cairo_line_to(cr, 340, 500);
  cairo_line_to(cr, 370, 600);
  cairo_line_to(cr, 270, 600);
  cairo_close_path(cr);
  set_color(cr, pal::COBBLE);
  cairo_fill(cr);
  funki(cr, 690, 480, 100, 0.15);
  text(cr, "Strom vom eigenen Dach!", "Bold 24", 560, 570, INK);
}

// ---- House 8: diode, LED, series resistor, sensors ------------------------------------------------------------

// A diode on a wire through (x, y): anode before, cathode after, pointing along `angle`. An LED adds two arrows
// for its light, which stay above or to the right of it however it is turned, and glows red when `light` > 0.
void diode(cairo_t* cr, double x, double y, double size, double angle, bool led, double light = 0) {
  Saved saved(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  if (std::cos(angle) < -0.5) cairo_scale(cr, 1, -1);
  const double half = size * 0.5;
  if (light > 0) glow(cr, 0, 0, size * (0.55 + 0.35 * light), LED_RED, 0.7 * light);
  cairo_move_to(cr, -half * 0.7, -half * 0.75);
  cairo_line_to(cr, half * 0.55, 0);
  cairo_line_to(cr, -half * 0.7, half * 0.75);
  cairo_close_path(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  fill_outlined(cr, light > 0 ? mix(pal::PAPER, LED_RED, 0.4 + 0.6 * light) : pal::PAPER, WIRE, 6);
  line(cr, half * 0.55, -half * 0.8, half * 0.55, half * 0.8, 7, WIRE);
  if (!led) return;
  for (int k = 0; k < 2; ++k) {
    const double bx = -half * 0.1 + k * half * 0.45, by = -half * 0.85;
    const double ex = bx + half * 0.45, ey = by - half * 0.5;
    line(cr, bx, by, ex - 5, ey + 5, 4, light > 0 ? LED_RED : WIRE);
    arrow_head(cr, ex, ey, std::atan2(ey - by, ex - bx), 8, light > 0 ? LED_RED : WIRE);
  }
}

// A battery standing upright, plus at the top, with its signs right beside the plates.
void upright_battery(cairo_t* cr, double x, double y, double size) {
  battery(cr, x, y, size, true, false);
  const std::string font = "Bold " + std::to_string(static_cast<int>(size * 0.3));
  text(cr, "+", font, x + size * 0.5 + 18, y - size * 0.16, PLUS_RED);
  text(cr, "−", font, x + size * 0.5 + 18, y + size * 0.16, MINUS_BLUE);
}

// A small circuit: battery left, a resistor at the bottom, an LED on top pointing right or left.
void led_circuit(cairo_t* cr, double l, double r, bool forward) {
  const double t = 170, b = 360;
  wire_loop(cr, l, t, r, b);
  upright_battery(cr, l, (t + b) / 2, 90);
  resistor(cr, (l + r) / 2, b, 90);
  diode(cr, (l + r) / 2, t, 80, forward ? 0 : PI, true, forward ? 1.0 : 0.0);
  if (forward) {
    arrow_head(cr, r, (t + b) / 2, PI / 2, 12, WARM);
    arrow_head(cr, l + 50, b, PI, 12, WARM);
  }
}

void paint_diode_led(cairo_t* cr, int) {
  sheet(cr, "Diode und LED: Strom nur in eine Richtung");
  led_circuit(cr, 80, 340, true);
  text(cr, "Durchlassrichtung:", "Bold 18", 210, 410, RENEWABLE);
  text(cr, "Strom fließt, die LED leuchtet.", "17", 210, 440, INK);
  led_circuit(cr, 450, 710, false);
  text(cr, "Sperrrichtung:", "Bold 18", 580, 410, PLUS_RED);
  text(cr, "Kein Strom, die LED bleibt dunkel.", "17", 580, 440, INK);
  // A real LED: a red dome on two legs; the longer leg is the anode.
  const double x = 940;
  glow(cr, x, 165, 80, LED_RED, 0.35);
  line(cr, x - 22, 220, x - 22, 440, 7, STEEL);
  line(cr, x + 22, 220, x + 22, 390, 7, STEEL);
  cairo_new_path(cr);
  cairo_arc(cr, x, 160, 42, PI, 2 * PI);
  cairo_line_to(cr, x + 42, 212);
  cairo_line_to(cr, x - 42, 212);
  cairo_close_path(cr);
  fill_outlined(cr, hex(0xf2665a), shade(LED_RED, 0.6), 4);
  rounded_rect(cr, x - 52, 208, 104, 14, 4);
  fill_outlined(cr, hex(0xf2665a), shade(LED_RED, 0.6), 3);
  fill_ellipse(cr, x - 14, 140, 8, 16, pal::WHITE, 0.7);
  text(cr, "Anode (+)", "Bold 18", x - 40, 440, INK, Align::Right);
  text(cr, "langes Bein", "16", x - 40, 465, INK, Align::Right);
  text(cr, "Kathode (−)", "Bold 18", x + 40, 390, INK, Align::Left);
  text(cr, "kurzes Bein", "16", x + 40, 415, INK, Align::Left);
  const double column = 1120;
  text(cr, "Eine rote LED", "Bold 20", column, 130, INK);
  text(cr, "braucht etwa 2 V und 20 mA.", "17", column, 175, INK, Align::Centre, 200);
  text(cr, "Für gleich viel Licht braucht sie nur etwa ein Siebtel der Energie einer Glühlampe.", "17", column, 290,
       INK, Align::Centre, 200);
}

// An LED circuit is switched on: two frames open, one closing, three with the LED lighting up.
void paint_led_strip(cairo_t* cr, int frame) {
  const double closed[] = {0, 0, 0.5, 1, 1, 1};
  const double light[] = {0, 0, 0, 0.5, 0.85, 1};
  const bool on = frame >= 3;
  sheet(cr, on ? "Schalter zu: Die LED leuchtet" : "Schalter offen: Die LED ist dunkel");
  const double l = 140, t = 150, r = 620, b = 430, mid = (t + b) / 2;
  wire_loop(cr, l, t, r, b);
  upright_battery(cr, l, mid, 110);
  text(cr, "9 V", "Bold 20", l - 70, mid, INK);
  switch_symbol(cr, 290, t, 120, closed[frame]);
  resistor(cr, 480, t, 110);
  text(cr, "Vorwiderstand", "Bold 17", 480, t + 45, INK);
  diode(cr, r, mid, 90, PI / 2, true, light[frame]);
  text(cr, "LED", "Bold 20", r + 60, mid + 50, INK, Align::Left);
  if (on) {
    for (const auto& [ax, ay, angle] : {std::tuple{400.0, t, 0.0}, {r, mid + 90, PI / 2}, {380.0, b, PI}}) {
      arrow_head(cr, ax, ay, angle, 13, WARM);
    }
  }
  funki(cr, 950, 250, 170, on ? 0.15 : -0.15);
  text(cr,
       on ? "Der Strom fließt von Plus durch die LED zu Minus. Sie leuchtet rot."
          : "Der Kreis ist offen: Es fließt kein Strom.",
       "Bold 19", 950, 430, INK, Align::Centre, 520);
}

void voltage_arrow(cairo_t* cr, double x0, double y0, double x1, double y1, const std::string& label, double lx,
                   double ly, Align align) {
  arrow(cr, x0, y0, x1, y1, 4, ACCENT);
  markup(cr, label, "Bold 19", lx, ly, ACCENT, align);
}

void paint_vorwiderstand(cairo_t* cr, int) {
  sheet(cr, "Der Vorwiderstand schützt die LED");
  const double l = 190, t = 170, r = 600, b = 430, mid = (t + b) / 2, rx = (l + r) / 2;
  wire_loop(cr, l, t, r, b);
  upright_battery(cr, l, mid, 110);
  voltage_arrow(cr, l - 70, t + 40, l - 70, b - 40, "U = 9 V", l - 84, mid, Align::Right);
  resistor(cr, rx, t, 120);
  text(cr, "R", "Bold 22", rx, t, INK);
  voltage_arrow(cr, rx - 60, t - 42, rx + 60, t - 42, "U<sub>R</sub> = 7 V", rx, t - 74, Align::Centre);
  diode(cr, r, mid, 90, PI / 2, true, 1.0);
  voltage_arrow(cr, r + 70, mid - 55, r + 70, mid + 55, "U<sub>F</sub> = 2 V", r + 86, mid, Align::Left);
  arrow_head(cr, rx, b, PI, 14, WARM);
  text(cr, "I = 20 mA", "Bold 19", rx, b + 32, WARM);
  const double fx = 840;
  markup(cr, "R = (U − U<sub>F</sub>) / I", "Bold 30", fx, 140, INK, Align::Left);
  text(cr, "R = (9 V − 2 V) / 0,02 A", "22", fx, 205, INK, Align::Left);
  text(cr, "R = 7 V / 0,02 A = 350 Ω", "Bold 22", fx, 250, RENEWABLE, Align::Left);
  markup(cr, "U<sub>F</sub>: die Durchlassspannung der LED", "17", fx, 305, INK, Align::Left);
  text(cr, "Rechne zuerst um: 20 mA = 0,02 A.", "Italic 17", fx, 350, INK, Align::Left);
  text(cr, "Ohne Vorwiderstand fließt zu viel Strom: Die LED brennt durch.", "Italic 17", fx, 415, INK, Align::Left,
       360);
}

// ---- The series resistor film: the resistor steps down and back up, the current follows ----

constexpr int BATTERY_VOLTS = 9, LED_FORWARD_VOLTS = 2;
constexpr int SAFE_FROM_MA = 5, SAFE_UP_TO_MA = 20, LIMIT_MA = 30, GAUGE_MA = 50;
constexpr int BRIGHTEST_MA = 40;  // the glow grows in proportion to the current up to the film's largest one

// The resistor takes what the LED leaves of the battery's voltage; the current in milliamperes follows from it.
constexpr int led_milliamps(int ohms) { return (BATTERY_VOLTS - LED_FORWARD_VOLTS) * 1000 / ohms; }

struct ResistorStep {
  int ohms;
  const char* caption;
};

// Down to a resistor that is too small and back, so the last frame leads into the first again. Every value gives
// a whole number of milliamperes.
constexpr ResistorStep RESISTOR_STEPS[] = {
    {1400, "Großer Widerstand, kleiner Strom: Die LED leuchtet nur schwach."},
    {700, "Halber Widerstand, doppelter Strom: Die LED wird heller."},
    {350, "Mit 350 Ω fließen 20 mA: Die LED leuchtet hell und sicher."},
    {280, "25 mA sind noch erlaubt, aber schon nah an der Grenze von 30 mA."},
    {175, "Zu kleiner Widerstand: 40 mA sind zu viel. Die LED würde durchbrennen!"},
    {280, "Der Widerstand wird wieder größer: Der Strom sinkt auf 25 mA."},
    {350, "Mit 350 Ω fließen wieder sichere 20 mA."},
    {700, "Der Widerstand wird noch größer: nur noch 10 mA. Die LED wird dunkler."},
};

constexpr bool whole_milliamps(int ohms) { return (BATTERY_VOLTS - LED_FORWARD_VOLTS) * 1000 % ohms == 0; }
static_assert(std::ranges::all_of(RESISTOR_STEPS, [](const ResistorStep& s) { return whole_milliamps(s.ohms); }));
static_assert(led_milliamps(350) == 20, "the book's example: 350 Ω give 20 mA");

// "0,005 A" for 5 mA: milliamperes below 1 A as a decimal in amperes, without trailing zeros.
std::string amperes_text(int milliamps) {
  std::string digits = std::to_string(1000 + milliamps).substr(1);
  while (digits.back() == '0') digits.pop_back();
  return "0," + digits + " A";
}

Rgb current_colour(int milliamps) {
  if (milliamps > LIMIT_MA) return PLUS_RED;
  if (milliamps > SAFE_UP_TO_MA) return shade(pal::GOLD, 0.75);
  return RENEWABLE;
}

// A bar from 0 to GAUGE_MA mA in zones, with a pointer at the current.
void current_gauge(cairo_t* cr, int milliamps) {
  constexpr double X0 = 690, X1 = 1150, Y = 312, HALF = 17;
  const auto at = [&](double ma) { return X0 + (X1 - X0) * ma / GAUGE_MA; };
  const struct {
    int from, to;
    Rgb colour;
    const char* name;
  } zones[] = {{0, SAFE_FROM_MA, hex(0xd9d6cf), ""},
               {SAFE_FROM_MA, SAFE_UP_TO_MA, mix(RENEWABLE, pal::WHITE, 0.45), "sicher"},
               {SAFE_UP_TO_MA, LIMIT_MA, mix(pal::GOLD, pal::WHITE, 0.35), "Grenze"},
               {LIMIT_MA, GAUGE_MA, mix(PLUS_RED, pal::WHITE, 0.35), "zu viel"}};
  for (const auto& z : zones) {
    fill_rect(cr, at(z.from), Y - HALF, at(z.to) - at(z.from), 2 * HALF, z.colour);
    text(cr, z.name, "Bold 16", (at(z.from) + at(z.to)) / 2, Y, INK);
  }
  rounded_rect(cr, X0, Y - HALF, X1 - X0, 2 * HALF, 4);
  set_color(cr, INK);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  for (const int ma : {0, SAFE_FROM_MA, 10, SAFE_UP_TO_MA, LIMIT_MA, 40, GAUGE_MA}) {
    line(cr, at(ma), Y + HALF, at(ma), Y + HALF + 8, 2.5, INK);
    text(cr, std::to_string(ma), "15", at(ma), Y + HALF + 22, INK);
  }
  text(cr, "Strom in mA", "Bold 16", X0, Y - 62, INK, Align::Left);
  arrow_head(cr, at(milliamps), Y - HALF - 16, PI / 2, 14, current_colour(milliamps));
}

void paint_vorwiderstand_strip(cairo_t* cr, int frame) {
  const ResistorStep& step = RESISTOR_STEPS[frame];
  const int ma = led_milliamps(step.ohms);
  sheet(cr, "Der Vorwiderstand bestimmt den Strom");
  const double l = 150, t = 170, r = 520, b = 410, mid = (t + b) / 2, rx = (l + r) / 2;
  wire_loop(cr, l, t, r, b);
  upright_battery(cr, l, mid, 110);
  text(cr, "9 V", "Bold 20", l - 70, mid, INK);
  resistor(cr, rx, t, 120);
  text(cr, "R = " + std::to_string(step.ohms) + " Ω", "Bold 24", rx, t - 45, INK);
  markup(cr, "U<sub>R</sub> = 7 V", "Bold 18", rx, t + 42, ACCENT);
  diode(cr, r, mid, 90, PI / 2, true, static_cast<double>(ma) / BRIGHTEST_MA);
  text(cr, "LED", "Bold 20", r - 55, mid - 14, INK, Align::Right);
  markup(cr, "U<sub>F</sub> = 2 V", "Bold 18", r - 55, mid + 16, ACCENT, Align::Right);
  arrow_head(cr, rx, b, PI, 14, WARM);
  text(cr, "I = " + std::to_string(ma) + " mA", "Bold 19", rx, b + 30, WARM);

  tinted_panel(cr, 650, 90, 550, 350, CIRCUIT_TINT);
  markup(cr, "I = (U − U<sub>F</sub>) / R", "Bold 24", 925, 125, INK);
  const std::string ohms = std::to_string(step.ohms) + " Ω";
  text(cr, "I = (9 V − 2 V) / " + ohms + " = 7 V / " + ohms, "19", 925, 168, INK);
  text(cr, "I = " + amperes_text(ma) + " = " + std::to_string(ma) + " mA", "Bold 28", 925, 215, current_colour(ma));
  current_gauge(cr, ma);
  text(cr, "Sicher sind etwa 5 bis 20 mA, höchstens 30 mA.", "Italic 16", 925, 400, INK);
  text(cr, step.caption, "Bold 20", W / 2, 474, ma > LIMIT_MA ? PLUS_RED : INK, Align::Centre, W - 80);
}

// A sensor's symbol: a resistor with two arrows of light falling on it (LDR) or with the slanted line and
// "−ϑ" of a thermistor (NTC). The LDR's arrows fade into the ground as their colour comes closer to the ground's.
void lit_ldr_symbol(cairo_t* cr, double x, double y, double size, Rgb arrows) {
  resistor(cr, x, y, size);
  for (int k = 0; k < 2; ++k) {
    const double ex = x - size * 0.12 + k * size * 0.3, ey = y - size * 0.26;
    line(cr, ex - size * 0.3, ey - size * 0.35, ex - 6, ey - 7, 4, arrows);
    arrow_head(cr, ex, ey, std::atan2(size * 0.35, size * 0.3), 9, arrows);
  }
}

void ldr_symbol(cairo_t* cr, double x, double y, double size) { lit_ldr_symbol(cr, x, y, size, WARM); }

void ntc_symbol(cairo_t* cr, double x, double y, double size) {
  resistor(cr, x, y, size);
  line(cr, x - size * 0.45, y + size * 0.3, x + size * 0.3, y - size * 0.3, 4, PLUS_RED);
  line(cr, x - size * 0.45, y + size * 0.3, x - size * 0.62, y + size * 0.3, 4, PLUS_RED);
  text(cr, "−ϑ", "Bold 20", x + size * 0.52, y - size * 0.44, PLUS_RED);
}

// What a sensor senses, drawn under its symbol: the sun for light, a thermometer for warmth.
void light_cue(cairo_t* cr, double x, double y) { sun(cr, x, y, 24); }

void warmth_cue(cairo_t* cr, double x, double y) {
  rounded_rect(cr, x - 11, y - 50, 22, 80, 11);
  fill_outlined(cr, pal::WHITE, INK, 3);
  disc(cr, x, y + 34, 18, PLUS_RED);
  fill_rect(cr, x - 5, y - 20, 10, 44, PLUS_RED);
  for (int i = 0; i < 4; ++i) line(cr, x + 11, y - 40 + i * 14, x + 20, y - 40 + i * 14, 2.5, INK);
}

// Axes with a falling curve: the more light or warmth, the smaller the resistance.
void falling_graph(cairo_t* cr, double x, double y, double w, double h, const char* along) {
  arrow(cr, x, y + h, x + w, y + h, 3.5, INK);
  arrow(cr, x, y + h, x, y, 3.5, INK);
  text(cr, along, "16", x + w, y + h + 22, INK, Align::Right);
  text(cr, "Widerstand", "16", x + 10, y - 4, INK, Align::Left);
  set_color(cr, ACCENT);
  cairo_set_line_width(cr, 5);
  cairo_move_to(cr, x + 14, y + 22);
  cairo_curve_to(cr, x + w * 0.25, y + h * 0.75, x + w * 0.5, y + h * 0.85, x + w * 0.9, y + h * 0.9);
  cairo_stroke(cr);
}

void paint_sensoren(cairo_t* cr, int) {
  sheet(cr, "Sensoren: Widerstände, die messen");
  const struct {
    const char* name;
    void (*symbol)(cairo_t*, double, double, double);
    void (*cue)(cairo_t*, double, double);
    const char* along;
    const char* rule;
    const char* use;
    Rgb colour;
  } panels[] = {{"LDR (Fotowiderstand)", ldr_symbol, light_cue, "Helligkeit",
                 "Je heller, desto kleiner der Widerstand.", "Nachtlicht, Straßenlaterne", pal::GOLD},
                {"NTC (Heißleiter)", ntc_symbol, warmth_cue, "Temperatur", "Je wärmer, desto kleiner der Widerstand.",
                 "Thermometer, Wärmemelder", PLUS_RED}};
  for (int i = 0; i < 2; ++i) {
    const double x0 = 40 + i * 590;
    tinted_panel(cr, x0, 90, 570, 410, mix(panels[i].colour, pal::WHITE, 0.8));
    text(cr, panels[i].name, "Bold 22", x0 + 285, 122, INK);
    wire(cr, x0 + 40, 230, x0 + 230, 230);
    panels[i].symbol(cr, x0 + 135, 230, 110);
    panels[i].cue(cr, x0 + 135, 320);
    falling_graph(cr, x0 + 300, 170, 230, 180, panels[i].along);
    text(cr, panels[i].rule, "Bold 19", x0 + 285, 410, INK, Align::Centre, 520);
    text(cr, std::string("Zum Beispiel: ") + panels[i].use, "17", x0 + 285, 455, INK, Align::Centre, 520);
  }
}

// ---- The night light film: dusk, night and morning through the eyes of an LDR ----

constexpr int SWITCHING_OHMS = 10'000;  // above this the night light's circuit switches the LED on

struct Daylight {
  double light;         // 1 at noon, 0 in the dark night
  double sun_x, sun_y;  // where the sun stands, when it is up
  int ohms;             // the LDR's resistance in this light
  const char* caption;
};

// The sky darkens frame by frame and the resistance rises; the morning brings the light back and leads into the
// next noon.
constexpr Daylight DAY_AND_NIGHT[] = {
    {1.0, 250, 150, 300, "Mittag: viel Licht, kleiner Widerstand. Die LED bleibt aus."},
    {0.8, 300, 200, 1'000, "Nachmittag: etwas weniger Licht. Der Widerstand steigt."},
    {0.55, 340, 265, 4'000, "Die Sonne geht unter. Der Widerstand wird größer."},
    {0.3, 360, 372, 15'000, "Dämmerung: mehr als 10 kΩ! Die Schaltung schaltet die LED ein."},
    {0.1, 0, 0, 200'000, "Nacht: Der Widerstand steigt weiter. Die LED leuchtet."},
    {0.0, 0, 0, 1'000'000, "Tiefe Nacht: etwa 1 MΩ, das sind 1 000 000 Ω. Die LED leuchtet."},
    {0.2, 70, 385, 30'000, "Morgendämmerung: noch mehr als 10 kΩ. Die LED leuchtet noch."},
    {0.7, 160, 240, 2'000, "Morgen: Der Widerstand sinkt unter 10 kΩ. Die LED geht aus."},
};

std::string ohms_text(int ohms) {
  if (ohms >= 1'000'000) return std::to_string(ohms / 1'000'000) + " MΩ";
  if (ohms >= 1'000) return std::to_string(ohms / 1'000) + " kΩ";
  return std::to_string(ohms) + " Ω";
}

// The view out of the window: the sky from day blue through a red sunset to night, the sun while it is up, the
// moon and stars while it is dark.
void sky_view(cairo_t* cr, const Daylight& d) {
  constexpr double L = 40, T = 90, R = 400, B = 440, HORIZON = 360;
  Saved saved(cr);
  rounded_rect(cr, L, T, R - L, B - T, 22);
  cairo_clip(cr);
  const double sunset = std::max(0.0, 1 - std::abs(d.light - 0.4) / 0.3) * 0.6;
  cairo_rectangle(cr, L, T, R - L, B - T);
  fill_vertical_gradient(cr, T, mix(hex(0x1d2440), hex(0x7fc4ef), d.light), HORIZON,
                         mix(mix(hex(0x4a5478), hex(0xd8f0fb), d.light), hex(0xf4a261), sunset));
  const double dark = std::clamp(1 - d.light / 0.25, 0.0, 1.0);
  if (dark > 0) {
    // The moon's crescent is cut out of a full disc, so it fades in as one piece.
    cairo_push_group(cr);
    Rng stars(31);
    for (int i = 0; i < 22; ++i)
      fill_ellipse(cr, stars.range(L + 20, R - 20), stars.range(T + 15, HORIZON - 60), 2.2, 2.2, pal::WHITE);
    fill_ellipse(cr, 320, 150, 26, 26, hex(0xf6f1e4));
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    fill_ellipse(cr, 332, 142, 22, 22, pal::WHITE);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, dark);
  }
  if (d.sun_y > 0) sun(cr, d.sun_x, d.sun_y, 26);
  hill(cr, R, B, HORIZON, {140, HORIZON - 40}, {280, HORIZON + 10}, HORIZON - 10,
       mix(hex(0x24303a), pal::GRASS, d.light));
  fill_rect(cr, L, HORIZON + 20, R - L, B - HORIZON, mix(hex(0x24303a), pal::GRASS_DARK, d.light));
  text(cr, "Blick aus dem Fenster", "Bold 17", (L + R) / 2, B - 28, d.light > 0.75 ? INK : pal::WHITE);
}

// The night light's circuit: the LDR feeds a circuit that compares its resistance with a fixed value and switches
// the LED.
void night_light_circuit(cairo_t* cr, const Daylight& d, bool led_on) {
  constexpr double X = 620, L = 480, R = 760;
  tinted_panel(cr, 420, 90, 400, 350, CIRCUIT_TINT);
  constexpr double LDR_Y = 162, BOX_T = 220, BOX_B = 308, LED_Y = 370;
  wire(cr, L, LDR_Y, R, LDR_Y);
  wire(cr, L, LDR_Y, L, BOX_T);
  wire(cr, R, LDR_Y, R, BOX_T);
  lit_ldr_symbol(cr, X, LDR_Y, 110, mix(CIRCUIT_TINT, WARM, d.light));
  text(cr, "LDR", "Bold 20", X + 95, LDR_Y - 37, INK, Align::Left);
  wire(cr, L + 60, BOX_B, L + 60, LED_Y);
  wire(cr, R - 60, BOX_B, R - 60, LED_Y);
  wire(cr, L + 60, LED_Y, R - 60, LED_Y);
  diode(cr, X, LED_Y, 70, 0, true, led_on ? 1.0 : 0.0);
  text(cr, led_on ? "LED an" : "LED aus", "Bold 19", R - 50, LED_Y, led_on ? LED_RED : INK, Align::Left);
  rounded_rect(cr, L - 20, BOX_T, R - L + 40, BOX_B - BOX_T, 12);
  fill_outlined(cr, pal::WHITE, INK, 3);
  text(cr, "Schaltung", "Bold 18", X, BOX_T + 20, INK);
  text(cr, "Ist R größer als 10 kΩ?", "17", X, BOX_T + 45, INK);
  text(cr, led_on ? "Ja: LED an" : "Nein: LED aus", "Bold 17", X, BOX_T + 69, led_on ? PLUS_RED : ACCENT);
}

// The resistance on a scale where every step is ten times the one before, with the switching value marked.
void resistance_scale(cairo_t* cr, int ohms) {
  constexpr double X0 = 870, STEP = 75, Y = 250;
  const auto at = [&](double value) { return X0 + STEP * (std::log10(value) - 2); };
  const bool above = ohms > SWITCHING_OHMS;
  tinted_panel(cr, 840, 90, 360, 350, hex(0xfdf0cf));
  text(cr, "Widerstand des LDR", "Bold 19", 1020, 116, INK);
  text(cr, "R = " + ohms_text(ohms), "Bold 34", 1020, 165, above ? PLUS_RED : ACCENT);
  rounded_rect(cr, X0, Y - 15, 4 * STEP, 30, 8);
  fill_outlined(cr, pal::WHITE, INK, 2.5);
  rounded_rect(cr, X0, Y - 15, at(ohms) - X0, 30, 8);
  set_color(cr, above ? WARM : ACCENT);
  cairo_fill(cr);
  for (int k = 0; k <= 4; ++k) {
    const double x = X0 + k * STEP;
    line(cr, x, Y + 16, x, Y + 24, 2.5, INK);
    text(cr, ohms_text(static_cast<int>(std::lround(std::pow(10.0, k + 2)))), "15", x, Y + 38, INK);
  }
  const double sx = at(SWITCHING_OHMS);
  line(cr, sx, Y - 30, sx, Y + 20, 4, PLUS_RED);
  text(cr, "Schaltschwelle", "Bold 15", sx, Y - 42, PLUS_RED);
  text(cr, "Jeder Schritt der Skala ist zehnmal so viel.", "Italic 15", 1020, 330, INK, Align::Centre, 320);
  text(cr, "Je dunkler es ist, desto größer ist der Widerstand.", "Bold 18", 1020, 395, INK, Align::Centre, 320);
}

void paint_nachtlicht_strip(cairo_t* cr, int frame) {
  sheet(cr, "Das Nachtlicht: Ein LDR merkt, dass es dunkel wird");
  const Daylight& d = DAY_AND_NIGHT[frame];
  const bool led_on = d.ohms > SWITCHING_OHMS;
  sky_view(cr, d);
  night_light_circuit(cr, d, led_on);
  resistance_scale(cr, d.ohms);
  text(cr, d.caption, "Bold 20", W / 2, 474, INK, Align::Centre, W - 80);
}

// ---- Cards --------------------------------------------------------------------------------------------------

constexpr Rgb PICTURE_RIM = hex(0x8fb8de), VALUE_RIM = hex(0xb7a4e0);

template <int index>
void source_picture_card(cairo_t* cr, int) {
  card_face(cr, PICTURE_RIM);
  place(cr, SOURCES[index].icon, CARD / 2, CARD_H / 2, 1.45);
}

template <int index>
void source_name_card(cairo_t* cr, int) {
  const Source& s = SOURCES[index];
  const Rgb rim = s.renewable ? hex(0x8fc89a) : hex(0xc9a98c);
  card_face(cr, rim);
  card_words(cr, s.name, s.renewable ? "erneuerbar" : "fossil", rim, {.big = 54, .small = 30, .rise = 35, .sink = 50});
}

struct Value {
  const char* words;
};

template <const Value& v>
void value_card(cairo_t* cr, int) {
  card_face(cr, VALUE_RIM);
  card_words(cr, v.words, "", VALUE_RIM, {.big = 60});
}

constexpr Value V_2KWH{"2 kWh"}, V_1KWH{"1 kWh"}, V_HALF_KWH{"0,5 kWh"}, V_3EUR{"3 €"}, V_40CT{"40 ct"},
    V_3000KWH{"3000 kWh"}, V_1000W{"1000 W"}, V_8760H{"8760 h"}, V_STANDBY{"Standby"};

constexpr Picture ENERGY[] = {
    {"energie_quellen.png", FRAME_W, FRAME_H, 1, paint_energie_quellen},
    {"energie_anim_windrad.png", FRAME_W, FRAME_H, 8, paint_windrad_strip},
    {"energie_funki.png", FRAME_W, FRAME_H, 1, paint_funki_energie},
    {"energie_stromrechnung.png", FRAME_W, FRAME_H, 1, paint_stromrechnung},
    {"energie_sparen.png", FRAME_W, FRAME_H, 1, paint_stromsparen},
    {"energie_anim_stromzaehler.png", FRAME_W, FRAME_H, EVENING_FRAMES, paint_stromzaehler_strip},
    {"energie_puzzle_solarhaus.png", 798, 600, 1, paint_solarhaus},
    {"elektronik_diode_led.png", FRAME_W, FRAME_H, 1, paint_diode_led},
    {"elektronik_anim_led.png", FRAME_W, FRAME_H, 6, paint_led_strip},
    {"elektronik_vorwiderstand.png", FRAME_W, FRAME_H, 1, paint_vorwiderstand},
    {"elektronik_anim_vorwiderstand.png", FRAME_W, FRAME_H, std::size(RESISTOR_STEPS), paint_vorwiderstand_strip},
    {"elektronik_sensoren.png", FRAME_W, FRAME_H, 1, paint_sensoren},
    {"elektronik_anim_nachtlicht.png", FRAME_W, FRAME_H, std::size(DAY_AND_NIGHT), paint_nachtlicht_strip},
    {"energie_bild_sonne.png", CARD, CARD, 1, source_picture_card<0>},
    {"energie_bild_wind.png", CARD, CARD, 1, source_picture_card<1>},
    {"energie_bild_wasser.png", CARD, CARD, 1, source_picture_card<2>},
    {"energie_bild_biomasse.png", CARD, CARD, 1, source_picture_card<3>},
    {"energie_bild_erdwaerme.png", CARD, CARD, 1, source_picture_card<4>},
    {"energie_bild_kohle.png", CARD, CARD, 1, source_picture_card<5>},
    {"energie_bild_erdgas.png", CARD, CARD, 1, source_picture_card<6>},
    {"energie_bild_erdoel.png", CARD, CARD, 1, source_picture_card<7>},
    {"energie_wort_sonne.png", CARD, CARD, 1, source_name_card<0>},
    {"energie_wort_wind.png", CARD, CARD, 1, source_name_card<1>},
    {"energie_wort_wasser.png", CARD, CARD, 1, source_name_card<2>},
    {"energie_wort_biomasse.png", CARD, CARD, 1, source_name_card<3>},
    {"energie_wort_erdwaerme.png", CARD, CARD, 1, source_name_card<4>},
    {"energie_wort_kohle.png", CARD, CARD, 1, source_name_card<5>},
    {"energie_wort_erdgas.png", CARD, CARD, 1, source_name_card<6>},
    {"energie_wort_erdoel.png", CARD, CARD, 1, source_name_card<7>},
    {"energie_wert_2_kwh.png", CARD, CARD, 1, value_card<V_2KWH>},
    {"energie_wert_1_kwh.png", CARD, CARD, 1, value_card<V_1KWH>},
    {"energie_wert_0_5_kwh.png", CARD, CARD, 1, value_card<V_HALF_KWH>},
    {"energie_wert_3_euro.png", CARD, CARD, 1, value_card<V_3EUR>},
    {"energie_wert_40_cent.png", CARD, CARD, 1, value_card<V_40CT>},
    {"energie_wert_3000_kwh.png", CARD, CARD, 1, value_card<V_3000KWH>},
    {"energie_wert_1000_watt.png", CARD, CARD, 1, value_card<V_1000W>},
    {"energie_wert_8760_stunden.png", CARD, CARD, 1, value_card<V_8760H>},
    {"energie_wert_standby.png", CARD, CARD, 1, value_card<V_STANDBY>},
};

}  // namespace

std::span<const Picture> energy_pictures() { return ENERGY; }

}  // namespace assets
