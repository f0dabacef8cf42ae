#pragma once

#include <string>

#include "engine/color.hpp"
#include "engine/texture.hpp"
#include "widgets/button.hpp"

namespace widgets {

// A picture (usually a cut-out of a larger image, see Texture::region) stretched over the button, with an
// optional frame drawn inside its edge. Under the pointer it brightens slightly, while pressed it darkens; a button
// without a click handler keeps one look, as a plain picture.
class TextureButton : public Button {
 public:
  TextureButton(engine::Texture image, engine::FRect rect, int border_width = 0,
                engine::Color border_color = engine::BLACK);

  const engine::Texture& texture() const { return image_; }
  void set_texture(engine::Texture image);
  void set_border(int width, engine::Color color);
  int border_width() const { return border_width_; }

  // A name to find the button by; the button does not show it.
  std::string label_text() const override { return name_; }
  void set_name(std::string name) { name_ = std::move(name); }

 protected:
  void do_draw(engine::Renderer& renderer) override;

 private:
  engine::Texture image_;
  int border_width_;
  engine::Color border_color_;
  std::string name_;
};

}  // namespace widgets
