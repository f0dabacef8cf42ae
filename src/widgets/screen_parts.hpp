#pragma once

#include <memory>
#include <string>

#include "widgets/flat_button.hpp"
#include "widgets/widget.hpp"

namespace widgets {

// The title bar every screen but the world shows: one bold, black, centred line as wide as the window, framed
// by a thin dark border. Values are window pixels, already scaled.
WidgetPtr make_title_bar(const std::string& title, int window_width, int scaled_y, int scaled_height, int font_size);

// A button in the standard style: a flat grey button with white text.
std::shared_ptr<FlatButton> make_standard_button(const std::string& text, const engine::FRect& rect, int font_size);

}  // namespace widgets
