#pragma once

#include <memory>
#include <string>
#include <vector>

#include "widgets/attributed_text.hpp"
#include "widgets/ui_manager.hpp"

namespace tasks {

// The text panel of the card-based tasks: their statement and the state of play, at the lower left of the host
// view's own area. It lies over whatever the host shows there (in a book the end of the theory text and the media
// buttons), so it is opaque and keeps clicks on it from reaching the buttons it covers; wheel scrolling still
// reaches the text.
class TaskPanel {
 public:
  // The top edge of the panel, in design units: a text beside the game ends above it.
  static constexpr int TOP = 320;

  // Puts a panel with these paragraphs of markup in place of the one on screen (if any) and asks for a redraw.
  void show(widgets::UIManager& manager, const std::vector<std::string>& paragraphs);
  // Takes the panel off the screen; nothing happens when none is shown.
  void remove(widgets::UIManager& manager);

  // The text on screen now, or null.
  const widgets::AttributedText* text() const { return text_.get(); }

 private:
  widgets::WidgetPtr frame_;
  std::shared_ptr<widgets::AttributedText> text_;
};

}  // namespace tasks
