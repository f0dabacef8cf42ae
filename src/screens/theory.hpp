#pragma once

#include <string>
#include <vector>

#include "content/media.hpp"
#include "engine/view.hpp"
#include "widgets/button.hpp"
#include "widgets/ui_manager.hpp"

namespace screens {

// The left panel of a book: the theory text above, and below it up to four places for the buttons of the book's
// media, each opening its picture or sound in a view that returns to the book.
class Theory {
 public:
  Theory() = default;
  Theory(std::vector<std::string> text, std::vector<content::Media> medias);

  // `above_task_panel`: the task shows its text panel at the lower left, and the text ends above it.
  void create_ui(widgets::UIManager& manager, engine::View& parent, bool above_task_panel = false);
  void on_media_click(const widgets::ClickEvent& event);

  std::vector<std::string> text;
  std::vector<content::Media> medias;
  engine::View* parent = nullptr;  // the book view that shows the panel; it outlives its panel
};

}  // namespace screens
