/*
 * Helpers behind the widget tests: event builders that wrap the testing_support factories, draw(),
 * which renders the manager onto white and copies the window into a Frame, and Frame::ink, which
 * finds the bounds of everything drawn. Tests feed events to the manager, then draw and inspect
 * the pixels.
 */
#include "widgets/gui_fixture.hpp"

#include <SDL2/SDL.h>

#include <algorithm>

#include "engine/color.hpp"
#include "harness/events.hpp"

namespace widgets_test {

engine::IRect Frame::ink(std::uint32_t background) const {
  // The bounds start inverted so the first ink pixel sets all four; max_x stays −1 only when there
  // is no ink at all.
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
  // Bounds are inclusive: ink only at x 3–5 and y 7 gives {3, 7, 3, 1}.
  return {min_x, min_y, max_x - min_x + 1, max_y - min_y + 1};
}

using namespace testing_support;

engine::Event press(float x, float y) { return mouse_event(engine::EventType::MousePress, x, y); }
engine::Event release(float x, float y) { return mouse_event(engine::EventType::MouseRelease, x, y); }
engine::Event motion(float x, float y) { return mouse_event(engine::EventType::MouseMotion, x, y, 0); }
engine::Event key(int code, int modifiers) { return key_event(engine::EventType::KeyPress, code, modifiers); }
engine::Event typed(const std::string& text) { return text_event(text); }

Frame GuiTest::draw() {
  engine::Renderer& renderer = window.renderer();
  renderer.clear(engine::WHITE);
  manager.draw(renderer);
  Frame frame{renderer.width(), renderer.height(), {}};
  frame.argb.resize(static_cast<std::size_t>(frame.width) * frame.height);
  // The pitch is width × 4 bytes, one ARGB8888 pixel per uint32_t; rows arrive top first, and
  // Frame::at flips them to y-up.
  SDL_RenderReadPixels(renderer.sdl(), nullptr, SDL_PIXELFORMAT_ARGB8888, frame.argb.data(), frame.width * 4);
  return frame;
}

}  // namespace widgets_test
