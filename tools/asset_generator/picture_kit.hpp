#pragma once

#include <cairo.h>

#include <string>

#include "canvas.hpp"

// Drawing pieces for the learning pictures: text, circuit symbols in the usual school notation, wires,
// and Funki, the little lightning bolt who guides the learner.
namespace assets::kit {

inline constexpr int FRAME_W = 1240, FRAME_H = 520;  // a picture or one frame of an animation strip
inline constexpr int CARD = 400;

inline constexpr Rgb INK = hex(0x2e2a3a);
inline constexpr Rgb WIRE = hex(0x3b4a5c);
inline constexpr Rgb ACCENT = hex(0x3f6fa8);
inline constexpr Rgb WARM = hex(0xe07a4f);
inline constexpr Rgb BULB_ON = hex(0xffd84a);
inline constexpr Rgb PLUS_RED = hex(0xd9483b);
inline constexpr Rgb MINUS_BLUE = hex(0x3b6fd9);
inline constexpr Rgb ELECTRON = hex(0x4fb3ff);

enum class Align { Left, Centre, Right };

// Text in Liberation Sans (`font` is a Pango description such as "Bold 28"), placed so that its box is
// centred vertically on y and aligned horizontally to x; wraps at `width` when width > 0.
void text(cairo_t* cr, const std::string& words, const std::string& font, double x, double y, Rgb colour,
          Align align = Align::Centre, double width = 0);

// The largest font of the given weight ("Bold", "Regular") up to `largest` pixels in which the longest
// line of `words` fits into `width`.
std::string fitting_font(cairo_t* cr, const std::string& words, const std::string& weight, int largest, double width);

// The paper background of every picture: a soft gradient with a rounded frame.
void paper(cairo_t* cr, double w, double h, Rgb top, Rgb bottom);

void wire(cairo_t* cr, double x0, double y0, double x1, double y1);
void dot(cairo_t* cr, double x, double y);  // a junction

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

}  // namespace assets::kit
