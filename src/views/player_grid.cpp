/*
 * Finds player files in the user data folder, taking each name from its file name minus the
 * suffix. It lays the names out as a grid of buttons that share one click handler.
 */
#include "views/player_grid.hpp"

#include <algorithm>
#include <filesystem>
#include <string_view>

#include "const.hpp"
#include "data/game.hpp"
#include "engine/paths.hpp"
#include "gui/flat_button.hpp"
#include "gui/screen_parts.hpp"

namespace {

constexpr std::string_view PLAYER_SUFFIX = ".player";

std::string lower_case(std::string text) {
  // Bytes pass through unsigned char so that values above 127 are valid arguments to tolower.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

}  // namespace

void add_player_buttons(gui::UIManager& manager, const std::vector<std::string>& players, int top_row_y,
                        const std::function<void(const gui::ClickEvent&)>& on_click) {
  for (std::size_t i = 0; i < players.size(); ++i) {
    // Example: the eighth player (i = 7) gets column 1 and row 1, so x is 20 + 210 and y is one
    // row of 50 below top_row_y, all scaled.
    const int column = static_cast<int>(i % 6);
    const int row = static_cast<int>(i / 6);
    const engine::FRect rect{static_cast<float>(gd.scale(20) + column * gd.scale(210)),
                             static_cast<float>(gd.scale(top_row_y) - row * gd.scale(50)),
                             static_cast<float>(gd.scale(200)), static_cast<float>(gd.scale(40))};
    auto button = gui::make_standard_button(players[i], rect, gd.scale(FONT_SIZE));
    button->on_click = on_click;
    manager.add(button);
  }
}

std::vector<std::string> list_players() {
  std::vector<std::string> players;
  std::error_code ec;
  // With an error code nothing throws: a folder that cannot be opened gives an empty list.
  for (const auto& entry : std::filesystem::directory_iterator(engine::user_data_dir(std::string(APP_NAME)), ec)) {
    const std::string name = entry.path().filename().string();
    // is_regular_file reports false on error, so such entries are skipped like other files.
    if (!entry.is_regular_file(ec) || !name.ends_with(PLAYER_SUFFIX)) continue;
    // A file whose name the store would refuse (too long, say) cannot be played or deleted: not listed.
    std::string player = name.substr(0, name.size() - PLAYER_SUFFIX.size());
    if (GameData::is_valid_player_name(player)) players.push_back(std::move(player));
  }
  // Sorted by lower-cased name; names equal apart from case fall back to byte order, so "Ab" comes
  // before "ab" and the order is fixed.
  std::sort(players.begin(), players.end(), [](const std::string& a, const std::string& b) {
    const std::string la = lower_case(a), lb = lower_case(b);
    return la != lb ? la < lb : a < b;
  });
  return players;
}
