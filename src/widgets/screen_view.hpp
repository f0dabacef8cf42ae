#pragma once

#include "engine/view.hpp"
#include "widgets/ui_manager.hpp"

namespace widgets {

// A view with a widget manager: input reaches the widgets first and the view's own handlers only when no widget
// took it.
class ScreenView : public engine::View {
 public:
  void dispatch(const engine::Event& event) override;
  // The message box on top when one is open, else the screen's styled texts.
  std::string text_to_read() const override;
  UIManager& ui() { return manager; }

 protected:
  UIManager manager;
};

}  // namespace widgets
