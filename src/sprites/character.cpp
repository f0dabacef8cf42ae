#include "sprites/character.hpp"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "const.hpp"
#include "data/game.hpp"

namespace {

constexpr int AVATAR_FRAMES = 12;
constexpr int AVATAR_COLUMNS = 3;

}  // namespace

Direction direction_of(float dx, float dy) {
  // The small addend keeps a purely vertical walk from dividing by zero.
  const double slope = dy / (dx + 0.0001);
  if (std::abs(slope) < 0.8) return dx > 0 ? Direction::Right : Direction::Left;
  return dy > 0 ? Direction::Up : Direction::Down;
}

Character::Character(const std::string& avatar)
    : FrameSprite(SPRITE_SIZE, SPRITE_SIZE),
      info{{Direction::Down, {0, 1, 2}},
           {Direction::Left, {3, 4, 5}},
           {Direction::Right, {6, 7, 8}},
           {Direction::Up, {9, 10, 11}}} {
  set_avatar(avatar);
}

void Character::set_avatar(const std::string& avatar) {
  // The name comes from the player file: only its file name counts, so it cannot reach outside the avatars.
  const auto file_name = std::filesystem::path(avatar).filename();
  const engine::Texture sheet = engine::Texture::load(GameData::get_abs_path("res/avatars") / file_name);
  set_frames(sheet, AVATAR_FRAMES, AVATAR_COLUMNS);
  show_current_frame();
}

void Character::on_update(double /*delta_seconds*/) {
  if (!is_moving()) return;
  if (should_update < UPDATES_PER_FRAME) {
    ++should_update;
  } else {
    should_update = 0;
    ++cur_texture_index;
  }
  const std::array<int, 3>& walk = info.at(direction_of(change_x, change_y));
  if (std::find(walk.begin(), walk.end(), cur_texture_index) == walk.end()) cur_texture_index = walk.front();
  show_current_frame();
}
