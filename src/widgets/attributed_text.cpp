#include "widgets/attributed_text.hpp"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/keys.hpp"
#include "engine/renderer.hpp"
#include "store/game.hpp"
#include "widgets/markup.hpp"
#include "widgets/readable_text.hpp"
#include "widgets/text_placement.hpp"
#include "widgets/ui_manager.hpp"

using store::gd;

namespace widgets {

namespace {

// Three line breaks between items: each item starts a paragraph of its own, with two empty lines before it.
constexpr std::string_view ITEM_SEPARATOR = "\n\n\n";

constexpr engine::Color SCROLL_TRACK_COLOR{205, 190, 175};
constexpr engine::Color SCROLL_THUMB_COLOR{100, 100, 100};
// Design pixels: the bar's width and its distance from the text.
constexpr int SCROLL_BAR_WIDTH = 3;
constexpr int SCROLL_BAR_GAP = 1;

std::string join_items(const std::vector<std::string>& items) {
  std::string joined;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) joined += ITEM_SEPARATOR;
    joined += items[i];
  }
  return joined;
}

// Every occurrence, left to right; replaced text is not searched again.
std::string replace_all(const std::string& text, std::string_view from, std::string_view to) {
  if (from.empty()) return text;
  std::string result;
  result.reserve(text.size());
  std::size_t start = 0;
  for (std::size_t found = text.find(from); found != std::string::npos; found = text.find(from, start)) {
    result.append(text, start, found - start);
    result += to;
    start = found + from.size();
  }
  result.append(text, start, std::string::npos);
  return result;
}

std::string size_style(int size, bool bold) {
  return "{font_size " + std::to_string(size) + "}{bold " + (bold ? "True" : "False") + "}";
}

}  // namespace

AttributedText::AttributedText(int x, int y, int width, int height, const std::vector<std::string>& items,
                               TextVariables variables)
    : widgets::Widget(engine::FRect{static_cast<float>(x), static_cast<float>(y), static_cast<float>(width),
                                static_cast<float>(height)}),
      variables(std::move(variables)),
      text(join_items(items)),
      doc(decode_prepared_text()),
      layout(doc, width) {}

std::vector<engine::RichParagraph> AttributedText::decode_prepared_text() {
  prepare_text();
  return decode_markup(text);
}

void AttributedText::prepare_text() {
  const std::string normal = size_style(gd.scale(FONT_SIZE), false);
  const std::string heading1 = size_style(gd.scale(FONT_SIZE_H1), true);
  const std::string heading2 = size_style(gd.scale(FONT_SIZE_H2), true);

  text = normal + "{font_name 'Arial'}" + text;
  // The order matters: the player's name is converted like the text around it, and placeholders come last so
  // that markup in a value shows as written and a placeholder named like a tag never takes effect.
  const std::pair<std::string_view, std::string_view> tags[] = {
      {"<player>", gd.player_name},
      {"<h1>", heading1},
      {"</h1>", normal},
      {"<h2>", heading2},
      {"</h2>", normal},
      {"<b>", "{bold True}"},
      {"</b>", "{bold False}"},
      {"<i>", "{italic True}"},
      {"</i>", "{italic False}"},
      {"<np>", "{font_name 'Courier New'}"},
      {"</np>", "{font_name 'Arial'}"},
      {"<center>", "{.align 'center'}"},
      {"</center>", "{.align 'left'}"},
  };
  for (const auto& [tag, replacement] : tags) text = replace_all(text, tag, replacement);
  for (const auto& [name, value] : variables) text = replace_all(text, "<" + name + ">", text_form(value));
}

std::string AttributedText::spoken_text() const {
  if (scroll_offset_ == 0) return whole_text();
  const auto [paragraph, byte] = layout.position_at(scroll_offset_);
  if (paragraph >= doc.size()) return {};
  std::vector<engine::RichParagraph> in_view(doc.begin() + static_cast<std::ptrdiff_t>(paragraph), doc.end());
  // The lines above the first one in view are cut from its paragraph, run by run.
  std::size_t cut = byte;
  for (engine::TextRun& run : in_view.front().runs) {
    const std::size_t taken = std::min(cut, run.text.size());
    run.text.erase(0, taken);
    cut -= taken;
  }
  return plain_text(in_view);
}

std::string AttributedText::whole_text() const { return plain_text(doc); }

int AttributedText::max_scroll_offset() const {
  return std::max(0, layout.content_height() - static_cast<int>(rect().h));
}

bool AttributedText::on_event(const engine::Event& event) {
  if (event.type == engine::EventType::MouseScroll && rect().contains(event.x, event.y)) {
    // A wheel turned away from the user (dy > 0) moves the view back towards the beginning.
    const int step = static_cast<int>(std::lround(event.dy * static_cast<float>(scroll_speed)));
    scroll_to(scroll_offset_ - step);
  }
  if (event.type == engine::EventType::KeyPress && max_scroll_offset() > 0 && on_scroll_key(event.key)) return true;
  widgets::Widget::on_event(event);
  return false;
}

bool AttributedText::on_scroll_key(int key) {
  const int line = static_cast<int>(std::lround(gd.scale(FONT_SIZE) * PIXELS_PER_POINT));
  // A page keeps one line of the old view in sight, so that the reader finds the place again.
  const int page = std::max(line, static_cast<int>(rect().h) - line);
  const Widget* const focused = manager() != nullptr ? manager()->focus().current() : nullptr;
  const bool has_focus = focused == this;
  const bool other_text_focused = !has_focus && dynamic_cast<const AttributedText*>(focused) != nullptr;
  const bool pages = has_focus || (main_text && !other_text_focused);
  const bool arrows = has_focus || (main_text && focused == nullptr);
  switch (key) {
    case engine::key::PAGE_DOWN:
      if (!pages) return false;
      scroll_to(scroll_offset_ + page);
      return true;
    case engine::key::PAGE_UP:
      if (!pages) return false;
      scroll_to(scroll_offset_ - page);
      return true;
    case engine::key::DOWN:
      if (!arrows || (has_focus && scroll_offset_ == max_scroll_offset())) return false;
      scroll_to(scroll_offset_ + line);
      return true;
    case engine::key::UP:
      if (!arrows || (has_focus && scroll_offset_ == 0)) return false;
      scroll_to(scroll_offset_ - line);
      return true;
    default: return false;
  }
}

void AttributedText::scroll_to(int offset) {
  scroll_offset_ = std::clamp(offset, 0, max_scroll_offset());
  request_render();
}

void AttributedText::do_draw(engine::Renderer& renderer) {
  // Only the part of the text inside the rectangle is ever drawn, top-aligned.
  layout.draw(renderer, scroll_offset_, rect());
  if (max_scroll_offset() > 0) draw_scroll_bar(renderer);
}

void AttributedText::draw_scroll_bar(engine::Renderer& renderer) const {
  const engine::FRect& r = rect();
  const auto width = static_cast<float>(std::max(2, gd.scale(SCROLL_BAR_WIDTH)));
  const engine::FRect track{r.right() + static_cast<float>(gd.scale(SCROLL_BAR_GAP)), r.y, width, r.h};
  renderer.fill_rect(track, SCROLL_TRACK_COLOR);
  const auto content = static_cast<float>(layout.content_height());
  const float thumb_height = std::max(width * 2, r.h * r.h / content);
  const float thumb_top = r.top() - (r.h - thumb_height) * static_cast<float>(scroll_offset_) /
                                        static_cast<float>(max_scroll_offset());
  renderer.fill_rect({track.x, thumb_top - thumb_height, width, thumb_height}, SCROLL_THUMB_COLOR);
}

}  // namespace widgets
