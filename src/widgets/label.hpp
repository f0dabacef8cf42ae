#pragma once

#include <string>

#include "engine/color.hpp"
#include "engine/text.hpp"
#include "engine/texture.hpp"
#include "widgets/widget.hpp"

namespace widgets {

// One line of text in "Arial", placed in its rectangle by `align` and centred vertically. Line breaks in the
// text show as spaces. The text is not clipped: a text wider than the rectangle reaches beyond it.
class Label : public Widget {
 public:
  Label(std::string text, engine::FRect rect, double font_size, bool bold = false, engine::Color color = engine::BLACK,
        engine::Align align = engine::Align::Left);

  const std::string& text() const { return text_; }
  void set_text(std::string text);
  const engine::TextStyle& style() const { return style_; }
  engine::Align align() const { return align_; }
  std::string label_text() const override { return text_; }
  // A label that names a field is left to the field, which says it with its value.
  std::string spoken_text() const override { return names_a_field ? std::string() : text_; }
  bool names_a_field = false;

 protected:
  void do_draw(engine::Renderer& renderer) override;

 private:
  std::string text_;
  engine::TextStyle style_;
  engine::Align align_;
  engine::Texture texture_;
  bool texture_stale_ = true;
};

}  // namespace widgets
