/*
 * Lists the players when set up and shows a title and, when there are players, an instruction with
 * a grid of their buttons. A click deletes that player's game data and returns to the start
 * screen, while Escape returns at once. Other keys and scrolling go to the grid.
 */
#include "screens/delete_view.hpp"

#include "const.hpp"
#include "engine/keys.hpp"
#include "screens/player_grid.hpp"
#include "screens/screen_host.hpp"
#include "screens/screen_layout.hpp"
#include "screens/start_view.hpp"
#include "store/game.hpp"

using store::GameData;

namespace screens {

DeleteView::DeleteView() { setup(); }

void DeleteView::setup() {
  players = list_players();
  create_ui();
}

void DeleteView::create_ui() {
  manager.clear();
  manager.add(title_bar("Einen Spieler löschen"));
  // With no players only the title is shown and the grid is not filled.
  if (players.empty()) return;
  manager.add(bold_label("Klicke auf den zu löschenden Spieler oder drücke die Taste Esc.", 20, 600, 1240, 30));
  grid_.show(manager, players);
}

void DeleteView::on_show_view() {
  manager.enable();
  ScreenHost::get().set_background_color(ALMOND);
}

void DeleteView::on_hide_view() { manager.disable(); }

void DeleteView::on_draw() {
  ScreenHost::get().clear();
  manager.draw(ScreenHost::get().renderer());
}

void DeleteView::on_key_press(int key, int /*modifiers*/) {
  if (key == engine::key::ESCAPE) {
    return_to_start_screen();
    return;
  }
  grid_.on_key(key);
}

void DeleteView::on_mouse_scroll(float /*x*/, float /*y*/, float /*scroll_x*/, float scroll_y) {
  grid_.on_scroll(scroll_y);
}

void DeleteView::on_click(const std::string& player_name) {
  GameData::delete_game_data(player_name);
  return_to_start_screen();
}

void DeleteView::return_to_start_screen() {
  ScreenHost& window = ScreenHost::get();
  // The start screen is set up anew before it is shown, so it is rebuilt after a deletion rather
  // than kept as it was.
  window.start_view->setup();
  window.show_view(window.start_view);
}

}  // namespace screens
