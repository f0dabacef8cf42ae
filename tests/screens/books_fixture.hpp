#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "harness/harness.hpp"
#include "harness/temp_dir.hpp"
#include "screens/book_view.hpp"
#include "screens/game_view.hpp"
#include "screens/quiz_view.hpp"
#include "screens/world_fixture.hpp"
#include "store/game.hpp"
#include "tasks/task.hpp"

namespace testing_support {

// The small game of tests/fixtures/books: a 20 x 20 city that starts the player at (2, 14), with the gate of house
// 01 at (2, 11), the gate of house 02 at (12, 9), doors at (5, 5) to room_01, (12, 5) to room_02 and (16, 5) to
// the missing room_03. room_01 (10 x 12, entered at (3, 9), door back at (3, 11)) lists its book tiles in this
// order: book 02 at (4, 3), book 01 at (3, 3), the labyrinth book 03 at (7, 6) (correct (7, 2), wrong (1, 8)) and
// the help tile of book 03 at (8, 9). room_02 has book 01 at (3, 3). Every task is a multiple-choice question whose
// right answer is the first of its two answers; quiz_00 serves the access sequence, book_00_00 is the final exam.
inline std::filesystem::path books_root() { return std::filesystem::path(FUNKELWERK_FIXTURES) / "books"; }

// The fixture game copied to a temporary root, with some content files replaced, added (text) or removed (no
// text), for the cases that need content of their own.
class ChangedContent {
 public:
  explicit ChangedContent(std::initializer_list<std::pair<const std::string, std::optional<std::string>>> data_files);
  const std::filesystem::path& root() const { return dir_.path(); }

 private:
  TempDir dir_{"funkelwerk-content"};
};

// Stands in for a task kind where a test needs a task that answers on command: "r" answers right and calls back,
// "f" answers wrong (calling back only for an exit task, as a question does), "p" solves without calling back (as a
// finished picture puzzle waits for Escape). It counts the frame time it is handed.
class ScriptedTask : public tasks::Task {
 public:
  explicit ScriptedTask(bool exit = false);
  void create_ui(widgets::UIManager& ui_manager, std::function<void()> end_of_task) override;
  void on_update(double delta_seconds) override { updated_seconds += delta_seconds; }
  void on_key_press(int key, int modifiers) override;

  double updated_seconds = 0;
  inline static const std::string LABEL = "Eine Aufgabe zum Testen";
};

// A task list for a host view: true for a scripted exit task, false for a plain one, nothing for an entry of an
// unknown kind.
std::vector<std::unique_ptr<tasks::Task>> scripted_tasks(const std::vector<std::optional<bool>>& exits);

// The book or quiz as its tile or gate opens it, with its tasks replaced by scripted ones.
std::shared_ptr<screens::BookView> scripted_book(const std::string& room_nr, const std::string& book_nr,
                                        const std::vector<std::optional<bool>>& exits);
std::shared_ptr<screens::QuizView> scripted_quiz(const std::string& room_nr, int task_count);

// Walking and placing in the world of the current game.
class World {
 public:
  explicit World(Harness& harness) : harness_(harness) {}
  screens::GameView& view() const { return *harness_.window().game_view; }
  bool is_current() const { return harness_.view() == harness_.window().game_view.get(); }
  void place(int column, int row) const;
  std::pair<float, float> centre_of(int column, int row) const;
  bool stands_on(int column, int row) const;
  // Holds the key for up to max_frames frames, until another screen opens or (when asked) a message shows.
  void walk(int direction, int max_frames = 40, bool stop_at_message = true) const;
  // Into a house whose key the player owns: the jump below its door, then up.
  void enter_house(int number) const;

 private:
  Harness& harness_;
};

}  // namespace testing_support
