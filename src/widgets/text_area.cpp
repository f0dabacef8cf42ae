/*
 * Keeps plain text as a wrapped texture that do_draw rebuilds lazily after the text or the
 * whole-pixel width changes, then draws as many rows as fit in the height.
 */
#include "widgets/text_area.hpp"

#include <algorithm>

#include "engine/renderer.hpp"

namespace widgets {

TextArea::TextArea(engine::FRect rect, std::string text, engine::TextStyle style)
    : Widget(rect), text_(std::move(text)), style_(std::move(style)) {}

void TextArea::set_text(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  texture_stale_ = true;
  request_render();
}

void TextArea::set_rect(const engine::FRect& rect) {
  // Only a change in whole-pixel width rewraps: 200.3 and 200.9 both wrap at 200. A height change
  // only alters how many rows are shown.
  if (static_cast<int>(rect.w) != static_cast<int>(this->rect().w)) texture_stale_ = true;
  Widget::set_rect(rect);
}

void TextArea::do_draw(engine::Renderer& renderer) {
  const engine::FRect& r = rect();
  if (texture_stale_) {
    texture_ = engine::render_text(text_, style_, std::max(0, static_cast<int>(r.w)));
    texture_stale_ = false;
  }
  const int shown = std::min(texture_.height(), static_cast<int>(r.h));
  if (texture_.empty() || shown <= 0) return;
  const auto top = static_cast<float>(static_cast<int>(r.top()));
  // The first `shown` rows are drawn ending at top(): a top of 300 with 120 rows shown gives y
  // 180.
  renderer.draw_texture(texture_.region({0, 0, texture_.width(), shown}),
                        {static_cast<float>(static_cast<int>(r.x)), top - static_cast<float>(shown),
                         static_cast<float>(texture_.width()), static_cast<float>(shown)});
}

}  // namespace widgets
