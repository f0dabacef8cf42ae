/*
 * Runs the quiz at a room's gate. The constructor reads the room's quiz file into a description
 * and a pool of tasks, draws one task at random and builds the screen. Updates and key presses go
 * only to the drawn task; when it ends, a right answer stores the room's key, and the world view
 * is shown again either way. An empty pool leaves nothing to draw, so showing the screen returns
 * straight to the world.
 */
#include "screens/quiz_view.hpp"

#include "check/world_check.hpp"
#include "const.hpp"
#include "content/catalogue.hpp"
#include "content/content.hpp"
#include "engine/random.hpp"
#include "screens/game_view.hpp"
#include "screens/screen_host.hpp"
#include "screens/screen_layout.hpp"
#include "store/game.hpp"
#include "tasks/create_task.hpp"

using store::gd;
using tasks::Task;
using tasks::create_tasks;

namespace screens {

namespace {

ScreenHost& window() { return ScreenHost::get(); }

}  // namespace

QuizView::QuizView(std::string room) : room_nr(std::move(room)) {
  read_quiz();
  // Guarded because an empty pool would give an upper bound of -1; cur_task then stays 0 and
  // drawn_task returns null.
  if (!tasks.empty()) cur_task = engine::rng().int_in(0, static_cast<int>(tasks.size()) - 1);
  create_ui();
}

void QuizView::read_quiz() {
  const std::string file_name = content::quiz_file(room_nr);
  check::report_data_file_faults(file_name);
  const auto file = content::read_data_file(file_name);
  // An unreadable file leaves the description and the pool empty, so on_show_view sends the player
  // back to the world.
  if (!file) return;
  quiz = Quiz(content::text_list(*file, "Beschreibung"));
  for (auto& task : create_tasks(content::array(*file, "Aufgaben"), content::relative_name(content::Folder::data, file_name))) {
    // Null entries from create_tasks are dropped, so every entry in the pool can be dereferenced.
    if (task) tasks.push_back(std::move(task));
  }
}

void QuizView::create_ui() {
  manager.clear();
  manager.add(title_bar("Quiz"));
  quiz.create_ui(manager);
  if (Task* task = drawn_task()) task->create_ui(manager, [this] { on_end_task(); });
  manager.trigger_render();
}

Task* QuizView::drawn_task() const {
  return tasks.empty() ? nullptr : tasks[static_cast<std::size_t>(cur_task)].get();
}

void QuizView::on_update(double delta_seconds) {
  if (Task* task = drawn_task()) task->on_update(delta_seconds);
}

void QuizView::on_key_press(int key, int modifiers) {
  if (Task* task = drawn_task()) task->on_key_press(key, modifiers);
}

void QuizView::on_end_task() {
  // Only the drawn task's end callback calls this, so drawn_task is not null here.
  if (drawn_task()->correct) {
    gd.set_room_key(room_nr);
    // Only the houses have keys to praise; the secret quiz's room has none.
    const auto house = content::tracked_number(room_nr);
    // The hint needs both a house number and a live world view; the key is stored even without
    // them.
    if (house && window().game_view) {
      window().game_view->show_hint("Du hast den Schlüssel für Haus " + std::to_string(*house) + "!");
    }
  }
  show_world();
}

const widgets::Widget* QuizView::work_start() const {
  const tasks::Task* task = drawn_task();
  return task != nullptr ? task->first_widget() : nullptr;
}

void QuizView::show_world() const { window().show_view(window().game_view); }

void QuizView::on_show_view() {
  manager.enable();
  window().set_background_color(ALMOND);
  window().renderer().reset_viewport();
  // An empty pool has nothing to offer: straight back to the world.
  if (tasks.empty()) show_world();
}

void QuizView::on_hide_view() { manager.disable(); }

void QuizView::on_draw() {
  window().clear();
  manager.draw(window().renderer());
}

}  // namespace screens
