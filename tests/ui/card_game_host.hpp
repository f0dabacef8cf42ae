#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/content.hpp"
#include "gui/screen_view.hpp"
#include "harness/harness.hpp"
#include "ui/task.hpp"

namespace testing_support {

// Runs one card game the way a book or quiz view runs its current task: a title bar, then the task's own widgets
// through create_ui; every key press and frame update goes to the task. Each callback is recorded with the value
// that `correct` had at that moment.
class CardGameHost : public gui::ScreenView {
 public:
  CardGameHost(std::unique_ptr<Task> task, const std::string& title);

  void on_show_view() override;
  void on_hide_view() override;
  void on_draw() override;
  void on_update(double delta_seconds) override;
  void on_key_press(int key, int modifiers) override;

  Task& task() { return *task_; }
  template <typename Kind>
  Kind& task_as() {
    return dynamic_cast<Kind&>(*task_);
  }

  std::vector<bool> callbacks;  // `correct` at each call

 private:
  std::unique_ptr<Task> task_;
};

// The content root of the card games: pictures in res/images and the two task sounds.
std::filesystem::path card_games_root();

// Builds the task of `entry` through create_task and shows it in a new host; the host is current afterwards.
CardGameHost& host_task(Harness& harness, const content::Json& entry, const std::string& title = "Kartenspiel");

// Clicks the middle of a widget.
void click_widget(Harness& harness, const gui::Widget& widget);

}  // namespace testing_support
