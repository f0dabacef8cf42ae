/*
 * Draws an outline of the stored width around the border's whole rectangle.
 */
#include "widgets/border.hpp"

#include <algorithm>

#include "engine/renderer.hpp"

namespace widgets {

// Negative widths become 0, which means no growth and no frame.
Border::Border(WidgetPtr child, int width, engine::Color color)
    : Wrapper(std::move(child), static_cast<float>(std::max(0, width))), width_(std::max(0, width)), color_(color) {}

void Border::do_draw(engine::Renderer& renderer) {
  if (width_ > 0) renderer.outline_rect(rect(), color_, width_);
}

}  // namespace widgets
