/*
 * Helpers for GUI tests: they build synthetic mouse, key and text events and capture what the
 * widget manager draws as ARGB pixels. GuiTest::draw renders one frame over a white background and
 * copies it back from the renderer. Frame::ink then finds where anything differs from the
 * background.
 */
#include "gui/gui_fixture.hpp"

#include <SDL2/SDL.h>

#include <algorithm>

#include "engine/color.hpp"

namespace gui_test {

// Bounding box of all pixels that differ from background; for example, ink at (2, 3) and (5, 4)
// gives {2, 3, 4, 2}. If every pixel matches, max_x stays -1 and the default rectangle is
// returned.
engine::IRect Frame::ink(std::uint32_t background) const {
  int min_x = width, min_y = height, max_x = -1, max_y = -1;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (at(x, y) == background) continue;
      min_x = std::min(min_x, x);
      max_x = std::max(max_x, x);
      min_y = std::min(min_y, y);
      max_y = std::max(max_y, y);
    }
  }
  if (max_x < 0) return {};
  return {min_x, min_y, max_x - min_x + 1, max_y - min_y + 1};
}

namespace {

engine::Event event_of(engine::EventType type, float x = 0, float y = 0) {
  engine::Event event;
  event.type = type;
  event.x = x;
  event.y = y;
  return event;
}

}  // namespace

// Press and release always use the left button; motion sets no button.
engine::Event press(float x, float y) {
  engine::Event event = event_of(engine::EventType::MousePress, x, y);
  event.button = engine::MOUSE_LEFT;
  return event;
}

engine::Event release(float x, float y) {
  engine::Event event = event_of(engine::EventType::MouseRelease, x, y);
  event.button = engine::MOUSE_LEFT;
  return event;
}

engine::Event motion(float x, float y) { return event_of(engine::EventType::MouseMotion, x, y); }

engine::Event key(int code, int modifiers) {
  engine::Event event = event_of(engine::EventType::KeyPress);
  event.key = code;
  event.modifiers = modifiers;
  return event;
}

engine::Event typed(const std::string& text) {
  engine::Event event = event_of(engine::EventType::TextInput);
  event.text = text;
  return event;
}

Frame GuiTest::draw() {
  engine::Renderer& renderer = window.renderer();
  renderer.clear(engine::WHITE);
  manager.draw(renderer);
  Frame frame{renderer.width(), renderer.height(), {}};
  // The buffer must be sized before the read because SDL writes into it; the pitch is width * 4
  // since ARGB8888 uses four bytes per pixel.
  frame.argb.resize(static_cast<std::size_t>(frame.width) * frame.height);
  SDL_RenderReadPixels(renderer.sdl(), nullptr, SDL_PIXELFORMAT_ARGB8888, frame.argb.data(), frame.width * 4);
  return frame;
}

}  // namespace gui_test
