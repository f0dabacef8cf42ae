#include "screens/start_view.hpp"

#include <algorithm>
#include <filesystem>
#include <iostream>

#include "check/world_check.hpp"
#include "const.hpp"
#include "content/catalogue.hpp"
#include "content/fault.hpp"
#include "engine/keys.hpp"
#include "engine/paths.hpp"
#include "engine/renderer.hpp"
#include "engine/text_case.hpp"
#include "screens/book_view.hpp"
#include "screens/delete_view.hpp"
#include "screens/display_fit.hpp"
#include "screens/game_view.hpp"
#include "screens/help_view.hpp"
#include "screens/player_grid.hpp"
#include "screens/preview_files.hpp"
#include "screens/quiz_view.hpp"
#include "screens/screen_host.hpp"
#include "screens/screen_layout.hpp"
#include "store/game.hpp"
#include "store/task_attempts.hpp"
#include "widgets/border.hpp"
#include "widgets/flat_button.hpp"
#include "widgets/input_text.hpp"
#include "widgets/label.hpp"
#include "widgets/screen_parts.hpp"

using store::GameData;
using store::gd;

namespace screens {

namespace {

ScreenHost& window() { return ScreenHost::get(); }

bool is_line_break(char c) { return c == '\n' || c == '\r'; }

// The screens that the world's gates, book tiles and help tiles open; each returns to the world of the game.
WorldScreens world_screens() {
  const auto open = [](const engine::ViewPtr& view) {
    view->setup();
    window().show_view(view);
  };
  return {
      [open](const std::string& room_nr) { open(std::make_shared<QuizView>(room_nr)); },
      [open](const std::string& room_nr, const std::string& book_nr) {
        open(std::make_shared<BookView>(room_nr, book_nr));
      },
      [open](const std::string& help_file) { open(std::make_shared<HelpView>(help_file, window().game_view)); },
  };
}

std::string trimmed_name(const std::string& typed) {
  std::string name;
  std::copy_if(typed.begin(), typed.end(), std::back_inserter(name), [](char c) { return !is_line_break(c); });
  const auto first = name.find_first_not_of(" \t\v\f");
  if (first == std::string::npos) return {};
  return name.substr(first, name.find_last_not_of(" \t\v\f") - first + 1);
}

// Paths in a loader's message, shortened to what a content maintainer sees in the game's folder.
std::string relative_to_root(std::string text) {
  const std::string root = engine::app_root().lexically_normal().string();
  const std::string prefix = root.ends_with('/') ? root : root + "/";
  for (auto at = text.find(prefix); at != std::string::npos; at = text.find(prefix, at)) text.erase(at, prefix.size());
  return text;
}

// A name typed in other letter case than an existing player's means that player: a second, empty game under nearly
// the same name would look as if the progress were lost. An exact match wins.
std::string player_meant_by(const std::string& name, const std::vector<std::string>& players) {
  if (std::find(players.begin(), players.end(), name) != players.end()) return name;
  const std::string wanted = engine::caseless(name);
  const auto same = std::find_if(players.begin(), players.end(),
                                 [&](const std::string& player) { return engine::caseless(player) == wanted; });
  return same != players.end() ? *same : name;
}

}  // namespace

std::string accepted_player_name(const std::string& typed) {
  const std::string name = trimmed_name(typed);
  if (name.find_first_of("/\\") != std::string::npos || !GameData::is_valid_player_name(name)) return {};
  return name;
}

std::string refused_name_reason(const std::string& typed) {
  const std::string name = trimmed_name(typed);
  if (name.empty()) return "Bitte gib zuerst deinen Namen ein.";
  if (name.find_first_of("/\\") != std::string::npos) return "Ein Name darf kein \"/\" und kein \"\\\" enthalten.";
  if (name == "." || name == "..") return "Ein Name braucht Buchstaben, nicht nur Punkte.";
  if (GameData::is_valid_player_name(name)) return {};
  if (name.find('\0') != std::string::npos) return "Dieser Name enthält ein Zeichen, das nicht geht.";
  return "Dieser Name ist zu lang. Bitte nimm einen kürzeren Namen.";
}

// The widgets are built when the screen is shown: whoever opens it calls setup() and then shows it.
StartView::StartView() = default;

void StartView::setup() { players = list_players(); }

void StartView::create_ui() {
  manager.clear();

  manager.add(title_bar("Starte Funkelwerk"));
  auto name_label = bold_label("Gib deinen Namen ein:", 20, 600, 290, 30);
  name_label->names_a_field = true;
  manager.add(std::move(name_label));
  input_text = std::make_shared<widgets::InputText>(design_rect(340, 600, 290, 30), gd.scale(FONT_SIZE_H2));
  input_text->set_spoken_name("Dein Name");
  manager.add(std::make_shared<widgets::Border>(input_text, 1));
  // Between the name field and the line below it, so that a refusal is read where the name was typed.
  name_problem_ = problem_label("", 340, 580, 920, 20, FONT_SIZE, false);
  manager.add(name_problem_);

  if (!players.empty()) {
    manager.add(bold_label("Oder klicke auf einen vorhandenen Spieler, um das Spiel zu starten.", 20, 550, 1240, 30));
    grid_.show(manager, players);
    auto delete_button = widgets::make_standard_button("Einen Spieler löschen...", design_rect(500, 200, 280, 40),
                                                   gd.scale(FONT_SIZE));
    delete_button->on_click = [this](const widgets::ClickEvent& event) { on_click_del_game(event); };
    manager.add(delete_button);
  }
  // The hint's box starts at x 20 but is as wide as the canvas, so its text is centred on x 660.
  manager.add(bold_label("Drücke die Taste 'F1' für eine kurze Anleitung.", 20, 100, 1280, 30, engine::Align::Center));
  world_problem_label_ = problem_label(world_problem, 20, 160, 1240, 30, FONT_SIZE_H2, true);
  world_problem_detail_label_ = problem_label(world_problem_detail, 20, 140, 1240, 20, FONT_SIZE, false);
  manager.add(world_problem_label_);
  manager.add(world_problem_detail_label_);
}

void StartView::on_show_view() {
  create_ui();
  manager.enable();
  window().set_background_color(ALMOND);
  input_text->set_focus(true);
  window().renderer().reset_viewport();
}

void StartView::on_hide_view() { manager.disable(); }

void StartView::on_draw() {
  window().clear();
  if (!done) draw_bar();
  started = true;
  bar_drawn_ = true;
  manager.draw(window().renderer());
}

void StartView::draw_bar() {
  // Window pixels, not design units: a thin bar at the bottom of the window.
  engine::Renderer& renderer = window().renderer();
  const auto width = static_cast<float>(window().width());
  if (progress < 100) renderer.fill_rect({0, 10, width, 20}, engine::BLACK);
  renderer.fill_rect({0, 10, width * static_cast<float>(progress) / 100.0f, 20}, engine::WHITE);
}

void StartView::on_update(double /*delta_seconds*/) {
  if (!started || done || !bar_drawn_) return;
  bar_drawn_ = false;
  const world::MapLoadStep step = world::load_maps();
  done = step.done;
  progress = step.progress;
  map_list = step.map_list;
  if (!done) return;
  // Once the world is read, every fault in it is said at once, as the world check finds it, not only those that
  // a learner happens to meet.
  check::report_world_faults(content::world_dir(), map_list.get());
  check_world(step);
  if (preview_wanted_) start_preview();
  // The screen no longer animates, so without this the last bar would stay until the first key press.
  request_redraw();
}

// Without its starting map the world cannot be played: the screen says so instead of starting an empty game.
void StartView::check_world(const world::MapLoadStep& step) {
  const std::string name(content::START_MAP);
  if (map_list && map_list->contains(name)) return;
  const std::string file_name = content::map_file(name);
  world_problem = "Die Welt kann nicht geladen werden: Die Karte \"" + file_name + "\" ";
  std::string reason;
  if (step.failures) {
    if (const auto failure = step.failures->find(name); failure != step.failures->end()) reason = failure->second;
  }
  if (!reason.empty()) {
    world_problem += "ist fehlerhaft.";
    world_problem_detail = relative_to_root(reason);
  } else {
    world_problem += "fehlt.";
    const std::string expected = content::file_path(content::Folder::maps, file_name).string();
    world_problem_detail = "Erwartet wird die Datei " + relative_to_root(expected) + ".";
  }
  world_problem_label_->set_text(world_problem);
  world_problem_detail_label_->set_text(world_problem_detail);
}

void StartView::on_key_press(int key, int /*modifiers*/) {
  // The manual opens at any time; loading pauses while it is on screen, as it runs only in this view's updates.
  if (key == engine::key::F1) {
    show_help(std::string(content::MANUAL_FILE), window().start_view);
    return;
  }
  if (grid_.on_key(key)) return;
  if ((key != engine::key::RETURN && key != engine::key::KP_ENTER) || !done) return;
  const std::string name = accepted_player_name(input_text->text());
  name_problem_->set_text(name.empty() ? refused_name_reason(input_text->text()) : "");
  if (!name.empty()) start_game(player_meant_by(name, players));
}

void StartView::on_mouse_scroll(float /*x*/, float /*y*/, float /*scroll_x*/, float scroll_y) {
  grid_.on_scroll(scroll_y);
}

void StartView::on_click(const std::string& player_name) {
  if (done) start_game(player_name);
}

void StartView::on_click_del_game(const widgets::ClickEvent& /*event*/) {
  window().show_view(std::make_shared<DeleteView>());
}

void StartView::start_preview() {
  preview_wanted_ = false;
  if (!world_problem.empty()) return;  // the screen already says why
  gd.init_preview_player(std::string(PREVIEW_PLAYER));
  open_world();
  if (preview_file_) open_in_preview(*preview_file_, nullptr);
}

void StartView::start_game(const std::string& player_name) {
  if (!world_problem.empty()) return;  // the screen already says why
  gd.init_player(player_name);
  store::record_play(gd, store::today());
  open_world();
}

void StartView::open_world() {
  // The player's scale, or the largest that this display holds for this run.
  fit_window_to_display();
  // Built only now, so that the world view takes the chosen player's avatar and scale from the start.
  window().game_view = std::make_shared<GameView>(map_list);
  window().game_view->screens = world_screens();
  window().game_view->on_resize(window().width(), window().height());
  window().show_view(window().game_view);
  // Placing the player on the start map shows the town's hint over the world, as every entering of a map does.
  window().game_view->setup();
}

}  // namespace screens
