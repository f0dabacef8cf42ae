#pragma once

#include <functional>
#include <string>

#include "widgets/widget.hpp"

namespace widgets {

struct ClickEvent {
  Widget* source = nullptr;  // the clicked widget; its label_text() tells buttons apart
};

// What every button shares: hover and pressed state from the mouse, and a click when the left button is
// released inside after it was pressed inside. A button with a click handler takes the keyboard focus (a mouse
// press gives it too), and Enter on it clicks it.
class Button : public Widget {
 public:
  std::function<void(const ClickEvent&)> on_click;

  bool hovered() const { return hovered_; }
  bool pressed() const { return pressed_; }
  bool on_event(const engine::Event& event) override;
  bool focusable() const override { return static_cast<bool>(on_click); }
  bool activate() override;
  // What the button shows, or the name set for reading it aloud ("Antwort a: ...", a card's picture).
  std::string spoken_text() const override { return spoken_name_.empty() ? label_text() : spoken_name_; }
  void set_spoken_name(std::string name) { spoken_name_ = std::move(name); }

 protected:
  using Widget::Widget;

 private:
  void set_state(bool hovered, bool pressed);
  void click();

  bool hovered_ = false;
  bool pressed_ = false;
  std::string spoken_name_;
};

}  // namespace widgets
