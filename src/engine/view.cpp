#include "engine/view.hpp"

namespace engine {

void View::dispatch(const Event& e) {
  // Held keys repeat only for widgets (a held Backspace keeps deleting); screens react once per press.
  if (e.repeat) return;
  switch (e.type) {
    case EventType::KeyPress: on_key_press(e.key, e.modifiers); break;
    case EventType::KeyRelease: on_key_release(e.key, e.modifiers); break;
    case EventType::MousePress: on_mouse_press(e.x, e.y, e.button, e.modifiers); break;
    case EventType::MouseRelease: on_mouse_release(e.x, e.y, e.button, e.modifiers); break;
    case EventType::MouseMotion: on_mouse_motion(e.x, e.y, e.dx, e.dy); break;
    case EventType::MouseScroll: on_mouse_scroll(e.x, e.y, e.dx, e.dy); break;
    case EventType::TextInput: break;
  }
}

}  // namespace engine
