// The game's emblem for the desktop: a golden spark in a blue round-cornered tile, drawn at each icon size from
// the same shapes so that small icons stay crisp.
#include <cmath>
#include <numbers>

#include "canvas.hpp"
#include "generator.hpp"
#include "palette.hpp"

namespace assets {
namespace {

using namespace pal;

constexpr Rgb NIGHT = hex(0x1f3d6b);
constexpr Rgb SKY = hex(0x3f78c0);

// A four-pointed star centred at (cx, cy).
void star(cairo_t* cr, double cx, double cy, double outer, double inner) {
  for (int point = 0; point < 8; ++point) {
    const double angle = point * std::numbers::pi / 4 - std::numbers::pi / 2;
    const double radius = point % 2 == 0 ? outer : inner;
    const double x = cx + radius * std::cos(angle);
    const double y = cy + radius * std::sin(angle);
    point == 0 ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
  }
  cairo_close_path(cr);
}

void draw_emblem(cairo_t* cr) {
  // Everything in a 256 x 256 design space.
  rounded_rect(cr, 8, 8, 240, 240, 48);
  fill_vertical_gradient(cr, 8, SKY, 248, NIGHT);
  glow(cr, 128, 128, 110, LAMP_LIGHT, 0.45);

  // The lightning bolt.
  cairo_move_to(cr, 146, 28);
  cairo_line_to(cr, 74, 142);
  cairo_line_to(cr, 122, 142);
  cairo_line_to(cr, 100, 228);
  cairo_line_to(cr, 184, 104);
  cairo_line_to(cr, 134, 104);
  cairo_close_path(cr);
  fill_outlined(cr, GOLD, OUTLINE, 8);

  star(cr, 198, 62, 24, 6);
  fill_outlined(cr, WHITE, OUTLINE, 4);
  star(cr, 58, 196, 16, 4);
  fill_outlined(cr, LAMP_LIGHT, OUTLINE, 3);
}

}  // namespace

Summary write_emblem(const std::filesystem::path& icons) {
  std::filesystem::create_directories(icons);
  Summary lines;
  for (const int size : {64, 256}) {
    Canvas canvas(size, size);
    cairo_scale(canvas.cr(), size / 256.0, size / 256.0);
    draw_emblem(canvas.cr());
    const auto file = icons / ("funkelwerk-" + std::to_string(size) + ".png");
    canvas.write_png(file);
    lines.push_back(file.filename().string() + ": the emblem, " + std::to_string(size) + " x " + std::to_string(size));
  }
  return lines;
}

}  // namespace assets
