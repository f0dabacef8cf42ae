#pragma once

#include "widgets/screen_view.hpp"

namespace widgets {
struct ClickEvent;
}

namespace screens {

// The in-game menu: back to the game, the settings, the final exam once it is unlocked, a new game and quitting,
// as one column of buttons centred in the window. A new menu is made on every opening from the world.
class MenuView : public widgets::ScreenView {
 public:
  MenuView();

  void setup() override {}
  void create_ui();
  void on_show_view() override;
  void on_hide_view() override;
  void on_draw() override;
  void on_key_press(int key, int modifiers) override;
  // Follows a new window size and scale: the settings call it after a scale change.
  void on_resize(int width, int height) override;

  void on_click_resume(const widgets::ClickEvent& event);
  void on_click_settings(const widgets::ClickEvent& event);
  void on_click_final(const widgets::ClickEvent& event);
  void on_click_new_game(const widgets::ClickEvent& event);
  void on_click_quit(const widgets::ClickEvent& event);
};

}  // namespace screens
