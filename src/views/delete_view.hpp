#pragma once

#include <string>
#include <vector>

#include "gui/screen_view.hpp"

namespace gui {
struct ClickEvent;
}

// Deletes one player: a click on a player's button removes that player's file at once and returns to the start
// screen; Escape returns without deleting.
class DeleteView : public gui::ScreenView {
 public:
  DeleteView();

  void setup() override;
  void create_ui();
  void on_show_view() override;
  void on_hide_view() override;
  void on_draw() override;
  void on_key_press(int key, int modifiers) override;
  void on_click(const gui::ClickEvent& event);

  std::vector<std::string> players;

 private:
  void return_to_start_screen();
};
