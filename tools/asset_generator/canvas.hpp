#pragma once

#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <memory>

namespace assets {

// Colour with channels from 0 to 1, the way Cairo takes them.
struct Rgb {
  double r = 0, g = 0, b = 0;
};

constexpr Rgb hex(std::uint32_t rgb) {
  return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0};
}

Rgb mix(Rgb a, Rgb b, double t);
// factor above 1 lightens towards white, below 1 darkens towards black.
Rgb shade(Rgb c, double factor);

// Small deterministic generator (splitmix64): identical output on every platform and run, which keeps
// the generated files byte-identical.
class Rng {
 public:
  explicit Rng(std::uint64_t seed) : state_(seed) {}
  std::uint64_t next();
  double uniform();                       // [0, 1)
  double range(double low, double high);  // [low, high)
  int below(int n);                       // 0 .. n-1

 private:
  std::uint64_t state_;
};

// An ARGB32 Cairo surface with its drawing context.
class Canvas {
 public:
  Canvas(int width, int height);
  static Canvas load_png(const std::filesystem::path& file);

  cairo_t* cr() const { return cr_.get(); }
  cairo_surface_t* surface() const { return surface_.get(); }
  int width() const;
  int height() const;
  void write_png(const std::filesystem::path& file) const;

 private:
  explicit Canvas(cairo_surface_t* adopted);
  struct SurfaceFree {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
  };
  struct ContextFree {
    void operator()(cairo_t* c) const { cairo_destroy(c); }
  };
  std::unique_ptr<cairo_surface_t, SurfaceFree> surface_;
  std::unique_ptr<cairo_t, ContextFree> cr_;
};

// Saves the Cairo state on construction and restores it when leaving the scope.
class Saved {
 public:
  explicit Saved(cairo_t* cr) : cr_(cr) { cairo_save(cr_); }
  ~Saved() { cairo_restore(cr_); }
  Saved(const Saved&) = delete;
  Saved& operator=(const Saved&) = delete;

 private:
  cairo_t* cr_;
};

void set_color(cairo_t* cr, Rgb c, double alpha = 1.0);
void rounded_rect(cairo_t* cr, double x, double y, double w, double h, double radius);
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
void fill_rect(cairo_t* cr, double x, double y, double w, double h, Rgb c, double alpha = 1.0);
void fill_ellipse(cairo_t* cr, double cx, double cy, double rx, double ry, Rgb c, double alpha = 1.0);
// Fills the current path with a vertical gradient from top colour at y0 to bottom colour at y1.
void fill_vertical_gradient(cairo_t* cr, double y0, Rgb top, double y1, Rgb bottom);
// A soft radial glow around a point, fading to transparent at radius.
void glow(cairo_t* cr, double cx, double cy, double radius, Rgb c, double alpha);
// Fills then strokes the current path with a dark outline.
void fill_outlined(cairo_t* cr, Rgb fill, Rgb outline, double line_width);
// Draws a shape at (x, y) and at its copies one tile away, so that textures wrap across tile edges.
template <typename Draw>
void wrapped(double x, double y, Draw draw) {
  for (int dy = -32; dy <= 32; dy += 32)
    for (int dx = -32; dx <= 32; dx += 32) draw(x + dx, y + dy);
}

}  // namespace assets
