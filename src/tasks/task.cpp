/*
 * Holds what every task kind shares: the entry's statement, tip and exit flag, the two judging
 * sounds, and the link to the host. create_ui must run before any key press or sound, since it
 * stores the manager and the callback and adds the bordered frame that first_widget returns.
 * Escape calls back unless a message is open.
 */
#include "tasks/task.hpp"

#include "content/catalogue.hpp"
#include "engine/keys.hpp"
#include "store/game.hpp"
#include "widgets/border.hpp"
#include "widgets/space.hpp"

using content::Folder;

using store::gd;

namespace tasks {

Task::Task(const content::Json& entry)
    : aufgabe(content::text_list(entry, "Aufgabe")),
      tipp(content::text(entry, "Tipp")),
      exit_task(content::boolean(entry, "Exit")),
      lose_sound(content::file_path(Folder::sounds, content::LOSE_SOUND)),
      ok_sound(content::file_path(Folder::sounds, content::OK_SOUND)) {}

void Task::report_fault(content::Fault fault) const {
  // A fault that names no file gets this task's place, taken when the task was constructed, so it
  // is right even after the file has been read.
  if (fault.file.empty()) {
    fault.file = place_.file;
    fault.task = place_.task;
  }
  content::report(std::move(fault));
}

void Task::create_ui(widgets::UIManager& ui_manager, std::function<void()> end_of_task) {
  manager = &ui_manager;
  callback = std::move(end_of_task);
  const engine::FRect frame{static_cast<float>(gd.scale(450)), static_cast<float>(gd.scale(10)),
                            static_cast<float>(gd.scale(820)), static_cast<float>(gd.scale(640))};
  auto border = std::make_shared<widgets::Border>(std::make_shared<widgets::Space>(frame));
  frame_ = border.get();
  manager->add(std::move(border));
}

void Task::on_key_press(int key, int /*modifiers*/) {
  if (msg_active) return;
  // Without a callback, Escape does nothing.
  if (key == engine::key::ESCAPE && callback) callback();
}

engine::Playback Task::play(const engine::Sound& sound) {
  // The stored volume is a percentage: 50 plays at 0.5.
  return sound.play(static_cast<float>(gd.get_volume()) / 100.0f);
}

}  // namespace tasks
