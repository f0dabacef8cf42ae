/*
 * A button drawn as a stretched image, with a translucent veil while hovered or pressed and an
 * optional outline on top.
 */
#include "widgets/texture_button.hpp"

#include "engine/renderer.hpp"

namespace widgets {
namespace {

constexpr engine::Color HOVER_VEIL{255, 255, 255, 40};
constexpr engine::Color PRESS_VEIL{0, 0, 0, 70};

}  // namespace

TextureButton::TextureButton(engine::Texture image, engine::FRect rect, int border_width, engine::Color border_color)
    : Button(rect), image_(std::move(image)), border_width_(border_width), border_color_(border_color) {}

void TextureButton::set_texture(engine::Texture image) {
  if (image == image_) return;
  image_ = std::move(image);
  request_render();
}

void TextureButton::set_border(int width, engine::Color color) {
  border_width_ = width;
  border_color_ = color;
  request_render();
}

void TextureButton::do_draw(engine::Renderer& renderer) {
  renderer.draw_texture(image_, rect());
  // Without a click handler nothing invites a click.
  if (on_click && pressed()) {
    renderer.fill_rect(rect(), PRESS_VEIL);
  } else if (on_click && hovered()) {
    renderer.fill_rect(rect(), HOVER_VEIL);
  }
  // The outline is drawn last so the veils never cover it; a width of 0 or less draws none.
  if (border_width_ > 0) renderer.outline_rect(rect(), border_color_, border_width_);
}

}  // namespace widgets
