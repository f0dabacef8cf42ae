#pragma once

#include <string>
#include <vector>

#include "engine/text.hpp"

namespace widgets {

class UIManager;

// The words of styled paragraphs as they are drawn: markup gone, placeholders showing their values; one line per
// paragraph, empty paragraphs left out.
std::string plain_text(const std::vector<engine::RichParagraph>& paragraphs);

// What a screen with widgets has to read aloud: while a message box is open, the topmost box alone; otherwise every
// styled text in drawing order (in a book the theory and then the task's question).
std::string readable_text(const UIManager& manager);

}  // namespace widgets
