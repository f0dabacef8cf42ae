#pragma once

#include <string>

#include "engine/text.hpp"
#include "engine/texture.hpp"
#include "widgets/widget.hpp"

namespace widgets {

// Plain text wrapped at the widget's width, shown from its first line at the top; what does not fit below is
// cut off. Line breaks in the text start new lines.
class TextArea : public Widget {
 public:
  TextArea(engine::FRect rect, std::string text, engine::TextStyle style = {});

  const std::string& text() const { return text_; }
  void set_text(std::string text);
  const engine::TextStyle& style() const { return style_; }
  void set_rect(const engine::FRect& rect) override;
  std::string spoken_text() const override { return text_; }

 protected:
  void do_draw(engine::Renderer& renderer) override;

 private:
  std::string text_;
  engine::TextStyle style_;
  engine::Texture texture_;
  bool texture_stale_ = true;
};

}  // namespace widgets
