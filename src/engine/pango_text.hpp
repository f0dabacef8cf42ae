#pragma once

// Internal to the engine: Pango layouts and their rasterisation. Outside src/engine only its tests include this.

#include <pango/pangocairo.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/text.hpp"

namespace engine::detail {

struct GObjectUnref {
  void operator()(gpointer object) const { g_object_unref(object); }
};
using LayoutPtr = std::unique_ptr<PangoLayout, GObjectUnref>;

// The family a layout asks Pango for where a style names `family`: the installed family that fontconfig chooses
// for it ("Liberation Sans" for "Arial"), which draws the same font. Pango measures every font it loads by laying
// out a sample in the font's own description, which names the installed family; asking for that family in the
// first place lets the measuring share the font's pattern instead of matching the font a second time.
const std::string& installed_family(const std::string& family);

// A layout on the shared 96 dpi context: `style` as its base font, wrapped at `wrap_width` pixels when that is
// not negative, lines placed by `align`.
LayoutPtr make_layout(const std::string& text, const TextStyle& style, int wrap_width, Align align);

// Logical extents in whole pixels (x and y may be non-zero for aligned or unusual text).
PangoRectangle logical_pixels(PangoLayout* layout);

// One ARGB32 canvas that grows as needed and is reused, since allocating and clearing large buffers costs more
// than laying out the text.
class Canvas {
 public:
  // A cleared, transparent canvas of the given size; the returned Cairo context draws on it.
  cairo_t* begin(int width, int height);
  // Ends drawing and returns the pixels un-premultiplied (straight ARGB), row by row from the top.
  std::vector<std::uint32_t> finish();

 private:
  std::vector<unsigned char> buffer_;
  cairo_surface_t* surface_ = nullptr;
  cairo_t* cr_ = nullptr;
  int width_ = 0;
  int height_ = 0;
  int stride_ = 0;
};

Canvas& shared_canvas();

// Cairo's premultiplied ARGB32 to straight ARGB, rounded to the nearest value.
std::uint32_t unpremultiply(std::uint32_t premultiplied);

}  // namespace engine::detail
