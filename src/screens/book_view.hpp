#pragma once

#include <memory>
#include <string>
#include <vector>

#include "screens/theory.hpp"
#include "tasks/task.hpp"
#include "widgets/screen_view.hpp"

namespace screens {

// One lesson of a house: the theory on the left and the book's tasks on the right, worked one after the other
// from the first at every visit. Solved tasks are recorded in the player record; after the last task, an exit
// task or Escape the world returns. Room "00" is the final exam: nothing is recorded, and after its last task
// the diploma is shown.
class BookView : public widgets::ScreenView {
 public:
  BookView(std::string room_nr, std::string book_nr);

  void read_book();
  // Shows the first task that exists, as every visit begins.
  void start();
  void create_ui();
  void on_key_press(int key, int modifiers) override;
  void on_end_task();
  void on_show_view() override;
  void on_hide_view() override;
  void on_draw() override;

  std::string room_nr;
  std::string book_nr;
  std::string title;
  Theory theory;
  // One entry per task entry of the file, so that positions match the player record; an entry of an unknown
  // kind holds no task and is passed over unrecorded when the book reaches it.
  std::vector<std::unique_ptr<tasks::Task>> tasks;
  int cur_task = 0;
  bool final = false;

 private:
  tasks::Task* current_task() const;
  // F2 reads the task, Shift+F2 the theory too.
  const widgets::Widget* work_start() const override;
  void pass_over_unknown_tasks();
  // Shows what follows the last task: the diploma in the final exam, the world otherwise.
  void finish();
  void show_world() const;
  // Words of praise over the player when the world returns.
  void praise_solved_book() const;
};

}  // namespace screens
