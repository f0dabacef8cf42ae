/*
 * Runs one task as a screen view for UI tests. The constructor adds a title bar and lets the task
 * build its widgets into the view's manager; the completion callback appends the task's `correct`
 * flag at the moment it fires. Showing the view enables the manager and sets the background,
 * hiding disables it, and drawing clears the window and draws the manager. Frame updates and key
 * presses go straight to the task, and host_task builds the task from an entry and shows it in the
 * harness window.
 */
#include "ui/card_game_host.hpp"

#include <stdexcept>

#include "const.hpp"
#include "ui/create_task.hpp"
#include "views/main_window.hpp"
#include "views/screen_layout.hpp"

namespace testing_support {

CardGameHost::CardGameHost(std::unique_ptr<Task> task, const std::string& title) : task_(std::move(task)) {
  // An entry that names no kind of task yields no task, and the constructor throws before anything
  // uses it.
  if (!task_) throw std::invalid_argument("the entry names no kind of task");
  manager.add(title_bar(title));
  task_->create_ui(manager, [this] { callbacks.push_back(task_->correct); });
}

void CardGameHost::on_show_view() {
  manager.enable();
  MainWindow::get().set_background_color(ALMOND);
}

void CardGameHost::on_hide_view() { manager.disable(); }

void CardGameHost::on_draw() {
  MainWindow::get().clear();
  manager.draw(MainWindow::get().renderer());
}

void CardGameHost::on_update(double delta_seconds) { task_->on_update(delta_seconds); }

void CardGameHost::on_key_press(int key, int modifiers) { task_->on_key_press(key, modifiers); }

std::filesystem::path card_games_root() { return std::filesystem::path(FUNKELWERK_FIXTURES) / "cardgames"; }

CardGameHost& host_task(Harness& harness, const content::Json& entry, const std::string& title) {
  auto host = std::make_shared<CardGameHost>(create_task(entry), title);
  harness.window().show_view(host);
  return *host;
}

void click_widget(Harness& harness, const gui::Widget& widget) {
  const engine::FRect& r = widget.rect();
  harness.click(r.x + r.w / 2, r.y + r.h / 2);
}

}  // namespace testing_support
