/*
 * Adds the quiz description to the manager as one attributed text widget, at scaled design
 * coordinates.
 */
#include "ui/quiz.hpp"

#include <memory>

#include "data/game.hpp"
#include "ui/attributed_text.hpp"

void Quiz::create_ui(gui::UIManager& manager) const {
  manager.add(std::make_shared<AttributedText>(gd.scale(20), gd.scale(340), gd.scale(400), gd.scale(300), text));
}
