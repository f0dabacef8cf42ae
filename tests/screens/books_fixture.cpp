/*
 * Builds what the book tests need. ChangedContent copies the fixture game and edits named data
 * files. ScriptedTask answers on single keys. scripted_book and scripted_quiz put scripted tasks
 * into a fresh view. World moves and checks the player sprite of the current game view through the
 * harness.
 */
#include "screens/books_fixture.hpp"

#include <tuple>

#include "engine/keys.hpp"
#include "widgets/label.hpp"

using screens::BookView;
using screens::QuizView;
using tasks::Task;

namespace testing_support {

ChangedContent::ChangedContent(
    std::initializer_list<std::pair<const std::string, std::optional<std::string>>> data_files) {
  // The whole fixture tree is copied first, so the edits below change only the temporary copy.
  std::filesystem::copy(books_root(), root(), std::filesystem::copy_options::recursive);
  for (const auto& [name, text] : data_files) {
    const auto file = root() / "res" / "data" / name;
    // A text replaces or adds the file; no text deletes it from the copy.
    if (text) {
      write_text(file, *text);
    } else {
      std::filesystem::remove(file);
    }
  }
}

ScriptedTask::ScriptedTask(bool exit) : Task(content::Json{{"Exit", exit}}) {}

void ScriptedTask::create_ui(widgets::UIManager& ui_manager, std::function<void()> end_of_task) {
  Task::create_ui(ui_manager, std::move(end_of_task));
  // This label is what the tests look for to see that a scripted task is on screen.
  ui_manager.add(std::make_shared<widgets::Label>(LABEL, engine::FRect{600, 300, 400, 30}, 16));
}

void ScriptedTask::on_key_press(int key, int modifiers) {
  // The base sees every key first; the three letters are then handled here.
  Task::on_key_press(key, modifiers);
  if (key == engine::key::from_char('r')) {
    correct = true;
    callback();
  } else if (key == engine::key::from_char('f') && exit_task) {
    callback();
  } else if (key == engine::key::from_char('p')) {
    correct = true;
  }
}

std::vector<std::unique_ptr<Task>> scripted_tasks(const std::vector<std::optional<bool>>& exits) {
  std::vector<std::unique_ptr<Task>> tasks;
  // A null entry stands in for a task of unknown kind, which the host view has to skip.
  for (const auto& exit : exits) tasks.push_back(exit ? std::make_unique<ScriptedTask>(*exit) : nullptr);
  return tasks;
}

std::shared_ptr<BookView> scripted_book(const std::string& room_nr, const std::string& book_nr,
                                        const std::vector<std::optional<bool>>& exits) {
  auto book = std::make_shared<BookView>(room_nr, book_nr);
  // The tasks are swapped before start(), so start() picks the first task from the scripted list.
  book->tasks = scripted_tasks(exits);
  book->start();
  return book;
}

std::shared_ptr<QuizView> scripted_quiz(const std::string& room_nr, int task_count) {
  auto quiz = std::make_shared<QuizView>(room_nr);
  // Builds task_count plain scripted tasks. cur_task and create_ui are set directly instead of
  // calling start().
  quiz->tasks = scripted_tasks(std::vector<std::optional<bool>>(static_cast<std::size_t>(task_count), false));
  quiz->cur_task = 0;
  quiz->create_ui();
  return quiz;
}

void World::place(int column, int row) const {
  // Sets the sprite's centre to the tile centre, so stands_on can compare the two exactly.
  std::tie(view().player_sprite->center_x, view().player_sprite->center_y) = centre_of(column, row);
}

std::pair<float, float> World::centre_of(int column, int row) const {
  return view().my_map->tile_centre({column, row});
}

bool World::stands_on(int column, int row) const {
  // An exact float comparison, which holds after place() because both sides come from the same
  // tile_centre call.
  return std::make_pair(view().player_sprite->center_x, view().player_sprite->center_y) == centre_of(column, row);
}

// The key is held for one frame at a time and released even when the loop stops early.
void World::walk(int direction, int max_frames, bool stop_at_message) const {
  harness_.press(direction);
  for (int i = 0; i < max_frames; ++i) {
    harness_.frames(1);
    if (!is_current() || (stop_at_message && !view().message.empty())) break;
  }
  harness_.release(direction);
}

void World::enter_house(int number) const {
  // Ctrl with the house's digit: for number 1 the key is '1'. Only 0 to 9 give a single digit.
  harness_.tap(engine::key::from_char(static_cast<char>('0' + number)), engine::mod::CTRL);
  walk(engine::key::UP, 40, false);
}

}  // namespace testing_support
