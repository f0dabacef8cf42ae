#pragma once

#include <string>

#include "engine/event.hpp"

namespace testing_support {

// Input events as the window builds them from SDL's, for tests that feed a window or a widget manager directly.
inline engine::Event key_event(engine::EventType type, int key, int modifiers = 0) {
  engine::Event event;
  event.type = type;
  event.key = key;
  event.modifiers = modifiers;
  return event;
}

inline engine::Event mouse_event(engine::EventType type, float x, float y, int button = engine::MOUSE_LEFT) {
  engine::Event event;
  event.type = type;
  event.x = x;
  event.y = y;
  event.button = button;
  return event;
}

inline engine::Event scroll_event(float x, float y, float steps) {
  engine::Event event = mouse_event(engine::EventType::MouseScroll, x, y, 0);
  event.dy = steps;
  return event;
}

inline engine::Event text_event(const std::string& text) {
  engine::Event event;
  event.type = engine::EventType::TextInput;
  event.text = text;
  return event;
}

}  // namespace testing_support
