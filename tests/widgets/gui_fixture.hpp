#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/event.hpp"
#include "engine/geometry.hpp"
#include "engine/window.hpp"
#include "widgets/ui_manager.hpp"

namespace widgets_test {

// What the headless window shows, read back after drawing. Coordinates are y-up like everything above the
// renderer.
struct Frame {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> argb;  // rows from the top

  std::uint32_t at(int x, int y_up) const { return argb[static_cast<std::size_t>(height - 1 - y_up) * width + x]; }
  // The smallest y-up rectangle holding every pixel that differs from `background`; w = 0 when there is none.
  engine::IRect ink(std::uint32_t background) const;
};

engine::Event press(float x, float y);
engine::Event release(float x, float y);
engine::Event motion(float x, float y);
engine::Event key(int code, int modifiers = 0);
engine::Event typed(const std::string& text);

inline std::uint32_t opaque(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  return 0xFF000000u | (std::uint32_t{r} << 16) | (std::uint32_t{g} << 8) | b;
}

// A headless 1280 × 720 window and a manager that is enabled, as on a shown screen.
class GuiTest : public ::testing::Test {
 protected:
  GuiTest() { manager.enable(); }

  // Sends a press and a release at the same point through the manager.
  void click(float x, float y) {
    manager.on_event(press(x, y));
    manager.on_event(release(x, y));
  }
  // Clears to white, draws the manager and reads the result back.
  Frame draw();

  static bool headless_driver() { return setenv("SDL_VIDEODRIVER", "offscreen", 1) == 0; }
  bool driver_set_ = headless_driver();
  engine::Window window{engine::Window::Options{1280, 720, "t", true}};
  widgets::UIManager manager;
};

}  // namespace widgets_test
