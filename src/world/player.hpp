#pragma once

#include <optional>
#include <string>

#include "engine/sound.hpp"
#include "world/character.hpp"

namespace world {

// The character the learner steers. While it walks it plays a footstep once per three frame changes.
class Player : public Character {
 public:
  explicit Player(const std::string& avatar);

  // Frame cycles since the last footstep; a stop starts the count again.
  int sound_update = 0;
  // The footstep sound of the world; none when the file is absent, and the player walks silently.
  std::optional<engine::Sound> footstep_sound;

  void on_update(double delta_seconds) override;
};

}  // namespace world
