#include "widgets/button.hpp"

#include "widgets/ui_manager.hpp"

namespace widgets {

bool Button::on_event(const engine::Event& event) {
  const bool inside = rect().contains(event.x, event.y);
  switch (event.type) {
    case engine::EventType::MouseMotion:
      // Not handled: buttons beneath must also learn that the pointer left them.
      set_state(inside, pressed_);
      break;
    case engine::EventType::MousePress:
      if (inside && event.button == engine::MOUSE_LEFT) {
        set_state(true, true);
        if (UIManager* owner = manager(); owner != nullptr && focusable()) owner->focus().focus(this);
        return true;
      }
      break;
    case engine::EventType::MouseRelease:
      if (pressed_ && event.button == engine::MOUSE_LEFT) {
        set_state(inside, false);
        if (inside) click();
        return true;
      }
      break;
    default: break;
  }
  return offer_to_children(event);
}

bool Button::activate() {
  if (!on_click) return false;
  click();
  return true;
}

void Button::set_state(bool hovered, bool pressed) {
  if (hovered == hovered_ && pressed == pressed_) return;
  hovered_ = hovered;
  pressed_ = pressed;
  request_render();
}

void Button::click() {
  if (!on_click) return;
  // The handler may remove this button or replace its own callback; both must survive the call.
  const auto keep_alive = weak_from_this().lock();
  const auto handler = on_click;
  handler(ClickEvent{this});
}

}  // namespace widgets
