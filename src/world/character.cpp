#include "world/character.hpp"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <vector>

#include "const.hpp"
#include "content/catalogue.hpp"
#include "content/fault.hpp"

namespace world {

namespace {

constexpr int AVATAR_FRAMES = 12;
constexpr int AVATAR_COLUMNS = 3;
constexpr int AVATAR_ROWS = AVATAR_FRAMES / AVATAR_COLUMNS;
constexpr std::string_view FALLBACK_AVATAR = content::DEFAULT_AVATAR;

bool is_whole_sheet(const engine::Texture& sheet) {
  return sheet.width() >= AVATAR_COLUMNS * SPRITE_SIZE && sheet.height() >= AVATAR_ROWS * SPRITE_SIZE;
}

// The last resort when no avatar picture can be read: a plain figure (head, shirt, legs) in every frame, the legs
// apart in the middle frame of each walk, so that the learner always sees where the player is.
engine::Texture drawn_figure_sheet() {
  constexpr int width = AVATAR_COLUMNS * SPRITE_SIZE;
  constexpr int height = AVATAR_ROWS * SPRITE_SIZE;
  constexpr std::uint32_t SKIN = 0xFFF0C8A0u, SHIRT = 0xFF2060C0u, LEGS = 0xFF303030u, CLEAR = 0u;
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width * height), CLEAR);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const int cx = x % SPRITE_SIZE, cy = y % SPRITE_SIZE;
      const bool stride = (x / SPRITE_SIZE) == 1;
      const int dx = cx - 16, dy = cy - 9;
      std::uint32_t colour = CLEAR;
      if (dx * dx + dy * dy <= 36) colour = SKIN;
      else if (cx >= 10 && cx <= 21 && cy >= 16 && cy <= 24) colour = SHIRT;
      else if (cy >= 25 && cy <= 30 && (stride ? (cx == 10 || cx == 11 || cx == 20 || cx == 21)
                                               : (cx == 12 || cx == 13 || cx == 18 || cx == 19))) colour = LEGS;
      pixels[static_cast<std::size_t>(y * width + x)] = colour;
    }
  }
  return engine::Texture::from_pixels(width, height, std::move(pixels));
}

// The stored avatar, else the default one, else the drawn figure. Each unusable file is reported once per run,
// although the world view asks again every time it is shown.
engine::Texture avatar_sheet(const std::string& avatar) {
  const std::filesystem::path folder = content::folder_path(content::Folder::avatars);
  // The name comes from the player file: only its file name counts, so it cannot reach outside the avatars.
  const std::filesystem::path wanted = std::filesystem::path(avatar).filename();
  for (const std::filesystem::path& name : {wanted, std::filesystem::path(FALLBACK_AVATAR)}) {
    if (name.empty()) continue;
    const engine::Texture sheet = engine::Texture::load(folder / name);
    if (is_whole_sheet(sheet)) return sheet;
    content::report({.file = content::relative_name(content::Folder::avatars, name.string()),
                     .reason = std::string("das Avatarbild fehlt, ist nicht lesbar oder kleiner als 96 × 128; ") +
                               (name == FALLBACK_AVATAR ? "eine einfache Figur wird gezeichnet"
                                                        : "der Hund \"dog.png\" wird gezeigt"),
                     .fix = "Lege ein PNG von mindestens 96 × 128 Pixeln mit 3 × 4 Bildern ab"});
  }
  return drawn_figure_sheet();
}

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
  set_frames(avatar_sheet(avatar), AVATAR_FRAMES, AVATAR_COLUMNS);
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

}  // namespace world
