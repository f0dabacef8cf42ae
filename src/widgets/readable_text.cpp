#include "widgets/readable_text.hpp"

#include "widgets/attributed_text.hpp"
#include "widgets/message_box.hpp"
#include "widgets/ui_manager.hpp"

namespace widgets {

std::string plain_text(const std::vector<engine::RichParagraph>& paragraphs) {
  std::string text;
  for (const engine::RichParagraph& paragraph : paragraphs) {
    std::string line;
    for (const engine::TextRun& run : paragraph.runs) line += run.text;
    if (line.empty()) continue;
    if (!text.empty()) text += '\n';
    text += line;
  }
  return text;
}

std::string readable_text(const UIManager& manager) {
  const auto is_box = [](const Widget& widget) { return dynamic_cast<const MessageBox*>(&widget) != nullptr; };
  const auto is_styled = [](const Widget& widget) { return dynamic_cast<const AttributedText*>(&widget) != nullptr; };
  if (const auto boxes = manager.find_all(is_box); !boxes.empty()) {
    return static_cast<const MessageBox*>(boxes.back())->text_area().text();
  }
  std::string text;
  for (const Widget* widget : manager.find_all(is_styled)) {
    const std::string part = plain_text(static_cast<const AttributedText*>(widget)->doc);
    if (part.empty()) continue;
    if (!text.empty()) text += '\n';
    text += part;
  }
  return text;
}

}  // namespace widgets
