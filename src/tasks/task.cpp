#include "tasks/task.hpp"

#include "engine/keys.hpp"
#include "store/game.hpp"
#include "widgets/border.hpp"
#include "widgets/space.hpp"

using store::GameData;
using store::gd;

namespace tasks {

Task::Task(const content::Json& entry)
    : aufgabe(content::text_list(entry, "Aufgabe")),
      tipp(content::text(entry, "Tipp")),
      exit_task(content::boolean(entry, "Exit")),
      lose_sound(GameData::get_abs_path("res/sounds/lose.wav")),
      ok_sound(GameData::get_abs_path("res/sounds/ok.wav")) {}

void Task::create_ui(widgets::UIManager& ui_manager, std::function<void()> end_of_task) {
  manager = &ui_manager;
  callback = std::move(end_of_task);
  const engine::FRect frame{static_cast<float>(gd.scale(450)), static_cast<float>(gd.scale(10)),
                            static_cast<float>(gd.scale(820)), static_cast<float>(gd.scale(640))};
  manager->add(std::make_shared<widgets::Border>(std::make_shared<widgets::Space>(frame)));
}

void Task::on_key_press(int key, int /*modifiers*/) {
  if (msg_active) return;
  if (key == engine::key::ESCAPE && callback) callback();
}

engine::Playback Task::play(const engine::Sound& sound) {
  return sound.play(static_cast<float>(gd.get_volume()) / 100.0f);
}

}  // namespace tasks
