#pragma once

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "harness/harness.hpp"
#include "harness/temp_dir.hpp"

namespace screens { class MenuView; }
namespace screens { class SettingView; }

namespace testing_support {

// Fills `folder` with a copy of the world fixture whose avatars are the demo world's four sheets plus three files
// that are no usable sheet: "broken.png" (not a picture), "small.png" (96 x 64) and "notes.txt". Returns it.
std::filesystem::path make_menu_root(const std::filesystem::path& folder);

// A game in the menu fixture: start a player with a given file, then open the menu and the settings as a learner.
class MenuGame : public ::testing::Test {
 protected:
  void start_as(const std::string& name, const std::string& player_json);
  // M (or another key) in the world; the menu that opened, or null.
  screens::MenuView* open_menu(int key);
  // "Einstellungen" in an open menu; the settings, or null.
  screens::SettingView* open_settings();

  TempDir root_dir{"funkelwerk-menu-root"};
  std::filesystem::path root = make_menu_root(root_dir.path());
  Harness harness{root};
};

}  // namespace testing_support
