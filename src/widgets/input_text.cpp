#include "widgets/input_text.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/keys.hpp"
#include "engine/renderer.hpp"
#include "widgets/text_placement.hpp"
#include "widgets/ui_manager.hpp"

namespace widgets {
namespace {

// The marked text's ground: a light blue that keeps black text readable.
constexpr engine::Color SELECTION_COLOR{170, 200, 255};
// A line of Liberation Sans, which the game's font name (Arial) is drawn in, is its ascent and descent together:
// 1854 + 434 of 2048 units per em. Other sans fonts come within a pixel of it.
constexpr double LINE_HEIGHT_PER_EM = (1854.0 + 434.0) / 2048.0;

bool is_continuation_byte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Typed text is one line of printable characters: control characters (line breaks, tabs) are dropped.
std::string printable(const std::string& text) {
  std::string result = engine::valid_utf8(text);
  std::erase_if(result, [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
  return result;
}

bool produces_text(int key, int modifiers) {
  if ((modifiers & (engine::mod::CTRL | engine::mod::ALT)) != 0) return false;
  return (key >= engine::key::SPACE && key < engine::key::DELETE) ||
         (key > engine::key::DELETE && key < engine::key::SCANCODE_MASK);
}

}  // namespace

InputText::InputText(engine::FRect rect, double font_size, engine::Color text_color, engine::Color background)
    : Widget(rect), style_{.size = font_size, .color = text_color}, background_(background) {
  refresh();
}

void InputText::set_text(const std::string& text) {
  text_ = printable(text);
  all_selected_ = false;
  caret_ = std::string::npos;  // clamped to the end by refresh
  refresh();
}

std::string InputText::spoken_text() const {
  const std::string value = text_.empty() ? std::string("leer") : text_;
  return spoken_name_.empty() ? value : spoken_name_ + ": " + value;
}

void InputText::set_focus(bool focused) {
  if (UIManager* owner = manager()) {
    if (focused) {
      owner->focus().focus(this);
    } else if (owner->focus().current() == this) {
      owner->focus().focus(nullptr);
    }
  }
  on_focus_change(focused);
}

void InputText::on_focus_change(bool focused) {
  if (!focused) all_selected_ = false;
  if (focused == focused_) return;
  focused_ = focused;
  request_render();
}

void InputText::select_all() {
  all_selected_ = true;
  move_caret(caret_x_.size() - 1);
}

bool InputText::erase_selection() {
  if (!all_selected()) return false;
  all_selected_ = false;
  text_.clear();
  caret_ = 0;
  refresh();
  return true;
}

bool InputText::on_event(const engine::Event& event) {
  switch (event.type) {
    case engine::EventType::MousePress:
      if (rect().contains(event.x, event.y)) {
        set_focus(true);
        all_selected_ = false;
        place_caret_at(event.x);
        return true;
      }
      set_focus(false);
      return false;
    case engine::EventType::TextInput:
      if (!focused_) return false;
      if (!printable(event.text).empty()) erase_selection();
      insert(event.text);
      return true;
    case engine::EventType::KeyPress:
      return focused_ && on_key(event.key, event.modifiers);
    default: return offer_to_children(event);
  }
}

void InputText::notice_press(const engine::Event& event) {
  if (!rect().contains(event.x, event.y)) set_focus(false);
  Widget::notice_press(event);
}

bool InputText::on_key(int key, int modifiers) {
  const std::size_t length = caret_x_.size() - 1;
  if ((key == engine::key::BACKSPACE || key == engine::key::DELETE) && erase_selection()) return true;
  // A key that moves the caret ends the selection, and a key that types replaces it when its text arrives. Every
  // other key leaves it: Shift before a capital letter, AltGr before an @ or a function key.
  if (key == engine::key::LEFT || key == engine::key::RIGHT || key == engine::key::HOME || key == engine::key::END) {
    all_selected_ = false;
  }
  switch (key) {
    case engine::key::BACKSPACE:
      if (caret_ > 0) {
        --caret_;
        erase_at(caret_);
      }
      return true;
    case engine::key::DELETE: erase_at(caret_); return true;
    case engine::key::LEFT: move_caret(caret_ > 0 ? caret_ - 1 : 0); return true;
    case engine::key::RIGHT: move_caret(std::min(caret_ + 1, length)); return true;
    case engine::key::HOME: move_caret(0); return true;
    case engine::key::END: move_caret(length); return true;
    default: return produces_text(key, modifiers);
  }
}

void InputText::insert(const std::string& typed) {
  const std::string addition = printable(typed);
  if (addition.empty()) return;
  const std::size_t at = byte_offset(caret_);
  text_.insert(at, addition);
  caret_ += static_cast<std::size_t>(
      std::count_if(addition.begin(), addition.end(), [](char c) { return !is_continuation_byte(c); }));
  refresh();
}

void InputText::erase_at(std::size_t position) {
  const std::size_t begin = byte_offset(position);
  if (begin >= text_.size()) {
    refresh();
    return;
  }
  std::size_t end = begin + 1;
  while (end < text_.size() && is_continuation_byte(text_[end])) ++end;
  text_.erase(begin, end - begin);
  refresh();
}

void InputText::move_caret(std::size_t position) {
  caret_ = position;
  refresh();
}

void InputText::place_caret_at(float x) {
  const float along = x - text_box().x + static_cast<float>(scroll_);
  const auto nearest = std::min_element(caret_x_.begin(), caret_x_.end(), [&](int a, int b) {
    return std::abs(static_cast<float>(a) - along) < std::abs(static_cast<float>(b) - along);
  });
  move_caret(static_cast<std::size_t>(nearest - caret_x_.begin()));
}

void InputText::refresh() {
  texture_ = engine::render_text(text_, style_);
  // An empty field lays nothing out, so that its font is loaded when the first character is typed: the start
  // screen's empty name field would otherwise load a font for its first frame that only its caret used.
  caret_x_ = text_.empty() ? std::vector<int>{0} : engine::caret_offsets(text_, style_);
  caret_ = std::min(caret_, caret_x_.size() - 1);

  const int visible = std::max(0, static_cast<int>(text_box().w));
  const int caret_x = caret_x_[caret_];
  const int text_width = std::max(texture_.width(), caret_x_.back());
  // Keep the caret inside the field, and show no empty space after the end while text is hidden at the start.
  scroll_ = std::min(std::max(scroll_, caret_x - visible + 1), caret_x);
  scroll_ = std::clamp(scroll_, 0, std::max(0, text_width - visible + 1));
  request_render();
}

int InputText::caret_height() const {
  return static_cast<int>(std::ceil(style_.size * PIXELS_PER_POINT * LINE_HEIGHT_PER_EM));
}

engine::FRect InputText::text_box() const {
  const auto padding = static_cast<float>(std::max(2.0, std::round(style_.size * PIXELS_PER_POINT / 4)));
  const engine::FRect& r = rect();
  return {r.x + padding, r.y, std::max(0.0f, r.w - 2 * padding), r.h};
}

std::size_t InputText::byte_offset(std::size_t position) const {
  std::size_t offset = 0;
  for (std::size_t seen = 0; offset < text_.size(); ++offset) {
    if (!is_continuation_byte(text_[offset]) && seen++ == position) return offset;
  }
  return text_.size();
}

void InputText::do_draw(engine::Renderer& renderer) {
  if (background_.a > 0) renderer.fill_rect(rect(), background_);
  const engine::FRect box = text_box();
  const engine::FRect line = place_line(box, static_cast<int>(box.w), caret_height(), engine::Align::Left);
  if (focused_ && all_selected()) {
    const float width = std::min(static_cast<float>(caret_x_.back() - scroll_), box.w);
    renderer.fill_rect({line.x, line.y, std::max(0.0f, width), line.h}, SELECTION_COLOR);
  }
  const int shown = std::min(texture_.width() - scroll_, static_cast<int>(box.w));
  if (shown > 0) {
    const engine::Texture part = texture_.region({scroll_, 0, shown, texture_.height()});
    renderer.draw_texture(part, place_line(box, shown, texture_.height(), engine::Align::Left));
  }
  if (focused_) {
    const float caret_width = std::max(1.0f, std::round(line.h / 18.0f));
    const auto x = line.x + static_cast<float>(caret_x_[caret_] - scroll_);
    renderer.fill_rect({std::min(x, box.right() - caret_width), line.y, caret_width, line.h}, style_.color);
  }
}

}  // namespace widgets
