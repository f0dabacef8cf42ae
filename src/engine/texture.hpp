#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "engine/color.hpp"
#include "engine/geometry.hpp"

namespace engine {

class Renderer;

namespace detail {
struct TextureData;
}

// A picture, or a region of one, held as shared CPU pixels and uploaded to the renderer on first draw. Loading
// needs no window, so maps and sprites can be built and tested without one. Copies share the pixels.
class Texture {
 public:
  Texture() = default;  // the empty texture: draws nothing, size 0 x 0

  // PNG loading through a cache keyed by the absolute path; a missing or unreadable file gives an empty texture.
  static Texture load(const std::filesystem::path& file);
  // Straight (not premultiplied) ARGB pixels, row by row from the top. `opaque`: every pixel's alpha is 255, so
  // the picture is drawn by copying instead of blending.
  static Texture from_pixels(int width, int height, std::vector<std::uint32_t> argb, bool opaque = false);
  static void clear_cache();
  // A picture made by drawing: the canvas of the given size is filled with `background`, then `draw` paints on
  // it through a renderer of its own (y up, origin at the canvas's lower-left corner). The result is opaque and
  // is drawn by plain copying. Needs no window.
  static Texture bake(int width, int height, Color background, const std::function<void(Renderer&)>& draw);

  bool empty() const { return !data_ || source_.w <= 0 || source_.h <= 0; }
  int width() const { return source_.w; }
  int height() const { return source_.h; }

  // A region of this texture, in its own pixels from its top-left corner, clipped to the texture.
  Texture region(IRect rect) const;
  // Cuts a grid of frames (left to right, top row first), as for sprite sheets and tilesets.
  std::vector<Texture> frames(int frame_width, int frame_height, int count, int columns, int margin = 0,
                              int spacing = 0) const;

  // The smallest rectangle that holds every pixel with alpha above zero, relative to this region's top-left
  // corner; the whole region when nothing is opaque. Computed once per region.
  IRect opaque_bounds() const;

  // ARGB of one pixel of the region (for tests and screenshots); 0 outside.
  std::uint32_t pixel(int x, int y) const;

  const std::shared_ptr<detail::TextureData>& data() const { return data_; }
  IRect source() const { return source_; }
  friend bool operator==(const Texture& a, const Texture& b) { return a.data_ == b.data_ && a.source_ == b.source_; }

 private:
  Texture(std::shared_ptr<detail::TextureData> data, IRect source) : data_(std::move(data)), source_(source) {}
  std::shared_ptr<detail::TextureData> data_;
  IRect source_{};
};

}  // namespace engine
