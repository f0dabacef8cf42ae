#pragma once

#include "engine/event.hpp"
#include "engine/keys.hpp"
#include "store/game.hpp"

// Puts the store at a scale without a player file: the getters read the record in memory.
inline void use_scale(int percent) {
  store::gd.reset();
  store::gd.game_data["scale"] = percent;
}

inline engine::Event mouse(engine::EventType type, float x, float y) {
  engine::Event event;
  event.type = type;
  event.x = x;
  event.y = y;
  event.button = engine::MOUSE_LEFT;
  return event;
}

inline engine::Event wheel(float x, float y, float steps) {
  engine::Event event = mouse(engine::EventType::MouseScroll, x, y);
  event.button = 0;
  event.dy = steps;
  return event;
}

inline engine::Event key_press(int key) {
  engine::Event event;
  event.type = engine::EventType::KeyPress;
  event.key = key;
  return event;
}
