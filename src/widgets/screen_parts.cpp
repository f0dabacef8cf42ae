/*
 * Builds two standard widgets from shared style constants: a title bar made as a bold, centred
 * Label wrapped in a Border, and a FlatButton in the button colour.
 */
#include "widgets/screen_parts.hpp"

#include "const.hpp"
#include "widgets/border.hpp"
#include "widgets/label.hpp"

namespace widgets {
namespace {

// Fixed in pixels; unlike the bar's other sizes it is not scaled.
constexpr int TITLE_BORDER_WIDTH = 2;

}  // namespace

WidgetPtr make_title_bar(const std::string& title, int window_width, int scaled_y, int scaled_height, int font_size) {
  auto label = std::make_shared<Label>(title,
                                       engine::FRect{0, static_cast<float>(scaled_y), static_cast<float>(window_width),
                                                     static_cast<float>(scaled_height)},
                                       font_size, true, TEXT_COLOR, engine::Align::Center);
  return std::make_shared<Border>(std::move(label), TITLE_BORDER_WIDTH, BORDER_COLOR);
}

std::shared_ptr<FlatButton> make_standard_button(const std::string& text, const engine::FRect& rect, int font_size) {
  return std::make_shared<FlatButton>(text, rect, font_size, BUTTON_COLOR);
}

}  // namespace widgets
