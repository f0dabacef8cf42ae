/*
 * A Wrapper that fills its rectangle with an optional background colour; without a colour it draws
 * nothing itself.
 */
#include "widgets/space.hpp"

#include "engine/renderer.hpp"

namespace widgets {

Space::Space(engine::FRect rect, std::optional<engine::Color> background) : Wrapper(rect), background_(background) {}

Space::Space(WidgetPtr child, std::optional<engine::Color> background, float margin)
    : Wrapper(std::move(child), margin), background_(background) {}

void Space::do_draw(engine::Renderer& renderer) {
  if (background_) renderer.fill_rect(rect(), *background_);
}

}  // namespace widgets
