#pragma once

#include <memory>

#include "engine/event.hpp"

namespace engine {

// One screen. The window calls the protocol on its current view only. Every handler defaults to doing nothing.
class View : public std::enable_shared_from_this<View> {
 public:
  virtual ~View() = default;

  virtual void setup() {}
  virtual void on_update(double /*delta_seconds*/) {}
  virtual void on_draw() {}
  virtual void on_key_press(int /*key*/, int /*modifiers*/) {}
  virtual void on_key_release(int /*key*/, int /*modifiers*/) {}
  virtual void on_mouse_press(float /*x*/, float /*y*/, int /*button*/, int /*modifiers*/) {}
  virtual void on_mouse_release(float /*x*/, float /*y*/, int /*button*/, int /*modifiers*/) {}
  virtual void on_mouse_motion(float /*x*/, float /*y*/, float /*dx*/, float /*dy*/) {}
  virtual void on_mouse_scroll(float /*x*/, float /*y*/, float /*scroll_x*/, float /*scroll_y*/) {}
  virtual void on_resize(int /*width*/, int /*height*/) {}
  virtual void on_show_view() {}
  virtual void on_hide_view() {}

  // Entry point of every input event. Screens with widgets override it to offer the event to their widgets
  // first; the default hands it to the handlers above.
  virtual void dispatch(const Event& event);
};

using ViewPtr = std::shared_ptr<View>;

}  // namespace engine
