#include "screens/quiz.hpp"

#include <memory>

#include "store/game.hpp"
#include "widgets/attributed_text.hpp"

using store::gd;
using widgets::AttributedText;

namespace screens {

void Quiz::create_ui(widgets::UIManager& manager) const {
  manager.add(std::make_shared<AttributedText>(gd.scale(20), gd.scale(340), gd.scale(400), gd.scale(300), text));
}

}  // namespace screens
