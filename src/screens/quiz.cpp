/*
 * Builds the quiz's left panel: one scaled text widget holding the description, flagged as the
 * screen's main text, added to the given manager.
 */
#include "screens/quiz.hpp"

#include <memory>
#include <utility>

#include "store/game.hpp"
#include "widgets/attributed_text.hpp"

using store::gd;
using widgets::AttributedText;

namespace screens {

void Quiz::create_ui(widgets::UIManager& manager) const {
  auto description = std::make_shared<AttributedText>(gd.scale(20), gd.scale(340), gd.scale(400), gd.scale(300), text);
  description->main_text = true;  // the quiz's counterpart of a book's theory
  manager.add(std::move(description));
}

}  // namespace screens
