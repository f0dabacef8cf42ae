/*
 * Builds tile pictures as Tiled shows them: turned, and under a layer's opacity and tint.
 * LayerLook folds a group's look into its children's by multiplying. TileLooks::look copies the
 * picture pixel by pixel and keeps the result in made_, keyed by picture data, source rectangle,
 * flags, opacity byte and tint, so each combination is built once.
 */
#include "world/tiled_look.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace world::tiled {
namespace {

std::uint32_t packed(engine::Color colour) {
  return static_cast<std::uint32_t>(colour.a) << 24 | static_cast<std::uint32_t>(colour.r) << 16 |
         static_cast<std::uint32_t>(colour.g) << 8 | colour.b;
}

// Multiplies a channel by a factor as fractions of 255, rounded to nearest: 128 and 128 give
// (16384 + 127) / 255 = 64, and 255 and 255 stay 255.
std::uint8_t times(std::uint32_t channel, std::uint8_t factor) {
  return static_cast<std::uint8_t>((channel * factor + 127) / 255);
}

}  // namespace

// Only full opacity under opaque white leaves a picture unchanged.
bool LayerLook::plain() const { return opacity >= 1 && packed(tint) == 0xFFFFFFFFu; }

LayerLook LayerLook::inner(double layer_opacity, engine::Color layer_tint) const {
  return {opacity * layer_opacity,
          {times(tint.r, layer_tint.r), times(tint.g, layer_tint.g), times(tint.b, layer_tint.b),
           times(tint.a, layer_tint.a)}};
}

engine::Texture TileLooks::look(const engine::Texture& picture, TileTurn turn, const LayerLook& layer) {
  const engine::IRect source = picture.source();
  // Opacity is rounded to a byte so it can serve in the key: 0.5 gives lround(127.5) = 128.
  const auto opacity = static_cast<std::uint8_t>(std::lround(std::clamp(layer.opacity, 0.0, 1.0) * 255));
  const Key key{picture.data().get(), source.x, source.y, source.w, source.h,
                (turn.horizontal ? 1 : 0) | (turn.vertical ? 2 : 0) | (turn.diagonal ? 4 : 0), opacity,
                packed(layer.tint)};
  if (const auto found = made_.find(key); found != made_.end()) return found->second;

  const int in_width = picture.width();
  const int in_height = picture.height();
  // A diagonal turn swaps the sides, so a 16×32 picture becomes 32×16.
  const int width = turn.diagonal ? in_height : in_width;
  const int height = turn.diagonal ? in_width : in_height;
  // The tint's alpha and the layer's opacity combine once here, then scale each pixel's own alpha.
  const std::uint8_t alpha = times(layer.tint.a, opacity);
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Undo the vertical, then the horizontal flip, then the diagonal one: the way back from the drawn pixel.
      const int flipped_x = turn.horizontal ? width - 1 - x : x;
      const int flipped_y = turn.vertical ? height - 1 - y : y;
      // Example of a diagonal turn alone on a 2-wide, 3-high picture: output pixel (2, 0) reads
      // source pixel (0, 2).
      const int from_x = turn.diagonal ? flipped_y : flipped_x;
      const int from_y = turn.diagonal ? flipped_x : flipped_y;
      const std::uint32_t argb = picture.pixel(from_x, from_y);
      const engine::Color shown{times(argb >> 16 & 0xFF, layer.tint.r), times(argb >> 8 & 0xFF, layer.tint.g),
                                times(argb & 0xFF, layer.tint.b), times(argb >> 24, alpha)};
      pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] =
          packed(shown);
    }
  }
  return made_.emplace(key, engine::Texture::from_pixels(width, height, std::move(pixels))).first->second;
}

}  // namespace world::tiled
