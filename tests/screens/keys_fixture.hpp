#pragma once

#include <cmath>

#include "engine/keys.hpp"
#include "harness/harness.hpp"
#include "widgets/screen_view.hpp"

namespace testing_support {

// The widget of the current screen that has the keyboard focus, or null.
inline const widgets::Widget* focused(const Harness& harness) {
  auto* screen = harness.view_as<widgets::ScreenView>();
  return screen != nullptr ? screen->ui().focus().current() : nullptr;
}

inline float centre_x(const widgets::Widget& w) { return w.rect().x + w.rect().w / 2; }
inline float centre_y(const widgets::Widget& w) { return w.rect().y + w.rect().h / 2; }

// Arrow keys only, always towards the target: sideways while it lies in another column, then up or down; false
// when the target is not reached.
inline bool arrow_to(Harness& harness, const widgets::Widget& target) {
  for (int i = 0; i < 80; ++i) {
    const widgets::Widget* now = focused(harness);
    if (now == &target) return true;
    if (now == nullptr) {
      harness.tap(engine::key::DOWN);
      continue;
    }
    const float dx = centre_x(target) - centre_x(*now);
    const float dy = centre_y(target) - centre_y(*now);
    if (std::abs(dx) > now->rect().w / 2) {
      harness.tap(dx > 0 ? engine::key::RIGHT : engine::key::LEFT);
    } else {
      harness.tap(dy > 0 ? engine::key::UP : engine::key::DOWN);
    }
  }
  return focused(harness) == &target;
}

}  // namespace testing_support
