/*
 * Builds the in-game menu as a centred column of buttons, each bound through a member pointer to
 * one of the click handlers. The exam entry appears only while gd reports the final as unlocked.
 * create_ui rebuilds the whole column and also runs on every resize. The handlers go back to the
 * game view, open a new settings view, open the exam book, reset and show the start view, or close
 * the window.
 */
#include "screens/menu_view.hpp"

#include <vector>

#include "const.hpp"
#include "content/catalogue.hpp"
#include "engine/keys.hpp"
#include "screens/game_view.hpp"
#include "screens/screen_host.hpp"
#include "screens/screen_layout.hpp"
#include "screens/setting_view.hpp"
#include "screens/start_view.hpp"
#include "store/game.hpp"
#include "widgets/flat_button.hpp"
#include "widgets/screen_parts.hpp"

using store::gd;

namespace screens {

namespace {

ScreenHost& window() { return ScreenHost::get(); }

// Design units of the column: every button is followed by a gap, the last one included.
constexpr int BUTTON_WIDTH = 290;
constexpr int BUTTON_HEIGHT = 40;
constexpr int BUTTON_GAP = 40;


// Pairs a label with the MenuView handler its button calls; the order of the list is the order of
// the column from top to bottom.
struct MenuEntry {
  const char* label;
  void (MenuView::*action)(const widgets::ClickEvent&);
};

}  // namespace

MenuView::MenuView() { create_ui(); }

void MenuView::create_ui() {
  manager.clear();
  manager.add(title_bar("Menü"));

  std::vector<MenuEntry> entries{{"Zurück zum Spiel", &MenuView::on_click_resume},
                                 {"Einstellungen", &MenuView::on_click_settings}};
  if (gd.get_final()) entries.push_back({"Abschlussprüfung", &MenuView::on_click_final});
  entries.push_back({"Neues Spiel", &MenuView::on_click_new_game});
  entries.push_back({"Spiel beenden", &MenuView::on_click_quit});

  const int width = gd.scale(BUTTON_WIDTH);
  const int height = gd.scale(BUTTON_HEIGHT);
  // Each step is one button plus one gap, so the column height also counts a gap after the last
  // button.
  const int step = height + gd.scale(BUTTON_GAP);
  const int column_height = static_cast<int>(entries.size()) * step;
  const int x = (window().width() - width) / 2;
  // The column is centred on the window's middle, and later entries get smaller y. Example: a
  // window 720 high with five buttons at scale 1 gives 5 x 80 = 400 and a top of (720 + 400) / 2 =
  // 560. The first button then stands at y 520 and the last at y 200.
  const int column_top = (window().height() + column_height) / 2;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const int y = column_top - static_cast<int>(i) * step - height;
    auto button = widgets::make_standard_button(
        entries[i].label,
        {static_cast<float>(x), static_cast<float>(y), static_cast<float>(width), static_cast<float>(height)},
        gd.scale(FONT_SIZE));
    // The member pointer is captured by value because entries is a local that ends with this call.
    button->on_click = [this, action = entries[i].action](const widgets::ClickEvent& event) { (this->*action)(event); };
    manager.add(button);
  }
  manager.trigger_render();
}

void MenuView::on_show_view() {
  manager.enable();
  window().set_background_color(ALMOND);
}

void MenuView::on_hide_view() { manager.disable(); }

void MenuView::on_draw() {
  window().clear();
  manager.draw(window().renderer());
}

void MenuView::on_key_press(int key, int /*modifiers*/) {
  if (key == engine::key::ESCAPE) window().show_view(window().game_view);
}

void MenuView::on_resize(int /*width*/, int /*height*/) { create_ui(); }

void MenuView::on_click_resume(const widgets::ClickEvent& /*event*/) { window().show_view(window().game_view); }

void MenuView::on_click_settings(const widgets::ClickEvent& /*event*/) {
  // The settings view receives this menu as a shared pointer, which requires the menu itself to be
  // owned by a shared_ptr.
  window().show_view(std::make_shared<SettingView>(std::static_pointer_cast<MenuView>(shared_from_this())));
}

void MenuView::on_click_final(const widgets::ClickEvent& /*event*/) {
  // The final exam is the book of room "00", book "00": the world's book opener builds and shows it like any
  // other book, and the book itself knows from its room that it is the exam.
  const auto& open_book = window().game_view->screens.book;
  // Nothing happens when the game view has no book opener set.
  if (open_book) open_book(std::string(content::EXAM_ROOM), std::string(content::EXAM_BOOK));
}

void MenuView::on_click_new_game(const widgets::ClickEvent& /*event*/) {
  // setup is called on the existing start view before it is shown again.
  window().start_view->setup();
  window().show_view(window().start_view);
}

void MenuView::on_click_quit(const widgets::ClickEvent& /*event*/) { window().close(); }

}  // namespace screens
