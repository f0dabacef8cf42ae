/*
 * Draws one line of text, turning line breaks into spaces as the text comes in. The texture is
 * built lazily: set_text marks it stale and asks for a render, and do_draw rebuilds it only then.
 * do_draw then places the texture with place_line.
 */
#include "widgets/label.hpp"

#include <algorithm>

#include "engine/renderer.hpp"
#include "widgets/text_placement.hpp"

namespace widgets {
namespace {

std::string one_line(std::string text) {
  // Each '\r' and '\n' becomes its own space, so "a\r\nb" reads "a  b" with two spaces.
  std::replace_if(text.begin(), text.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
  return text;
}

}  // namespace

Label::Label(std::string text, engine::FRect rect, double font_size, bool bold, engine::Color color,
             engine::Align align)
    : Widget(rect),
      text_(one_line(std::move(text))),
      style_{.size = font_size, .bold = bold, .color = color},
      align_(align) {}

void Label::set_text(std::string text) {
  text = one_line(std::move(text));
  // The comparison comes after flattening, so a new text that differs only in its line breaks
  // causes no redraw.
  if (text == text_) return;
  text_ = std::move(text);
  texture_stale_ = true;
  request_render();
}

void Label::do_draw(engine::Renderer& renderer) {
  if (texture_stale_) {
    texture_ = engine::render_text(text_, style_);
    texture_stale_ = false;
  }
  if (texture_.empty()) return;
  renderer.draw_texture(texture_, place_line(rect(), texture_.width(), texture_.height(), align_));
}

}  // namespace widgets
