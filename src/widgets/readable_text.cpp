/*
 * Builds the text read aloud for a screen by walking widget trees depth-first and joining each
 * widget's spoken text with line breaks. readable_text chooses what to walk: the last message box
 * found, or else the manager's top-level widgets. When a start widget is given, it makes two
 * passes so that texts come before buttons and fields.
 */
#include "widgets/readable_text.hpp"

#include <algorithm>

#include "widgets/attributed_text.hpp"
#include "widgets/button.hpp"
#include "widgets/input_text.hpp"
#include "widgets/message_box.hpp"
#include "widgets/ui_manager.hpp"

namespace widgets {

namespace {

// Which widgets one pass over the screen reads.
enum class Kind { All, Texts, Choices };

bool is_choice(const Widget& widget) {
  return dynamic_cast<const Button*>(&widget) != nullptr || dynamic_cast<const InputText*>(&widget) != nullptr;
}

void add_spoken(const Widget& widget, ReadFrom from, Kind kind, std::string& text) {
  // Texts keeps only non-choices and Choices only buttons and input fields. Children are visited
  // either way, so a button inside a panel is still found in the Choices pass.
  const bool wanted = kind == Kind::All || (kind == Kind::Choices) == is_choice(widget);
  const auto* styled = dynamic_cast<const AttributedText*>(&widget);
  // Read from the top, a styled text gives its whole text in place of what spoken_text returns.
  const std::string own = !wanted                                       ? std::string()
                          : styled != nullptr && from == ReadFrom::Top ? styled->whole_text()
                                                                        : widget.spoken_text();
  if (!own.empty()) {
    if (!text.empty()) text += '\n';
    text += own;
  }
  for (const WidgetPtr& child : widget.children()) add_spoken(*child, from, kind, text);
}

}  // namespace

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

std::string readable_text(const UIManager& manager, ReadFrom from, const Widget* first) {
  std::string text;
  const auto is_box = [](const Widget& widget) { return dynamic_cast<const MessageBox*>(&widget) != nullptr; };
  if (const auto boxes = manager.find_all(is_box); !boxes.empty()) {
    // Only the last box found is read; nothing beneath it says anything.
    add_spoken(*boxes.back(), from, Kind::All, text);
    return text;
  }
  const std::vector<WidgetPtr>& widgets = manager.widgets();
  const auto start =
      std::find_if(widgets.begin(), widgets.end(), [first](const WidgetPtr& w) { return w.get() == first; });
  // A null `first`, or one that is not a top-level widget, reads the whole screen in one pass.
  if (start == widgets.end()) {
    for (const WidgetPtr& widget : widgets) add_spoken(*widget, from, Kind::All, text);
    return text;
  }
  // A task's statement comes first wherever its panel lies in the drawing order, then what there is to choose.
  for (auto widget = start; widget != widgets.end(); ++widget) add_spoken(**widget, from, Kind::Texts, text);
  for (auto widget = start; widget != widgets.end(); ++widget) add_spoken(**widget, from, Kind::Choices, text);
  return text;
}

}  // namespace widgets
