#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/event.hpp"
#include "engine/geometry.hpp"

namespace engine {
class Renderer;
}

namespace widgets {

class UIManager;

// A rectangle on screen, in window pixels with y up, that draws itself and its children and may take events.
// Children are drawn after (above) their parent and are offered events topmost (last added) first.
class Widget : public std::enable_shared_from_this<Widget> {
 public:
  explicit Widget(engine::FRect rect = {}) : rect_(rect) {}
  virtual ~Widget() = default;
  Widget(const Widget&) = delete;
  Widget& operator=(const Widget&) = delete;

  const engine::FRect& rect() const { return rect_; }
  // Moves and resizes; layouts call this for their children.
  virtual void set_rect(const engine::FRect& rect) { rect_ = rect; }

  void add(std::shared_ptr<Widget> child);
  void remove(const Widget* child);
  const std::vector<std::shared_ptr<Widget>>& children() const { return children_; }
  Widget* parent() const { return parent_; }
  // The manager this widget belongs to, through its ancestors; null when not added anywhere.
  UIManager* manager() const;

  // Draws this widget, then its children.
  void draw(engine::Renderer& renderer);
  // Offers the event: by default to the children, topmost first. Returns whether it was handled.
  virtual bool on_event(const engine::Event& event);

  // The visible text of labels and buttons, for finding widgets by what they show; "" otherwise.
  virtual std::string label_text() const { return {}; }
  // What reading aloud says for this widget alone, its children aside; "" for nothing.
  virtual std::string spoken_text() const { return {}; }

  // Told about every mouse press that reaches the manager, before the press is offered to anyone, so that a
  // widget can react to a press elsewhere even when another widget takes it (a text field drops its focus).
  // The default passes it on to the children.
  virtual void notice_press(const engine::Event& event);

  // Keyboard focus (see FocusRing): whether the widget can take it now, and the news that it gained or lost it.
  virtual bool focusable() const { return false; }
  virtual void on_focus_change(bool /*focused*/) {}
  // Pressed from the keyboard as a click would press it; whether it did anything (a text field leaves Enter to
  // its screen).
  virtual bool activate() { return false; }
  // While it is shown, only the widgets inside it take the keyboard focus (a message box).
  virtual bool modal() const { return false; }
  // Hides what lies beneath it, so that nothing under it takes the keyboard focus.
  virtual bool opaque() const { return false; }

 protected:
  virtual void do_draw(engine::Renderer& /*renderer*/) {}
  bool offer_to_children(const engine::Event& event);
  // Layouts that keep per-child data hear of additions and removals here.
  virtual void on_child_added(Widget& /*child*/) {}
  virtual void on_child_removed(const Widget& /*child*/) {}
  // Asks the manager to draw everything again (cached drawings behind this widget may be stale).
  void request_render();

 private:
  friend class UIManager;
  engine::FRect rect_;
  std::vector<std::shared_ptr<Widget>> children_;
  Widget* parent_ = nullptr;
  UIManager* owner_ = nullptr;
};

using WidgetPtr = std::shared_ptr<Widget>;

}  // namespace widgets
