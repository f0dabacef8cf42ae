/*
 * Builds and runs a page screen. A page file is first checked for faults and then read into a
 * title, text lines and media, which the constructor moves into fields. create_ui lays these out
 * as a title bar, a bordered text block and one media button per medium. Clicking a button passes
 * its label to open_media, with this view as the way back. Escape either closes the window or
 * shows the parent view, and show_help opens a page over a given view.
 */
#include "screens/help_view.hpp"

#include <algorithm>
#include <memory>

#include "check/world_check.hpp"
#include "const.hpp"
#include "engine/keys.hpp"
#include "engine/renderer.hpp"
#include "engine/window.hpp"
#include "screens/media_buttons.hpp"
#include "screens/screen_layout.hpp"
#include "store/game.hpp"
#include "widgets/attributed_text.hpp"
#include "widgets/border.hpp"
#include "widgets/button.hpp"
#include "widgets/space.hpp"

using content::Page;
using content::read_page;
using store::gd;
using widgets::AttributedText;

namespace screens {

namespace {

engine::Window& window() { return engine::Window::instance(); }

// The media column right of the text, from the top down; thirteen buttons fill it.
std::pair<int, int> media_column_place(std::size_t index) { return {1060, 610 - 50 * static_cast<int>(index)}; }

// The fault report runs first and the read always follows it, so a faulty file still yields a
// page.
Page read_checked_page(const std::string& filename) {
  check::report_data_file_faults(filename);
  return read_page(filename);
}

}  // namespace

HelpView::HelpView(const std::string& filename, engine::ViewPtr parent_, bool exit_program_)
    : HelpView(read_checked_page(filename), std::move(parent_), exit_program_) {}

HelpView::HelpView(Page page, engine::ViewPtr parent_, bool exit_program_)
    : parent(std::move(parent_)),
      exit_program(exit_program_),
      titel(std::move(page.titel)),
      text(std::move(page.text)),
      medias(std::move(page.medias)) {
  create_ui();
}

// The manager is cleared first, so a repeated call rebuilds the widgets instead of adding a second
// set.
void HelpView::create_ui() {
  manager.clear();
  manager.add(title_bar(titel));
  // The text box stands at design position 240, 120 with size 800 x 520, each value scaled through
  // gd so it follows the window scale.
  auto page_text = std::make_shared<AttributedText>(gd.scale(240), gd.scale(120), gd.scale(800), gd.scale(520), text);
  page_text->set_background(ALMOND);  // the screen's background, as on_show_view sets it
  page_text->main_text = true;
  auto margin = std::make_shared<widgets::Space>(std::move(page_text), std::nullopt, static_cast<float>(gd.scale(5)));
  // The border width is held at one pixel or more, so a small scale still draws a line.
  manager.add(std::make_shared<widgets::Border>(std::move(margin), std::max(1, gd.scale(1))));
  add_media_buttons(manager, medias, media_column_place,
                    [this](const widgets::ClickEvent& event) { on_media_click(event); });
}

void HelpView::on_show_view() {
  manager.enable();
  window().set_background_color(ALMOND);
  window().renderer().reset_viewport();
}

void HelpView::on_hide_view() { manager.disable(); }

void HelpView::on_draw() {
  window().clear();
  manager.draw(window().renderer());
}

// exit_program takes precedence over parent: with both set, Escape closes the window, and with
// neither set, Escape does nothing.
void HelpView::on_key_press(int key, int /*modifiers*/) {
  if (key != engine::key::ESCAPE) return;
  if (exit_program) {
    window().close();
  } else if (parent) {
    window().show_view(parent);
  }
}

void HelpView::on_media_click(const widgets::ClickEvent& event) {
  // shared_from_this requires this view to be owned by a shared_ptr, which show_help provides.
  open_media(medias, event.source->label_text(), shared_from_this());
}

void show_help(const std::string& filename, const engine::ViewPtr& opener) {
  window().show_view(std::make_shared<HelpView>(filename, opener));
}

}  // namespace screens
