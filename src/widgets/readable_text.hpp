#pragma once

#include <string>
#include <vector>

#include "engine/text.hpp"

namespace widgets {

class UIManager;
class Widget;

// The words of styled paragraphs as they are drawn: markup gone, placeholders showing their values; one line per
// paragraph, empty paragraphs left out.
std::string plain_text(const std::vector<engine::RichParagraph>& paragraphs);

// Where a scrolled text is read from: the first line in view, or its top.
enum class ReadFrom { InView, Top };

// What a screen with widgets reads aloud, one line per widget that says something: while a message box is open,
// the topmost box alone (its text, then its buttons); otherwise every widget in drawing order, texts, buttons and
// fields with their values. With `first` on the screen, only the top-level widgets from `first` on (a task): their
// texts first, then their buttons and fields.
std::string readable_text(const UIManager& manager, ReadFrom from, const Widget* first = nullptr);

}  // namespace widgets
