#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/event.hpp"
#include "engine/geometry.hpp"

namespace engine {
class Renderer;
}

namespace widgets {

class UIManager;
class Widget;

// The keyboard focus of one screen's widgets. Tab and Shift+Tab go through the widgets that can take the focus in
// reading order (rows from the top, each from the left), the arrow keys to the nearest one in their direction; the
// first of these keys on a screen focuses the first widget in reading order. Enter (and Space, unless the screen
// gives Space a meaning of its own) presses the focused widget as a click would. Only the widgets of the topmost
// modal widget (a message box) take part while one is shown, and a widget hidden under an opaque one takes no
// part at all. When the focused widget leaves the screen, the focus goes to the one it had before a message box
// took it, or else to the nearest one left.
//
// The frame around the focused widget shows while the learner works with the keys and hides on a mouse press, so
// that a mouse user sees the screens as before; what has the focus stays the same either way. A screen opened
// by a key shows it at once, on the first widget in reading order unless the screen focuses another itself.
class FocusRing {
 public:
  explicit FocusRing(const UIManager& manager) : manager_(manager) {}

  // The focused widget while it is still on screen; null otherwise.
  Widget* current() const;
  // Moves the focus to `widget` (null: nowhere) and tells the old and the new one. Every move of the focus,
  // by keys, by a click or by the screen, passes through here.
  void focus(Widget* widget);
  // Every widget that the keys can reach now, in Tab order.
  std::vector<Widget*> targets() const;

  // Whether Space presses the focused widget; screens whose Space has a meaning of its own turn it off.
  void set_space_presses(bool presses) { space_presses_ = presses; }
  // Whether a screen opened by a key focuses its first widget at once; a screen where Enter must do nothing until
  // the learner has chosen (the answers of a question) turns it off and shows only what it focuses itself.
  void set_focus_at_once(bool at_once) { focus_at_once_ = at_once; }
  // Back to a fresh screen's state: nothing focused, Space presses, the first widget focused at once.
  void reset();

  // When the focused widget has left the screen, the focus goes to the widget it had before a message box took
  // it, or else to the nearest one left. Runs before each key and drawing; a screen calls it after its own
  // handlers, so that the new place of the focus is known at once.
  void replace_lost_focus();
  // Key presses that no widget took, and mouse presses; whether the ring used the event.
  bool on_event(const engine::Event& event);
  // The frame around the focused widget, when it shows.
  void draw(engine::Renderer& renderer);
  bool frame_shown() const { return frame_shown_ && current() != nullptr; }

 private:
  bool move_in_order(int step);
  bool move_towards(int dx, int dy);
  // The topmost modal widget, or null.
  const Widget* modal_scope() const;
  // A modal widget's first target takes the focus from anything outside it.
  void enter_modal_scope();
  // Brings the ring up to date with the screen before a key or a drawing: the frame of a screen opened by a key,
  // a message box's buttons, a focused widget that has left.
  void settle(bool drawing);

  const UIManager& manager_;
  std::weak_ptr<Widget> current_;
  // Whether a widget was given the focus: when current() is null nonetheless, it has left the screen.
  bool holds_focus_ = false;
  // What had the focus before a message box took it, to have it back when the box has gone.
  std::weak_ptr<Widget> before_modal_;
  // Where the focus was last: the widget nearest to it takes over from one that has left, and the first arrow
  // after the screen took the focus away starts there.
  std::optional<engine::FRect> last_rect_;
  bool space_presses_ = true;
  bool frame_shown_ = false;
  bool focus_at_once_ = true;
  bool fresh_ = true;  // nothing has been drawn or pressed since the screen was built
};

}  // namespace widgets
