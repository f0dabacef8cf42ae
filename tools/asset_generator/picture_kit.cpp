/*
 * Draws the shared pieces of the learning pictures with cairo paths and Pango text: each helper
 * takes the caller's cairo_t, builds a path in its current transform and fills or strokes it. All
 * text goes through show_text, which sets font, wrap and alignment and hands the layout to
 * EvenLayoutSpace, so words keep even spacing under card_face's non-uniform scale. Helpers that
 * rotate, translate or change the transform do so inside a Saved scope, except card_face, which
 * leaves its scale on the context for the card drawing that follows. Several circuit symbols paint
 * over the wire beneath them, so callers draw wires first.
 */
#include "picture_kit.hpp"

#include <pango/pangocairo.h>

#include <cmath>
#include <numbers>

#include "palette.hpp"

namespace assets::kit {
namespace {

constexpr double PI = std::numbers::pi;

// Rotates the drawing by a quarter turn around (x, y) for vertical symbols.
void turn(cairo_t* cr, double x, double y, bool vertical) {
  if (!vertical) return;
  // Translating to the pivot, rotating and translating back turns about (x, y) rather than the
  // origin; the change stays on cr, so each caller does this inside its own Saved scope.
  cairo_translate(cr, x, y);
  cairo_rotate(cr, PI / 2);
  cairo_translate(cr, -x, -y);
}

void ring(cairo_t* cr, double x, double y, double r, double width, Rgb fill, Rgb stroke) {
  // Dropping any current point keeps the arc from starting with a line out of an earlier path;
  // fill_preserve then keeps the circle for the stroke, which lies half inside and half outside r.
  cairo_new_path(cr);
  cairo_arc(cr, x, y, r, 0, 2 * PI);
  set_color(cr, fill);
  cairo_fill_preserve(cr);
  set_color(cr, stroke);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

// Whether the drawing stretches one axis more than the other, as the cards' 4:3 space does.
bool uneven(cairo_t* cr) {
  cairo_matrix_t m;
  cairo_get_matrix(cr, &m);
  // The two column lengths are the scales along x and y. After card_face's cairo_scale(1, 400/300)
  // they are 1 and 4/3 and differ, while a rotation or an even scale keeps them equal.
  return std::abs(std::hypot(m.xx, m.yx) - std::hypot(m.xy, m.yy)) > 1e-9;
}

// Pango spaces the glyphs wrongly under an uneven stretch, so there text is laid out and measured in plain
// pixels, and its outline is filled through the stretch.
class EvenLayoutSpace {
 public:
  // Remembers the drawing transform and, only when it is uneven, resets to identity so Pango lays
  // out in device pixels; the destructor puts the remembered transform back in both cases.
  explicit EvenLayoutSpace(cairo_t* cr) : cr_(cr), active_(uneven(cr)) {
    cairo_get_matrix(cr, &drawing_);
    if (active_) cairo_identity_matrix(cr);
  }
  ~EvenLayoutSpace() { cairo_set_matrix(cr_, &drawing_); }
  EvenLayoutSpace(const EvenLayoutSpace&) = delete;
  EvenLayoutSpace& operator=(const EvenLayoutSpace&) = delete;

  // Shows the layout with its top-left corner at (x, y) of the drawing's space.
  void show(PangoLayout* layout, double x, double y) {
    // Without an uneven stretch the layout is shown directly at (x, y) in the unchanged transform.
    if (!active_) {
      cairo_move_to(cr_, x, y);
      pango_cairo_show_layout(cr_, layout);
      return;
    }
    // The glyph outlines are built at the origin in pixel space and copied; the drawing transform
    // then returns, moved to (x, y), before the copy is appended, so the letters are stretched
    // with the drawing while their spacing was measured unstretched.
    cairo_new_path(cr_);
    cairo_move_to(cr_, 0, 0);
    pango_cairo_layout_path(cr_, layout);
    cairo_path_t* outline = cairo_copy_path(cr_);
    cairo_new_path(cr_);
    cairo_set_matrix(cr_, &drawing_);
    cairo_translate(cr_, x, y);
    cairo_append_path(cr_, outline);
    cairo_path_destroy(outline);
    cairo_fill(cr_);
    // Back to identity, so a further show on the same object lays out in pixels again and only the
    // destructor returns to the drawing transform.
    cairo_identity_matrix(cr_);
  }

 private:
  cairo_t* cr_;
  // Fixed at construction; decides which branch show takes.
  bool active_;
  cairo_matrix_t drawing_;
};

// Lays out and shows plain words or, when `marked`, words with Pango markup; see text().
void show_text(cairo_t* cr, const std::string& words, bool marked, const std::string& font, double x, double y,
               Rgb colour, Align align, double width) {
  // The space is made after Saved, so it is destroyed first and restores the drawing transform
  // inside the saved state.
  Saved saved(cr);
  EvenLayoutSpace space(cr);
  // The layout is created after the space may have reset the transform, so Pango measures in the
  // same space the text is shown in.
  PangoLayout* layout = pango_cairo_create_layout(cr);
  // The font is appended to the family, e.g. "Bold 28" gives "Liberation Sans Bold 28"; the
  // description is freed once the layout has taken its own copy.
  PangoFontDescription* desc = pango_font_description_from_string(("Liberation Sans " + font).c_str());
  pango_layout_set_font_description(layout, desc);
  pango_font_description_free(desc);
  if (width > 0) {
    // Pango widths count 1/PANGO_SCALE pixels, so 230 pixels becomes 230 · PANGO_SCALE; a width of
    // 0 or less leaves the text unwrapped.
    pango_layout_set_width(layout, static_cast<int>(width * PANGO_SCALE));
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD);
  }
  pango_layout_set_alignment(layout, align == Align::Left     ? PANGO_ALIGN_LEFT
                                     : align == Align::Centre ? PANGO_ALIGN_CENTER
                                                              : PANGO_ALIGN_RIGHT);
  if (marked) {
    pango_layout_set_markup(layout, words.c_str(), -1);
  } else {
    pango_layout_set_text(layout, words.c_str(), -1);
  }
  int w = 0, h = 0;
  pango_layout_get_pixel_size(layout, &w, &h);
  // When wrapping, alignment works on the whole width box, so centred text at x with width 230
  // starts at x − 115 and Pango centres each line inside it; unwrapped text uses its own measured
  // width w.
  const double box = width > 0 ? width : w;
  const double left = align == Align::Left ? x : (align == Align::Centre ? x - box / 2 : x - box);
  set_color(cr, colour);
  // Subtracting half the height centres the block on y: a 40-pixel-high block at y = 100 gets its
  // top at 80.
  space.show(layout, left, y - h / 2.0);
  g_object_unref(layout);
}

}  // namespace

void text(cairo_t* cr, const std::string& words, const std::string& font, double x, double y, Rgb colour, Align align,
          double width) {
  // Set as plain text, so characters such as < and & appear as typed.
  show_text(cr, words, false, font, x, y, colour, align, width);
}

void markup(cairo_t* cr, const std::string& marked, const std::string& font, double x, double y, Rgb colour,
            Align align, double width) {
  // Parsed as Pango markup, so a literal < or & in the words must already be escaped.
  show_text(cr, marked, true, font, x, y, colour, align, width);
}

std::string fitting_font(cairo_t* cr, const std::string& words, const std::string& weight, int largest, double width) {
  // On a stretched card this measures in pixel space, the same space show_text lays the words out
  // in.
  const EvenLayoutSpace space(cr);
  // Sizes step down by 2 while above 12: from 54 it tries 54, 52, … 14, then falls back to 12 even
  // if that still overflows.
  for (int size = largest; size > 12; size -= 2) {
    const std::string font = weight + " " + std::to_string(size);
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* desc = pango_font_description_from_string(("Liberation Sans " + font).c_str());
    pango_layout_set_font_description(layout, desc);
    pango_font_description_free(desc);
    pango_layout_set_text(layout, words.c_str(), -1);
    int w = 0, h = 0;
    pango_layout_get_pixel_size(layout, &w, &h);
    g_object_unref(layout);
    // No wrap width is set, so w is the width of the widest line.
    if (w <= width) return font;
  }
  return weight + " 12";
}

void paper(cairo_t* cr, double w, double h, Rgb top, Rgb bottom) {
  // The gradient runs from top at y 0 to bottom at y h over the whole rectangle; the frame is a
  // 4-pixel ink stroke at 18% opacity, 8 pixels inside each edge with corner radius 22.
  cairo_rectangle(cr, 0, 0, w, h);
  fill_vertical_gradient(cr, 0, top, h, bottom);
  rounded_rect(cr, 8, 8, w - 16, h - 16, 22);
  set_color(cr, INK, 0.18);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
}

void line(cairo_t* cr, double x0, double y0, double x1, double y1, double width, Rgb colour) {
  set_color(cr, colour);
  cairo_set_line_width(cr, width);
  // Round caps reach half the width past each end point, which arrow relies on to meet its head.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  cairo_stroke(cr);
}

void outlined_rect(cairo_t* cr, double x, double y, double w, double h, Rgb fill, double width) {
  fill_rect(cr, x, y, w, h, fill);
  // The rectangle is laid again for the stroke, after fill_rect has filled its own.
  cairo_rectangle(cr, x, y, w, h);
  set_color(cr, INK);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

void disc(cairo_t* cr, double x, double y, double r, Rgb fill, Rgb outline, double width) {
  // Clears any leftover current point so the circle does not start with a line from it.
  cairo_new_path(cr);
  cairo_arc(cr, x, y, r, 0, 2 * PI);
  fill_outlined(cr, fill, outline, width);
}

void arrow_head(cairo_t* cr, double x, double y, double angle, double size, Rgb colour, double spread) {
  Saved saved(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  // With size 10 and spread 0.8 the tip is at (10, 0) and the back corners at (−7, ±8), before the
  // rotation by angle.
  cairo_move_to(cr, size, 0);
  cairo_line_to(cr, -size * 0.7, -size * spread);
  cairo_line_to(cr, -size * 0.7, size * spread);
  cairo_close_path(cr);
  set_color(cr, colour);
  cairo_fill(cr);
}

void arrow(cairo_t* cr, double x0, double y0, double x1, double y1, double width, Rgb colour, double head) {
  const double angle = std::atan2(y1 - y0, x1 - x0);
  // The shaft stops one line width short of the tip point along the arrow. With its round cap it
  // ends half a width short, inside the head: width 6 and head 2.2 give a head of size 13.2 whose
  // back lies 9.24 behind (x1, y1).
  line(cr, x0, y0, x1 - std::cos(angle) * width, y1 - std::sin(angle) * width, width, colour);
  arrow_head(cr, x1, y1, angle, width * head, colour);
}

void sheet(cairo_t* cr, const std::string& title) {
  paper(cr, FRAME_W, FRAME_H, pal::PAPER, pal::PAPER);
  text(cr, title, "Bold 28", FRAME_W / 2, 52, INK);
}

void bullets(cairo_t* cr, const std::vector<std::string>& lines, double x, double y, double step, double width) {
  // y is each line's centre, shared by its dot and its text; each next line is step lower however
  // many rows a long item wraps into.
  for (const auto& words : lines) {
    fill_ellipse(cr, x, y, 7, 7, ACCENT);
    text(cr, words, "18", x + 20, y, INK, Align::Left, width);
    y += step;
  }
}

void numbered(cairo_t* cr, const std::vector<std::string>& lines, double x, double y, double step, double width) {
  int number = 1;
  for (const auto& words : lines) {
    fill_ellipse(cr, x, y, 16, 16, ACCENT);
    // Numbers start at 1 and are centred in the disc radius 16, with the words starting 28 to its
    // right.
    text(cr, std::to_string(number++), "Bold 17", x, y, pal::WHITE);
    text(cr, words, "18", x + 28, y, INK, Align::Left, width);
    y += step;
  }
}

void tinted_panel(cairo_t* cr, double x, double y, double w, double h, Rgb tint) {
  rounded_rect(cr, x, y, w, h, 22);
  set_color(cr, tint);
  cairo_fill(cr);
}

void icon_panels(cairo_t* cr, std::span<const IconPanel> panels, const PanelRow& row) {
  for (size_t i = 0; i < panels.size(); ++i) {
    const IconPanel& panel = panels[i];
    // Panel centres step 303 from 165: 165, 468, 771, 1074, so four 270-wide panels fit a
    // 1240-wide frame.
    const double x = 165 + static_cast<double>(i) * 303;
    // Odd-indexed panels take the fixed sand colour and even ones row.tint, so neighbours
    // alternate.
    tinted_panel(cr, x - 135, row.top, 270, row.height, i % 2 ? hex(0xf3e6cf) : row.tint);
    panel.icon(cr, x, row.icon_y);
    // With no name the words are the panel's rule in bold 19; with a name, the name stands 60
    // above the words, which turn regular 18.
    if (panel.name == nullptr) {
      text(cr, panel.words, "Bold 19", x, row.words_y, INK, Align::Centre, 230);
    } else {
      text(cr, panel.name, "Bold 22", x, row.words_y - 60, INK);
      text(cr, panel.words, "18", x, row.words_y, INK, Align::Centre, 230);
    }
  }
}

void card_face(cairo_t* cr, Rgb rim) {
  // Scales y by 400/300 = 4/3, so the 400 x 300 face fills the 400 x 400 file; the scale stays on
  // cr for the drawing and words that follow, which is why text passes through EvenLayoutSpace.
  cairo_scale(cr, 1.0, CARD / CARD_H);
  fill_rect(cr, 0, 0, CARD, CARD_H, rim);
  rounded_rect(cr, 14, 14, CARD - 28, CARD_H - 28, 30);
  set_color(cr, pal::PAPER);  // the paper colour under every symbol
  cairo_fill(cr);
}

void card_words(cairo_t* cr, const std::string& big, const std::string& small, Rgb rim, const CardWords& sizes) {
  // Each line fits in CARD − 80 = 320 pixels, leaving 40 at each side; the middle is 150. With
  // defaults a two-line card puts the big word at 105 and the small line at 195.
  const double middle = CARD_H / 2, room = CARD - 80;
  if (small.empty()) {
    text(cr, big, fitting_font(cr, big, "Bold", sizes.big, room), CARD / 2, middle, INK);
    return;
  }
  text(cr, big, fitting_font(cr, big, "Bold", sizes.big, room), CARD / 2, middle - sizes.rise, INK);
  text(cr, small, fitting_font(cr, small, "Bold", sizes.small, room), CARD / 2, middle + sizes.sink, shade(rim, 0.5));
}

void hill(cairo_t* cr, double w, double h, double left_y, Point pull_a, Point pull_b, double right_y, Rgb colour) {
  // The curve runs from the left edge to the right edge, then the path drops to the bottom corners
  // and closes, so everything below the curve is filled.
  cairo_move_to(cr, 0, left_y);
  cairo_curve_to(cr, pull_a.x, pull_a.y, pull_b.x, pull_b.y, w, right_y);
  cairo_line_to(cr, w, h);
  cairo_line_to(cr, 0, h);
  cairo_close_path(cr);
  set_color(cr, colour);
  cairo_fill(cr);
}

void fair_cloud(cairo_t* cr, double x, double y, double rx, double ry) {
  fill_ellipse(cr, x, y, rx, ry, pal::WHITE, 0.95);
  // The second puff's radius rx − 20 is positive only for rx above 20.
  fill_ellipse(cr, x + rx - 20, y - 14, rx - 20, ry - 2, pal::WHITE, 0.95);
}

void lattice_mast(cairo_t* cr, double x, double ground, double height, double width, double taper,
                  std::initializer_list<CrossArm> arms) {
  const double top = ground - height;
  cairo_new_path(cr);
  // The sides run from half-width width/2 at the foot to width · taper at the top; the foot is
  // left open.
  cairo_move_to(cr, x - width / 2, ground);
  cairo_line_to(cr, x - width * taper, top);
  cairo_line_to(cr, x + width * taper, top);
  cairo_line_to(cr, x + width / 2, ground);
  // Four bays, each crossed by an X between its top and bottom half-widths, which grow linearly
  // from the top to the foot; width 100 and taper 0.1 give 10, 20, 30, 40, 50.
  for (int i = 0; i < 4; ++i) {
    const double y0 = top + height * i / 4, y1 = top + height * (i + 1) / 4;
    const double w0 = width * (taper + (0.5 - taper) * i / 4), w1 = width * (taper + (0.5 - taper) * (i + 1) / 4);
    cairo_move_to(cr, x - w0, y0);
    cairo_line_to(cr, x + w1, y1);
    cairo_move_to(cr, x + w0, y0);
    cairo_line_to(cr, x - w1, y1);
  }
  for (const CrossArm& arm : arms) {
    const double y = top + height * arm.at;
    cairo_move_to(cr, x - width * arm.reach, y);
    cairo_line_to(cr, x + width * arm.reach, y);
  }
  // Sides, bracing and arms form one path, stroked once in 3-pixel ink with round joins.
  set_color(cr, INK);
  cairo_set_line_width(cr, 3);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

void wire(cairo_t* cr, double x0, double y0, double x1, double y1) { line(cr, x0, y0, x1, y1, 6, WIRE); }

void dot(cairo_t* cr, double x, double y) { fill_ellipse(cr, x, y, 8, 8, WIRE); }

void wire_loop(cairo_t* cr, double l, double t, double r, double b) {
  // Round caps make the four sides meet as closed corners.
  wire(cr, l, t, r, t);
  wire(cr, r, t, r, b);
  wire(cr, r, b, l, b);
  wire(cr, l, b, l, t);
}

void battery(cairo_t* cr, double x, double y, double size, bool vertical, bool signs) {
  // With size 170 the plates stand 27.2 either side of the centre and the erased strip runs 23.2
  // either side, ending inside the plates' strokes.
  const double gap = size * 0.16;
  {
    Saved turned(cr);
    turn(cr, x, y, vertical);
    // The wire stops at the plates.
    cairo_rectangle(cr, x - gap + 4, y - 8, 2 * gap - 8, 16);
    set_color(cr, pal::PAPER);
    cairo_fill(cr);
    line(cr, x - gap, y - size * 0.5, x - gap, y + size * 0.5, 6, PLUS_RED);       // the long plate: plus
    line(cr, x + gap, y - size * 0.25, x + gap, y + size * 0.25, 14, MINUS_BLUE);  // the short thick plate: minus
  }
  // The signs are drawn after the turned scope, so they stay upright; in the vertical case the
  // quarter turn puts the long plus plate above the centre, where the + is placed.
  if (!signs) return;
  // The sign size is 0.3 · size cut to a whole number: 170 gives "Bold 51".
  const std::string font = "Bold " + std::to_string(static_cast<int>(size * 0.3));
  if (vertical) {
    text(cr, "+", font, x + size * 0.42, y - gap - 4, PLUS_RED);
    text(cr, "−", font, x + size * 0.42, y + gap + 8, MINUS_BLUE);
  } else {
    text(cr, "+", font, x - gap - size * 0.2, y - size * 0.42, PLUS_RED);
    text(cr, "−", font, x + gap + size * 0.2, y - size * 0.42, MINUS_BLUE);
  }
}

void lamp(cairo_t* cr, double x, double y, double size, double light) {
  const double r = size * 0.5;
  if (light > 0) {
    // The glow grows with light: size 160 and light 1 give a radius of 80 · 3 = 240.
    glow(cr, x, y, r * (1.6 + 1.4 * light), BULB_ON, 0.85 * light);
    // Rays.
    for (int i = 0; i < 12; ++i) {
      // Twelve rays 30 degrees apart, offset by 15, each running from 1.25 r out to (1.3 + 0.5 ·
      // light) r.
      const double a = i * PI / 6 + PI / 12;
      line(cr, x + std::cos(a) * r * 1.25, y + std::sin(a) * r * 1.25, x + std::cos(a) * r * (1.3 + 0.5 * light),
           y + std::sin(a) * r * (1.3 + 0.5 * light), 5, mix(pal::GOLD, BULB_ON, 0.5));
    }
  }
  // The fill blends from paper to the lit colour by light, and it hides the wire under the bulb.
  ring(cr, x, y, r, 6, mix(pal::PAPER, BULB_ON, light), WIRE);
  // d = r/√2 puts the cross's ends on the circle's diagonals.
  const double d = r * std::sqrt(0.5);
  line(cr, x - d, y - d, x + d, y + d, 6, WIRE);
  line(cr, x - d, y + d, x + d, y - d, 6, WIRE);
}

void switch_symbol(cairo_t* cr, double x, double y, double size, double closed, bool vertical) {
  Saved saved(cr);
  turn(cr, x, y, vertical);
  const double half = size * 0.5;
  const double len = size - 12;
  constexpr double OPEN_ANGLE = 0.55;
  // The wire is wiped where the lever swings, and no higher: a title above the circuit stays whole.
  const double swing = len * std::sin(OPEN_ANGLE) + 6;
  // With size 220 the lever is 208 long and the swing reaches 208 · sin 0.55 + 6 ≈ 114.7 above the
  // wire, erased down to 9 below it.
  cairo_rectangle(cr, x - half + 8, y - swing, size - 16, swing + 9);
  set_color(cr, pal::PAPER);
  cairo_fill(cr);
  fill_ellipse(cr, x - half + 6, y, 9, 9, WIRE);
  fill_ellipse(cr, x + half - 6, y, 9, 9, WIRE);
  // closed 1 gives angle 0, so the lever from the left contact at x − 104 ends exactly on the
  // right contact at x + 104; values between 0 and 1 leave it partly open.
  const double angle = (1.0 - closed) * OPEN_ANGLE;
  line(cr, x - half + 6, y, x - half + 6 + std::cos(angle) * len, y - std::sin(angle) * len, 7, WARM);
}

void resistor(cairo_t* cr, double x, double y, double size, bool vertical) {
  Saved saved(cr);
  turn(cr, x, y, vertical);
  cairo_rectangle(cr, x - size * 0.5, y - size * 0.18, size, size * 0.36);
  set_color(cr, hex(0xf6e7c8));
  // The filled box hides the wire under it before the outline is stroked.
  cairo_fill_preserve(cr);
  set_color(cr, WIRE);
  cairo_set_line_width(cr, 6);
  cairo_stroke(cr);
}

void meter(cairo_t* cr, double x, double y, double size, const char* letter) {
  // Only the first letter decides the fill: A and V each have their own, and any other letter
  // takes a third.
  const Rgb fill = letter[0] == 'A' ? hex(0xdbe9f8) : letter[0] == 'V' ? hex(0xf8e0d8) : hex(0xe0f2dc);
  ring(cr, x, y, size * 0.5, 6, fill, WIRE);
  text(cr, letter, "Bold " + std::to_string(static_cast<int>(size * 0.42)), x, y, INK);
}

void fuse(cairo_t* cr, double x, double y, double size, bool vertical) {
  resistor(cr, x, y, size, vertical);
  // resistor's own Saved scope has ended by now, so the quarter turn is set again before the wire
  // through the box.
  Saved saved(cr);
  turn(cr, x, y, vertical);
  line(cr, x - size * 0.5, y, x + size * 0.5, y, 5, WIRE);
}

void funki(cairo_t* cr, double x, double y, double size, double tilt) {
  Saved saved(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, tilt);
  // The bolt is drawn in a 100-unit design space, spanning y −52 to 52; size 96 scales it by 0.96.
  const double s = size / 100.0;
  cairo_scale(cr, s, s);
  glow(cr, 0, 0, 70, BULB_ON, 0.5);
  // The bolt.
  cairo_move_to(cr, 8, -52);
  cairo_line_to(cr, -30, 6);
  cairo_line_to(cr, -4, 6);
  cairo_line_to(cr, -14, 52);
  cairo_line_to(cr, 30, -10);
  cairo_line_to(cr, 4, -10);
  cairo_line_to(cr, 18, -52);
  cairo_close_path(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  fill_outlined(cr, pal::FLOWER_YELLOW, INK, 4);
  // The face.
  fill_ellipse(cr, -6, -14, 4.2, 5.2, INK);
  fill_ellipse(cr, 8, -14, 4.2, 5.2, INK);
  fill_ellipse(cr, -5, -15.5, 1.4, 1.6, pal::WHITE);
  fill_ellipse(cr, 9, -15.5, 1.4, 1.6, pal::WHITE);
  fill_ellipse(cr, -13, -5, 4, 2.5, pal::FLOWER_PINK, 0.8);
  fill_ellipse(cr, 15, -5, 4, 2.5, pal::FLOWER_PINK, 0.8);
  // A fresh path so the smile's arc starts on its own; its angles from 0.2π to 0.8π trace the
  // lower half, a smile since y points down.
  cairo_new_path(cr);
  cairo_arc(cr, 1, -7, 7, 0.2 * PI, 0.8 * PI);
  set_color(cr, INK);
  cairo_set_line_width(cr, 3);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

void speech_bubble(cairo_t* cr, double x, double y, double w, double h, double tail_x, double tail_y,
                   const std::string& words, const std::string& font) {
  rounded_rect(cr, x, y, w, h, 24);
  // The tail joins the bottom edge 2 pixels up, so body and tail fill as one white shape.
  cairo_move_to(cr, x + 40, y + h - 2);
  cairo_line_to(cr, tail_x, tail_y);
  cairo_line_to(cr, x + 90, y + h - 2);
  set_color(cr, pal::WHITE);
  cairo_fill(cr);
  // Only the rounded body is stroked; the tail stays an unoutlined wedge.
  rounded_rect(cr, x, y, w, h, 24);
  set_color(cr, INK, 0.6);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  text(cr, words, font, x + 28, y + h / 2, INK, Align::Left, w - 56);
}

void funki_speaks(cairo_t* cr, const std::string& words) {
  paper(cr, FRAME_W, FRAME_H, hex(0xfdf3dc), hex(0xf3dfb8));
  funki(cr, 260, 290, 330, -0.1);
  // The bubble spans x 470 to 1170 and y 90 to 340, its tail pointing back to (360, 230) beside
  // Funki.
  speech_bubble(cr, 470, 90, 700, 250, 360, 230, words, "Bold 24");
}

}  // namespace assets::kit
