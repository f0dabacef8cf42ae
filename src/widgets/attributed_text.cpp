#include "widgets/attributed_text.hpp"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/renderer.hpp"
#include "store/game.hpp"
#include "widgets/markup.hpp"

using store::gd;

namespace widgets {

namespace {

// Three line breaks between items: each item starts a paragraph of its own, with two empty lines before it.
constexpr std::string_view ITEM_SEPARATOR = "\n\n\n";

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

int AttributedText::max_scroll_offset() const {
  return std::max(0, layout.content_height() - static_cast<int>(rect().h));
}

bool AttributedText::on_event(const engine::Event& event) {
  if (event.type == engine::EventType::MouseScroll && rect().contains(event.x, event.y)) {
    // A wheel turned away from the user (dy > 0) moves the view back towards the beginning.
    const int step = static_cast<int>(std::lround(event.dy * static_cast<float>(scroll_speed)));
    scroll_offset_ = std::clamp(scroll_offset_ - step, 0, max_scroll_offset());
    request_render();
  }
  widgets::Widget::on_event(event);
  return false;
}

void AttributedText::do_draw(engine::Renderer& renderer) {
  // Only the part of the text inside the rectangle is ever drawn, top-aligned.
  layout.draw(renderer, scroll_offset_, rect());
}

}  // namespace widgets
