#pragma once

#include <string>
#include <vector>

#include "screens/player_grid.hpp"
#include "widgets/screen_view.hpp"

namespace screens {

// Deletes one player: a click on a player's button removes that player's file at once and returns to the start
// screen; Escape returns without deleting.
class DeleteView : public widgets::ScreenView {
 public:
  DeleteView();

  void setup() override;
  void create_ui();
  void on_show_view() override;
  void on_hide_view() override;
  void on_draw() override;
  void on_key_press(int key, int modifiers) override;
  void on_mouse_scroll(float x, float y, float scroll_x, float scroll_y) override;
  // A player's button: deletes that player and returns to the start screen.
  void on_click(const std::string& player_name);

  std::vector<std::string> players;

 private:
  void return_to_start_screen();

  PlayerGrid grid_{550, [this](const std::string& player_name) { on_click(player_name); }};
};

}  // namespace screens
