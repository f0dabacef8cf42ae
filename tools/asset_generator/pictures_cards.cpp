#include <cmath>
#include <numbers>
#include <string>

#include "palette.hpp"
#include "picture_kit.hpp"
#include "pictures.hpp"

// The cards of the memories and puzzles: symbol cards show one circuit symbol, word cards a name or a value;
// the shared back shows Funki's bolt. Like every card they are drawn in the 4:3 the games show them in (a
// memory's 190 x 140, a puzzle's 264 x 198), stretched to the file's square. Cards stay small on screen, so
// everything keeps a wide margin and stays bold.
namespace assets {
namespace {

using namespace kit;

constexpr double C = CARD;  // a face's width, in the file and as drawn
constexpr double MID = CARD_H / 2;

constexpr Rgb SYMBOL_RIM = hex(0x8fb8de);

void on_wire(cairo_t* cr) { wire(cr, 50, MID, C - 50, MID); }

void sym_batterie(cairo_t* cr) { on_wire(cr), battery(cr, C / 2, MID, 170); }
void sym_lampe(cairo_t* cr) { on_wire(cr), lamp(cr, C / 2, MID, 160); }
void sym_schalter_offen(cairo_t* cr) { on_wire(cr), switch_symbol(cr, C / 2, MID, 220, 0); }
void sym_schalter_zu(cairo_t* cr) { on_wire(cr), switch_symbol(cr, C / 2, MID, 220, 1); }
void sym_widerstand(cairo_t* cr) { on_wire(cr), resistor(cr, C / 2, MID, 200); }
void sym_amperemeter(cairo_t* cr) { on_wire(cr), meter(cr, C / 2, MID, 160, "A"); }
void sym_voltmeter(cairo_t* cr) { on_wire(cr), meter(cr, C / 2, MID, 160, "V"); }
void sym_motor(cairo_t* cr) { on_wire(cr), meter(cr, C / 2, MID, 160, "M"); }
void sym_sicherung(cairo_t* cr) { on_wire(cr), fuse(cr, C / 2, MID, 200); }

// A word card: a big word and, under it, a smaller line; both shrink until they fit.
struct Words {
  const char* big;
  const char* small;
  Rgb rim;
};

template <const Words& w>
void word_card(cairo_t* cr, int) {
  card_face(cr, w.rim);
  card_words(cr, w.big, w.small, w.rim);
}

constexpr Rgb NAME = hex(0xf0c25a), QUANTITY = hex(0x8fc89a), UNIT = hex(0xe89a80), VALUE = hex(0xb7a4e0);

constexpr Words W_BATTERIE{"Batterie", "", NAME}, W_LAMPE{"Lampe", "", NAME}, W_SCHALTER{"Schalter", "(offen)", NAME},
    W_WIDERSTAND{"Widerstand", "", NAME}, W_AMPEREMETER{"Amperemeter", "", NAME}, W_VOLTMETER{"Voltmeter", "", NAME},
    W_MOTOR{"Motor", "", NAME}, W_SICHERUNG{"Sicherung", "", NAME};

constexpr Words G_SPANNUNG{"Spannung", "U", QUANTITY}, G_STROM{"Stromstärke", "I", QUANTITY},
    G_WIDERSTAND{"Widerstand", "R", QUANTITY}, G_LEISTUNG{"Leistung", "P", QUANTITY}, G_ENERGIE{"Energie", "E", QUANTITY},
    G_ZEIT{"Zeit", "t", QUANTITY}, G_STECKDOSE{"Steckdose", "zu Hause", QUANTITY},
    G_MIGNON{"AA-Batterie", "(Mignon)", QUANTITY};

constexpr Words E_VOLT{"Volt", "V", UNIT}, E_AMPERE{"Ampere", "A", UNIT}, E_OHM{"Ohm", "Ω", UNIT}, E_WATT{"Watt", "W", UNIT},
    E_KWH{"Kilowattstunde", "kWh", UNIT}, E_SEKUNDE{"Sekunde", "s", UNIT}, E_230{"230 V", "", UNIT}, E_15{"1,5 V", "", UNIT};

constexpr Words V_1KWH{"1 kWh", "", VALUE}, V_05A{"0,5 A", "", VALUE}, V_6V{"6 V", "", VALUE}, V_230V{"230 V", "", VALUE},
    V_10OHM{"10 Ω", "", VALUE}, V_2A{"2 A", "", VALUE}, V_60W{"60 W", "", VALUE}, V_3V{"3 V", "", VALUE},
    V_100W{"100 W", "", VALUE};

// The back of every memory card; only its top-left 200 x 200 pixels are shown, so it is exactly that big. It is
// drawn in the 190 x 140 of a memory card.
void paint_back(cairo_t* cr, int) {
  constexpr double W = 190, H = 140, FILE_SIZE = 200;
  cairo_scale(cr, FILE_SIZE / W, FILE_SIZE / H);
  cairo_rectangle(cr, 0, 0, W, H);
  fill_vertical_gradient(cr, 0, hex(0x4a6fb8), H, hex(0x2c4a8a));
  for (int i = 0; i < 10; ++i)
    for (int j = 0; j < 7; ++j)
      if ((i + j) % 2 == 0) fill_ellipse(cr, 5 + i * 20, 10 + j * 20, 2.2, 2.2, pal::WHITE, 0.18);
  rounded_rect(cr, 8, 8, W - 16, H - 16, 16);
  set_color(cr, pal::WHITE, 0.85);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  funki(cr, W / 2, H / 2, 96);
}

constexpr Picture CARDS[] = {
    {"back.png", 200, 200, 1, paint_back},
    {"sym_batterie.png", CARD, CARD, 1, drawing_card<SYMBOL_RIM, sym_batterie>},
    {"sym_lampe.png", CARD, CARD, 1, drawing_card<SYMBOL_RIM, sym_lampe>},
    {"sym_schalter_offen.png", CARD, CARD, 1, drawing_card<SYMBOL_RIM, sym_schalter_offen>},
    {"sym_schalter_zu.png", CARD, CARD, 1, drawing_card<SYMBOL_RIM, sym_schalter_zu>},
    {"sym_widerstand.png", CARD, CARD, 1, drawing_card<SYMBOL_RIM, sym_widerstand>},
    {"sym_amperemeter.png", CARD, CARD, 1, drawing_card<SYMBOL_RIM, sym_amperemeter>},
    {"sym_voltmeter.png", CARD, CARD, 1, drawing_card<SYMBOL_RIM, sym_voltmeter>},
    {"sym_motor.png", CARD, CARD, 1, drawing_card<SYMBOL_RIM, sym_motor>},
    {"sym_sicherung.png", CARD, CARD, 1, drawing_card<SYMBOL_RIM, sym_sicherung>},
    {"name_batterie.png", CARD, CARD, 1, word_card<W_BATTERIE>},
    {"name_lampe.png", CARD, CARD, 1, word_card<W_LAMPE>},
    {"name_schalter.png", CARD, CARD, 1, word_card<W_SCHALTER>},
    {"name_widerstand.png", CARD, CARD, 1, word_card<W_WIDERSTAND>},
    {"name_amperemeter.png", CARD, CARD, 1, word_card<W_AMPEREMETER>},
    {"name_voltmeter.png", CARD, CARD, 1, word_card<W_VOLTMETER>},
    {"name_motor.png", CARD, CARD, 1, word_card<W_MOTOR>},
    {"name_sicherung.png", CARD, CARD, 1, word_card<W_SICHERUNG>},
    {"groesse_spannung.png", CARD, CARD, 1, word_card<G_SPANNUNG>},
    {"groesse_strom.png", CARD, CARD, 1, word_card<G_STROM>},
    {"groesse_widerstand.png", CARD, CARD, 1, word_card<G_WIDERSTAND>},
    {"groesse_leistung.png", CARD, CARD, 1, word_card<G_LEISTUNG>},
    {"groesse_energie.png", CARD, CARD, 1, word_card<G_ENERGIE>},
    {"groesse_zeit.png", CARD, CARD, 1, word_card<G_ZEIT>},
    {"groesse_steckdose.png", CARD, CARD, 1, word_card<G_STECKDOSE>},
    {"groesse_mignon.png", CARD, CARD, 1, word_card<G_MIGNON>},
    {"einheit_volt.png", CARD, CARD, 1, word_card<E_VOLT>},
    {"einheit_ampere.png", CARD, CARD, 1, word_card<E_AMPERE>},
    {"einheit_ohm.png", CARD, CARD, 1, word_card<E_OHM>},
    {"einheit_watt.png", CARD, CARD, 1, word_card<E_WATT>},
    {"einheit_kwh.png", CARD, CARD, 1, word_card<E_KWH>},
    {"einheit_sekunde.png", CARD, CARD, 1, word_card<E_SEKUNDE>},
    {"wert_230v_steckdose.png", CARD, CARD, 1, word_card<E_230>},
    {"wert_1_5v.png", CARD, CARD, 1, word_card<E_15>},
    {"wert_1kwh.png", CARD, CARD, 1, word_card<V_1KWH>},
    {"wert_0_5a.png", CARD, CARD, 1, word_card<V_05A>},
    {"wert_6v.png", CARD, CARD, 1, word_card<V_6V>},
    {"wert_230v.png", CARD, CARD, 1, word_card<V_230V>},
    {"wert_10ohm.png", CARD, CARD, 1, word_card<V_10OHM>},
    {"wert_2a.png", CARD, CARD, 1, word_card<V_2A>},
    {"wert_60w.png", CARD, CARD, 1, word_card<V_60W>},
    {"wert_3v.png", CARD, CARD, 1, word_card<V_3V>},
    {"wert_100w.png", CARD, CARD, 1, word_card<V_100W>},
};

}  // namespace

std::span<const Picture> card_pictures() { return CARDS; }

}  // namespace assets
