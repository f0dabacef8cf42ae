/*
 * Plays the player's footstep while it walks: each update that comes just before a frame change
 * adds one to sound_update, and the third such update plays the sound and starts the count anew.
 */
#include "world/player.hpp"

#include <filesystem>

#include "content/catalogue.hpp"
#include "store/game.hpp"

using store::gd;

namespace world {

namespace {

constexpr int FRAME_CHANGES_PER_STEP = 3;

}  // namespace

Player::Player(const std::string& avatar) : Character(avatar) {
  const std::filesystem::path file = content::file_path(content::Folder::sounds, content::FOOTSTEP_SOUND);
  std::error_code ec;
  // The error_code overload lets a failed check leave the sound out instead of throwing.
  if (std::filesystem::is_regular_file(file, ec)) footstep_sound.emplace(file);
}

void Player::on_update(double delta_seconds) {
  Character::on_update(delta_seconds);
  if (!is_moving()) {
    sound_update = 0;
    return;
  }
  // Counted on the update just before a frame change.
  if (should_update >= UPDATES_PER_FRAME) ++sound_update;
  if (sound_update >= FRAME_CHANGES_PER_STEP) {
    sound_update = 0;
    if (footstep_sound) footstep_sound->play(static_cast<float>(gd.get_volume()) / 100.0f);
  }
}

}  // namespace world
