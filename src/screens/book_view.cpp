#include "screens/book_view.hpp"

#include <filesystem>

#include "check/world_check.hpp"
#include "const.hpp"
#include "content/catalogue.hpp"
#include "content/content.hpp"
#include "content/media.hpp"
#include "engine/keys.hpp"
#include "engine/properties.hpp"
#include "screens/game_view.hpp"
#include "screens/help_view.hpp"
#include "screens/screen_host.hpp"
#include "screens/screen_layout.hpp"
#include "store/game.hpp"
#include "store/task_attempts.hpp"
#include "tasks/create_task.hpp"

using content::read_media;
using store::gd;
using tasks::Task;
using tasks::create_tasks;

namespace screens {

namespace {

ScreenHost& window() { return ScreenHost::get(); }

bool data_file_exists(const std::string& file_name) {
  std::error_code error;
  return std::filesystem::is_regular_file(content::file_path(content::Folder::data, file_name), error);
}

// "03" reads 3; a number that is no whole number reads as written.
std::string as_number(const std::string& number) {
  const auto value = engine::parse_whole_number(number);
  return value ? std::to_string(*value) : number;
}

}  // namespace

BookView::BookView(std::string room, std::string book)
    : room_nr(std::move(room)), book_nr(std::move(book)), final(engine::parse_whole_number(room_nr) == 0) {
  read_book();
  start();
}

void BookView::start() {
  cur_task = 0;
  pass_over_unknown_tasks();
  create_ui();
}

void BookView::read_book() {
  const std::string file_name = content::book_file(room_nr, book_nr);
  check::report_data_file_faults(file_name);
  const auto file = content::read_data_file(file_name);
  if (!file) return;
  title = content::text(*file, "Titel");
  theory = Theory(content::text_list(*file, "Theorie"), read_media(*file));
  tasks = create_tasks(content::array(*file, "Aufgaben"), content::relative_name(content::Folder::data, file_name));
  if (final) return;
  gd.init_book(room_nr, book_nr, static_cast<int>(tasks.size()));
  // Every judged answer is noted for the teacher's report; the final exam's answers are not kept.
  for (std::size_t index = 0; index < tasks.size(); ++index) {
    if (!tasks[index]) continue;
    tasks[index]->on_judged = [this, index](bool right) {
      store::record_answer(gd, room_nr, book_nr, static_cast<int>(index), right, store::today());
    };
  }
}

void BookView::create_ui() {
  manager.clear();
  manager.add(title_bar(final ? title : "Buch " + as_number(book_nr) + " - " + title));
  Task* const task = current_task();
  theory.create_ui(manager, *this, task != nullptr && task->shows_text_panel());
  if (task != nullptr) task->create_ui(manager, [this] { on_end_task(); });
  manager.trigger_render();
}

Task* BookView::current_task() const {
  return cur_task < static_cast<int>(tasks.size()) ? tasks[static_cast<std::size_t>(cur_task)].get() : nullptr;
}

const widgets::Widget* BookView::work_start() const {
  const Task* task = current_task();
  return task != nullptr ? task->first_widget() : nullptr;
}

void BookView::pass_over_unknown_tasks() {
  while (cur_task < static_cast<int>(tasks.size()) && !tasks[static_cast<std::size_t>(cur_task)]) ++cur_task;
}

void BookView::on_key_press(int key, int modifiers) {
  if (key == engine::key::F1) {
    const std::string info = content::info_file(room_nr, book_nr);
    if (data_file_exists(info)) window().show_view(std::make_shared<HelpView>(info, shared_from_this()));
  }
  if (Task* task = current_task()) task->on_key_press(key, modifiers);
  // The task's callback may have moved on already (the final exam's diploma); the world must not cover that.
  if (key == engine::key::ESCAPE && window().current_view().get() == this) show_world();
}

void BookView::on_end_task() {
  Task* task = current_task();
  if (task == nullptr) return;
  if (task->exit_task) {
    if (task->correct) {
      if (!final) gd.set_task(room_nr, book_nr, cur_task);
      gd.unlock_book(room_nr, book_nr);
      if (!final && gd.has_all_tasks(room_nr, book_nr)) praise_solved_book();
    } else if (task->cannot_judge) {
      // The content's fault, not the learner's: the book stays as it was, and the player where the book was
      // opened instead of on a labyrinth's outcome.
      if (window().game_view) window().game_view->labyrinth.reset();
    } else {
      if (!final) gd.reset_task(room_nr, book_nr, cur_task);
      gd.lock_book(room_nr, book_nr);
    }
    show_world();
    return;
  }
  if (!task->correct) return;  // left unsolved by Escape: the key handler returns to the world
  if (!final) gd.set_task(room_nr, book_nr, cur_task);
  ++cur_task;
  pass_over_unknown_tasks();
  create_ui();
  if (current_task() == nullptr) finish();
}

void BookView::finish() {
  if (!final) {
    praise_solved_book();
    show_world();
    return;
  }
  // The exam's own answers are not kept; that it was passed is, for the teacher's report.
  gd.set_exam_passed();
  if (data_file_exists(std::string(content::DIPLOMA_FILE))) {
    window().show_view(std::make_shared<HelpView>(std::string(content::DIPLOMA_FILE), shared_from_this(), true));
  }
  // The final exam without a diploma stays on its theory until Escape.
}

void BookView::show_world() const { window().show_view(window().game_view); }

void BookView::praise_solved_book() const {
  if (window().game_view) window().game_view->show_hint("Buch " + as_number(book_nr) + " gelöst!");
}

void BookView::on_show_view() {
  manager.enable();
  window().set_background_color(ALMOND);
  window().renderer().reset_viewport();
}

void BookView::on_hide_view() { manager.disable(); }

void BookView::on_draw() {
  window().clear();
  manager.draw(window().renderer());
}

}  // namespace screens
