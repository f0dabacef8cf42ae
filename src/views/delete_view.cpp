/*
 * Lists the players found in the data folder as buttons and deletes the one clicked. setup()
 * reloads the list and rebuilds the widgets. A click and Escape both set up the start view again
 * before showing it.
 */
#include "views/delete_view.hpp"

#include "const.hpp"
#include "data/game.hpp"
#include "engine/keys.hpp"
#include "gui/flat_button.hpp"
#include "views/main_window.hpp"
#include "views/player_grid.hpp"
#include "views/screen_layout.hpp"
#include "views/start_view.hpp"

DeleteView::DeleteView() { setup(); }

void DeleteView::setup() {
  players = list_players();
  create_ui();
}

void DeleteView::create_ui() {
  manager.clear();
  manager.add(title_bar("Einen Spieler löschen"));
  // With no players only the title shows, and Escape is the only way out.
  if (players.empty()) return;
  manager.add(bold_label("Klicke auf den zu löschenden Spieler oder drücke die Taste Esc.", 20, 600, 1240, 30));
  add_player_buttons(manager, players, 550, [this](const gui::ClickEvent& event) { on_click(event); });
}

void DeleteView::on_show_view() {
  manager.enable();
  MainWindow::get().set_background_color(ALMOND);
}

void DeleteView::on_hide_view() { manager.disable(); }

void DeleteView::on_draw() {
  MainWindow::get().clear();
  manager.draw(MainWindow::get().renderer());
}

void DeleteView::on_key_press(int key, int /*modifiers*/) {
  if (key == engine::key::ESCAPE) return_to_start_screen();
}

void DeleteView::on_click(const gui::ClickEvent& event) {
  // The button's label is the player name as listed.
  GameData::delete_game_data(event.source->label_text());
  return_to_start_screen();
}

void DeleteView::return_to_start_screen() {
  MainWindow& window = MainWindow::get();
  // Setting up again first keeps a deleted player out of the start screen's list.
  window.start_view->setup();
  window.show_view(window.start_view);
}
