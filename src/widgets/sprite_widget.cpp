/*
 * Draws a shared sprite's current texture across the widget's rectangle with the sprite's flip; it
 * draws nothing when there is no sprite.
 */
#include "widgets/sprite_widget.hpp"

#include "engine/renderer.hpp"

namespace widgets {

SpriteWidget::SpriteWidget(engine::FRect rect, std::shared_ptr<engine::Sprite> sprite)
    : Widget(rect), sprite_(std::move(sprite)) {}

void SpriteWidget::do_draw(engine::Renderer& renderer) {
  if (sprite_) renderer.draw_texture(sprite_->texture(), rect(), sprite_->flip);
}

}  // namespace widgets
