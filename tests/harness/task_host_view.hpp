#pragma once

#include <memory>
#include <string>
#include <vector>

#include "harness/harness.hpp"
#include "tasks/task.hpp"
#include "widgets/screen_view.hpp"

namespace testing_support {

// A stand-in for the book and quiz screens: shows one task beside a title bar and a text panel, hands it every
// key press and (unless told otherwise) every frame, and records each call back with the task's outcome at that
// moment.
class TaskHostView : public widgets::ScreenView {
 public:
  struct Outcome {
    bool correct;
    bool exit_task;
  };

  explicit TaskHostView(std::unique_ptr<tasks::Task> task, std::string title = "Aufgabe",
                        std::vector<std::string> panel_text = {});

  void on_show_view() override;
  void on_hide_view() override;
  void on_draw() override;
  void on_update(double delta_seconds) override;
  void on_key_press(int key, int modifiers) override;

  tasks::Task& task() { return *task_; }
  // Off, the host passes no frame updates to its task, as the book view does.
  bool passes_updates = true;
  const std::vector<Outcome>& outcomes() const { return outcomes_; }

 private:
  std::unique_ptr<tasks::Task> task_;
  std::string title_;
  std::vector<std::string> panel_text_;
  bool built_ = false;
  std::vector<Outcome> outcomes_;
};

// Builds the task of `entry` through create_task and shows it in a new host view of the harness's window; null
// when the entry yields no task.
std::shared_ptr<TaskHostView> show_task(Harness& harness, const content::Json& entry,
                                        std::vector<std::string> panel_text = {});

}  // namespace testing_support
