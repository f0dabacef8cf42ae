/*
 * Converts design coordinates to window pixels and builds the labels and title bar shared by the
 * screens.
 */
#include "views/screen_layout.hpp"

#include "const.hpp"
#include "data/game.hpp"
#include "engine/window.hpp"
#include "gui/label.hpp"
#include "gui/screen_parts.hpp"

engine::FRect design_rect(int x, int y, int width, int height) {
  return {static_cast<float>(gd.scale(x)), static_cast<float>(gd.scale(y)), static_cast<float>(gd.scale(width)),
          static_cast<float>(gd.scale(height))};
}

std::shared_ptr<gui::Label> bold_label(const std::string& text, int x, int y, int width, int height,
                                       engine::Align align) {
  return std::make_shared<gui::Label>(text, design_rect(x, y, width, height), gd.scale(FONT_SIZE_H2), true,
                                      TEXT_COLOR, align);
}

std::shared_ptr<gui::Widget> title_bar(const std::string& title) {
  // The window width is already in pixels, so only the bar's y, height and font size are scaled.
  return gui::make_title_bar(title, engine::Window::instance().width(), gd.scale(670), gd.scale(30),
                             gd.scale(FONT_SIZE_H1));
}
