#pragma once

#include <string>

#include "engine/view.hpp"
#include "widgets/screen_view.hpp"

namespace screens {

// Puts a message for the learner (see data/notices) on the current screen as a message box. A screen with
// widgets gets the box among its own; any other screen (the world) is kept visible but paused beneath a
// NoticeView until the learner has closed the box.
void show_notice(const std::string& message);

class NoticeView : public widgets::ScreenView {
 public:
  explicit NoticeView(engine::ViewPtr parent);

  void add_message(const std::string& message);
  void on_show_view() override;
  void on_hide_view() override;
  void on_draw() override;

 private:
  engine::ViewPtr parent_;
};

}  // namespace screens
