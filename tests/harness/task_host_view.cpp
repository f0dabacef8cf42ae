/*
 * Hosts one task alone on a screen for tests: show_task builds it from a content entry with
 * create_task, wraps it in a TaskHostView and has the harness's window show it. On the first show
 * the view adds a title bar, an optional bordered text panel and the task's own widgets to its
 * manager; later shows only re-enable the manager and reset the background. Key presses always
 * reach the task, frame updates only while passes_updates is set.
 */
#include "harness/task_host_view.hpp"

#include "app/main_window.hpp"
#include "const.hpp"
#include "screens/screen_layout.hpp"
#include "store/game.hpp"
#include "tasks/create_task.hpp"
#include "widgets/attributed_text.hpp"
#include "widgets/border.hpp"
#include "widgets/space.hpp"

using app::MainWindow;
using screens::title_bar;
using store::gd;
using tasks::Task;
using tasks::create_task;
using widgets::AttributedText;

namespace testing_support {

TaskHostView::TaskHostView(std::unique_ptr<Task> task, std::string title, std::vector<std::string> panel_text)
    : task_(std::move(task)), title_(std::move(title)), panel_text_(std::move(panel_text)) {}

void TaskHostView::on_show_view() {
  manager.enable();
  MainWindow::get().set_background_color(ALMOND);
  if (built_) return;  // shown again: the task keeps its widgets
  built_ = true;
  manager.add(title_bar(title_));
  if (!panel_text_.empty()) {
    // Where a book shows its theory: left of the task frame.
    auto panel = std::make_shared<AttributedText>(gd.scale(25), gd.scale(25), gd.scale(400), gd.scale(610),
                                                  panel_text_);
    manager.add(std::make_shared<widgets::Border>(std::make_shared<widgets::Space>(panel, std::nullopt, gd.scale(5))));
  }
  // The callback reads correct and exit_task at the moment the task calls it, so each outcome is a
  // snapshot and outcomes_ grows by one per call.
  task_->create_ui(manager, [this] { outcomes_.push_back({task_->correct, task_->exit_task}); });
}

void TaskHostView::on_hide_view() { manager.disable(); }

void TaskHostView::on_draw() {
  MainWindow::get().clear();
  manager.draw(MainWindow::get().renderer());
}

void TaskHostView::on_update(double delta_seconds) {
  if (passes_updates) task_->on_update(delta_seconds);
}

void TaskHostView::on_key_press(int key, int modifiers) { task_->on_key_press(key, modifiers); }

std::shared_ptr<TaskHostView> show_task(Harness& harness, const content::Json& entry,
                                        std::vector<std::string> panel_text) {
  std::unique_ptr<Task> task = create_task(entry);
  // An entry that create_task cannot build yields null, and then no view is shown.
  if (!task) return nullptr;
  auto view = std::make_shared<TaskHostView>(std::move(task), "Aufgabe", std::move(panel_text));
  harness.window().show_view(view);
  return view;
}

}  // namespace testing_support
