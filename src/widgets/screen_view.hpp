#pragma once

#include <functional>

#include "engine/view.hpp"
#include "widgets/ui_manager.hpp"

namespace widgets {

// A view with a widget manager: input reaches the widgets first and the view's own handlers only when no widget
// took it.
class ScreenView : public engine::View {
 public:
  void dispatch(const engine::Event& event) override;
  // The message box on top when one is open; else the screen's widgets from work_start() on, scrolled texts
  // from their first line in view. The whole text: every widget, every text from its top.
  std::string text_to_read() const override;
  std::string whole_text_to_read() const override;
  UIManager& ui() { return manager; }

  // Told when a key has moved a screen's keyboard focus onto another widget (a button, a field, a card).
  static inline std::function<void(const Widget&)> on_focus_moved;

 protected:
  // The first top-level widget of what the learner works on (a book's task), null for the whole screen.
  virtual const Widget* work_start() const { return nullptr; }
  UIManager manager;
};

}  // namespace widgets
