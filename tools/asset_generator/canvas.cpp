/*
 * Gives the asset generator its drawing layer: colour arithmetic on Rgb, a small seeded random
 * generator, and a Canvas that holds an ARGB32 Cairo surface with its context and reads or writes
 * PNG. Path and fill helpers complete the set. The path builders only add to the current path,
 * while the fill helpers set a source and consume the path, so callers build a path and then call
 * one fill. Cairo surface failures become std::runtime_error.
 */
#include "canvas.hpp"

#include <algorithm>
#include <numbers>
#include <stdexcept>

namespace assets {

// Linear blend: t 0 gives a, t 1 gives b and t 0.5 the midpoint; t is not clamped here.
Rgb mix(Rgb a, Rgb b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Rgb shade(Rgb c, double factor) {
  // Factors above 1 lighten toward white, so 1.2 moves 20% of the way and anything from 2 up gives
  // white. Factors below 1 scale toward black, so 0.92 keeps 92% of each channel, and negatives
  // give black.
  if (factor >= 1.0) return mix(c, {1, 1, 1}, std::min(1.0, factor - 1.0));
  return mix({0, 0, 0}, c, std::max(0.0, factor));
}

std::uint64_t Rng::next() {
  // Each call adds a fixed odd step to the state and then scrambles a copy with shifts and
  // multiplications, so one seed always gives the same sequence.
  std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// Keeps the top 53 bits and scales them by 2^-53, giving a double in [0, 1) that is exactly
// representable.
double Rng::uniform() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }

double Rng::range(double low, double high) { return low + (high - low) * uniform(); }

// n must be positive; the result lies in 0..n-1.
int Rng::below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }

Canvas::Canvas(int width, int height) : Canvas(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)) {}

// The status is checked after cairo_create, so a surface that failed to be created throws before
// any drawing.
Canvas::Canvas(cairo_surface_t* adopted) : surface_(adopted), cr_(cairo_create(adopted)) {
  if (cairo_surface_status(adopted) != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot create a Cairo surface");
}

Canvas Canvas::load_png(const std::filesystem::path& file) {
  cairo_surface_t* surface = cairo_image_surface_create_from_png(file.c_str());
  // The failed surface is destroyed here because no Canvas takes it.
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    throw std::runtime_error("cannot read " + file.string());
  }
  return Canvas(surface);
}

int Canvas::width() const { return cairo_image_surface_get_width(surface_.get()); }
int Canvas::height() const { return cairo_image_surface_get_height(surface_.get()); }

void Canvas::write_png(const std::filesystem::path& file) const {
  // Flushing first makes all drawing done through the context reach the surface's pixels before
  // they are encoded.
  cairo_surface_flush(surface_.get());
  if (cairo_surface_write_to_png(surface_.get(), file.c_str()) != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error("cannot write " + file.string());
}

void set_color(cairo_t* cr, Rgb c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

void rounded_rect(cairo_t* cr, double x, double y, double w, double h, double radius) {
  // The radius is capped at half of each side, so a 10 x 4 box asking for radius 5 gets 2 and its
  // short ends become semicircles.
  const double r = std::min({radius, w / 2, h / 2});
  constexpr double quarter = std::numbers::pi / 2;
  // A new sub-path starts with no line from the current point; the four quarter arcs run clockwise
  // from the top-right corner.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -quarter, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, quarter);
  cairo_arc(cr, x + r, y + h - r, r, quarter, 2 * quarter);
  cairo_arc(cr, x + r, y + r, r, 2 * quarter, 3 * quarter);
  cairo_close_path(cr);
}

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  Saved saved(cr);
  // A unit circle built under this translate and scale becomes the ellipse. Cairo stores the path
  // in device space, so it stays this ellipse whatever transform applies afterwards.
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
  cairo_close_path(cr);
}

void fill_rect(cairo_t* cr, double x, double y, double w, double h, Rgb c, double alpha) {
  cairo_rectangle(cr, x, y, w, h);
  set_color(cr, c, alpha);
  cairo_fill(cr);
}

void fill_ellipse(cairo_t* cr, double cx, double cy, double rx, double ry, Rgb c, double alpha) {
  ellipse(cr, cx, cy, rx, ry);
  set_color(cr, c, alpha);
  cairo_fill(cr);
}

void fill_vertical_gradient(cairo_t* cr, double y0, Rgb top, double y1, Rgb bottom) {
  // Fills the current path with the top colour at y0 and the bottom colour at y1; the pattern is
  // released after the fill.
  cairo_pattern_t* pattern = cairo_pattern_create_linear(0, y0, 0, y1);
  cairo_pattern_add_color_stop_rgb(pattern, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(pattern, 1, bottom.r, bottom.g, bottom.b);
  cairo_set_source(cr, pattern);
  cairo_fill(cr);
  cairo_pattern_destroy(pattern);
}

void glow(cairo_t* cr, double cx, double cy, double radius, Rgb c, double alpha) {
  // Alpha falls from the given value at the centre to 45% of it halfway out, and to 0 at the
  // radius.
  cairo_pattern_t* pattern = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
  cairo_pattern_add_color_stop_rgba(pattern, 0, c.r, c.g, c.b, alpha);
  cairo_pattern_add_color_stop_rgba(pattern, 0.5, c.r, c.g, c.b, alpha * 0.45);
  cairo_pattern_add_color_stop_rgba(pattern, 1, c.r, c.g, c.b, 0);
  cairo_set_source(cr, pattern);
  cairo_arc(cr, cx, cy, radius, 0, 2 * std::numbers::pi);
  cairo_fill(cr);
  cairo_pattern_destroy(pattern);
}

void fill_outlined(cairo_t* cr, Rgb fill, Rgb outline, double line_width) {
  set_color(cr, fill);
  // The path is kept for the stroke, which is centred on the edge, so half the line lies outside
  // the filled shape.
  cairo_fill_preserve(cr);
  set_color(cr, outline);
  cairo_set_line_width(cr, line_width);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

}  // namespace assets
