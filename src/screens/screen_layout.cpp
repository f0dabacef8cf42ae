/*
 * Turns design units into window pixels through the player's scale and builds the screens' shared
 * widgets: labels, red problem lines and the title bar. Every position and size passes through
 * gd.scale.
 */
#include "screens/screen_layout.hpp"

#include "const.hpp"
#include "engine/window.hpp"
#include "store/game.hpp"
#include "widgets/label.hpp"
#include "widgets/screen_parts.hpp"

using store::gd;

namespace screens {

// Each value is scaled on its own as an int, then converted to float for the rectangle.
engine::FRect design_rect(int x, int y, int width, int height) {
  return {static_cast<float>(gd.scale(x)), static_cast<float>(gd.scale(y)), static_cast<float>(gd.scale(width)),
          static_cast<float>(gd.scale(height))};
}

std::shared_ptr<widgets::Label> bold_label(const std::string& text, int x, int y, int width, int height,
                                       engine::Align align) {
  return std::make_shared<widgets::Label>(text, design_rect(x, y, width, height), gd.scale(FONT_SIZE_H2), true,
                                      TEXT_COLOR, align);
}

std::shared_ptr<widgets::Label> problem_label(const std::string& text, int x, int y, int width, int height,
                                              int font_size, bool bold) {
  constexpr engine::Color PROBLEM_COLOR{170, 20, 20};
  return std::make_shared<widgets::Label>(text, design_rect(x, y, width, height), gd.scale(font_size), bold,
                                          PROBLEM_COLOR);
}

std::shared_ptr<widgets::Widget> title_bar(const std::string& title) {
  // The width is the window's own width in pixels and is not scaled again; the y of 670 and the
  // height of 30 are design units.
  return widgets::make_title_bar(title, engine::Window::instance().width(), gd.scale(670), gd.scale(30),
                             gd.scale(FONT_SIZE_H1));
}

}  // namespace screens
