#pragma once

#include <string>
#include <vector>

#include "engine/color.hpp"
#include "engine/text.hpp"
#include "engine/texture.hpp"
#include "widgets/widget.hpp"

namespace widgets {

// A single-line text field. A click in it gives it keyboard focus and places the caret; a press anywhere else
// takes the focus away. While focused it takes typed text (inserted at the caret, which moves by whole
// characters), Backspace, Delete, Left, Right, Home and End, and the key presses of printable characters, which
// arrive again as typed text; everything else, Enter included, is left to the screen. A text longer than the
// field scrolls so that the caret stays visible. The caret is drawn steadily, without blinking, so that a
// screen looks the same in every frame (and in every screenshot). The field takes part in the screen's keyboard
// focus; select_all() marks the whole text, which the next typed text or Backspace then replaces.
class InputText : public Widget {
 public:
  InputText(engine::FRect rect, double font_size, engine::Color text_color = engine::BLACK,
            engine::Color background = engine::WHITE);

  const std::string& text() const { return text_; }
  // Replaces the text (repaired to valid UTF-8, line breaks dropped) and puts the caret at its end.
  void set_text(const std::string& text);
  bool focused() const { return focused_; }
  // Gives the field the keyboard focus of its screen (or takes it away).
  void set_focus(bool focused);
  void select_all();
  bool all_selected() const { return all_selected_ && !text_.empty(); }
  // The caret position in characters (code points) from the start.
  std::size_t caret() const { return caret_; }

  bool on_event(const engine::Event& event) override;
  void notice_press(const engine::Event& event) override;
  bool focusable() const override { return true; }
  // The field's name, when one is set, with its text.
  std::string spoken_text() const override;
  void set_spoken_name(std::string name) { spoken_name_ = std::move(name); }
  void on_focus_change(bool focused) override;

 protected:
  void do_draw(engine::Renderer& renderer) override;

 private:
  bool on_key(int key, int modifiers);
  void insert(const std::string& typed);
  // Takes the selected text away; whether there was any.
  bool erase_selection();
  void erase_at(std::size_t position);
  void move_caret(std::size_t position);
  void place_caret_at(float x);
  // Lays the text out again after an edit and scrolls so that the caret is visible.
  void refresh();
  // As tall as a line of the field's text, yet derived from the size alone: an empty field then needs no font.
  int caret_height() const;
  engine::FRect text_box() const;
  std::size_t byte_offset(std::size_t position) const;

  std::string text_;
  std::size_t caret_ = 0;
  bool focused_ = false;
  bool all_selected_ = false;
  engine::TextStyle style_;
  engine::Color background_;
  engine::Texture texture_;
  std::vector<int> caret_x_;  // caret offset before each character and after the last
  int scroll_ = 0;
  std::string spoken_name_;
};

}  // namespace widgets
