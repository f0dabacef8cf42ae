#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/event.hpp"

namespace engine {

// One screen. The window calls the protocol on its current view only. Every handler defaults to doing nothing.
class View : public std::enable_shared_from_this<View> {
 public:
  virtual ~View() = default;

  virtual void setup() {}
  // Runs 60 times per second of play, with 1/60 s, however fast frames are drawn. A view that overrides it
  // need not call this one.
  virtual void on_update(double /*delta_seconds*/) { updates_change_nothing_ = true; }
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
  // The words the screen shows, as plain text (no markup, values in place of placeholders), for reading them
  // aloud; empty where there is nothing to read. F2 reads what the learner works on now, from where the screen
  // is scrolled to; Shift+F2 the whole screen from its top.
  virtual std::string text_to_read() const { return {}; }
  virtual std::string whole_text_to_read() const { return text_to_read(); }
  // Whether F2 may start reading now: not while the screen plays a sound that no key may interrupt.
  virtual bool lets_read_aloud() const { return true; }

  // Entry point of every input event. Screens with widgets override it to offer the event to their widgets
  // first; the default hands it to the handlers above.
  virtual void dispatch(const Event& event);

  // Frame pacing. The window draws a frame after every input event, when a view is shown or resized, when
  // request_redraw() was called, and after the updates of a view that animates; otherwise it leaves the last
  // frame on screen and waits for input. A view animates when what it shows changes with time alone (walking,
  // an animation, a timer). By default every view whose on_update is overridden counts as animating, so a
  // screen that knows nothing of this stays correct; one that is often still says so here.
  virtual bool animating() const { return !updates_change_nothing_; }
  // Asks for one more drawn frame, for a change that came neither from input nor from an update.
  void request_redraw() { redraw_requested_ = true; }
  // Whether a redraw was requested since the last call; clears the request.
  bool take_redraw_request() { return std::exchange(redraw_requested_, false); }

 private:
  bool updates_change_nothing_ = false;  // learnt from the first update that reaches the default above
  bool redraw_requested_ = false;
};

using ViewPtr = std::shared_ptr<View>;

}  // namespace engine
