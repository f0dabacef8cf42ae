/*
 * Paints the lectern, help scroll, quiz gate and exit mat tiles onto a cairo context, using the
 * shared fill and outline helpers plus two local ones for sparkles and faint text lines. Each
 * painter draws back to front, so glows and shadows go down first and later shapes cover them.
 * Coordinates are tile-local, because write_tileset translates and clips the context to the tile's
 * cell before each call. The int variant is ignored, since each of these runs has a count of one.
 */
#include <cmath>
#include <numbers>

#include "painters.hpp"
#include "palette.hpp"
#include "tiles.hpp"

namespace assets {
namespace {

// Traces a four-pointed star from top to right, bottom and left; both control points of each curve
// sit 0.15 r from the centre, which pinches the sides inward. For sparkle(cr, 26, 5, 2, GOLD) the
// tips are (26, 3), (28, 5), (26, 7) and (24, 5).
void sparkle(cairo_t* cr, double x, double y, double r, Rgb c) {
  cairo_move_to(cr, x, y - r);
  cairo_curve_to(cr, x + r * 0.15, y - r * 0.15, x + r * 0.15, y - r * 0.15, x + r, y);
  cairo_curve_to(cr, x + r * 0.15, y + r * 0.15, x + r * 0.15, y + r * 0.15, x, y + r);
  cairo_curve_to(cr, x - r * 0.15, y + r * 0.15, x - r * 0.15, y + r * 0.15, x - r, y);
  cairo_curve_to(cr, x - r * 0.15, y - r * 0.15, x - r * 0.15, y - r * 0.15, x, y - r);
  cairo_close_path(cr);
  set_color(cr, c);
  cairo_fill(cr);
}

// Bars are 1.8 apart and 0.6 thick, and every odd bar is 1.5 shorter. Three lines at y 10.5 with
// width 6.5 give bars at 10.5, 12.3 and 14.1, of widths 6.5, 5 and 6.5.
void text_lines(cairo_t* cr, double x, double y, double w, int lines) {
  for (int i = 0; i < lines; ++i) fill_rect(cr, x, y + i * 1.8, w - (i % 2) * 1.5, 0.6, pal::OUTLINE, 0.45);
}

}  // namespace

void paint_book_tile(cairo_t* cr, int) {
  glow(cr, 16, 12, 16, pal::LAMP_LIGHT, 0.55);
  fill_ellipse(cr, 16, 29, 8, 2, pal::OUTLINE, 0.3);
  // The stand: a foot, a post and a slanted desk.
  rounded_rect(cr, 9.5, 26, 13, 3.5, 1.2);
  fill_outlined(cr, pal::WOOD_DARK, pal::OUTLINE, 1);
  rounded_rect(cr, 14, 16, 4, 11, 0.8);
  fill_outlined(cr, pal::WOOD, pal::OUTLINE, 1);
  cairo_move_to(cr, 4, 18);
  cairo_line_to(cr, 28, 18);
  cairo_line_to(cr, 26, 12);
  cairo_line_to(cr, 6, 12);
  cairo_close_path(cr);
  fill_outlined(cr, pal::WOOD_DARK, pal::OUTLINE, 1);
  // The open book, lit from the page.
  cairo_move_to(cr, 16, 10);
  cairo_curve_to(cr, 12, 7.5, 8, 7.5, 5, 8.5);
  cairo_line_to(cr, 5.5, 16);
  cairo_curve_to(cr, 9, 15, 13, 15, 16, 17);
  cairo_curve_to(cr, 19, 15, 23, 15, 26.5, 16);
  cairo_line_to(cr, 27, 8.5);
  cairo_curve_to(cr, 24, 7.5, 20, 7.5, 16, 10);
  cairo_close_path(cr);
  fill_outlined(cr, pal::PAPER, pal::OUTLINE, 1);
  fill_rect(cr, 15.6, 10, 0.8, 7, pal::OUTLINE, 0.5);
  text_lines(cr, 7.5, 10.5, 6.5, 3);
  text_lines(cr, 18, 10.5, 6.5, 3);
  fill_rect(cr, 21, 14, 1, 5, hex(0xc0504a));  // the ribbon marker
  sparkle(cr, 6, 4, 2.6, pal::WHITE);
  sparkle(cr, 26, 5, 2, pal::GOLD);
  sparkle(cr, 28, 21, 1.5, pal::WHITE);
}

void paint_help_tile(cairo_t* cr, int) {
  glow(cr, 16, 13, 15, pal::MAGIC, 0.45);
  fill_ellipse(cr, 16, 29, 7, 1.8, pal::OUTLINE, 0.3);
  rounded_rect(cr, 14.5, 18, 3, 11, 0.8);
  fill_outlined(cr, pal::WOOD, pal::OUTLINE, 1);
  // A scroll with rolled ends and a big question mark.
  rounded_rect(cr, 7, 4, 18, 17, 1);
  fill_outlined(cr, pal::PAPER, pal::OUTLINE, 1);
  for (double y : {3.5, 19.5}) {
    rounded_rect(cr, 5, y - 1.5, 22, 4, 2);
    fill_outlined(cr, hex(0xe7d3a8), pal::OUTLINE, 1);
  }
  cairo_select_font_face(cr, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, 14);
  cairo_text_extents_t ext;
  cairo_text_extents(cr, "?", &ext);
  // Subtracting the bearings centres the glyph's ink box on (16, 12) rather than its pen origin;
  // y_bearing is negative for ink above the baseline, so the baseline lands below 12.
  cairo_move_to(cr, 16 - ext.width / 2 - ext.x_bearing, 12 - ext.height / 2 - ext.y_bearing);
  set_color(cr, pal::ENAMEL);
  cairo_show_text(cr, "?");
  sparkle(cr, 27, 8, 2, pal::WHITE);
  sparkle(cr, 5, 24, 1.6, pal::WHITE);
}

void paint_gate(cairo_t* cr, int) {
  // The magic swirl inside the arch comes first, so the stones frame it.
  glow(cr, 16, 18, 13, pal::MAGIC_VIOLET, 0.8);
  glow(cr, 16, 19, 8, pal::MAGIC, 0.9);
  cairo_set_line_width(cr, 1.2);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  set_color(cr, pal::WHITE, 0.8);
  // The arcs have radii 2.5, 4.7 and 6.9, each 2.6 radians long and each starting 2.1 radians
  // further round. new_sub_path keeps them from being joined by straight lines before the single
  // stroke.
  for (int i = 0; i < 3; ++i) {
    const double r = 2.5 + i * 2.2;
    cairo_new_sub_path(cr);
    cairo_arc(cr, 16, 19, r, i * 2.1, i * 2.1 + 2.6);
  }
  cairo_stroke(cr);
  fill_ellipse(cr, 16, 30, 12, 2, pal::OUTLINE, 0.25);
  const Rgb stone = hex(0xd8cfc2);
  for (double x : {3.0, 23.0}) {
    rounded_rect(cr, x, 10, 6, 20, 1);
    fill_outlined(cr, stone, pal::OUTLINE, 1);
    for (double y : {15.0, 20.0, 25.0}) fill_rect(cr, x + 0.5, y, 5, 0.8, pal::STONE_DARK, 0.7);
    rounded_rect(cr, x - 1, 27, 8, 3.5, 0.8);
    fill_outlined(cr, pal::STONE, pal::OUTLINE, 1);
  }
  // The arch and its keystone.
  cairo_arc(cr, 16, 13, 13, std::numbers::pi, 2 * std::numbers::pi);
  // The outer arc ends at (29, 13). Stepping in to (23, 13) and running the inner arc back to (9,
  // 13) leaves a band 6 wide that sits on both pillars.
  cairo_line_to(cr, 23, 13);
  cairo_arc_negative(cr, 16, 13, 7, 0, std::numbers::pi);
  cairo_close_path(cr);
  fill_outlined(cr, stone, pal::OUTLINE, 1);
  // The keystone starts at y -0.5, above the tile, and the cell clip trims that overflow.
  rounded_rect(cr, 13, -0.5, 6, 7, 1);
  fill_outlined(cr, pal::MAGIC, pal::OUTLINE, 1);
  fill_ellipse(cr, 16, 3, 1.3, 1.3, pal::WHITE);
  sparkle(cr, 10, 21, 1.8, pal::WHITE);
  sparkle(cr, 21, 15, 1.5, pal::WHITE);
}

void paint_exit_mat(cairo_t* cr, int) {
  // A doorway in the bottom wall: jambs of the wall's top colour, daylight outside, a mat inside.
  cairo_rectangle(cr, 0, 0, TILE, TILE);
  fill_vertical_gradient(cr, 0, hex(0xcdb08a), TILE, hex(0xfff0c8));
  // The jambs cover the outer 4 units on each side, and the dark lines at 4 and 27 mark their
  // inner edges.
  for (double x : {0.0, 28.0}) fill_rect(cr, x, 0, 4, TILE, hex(0x4f3a34));
  fill_rect(cr, 4, 0, 1, TILE, pal::OUTLINE, 0.6);
  fill_rect(cr, 27, 0, 1, TILE, pal::OUTLINE, 0.6);
  rounded_rect(cr, 6, 4, 20, 16, 2);
  fill_outlined(cr, hex(0xa8453f), pal::OUTLINE, 1);
  for (double y : {7.0, 11.0, 15.0}) fill_rect(cr, 7, y, 18, 1.6, pal::GOLD, 0.8);
  // An arrow pointing out.
  cairo_move_to(cr, 12, 23);
  cairo_line_to(cr, 20, 23);
  cairo_line_to(cr, 16, 29);
  cairo_close_path(cr);
  set_color(cr, pal::WOOD_DARK, 0.7);
  cairo_fill(cr);
}

}  // namespace assets
