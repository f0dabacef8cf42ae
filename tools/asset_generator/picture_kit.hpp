#pragma once

#include <cairo.h>

#include <span>
#include <string>
#include <vector>

#include "canvas.hpp"

// Drawing pieces for the learning pictures: text, lines and arrows, circuit symbols in the usual school notation,
// the parts every sheet and card is built from, and Funki, the little lightning bolt who guides the learner.
namespace assets::kit {

inline constexpr int FRAME_W = 1240, FRAME_H = 520;  // a picture or one frame of an animation strip
// A card's file is a CARD x CARD square, but the games show it in 4:3, so its face is drawn CARD wide and CARD_H
// high and stretched to the square: on screen its circles are round again.
inline constexpr int CARD = 400;
inline constexpr double CARD_H = CARD * 3.0 / 4.0;

inline constexpr Rgb INK = hex(0x2e2a3a);
inline constexpr Rgb WIRE = hex(0x3b4a5c);
inline constexpr Rgb ACCENT = hex(0x3f6fa8);
inline constexpr Rgb WARM = hex(0xe07a4f);
inline constexpr Rgb BULB_ON = hex(0xffd84a);
inline constexpr Rgb PLUS_RED = hex(0xd9483b);
inline constexpr Rgb MINUS_BLUE = hex(0x3b6fd9);
inline constexpr Rgb ELECTRON = hex(0x4fb3ff);

enum class Align { Left, Centre, Right };

struct Point {
  double x, y;
};

// Text in Liberation Sans (`font` is a Pango description such as "Bold 28"), placed so that its box is
// centred vertically on y and aligned horizontally to x; wraps at `width` when width > 0.
void text(cairo_t* cr, const std::string& words, const std::string& font, double x, double y, Rgb colour,
          Align align = Align::Centre, double width = 0);
// The same for text with Pango markup, e.g. the subscripts of formulas ("U<sub>F</sub>").
void markup(cairo_t* cr, const std::string& marked, const std::string& font, double x, double y, Rgb colour,
            Align align = Align::Centre, double width = 0);

// The largest font of the given weight ("Bold", "Regular") up to `largest` pixels in which the longest
// line of `words` fits into `width`.
std::string fitting_font(cairo_t* cr, const std::string& words, const std::string& weight, int largest, double width);

// The paper background of every picture: a soft gradient with a rounded frame.
void paper(cairo_t* cr, double w, double h, Rgb top, Rgb bottom);

// A straight stroke with round ends.
void line(cairo_t* cr, double x0, double y0, double x1, double y1, double width, Rgb colour);
// A filled rectangle outlined in ink.
void outlined_rect(cairo_t* cr, double x, double y, double w, double h, Rgb fill, double width = 3);
// A filled circle with an outline.
void disc(cairo_t* cr, double x, double y, double r, Rgb fill, Rgb outline = INK, double width = 3);
// A filled arrow head around (x, y), pointing along `angle`: its tip lies `size` ahead, its back 0.7 · size
// behind and reaches `spread` · size to either side.
void arrow_head(cairo_t* cr, double x, double y, double angle, double size, Rgb colour, double spread = 0.8);
// A straight arrow from (x0, y0) with its head around (x1, y1); the head's size is `head` times the line's width.
void arrow(cairo_t* cr, double x0, double y0, double x1, double y1, double width, Rgb colour, double head = 2.2);

// ---- Sheets: the flat paper pages of the books, with a title, lists and panels.

// A sheet of paper filling a frame, with its title centred at the top.
void sheet(cairo_t* cr, const std::string& title);
// Short statements under one another, each with a dot in front and wrapped at `width`.
void bullets(cairo_t* cr, const std::vector<std::string>& lines, double x, double y, double step, double width = 420);
// Steps in order, each with its number in a disc in front and wrapped at `width`.
void numbered(cairo_t* cr, const std::vector<std::string>& lines, double x, double y, double step, double width);
// The rounded, tinted ground of a panel on a sheet.
void tinted_panel(cairo_t* cr, double x, double y, double w, double h, Rgb tint);

// A row of panels across a sheet, each with an icon and under it either a rule in bold, or a name in large letters
// with a plain line of words under it.
using IconPainter = void (*)(cairo_t* cr, double x, double y);  // draws the icon around (x, y)
struct IconPanel {
  IconPainter icon;
  const char* words;
  const char* name = nullptr;
};
// Where the panels stand: their top edge and height, the icon's centre line and the words' line (a name stands
// 60 above it). The panels take `tint` and a sand colour in turn.
struct PanelRow {
  double top, height, icon_y, words_y;
  Rgb tint = hex(0xe9f0f7);
};
void icon_panels(cairo_t* cr, std::span<const IconPanel> panels, const PanelRow& row);

// ---- Cards: see CARD; the face is drawn in the CARD x CARD_H space.

// Stretches the drawing to the card's 4:3 space and paints the face: a coloured rim around the paper.
void card_face(cairo_t* cr, Rgb rim);
// How a word card sets its words: the largest sizes they shrink from until they fit, and how far the big word
// rises above the middle and the small line sinks below it when there are both.
struct CardWords {
  int big = 54, small = 64;
  double rise = 45, sink = 45;
};
// A word card's words: `big` alone in the middle, or above `small`, which takes the rim's dark shade.
void card_words(cairo_t* cr, const std::string& big, const std::string& small, Rgb rim, const CardWords& sizes = {});

// A card with a drawing on its face; the drawing works in the face's CARD x CARD_H space.
template <const Rgb& rim, void (*Draw)(cairo_t*)>
void drawing_card(cairo_t* cr, int) {
  card_face(cr, rim);
  Draw(cr);
}

// ---- Landscapes of the puzzle pictures.

// A hill that fills a w x h picture below a curve from its left edge at `left_y` to its right edge at `right_y`,
// pulled towards the two control points.
void hill(cairo_t* cr, double w, double h, double left_y, Point pull_a, Point pull_b, double right_y, Rgb colour);
// A white fair-weather cloud: a wide puff around (x, y) and a smaller one on its upper right.
void fair_cloud(cairo_t* cr, double x, double y, double rx, double ry);
// A lattice mast of an overhead line standing on the ground at x, `width` wide at its foot and `taper` · width at
// its top; each cross arm lies `at` · height below the top and reaches `reach` · width to either side.
struct CrossArm {
  double at, reach;
};
void lattice_mast(cairo_t* cr, double x, double ground, double height, double width, double taper,
                  std::initializer_list<CrossArm> arms);

// ---- Circuits.

void wire(cairo_t* cr, double x0, double y0, double x1, double y1);
void dot(cairo_t* cr, double x, double y);  // a junction
// A closed rectangle of wires, for a circuit whose parts then sit on its sides.
void wire_loop(cairo_t* cr, double l, double t, double r, double b);

// Symbols centred on (x, y), lying on a horizontal wire unless `vertical`; `size` is their length along
// the wire. Each symbol erases the wire under it.
void battery(cairo_t* cr, double x, double y, double size, bool vertical = false, bool signs = true);
void lamp(cairo_t* cr, double x, double y, double size, double light = 0.0);  // light 0 .. 1
void switch_symbol(cairo_t* cr, double x, double y, double size, double closed, bool vertical = false);
void resistor(cairo_t* cr, double x, double y, double size, bool vertical = false);
void meter(cairo_t* cr, double x, double y, double size, const char* letter);  // A, V or M (motor)
void fuse(cairo_t* cr, double x, double y, double size, bool vertical = false);

// Funki: a friendly lightning bolt with a face, about `size` pixels tall, centred on (x, y).
void funki(cairo_t* cr, double x, double y, double size, double tilt = 0.0);
void speech_bubble(cairo_t* cr, double x, double y, double w, double h, double tail_x, double tail_y,
                   const std::string& words, const std::string& font);
// Funki's page beside a spoken lesson: Funki on the left, the words in a bubble on the right, and the lower right
// free for a small picture.
void funki_speaks(cairo_t* cr, const std::string& words);

}  // namespace assets::kit
