/*
 * Computes where a single line of text sits in a box, rounding its position to whole pixels.
 */
#include "widgets/text_placement.hpp"

#include <cmath>

namespace widgets {

engine::FRect place_line(const engine::FRect& box, int width, int height, engine::Align align) {
  const auto w = static_cast<float>(width);
  const auto h = static_cast<float>(height);
  float x = box.x;
  if (align == engine::Align::Center) x = box.x + (box.w - w) / 2;
  if (align == engine::Align::Right) x = box.right() - w;
  const float y = box.y + (box.h - h) / 2;
  return {std::round(x), std::round(y), w, h};
}

}  // namespace widgets
