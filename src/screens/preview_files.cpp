/*
 * Lists the world's data files in a grid and opens the chosen one. A book or a quiz goes through
 * the game view's opener after the player is moved to the matching tile. A help page goes through
 * the world's help opener only when its help tile is found. Every other file, and any file whose
 * opener is missing, is shown as a HelpView. open looks a name up in the list, Escape returns to
 * the view that opened the list, and keys and the wheel are passed to the grid for page turning.
 */
#include "screens/preview_files.hpp"

#include <algorithm>
#include <memory>

#include "const.hpp"
#include "content/catalogue.hpp"
#include "engine/keys.hpp"
#include "engine/properties.hpp"
#include "screens/game_view.hpp"
#include "screens/help_view.hpp"
#include "screens/screen_host.hpp"
#include "screens/screen_layout.hpp"

namespace screens {

namespace {

ScreenHost& window() { return ScreenHost::get(); }

// A tile's number property, written as a number or as digits ("02"), against a two-digit file number.
bool has_number(const engine::Properties& tile, const std::string& name, const std::string& two_digits) {
  // A tile without a readable number for this property never matches.
  const auto number = engine::get_int(tile, name);
  return number && content::tracked_number(two_digits) == number;
}

// The book tile or help tile of a book, on its house's map.
bool stand_on_book_tile(GameView& world, const content::BookId& book, bool help) {
  // The help flag must equal whether the tile has a "help" property, which tells a book's own tile
  // apart from its help tile.
  return world.stand_on_tile(content::room_map(book.room_nr), "views", [&](const engine::Properties& tile) {
    return has_number(tile, "room", book.room_nr) && has_number(tile, "book", book.book_nr) &&
           engine::has_property(tile, "help") == help;
  });
}

}  // namespace

void open_in_preview(const content::DataFile& file, const engine::ViewPtr& back) {
  const std::shared_ptr<GameView> world = window().game_view;
  if (file.kind == content::DataFileKind::book && world && world->screens.book) {
    const auto book = content::book_of_file(file.name);
    // The result of the move is not checked, so the book opens even when no tile matched.
    stand_on_book_tile(*world, *book, false);
    world->screens.book(book->room_nr, book->book_nr);
    return;
  }
  if (file.kind == content::DataFileKind::quiz && world && world->screens.quiz) {
    const auto room_nr = *content::quiz_of_file(file.name);
    world->stand_on_tile(std::string(content::START_MAP), "quiz",
                         [&](const engine::Properties& gate) { return has_number(gate, "room", room_nr); });
    world->screens.quiz(room_nr);
    return;
  }
  const auto help = content::help_of_file(file.name);
  // The world's help opener is used only when the help tile is found; otherwise control falls
  // through to a plain HelpView.
  if (help && world && world->screens.help && stand_on_book_tile(*world, *help, true)) {
    world->screens.help(file.name);
    return;
  }
  // Without a back view, the HelpView is made in its program-ending form, so Escape closes the
  // window.
  window().show_view(std::make_shared<HelpView>(file.name, back, back == nullptr));
}

PreviewFilesView::PreviewFilesView(engine::ViewPtr back) : back_(std::move(back)) {
  files_ = content::world_data_files();
  create_ui();
}

void PreviewFilesView::create_ui() {
  manager.clear();
  manager.add(title_bar("Vorschau: Bücher, Quizze und Seiten"));
  // An empty list shows only a notice and the grid is never shown, so the page keys turn nothing.
  if (files_.empty()) {
    manager.add(bold_label("Im Ordner „data“ der Welt gibt es keine Bücher, Quizze oder Seiten.", 20, 600, 1240, 30));
    return;
  }
  manager.add(
      bold_label("Klicke auf eine Datei oder wähle sie mit Tab und Enter. Esc führt zurück.", 20, 600, 1240, 30));
  std::vector<std::string> names;
  names.reserve(files_.size());
  for (const content::DataFile& file : files_) names.push_back(file.name);
  grid_.show(manager, names);
}

void PreviewFilesView::on_show_view() {
  manager.enable();
  window().set_background_color(ALMOND);
  window().renderer().reset_viewport();
}

void PreviewFilesView::on_hide_view() { manager.disable(); }

void PreviewFilesView::on_draw() {
  window().clear();
  manager.draw(window().renderer());
}

void PreviewFilesView::on_key_press(int key, int /*modifiers*/) {
  if (key == engine::key::ESCAPE) {
    if (back_) window().show_view(back_);
    return;
  }
  grid_.on_key(key);
}

void PreviewFilesView::on_mouse_scroll(float /*x*/, float /*y*/, float /*scroll_x*/, float scroll_y) {
  grid_.on_scroll(scroll_y);
}

void PreviewFilesView::open(const std::string& file_name) {
  const auto file = std::find_if(files_.begin(), files_.end(),
                                 [&](const content::DataFile& listed) { return listed.name == file_name; });
  // A name missing from the list is ignored. This view is passed as the way back, so it must be
  // owned by a shared_ptr.
  if (file != files_.end()) open_in_preview(*file, shared_from_this());
}

void show_preview_files(const engine::ViewPtr& back) {
  // Nothing happens when the caller is itself a preview list, so lists never open over one
  // another.
  if (std::dynamic_pointer_cast<PreviewFilesView>(back)) return;
  window().show_view(std::make_shared<PreviewFilesView>(back));
}

}  // namespace screens
