#pragma once

#include <memory>
#include <string>
#include <vector>

#include "gui/screen_view.hpp"
#include "harness/harness.hpp"
#include "ui/task.hpp"

namespace testing_support {

// A stand-in for the book and quiz screens: shows one task beside a title bar and a text panel, hands it every
// key press and frame, and records each call back with the task's outcome at that moment.
class TaskHostView : public gui::ScreenView {
 public:
  struct Outcome {
    bool correct;
    bool exit_task;
  };

  explicit TaskHostView(std::unique_ptr<Task> task, std::string title = "Aufgabe",
                        std::vector<std::string> panel_text = {});

  void on_show_view() override;
  void on_hide_view() override;
  void on_draw() override;
  void on_update(double delta_seconds) override;
  void on_key_press(int key, int modifiers) override;

  Task& task() { return *task_; }
  const std::vector<Outcome>& outcomes() const { return outcomes_; }

 private:
  std::unique_ptr<Task> task_;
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
