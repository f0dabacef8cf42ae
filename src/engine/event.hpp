#pragma once

#include <string>

namespace engine {

enum class EventType { KeyPress, KeyRelease, TextInput, MousePress, MouseRelease, MouseMotion, MouseScroll };

enum MouseButton : int { MOUSE_LEFT = 1, MOUSE_MIDDLE = 2, MOUSE_RIGHT = 3 };

// One input event in window pixels, y up. Which fields matter depends on the type.
struct Event {
  EventType type = EventType::KeyPress;
  int key = 0;        // key events: SDL keycode
  int modifiers = 0;  // engine::mod bits
  float x = 0;        // mouse events: position
  float y = 0;
  int button = 0;     // mouse press/release
  float dx = 0;       // motion: movement; scroll: wheel steps (dy > 0 is away from the user)
  float dy = 0;
  std::string text;   // text input: UTF-8

  bool is_mouse() const { return type != EventType::KeyPress && type != EventType::KeyRelease && type != EventType::TextInput; }
};

}  // namespace engine
