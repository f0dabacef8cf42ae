#pragma once

#include <string>
#include <vector>

#include "data/media.hpp"
#include "engine/view.hpp"
#include "gui/button.hpp"
#include "gui/ui_manager.hpp"

// The left panel of a book: the theory text above, and below it up to four places for the buttons of the book's
// media, each opening its picture or sound in a view that returns to the book.
class Theory {
 public:
  Theory() = default;
  Theory(std::vector<std::string> text, std::vector<Media> medias);

  void create_ui(gui::UIManager& manager, engine::View& parent);
  void on_media_click(const gui::ClickEvent& event);

  std::vector<std::string> text;
  std::vector<Media> medias;
  engine::View* parent = nullptr;  // the book view that shows the panel; it outlives its panel
};
