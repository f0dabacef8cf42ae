#pragma once

#include <memory>
#include <string>
#include <vector>

#include "screens/quiz.hpp"
#include "tasks/task.hpp"
#include "widgets/screen_view.hpp"

namespace screens {

// The quiz at a house's gate: its description and one task drawn from the quiz's pool. A right answer grants
// the house key; whatever the outcome, the world returns afterwards.
class QuizView : public widgets::ScreenView {
 public:
  explicit QuizView(std::string room_nr);

  void read_quiz();
  void create_ui();
  void on_update(double delta_seconds) override;
  void on_key_press(int key, int modifiers) override;
  void on_end_task();
  void on_show_view() override;
  void on_hide_view() override;
  void on_draw() override;

  std::string room_nr;
  Quiz quiz;
  std::vector<std::unique_ptr<tasks::Task>> tasks;  // the pool, in file order; entries of unknown kinds are left out
  int cur_task = 0;

 private:
  tasks::Task* drawn_task() const;
  // F2 reads the task, Shift+F2 the quiz's description too.
  const widgets::Widget* work_start() const override;
  void show_world() const;
};

}  // namespace screens
