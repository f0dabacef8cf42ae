#pragma once

#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/event.hpp"
#include "widgets/anchor_layout.hpp"
#include "widgets/button.hpp"
#include "widgets/text_area.hpp"

namespace widgets {

// What closed a message box: the click of one of its buttons (naming that button) or the Escape key press.
using MessageBoxEvent = std::variant<widgets::ClickEvent, engine::Event>;

// A short plain-text message in a grey, framed box centred in the window, with buttons below it. Any button or
// Escape removes the box from where it was added and then calls the callback. While it is shown, the keyboard
// focus stays among its buttons (the first has it), and Enter or Space presses the focused one. Mouse presses, releases and wheel
// turns on the framed box end there, so nothing beneath it can be clicked through it.
class MessageBox : public widgets::AnchorLayout {
 public:
  using Callback = std::function<void(const MessageBoxEvent&)>;

  explicit MessageBox(const std::string& msg, const std::vector<std::string>& buttons = {"Ok"}, Callback callback = {});

  bool on_event(const engine::Event& event) override;
  bool modal() const override { return true; }
  // Takes the box away first, so the callback never finds it, then calls the callback with `event`.
  void on_ok(const MessageBoxEvent& event);

  const widgets::TextArea& text_area() const { return *text_area_; }
  // The box of the design sizes, inside the frame.
  const engine::FRect& box_rect() const { return box_->rect(); }
  // The grey area with its frame: what the learner sees of the box.
  const engine::FRect& frame_rect() const { return frame_->rect(); }

 private:
  std::shared_ptr<widgets::TextArea> text_area_;
  Callback callback_;
  widgets::WidgetPtr box_;
  widgets::WidgetPtr frame_;
  std::vector<widgets::WidgetPtr> buttons_;
};

}  // namespace widgets
