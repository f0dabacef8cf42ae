#include "widgets/message_box.hpp"

#include <algorithm>

#include "const.hpp"
#include "engine/keys.hpp"
#include "engine/window.hpp"
#include "store/game.hpp"
#include "widgets/border.hpp"
#include "widgets/box_layout.hpp"
#include "widgets/screen_parts.hpp"
#include "widgets/space.hpp"
#include "widgets/ui_manager.hpp"

using store::gd;

namespace widgets {

namespace {

constexpr engine::Color BOX_BACKGROUND{220, 220, 220};
// The frame keeps its width at every scale.
constexpr int FRAME_WIDTH = 5;

// The area the box is centred in: the window, or the design screen at the player's scale without one.
engine::FRect window_area() {
  if (engine::Window::exists()) {
    const engine::Window& window = engine::Window::instance();
    return {0, 0, static_cast<float>(window.width()), static_cast<float>(window.height())};
  }
  return {0, 0, static_cast<float>(gd.scale(SCREEN_WIDTH)), static_cast<float>(gd.scale(SCREEN_HEIGHT))};
}

bool presses_button(int key) {
  return key == engine::key::RETURN || key == engine::key::KP_ENTER || key == engine::key::SPACE ||
         key == engine::key::KP_SPACE;
}

}  // namespace

MessageBox::MessageBox(const std::string& msg, const std::vector<std::string>& buttons, Callback callback)
    : widgets::AnchorLayout(window_area()), callback_(std::move(callback)) {
  // Each size is scaled on its own and the text area derived from the scaled parts, as the rounding of the
  // parts decides the result (at 75 % the text area is 143 high, not scale(190) = 142).
  const auto w = static_cast<float>(gd.scale(400));
  const auto h = static_cast<float>(gd.scale(280));
  const auto s = static_cast<float>(gd.scale(20));
  const auto b = static_cast<float>(gd.scale(30));

  engine::TextStyle message_style;
  message_style.size = gd.scale(FONT_SIZE_H2);
  message_style.color = TEXT_COLOR;
  text_area_ = std::make_shared<widgets::TextArea>(engine::FRect{0, 0, w - 2 * s, h - 3 * s - b}, msg, message_style);

  auto row = std::make_shared<widgets::BoxLayout>(widgets::Orientation::Horizontal, s);
  for (const std::string& label : buttons) {
    auto button = widgets::make_standard_button(label, {0, 0, 0, b}, gd.scale(FONT_SIZE));
    button->on_click = [this](const widgets::ClickEvent& click) { on_ok(click); };
    buttons_.push_back(button);
    row->add(std::move(button));
  }

  auto box = std::make_shared<widgets::AnchorLayout>(engine::FRect{0, 0, w, h});
  box->add_anchored(text_area_, {widgets::AnchorX::Left, widgets::AnchorY::Top, s, -s});
  box->add_anchored(std::move(row), {widgets::AnchorX::Right, widgets::AnchorY::Bottom, -s, s});
  box_ = box;

  frame_ =
      std::make_shared<widgets::Space>(std::make_shared<widgets::Border>(std::move(box), FRAME_WIDTH), BOX_BACKGROUND);
  add(frame_);
}

bool MessageBox::on_event(const engine::Event& event) {
  if (event.type == engine::EventType::KeyPress && event.key == engine::key::ESCAPE) {
    on_ok(event);
    return true;
  }
  if (event.type == engine::EventType::KeyPress && presses_button(event.key) && !buttons_.empty()) {
    const widgets::UIManager* owner = manager();
    widgets::Widget* focused = owner != nullptr ? owner->focus().current() : nullptr;
    const bool mine = std::any_of(buttons_.begin(), buttons_.end(), [&](const auto& b) { return b.get() == focused; });
    (mine ? focused : buttons_.front().get())->activate();
    return true;
  }
  if (offer_to_children(event)) return true;
  // Motion goes on, so that buttons beneath still learn that the pointer left them.
  return event.is_mouse() && event.type != engine::EventType::MouseMotion &&
         frame_rect().contains(event.x, event.y);
}

void MessageBox::on_ok(const MessageBoxEvent& event) {
  // The box and the button that was clicked stay alive until the callback has read the event.
  const auto keep_alive = weak_from_this().lock();
  if (widgets::Widget* owner = parent()) {
    owner->remove(this);
  } else if (widgets::UIManager* owner_manager = manager()) {
    owner_manager->remove(this);
  }
  if (callback_) callback_(event);
}

}  // namespace widgets
