#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "const.hpp"
#include "engine/text.hpp"
#include "widgets/text_variables.hpp"
#include "widgets/widget.hpp"

namespace widgets {

// A fixed text of styled paragraphs, word-wrapped in the widget's rectangle and scrolled with the mouse wheel and
// the keys. A text longer than its rectangle takes the keyboard focus; while it has it, Up and Down scroll it line
// by line (at its first or last line they move the focus on) and Page Up and Page Down by pages. The screen's main
// text (a help page, a book's theory) also takes Page Up and Page Down while no other text has the focus, and Up
// and Down while nothing has it.
// The tags <h1> <h2> <b> <i> <np> <center> (each with its closing tag), <player> and the caller's placeholders
// are converted to style directives once, at construction; no background or border of its own. A text longer
// than its rectangle shows a thin scroll bar just right of it: how much there is, and where the view is.
class AttributedText : public widgets::Widget {
 public:
  // x, y: lower-left corner; all values in window pixels, already scaled by the caller. Each item of `items`
  // is one paragraph of markup.
  explicit AttributedText(int x = 0, int y = 0, int width = 800, int height = 40,
                          const std::vector<std::string>& items = {}, TextVariables variables = {});

  // Converts the tags in `text` to directives, at the current player's scale.
  void prepare_text();

  // Wheel events inside the rectangle scroll; they are reported as not handled, so a wheel event also reaches
  // the widgets below. The scrolling keys are handled while the text runs past its rectangle.
  bool on_event(const engine::Event& event) override;
  bool focusable() const override { return max_scroll_offset() > 0; }

  // For a text that lies on one colour (a screen's background): it is then copied instead of blended.
  void set_background(engine::Color background) { layout.set_background(background); }

  // How far the view has scrolled down from the top of the text, in pixels.
  int scroll_offset() const { return scroll_offset_; }
  int max_scroll_offset() const;
  // From the first line in view; whole_text() from the top.
  std::string spoken_text() const override;
  std::string whole_text() const;

  TextVariables variables;
  std::string text;
  std::vector<engine::RichParagraph> doc;
  // The screen's main text, which the scrolling keys reach without the focus (see above).
  bool main_text = false;
  // Pixels per wheel step, the same at every scale.
  int scroll_speed = FONT_SIZE;
  engine::RichTextLayout layout;

 protected:
  void do_draw(engine::Renderer& renderer) override;

 private:
  // Runs the conversion on `text` and decodes the result (for the member initialisation order).
  std::vector<engine::RichParagraph> decode_prepared_text();
  bool on_scroll_key(int key);
  void scroll_to(int offset);
  void draw_scroll_bar(engine::Renderer& renderer) const;

  int scroll_offset_ = 0;
};

}  // namespace widgets
