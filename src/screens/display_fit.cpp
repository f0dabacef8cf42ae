/*
 * Finds the largest window scale that the display's usable area holds, stepping down from the
 * largest scale, then applies it as a limit before resizing and centring the window.
 */
#include "screens/display_fit.hpp"

#include "const.hpp"
#include "engine/window.hpp"
#include "store/game.hpp"

using store::gd;

namespace screens {

int largest_fitting_scale(int usable_width, int usable_height) {
  if (usable_width <= 0 || usable_height <= 0) return MAX_SCALE;
  // As the store scales: the canvas times the percentage, truncated.
  const auto fits = [&](int percent) {
    return SCREEN_WIDTH * percent / 100 <= usable_width && SCREEN_HEIGHT * percent / 100 <= usable_height;
  };
  int percent = MAX_SCALE;
  while (percent > MIN_SCALE && !fits(percent)) --percent;
  return percent;
}

int largest_scale_for_display() {
  const engine::IRect usable = engine::Window::instance().usable_display_bounds();
  return largest_fitting_scale(usable.w, usable.h);
}

void fit_window_to_display() {
  engine::Window& window = engine::Window::instance();
  gd.limit_scale(largest_scale_for_display());
  const int width = gd.scale(SCREEN_WIDTH);
  const int height = gd.scale(SCREEN_HEIGHT);
  // The window is resized only when its size differs, but it is centred every time.
  if (width != window.width() || height != window.height()) window.set_size(width, height);
  window.center();
}

}  // namespace screens
