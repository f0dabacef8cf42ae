#pragma once

#include <functional>
#include <string>
#include <vector>

#include "gui/ui_manager.hpp"

namespace gui {
struct ClickEvent;
}

// The grid of player buttons that the start screen and the deletion screen share: six buttons of 200 x 40 to a
// row, 210 apart, rows 50 apart going down from `top_row_y` (design units).
void add_player_buttons(gui::UIManager& manager, const std::vector<std::string>& players, int top_row_y,
                        const std::function<void(const gui::ClickEvent&)>& on_click);

// The names of the players whose files lie in the data folder, sorted alphabetically regardless of case.
std::vector<std::string> list_players();
