#pragma once

#include <memory>
#include <string>

#include "engine/geometry.hpp"
#include "engine/text.hpp"
#include "widgets/label.hpp"

namespace screens {

// A rectangle given in design units (1280 x 720 at 100 %), each value passed through the player's scale.
engine::FRect design_rect(int x, int y, int width, int height);

// The screens' ordinary label: one line, black, bold, in the second heading size, in a rectangle of design units.
std::shared_ptr<widgets::Label> bold_label(const std::string& text, int x, int y, int width, int height,
                                       engine::Align align = engine::Align::Left);

// A line that says what keeps an input or the game from working: red, in a rectangle of design units.
std::shared_ptr<widgets::Label> problem_label(const std::string& text, int x, int y, int width, int height,
                                              int font_size, bool bold);

// The title bar of a screen: as wide as the window, at the top of the canvas.
std::shared_ptr<widgets::Widget> title_bar(const std::string& title);

}  // namespace screens
