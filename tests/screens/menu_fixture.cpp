/*
 * Builds the menu fixture folder and implements the MenuGame helpers. make_menu_root copies the
 * world fixture recursively, then adds four avatar sheets from the source tree and three unusable
 * files; the MenuGame members call it while the fixture is constructed, before any test body runs.
 * start_as writes the player file before starting the game, and open_menu and open_settings return
 * null when the expected view did not appear.
 */
#include "screens/menu_fixture.hpp"

#include "engine/keys.hpp"
#include "screens/menu_view.hpp"
#include "screens/setting_view.hpp"
#include "screens/world_fixture.hpp"

using screens::MenuView;
using screens::SettingView;

namespace testing_support {

std::filesystem::path make_menu_root(const std::filesystem::path& folder) {
  namespace fs = std::filesystem;
  fs::copy(world_root(), folder, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  const fs::path avatars = folder / "res" / "avatars";
  for (const char* name : {"cat.png", "dog.png", "fox.png", "rabbit.png"}) {
    fs::copy_file(fs::path(FUNKELWERK_SOURCE_ROOT) / "res" / "avatars" / name, avatars / name,
                  fs::copy_options::overwrite_existing);
  }
  // Unlike the copies above, this one has no overwrite option, so a small.png already in the
  // folder makes copy_file throw filesystem_error.
  fs::copy_file(fs::path(FUNKELWERK_FIXTURES) / "sprites" / "res" / "avatars" / "small.png", avatars / "small.png");
  write_text(avatars / "broken.png", "not a picture");
  write_text(avatars / "notes.txt", "not an avatar");
  return folder;
}

void MenuGame::start_as(const std::string& name, const std::string& player_json) {
  write_player(harness, name, player_json);
  start_game_as(harness, name);
}

MenuView* MenuGame::open_menu(int key) {
  harness.tap(key);
  return harness.view_as<MenuView>();
}

SettingView* MenuGame::open_settings() {
  if (!harness.click_label("Einstellungen")) return nullptr;
  return harness.view_as<SettingView>();
}

}  // namespace testing_support
