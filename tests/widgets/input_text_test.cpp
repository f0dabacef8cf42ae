#include "widgets/input_text.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "engine/keys.hpp"
#include "engine/text.hpp"
#include "widgets/flat_button.hpp"
#include "widgets/gui_fixture.hpp"

namespace widgets_test {
namespace {

class InputTextTest : public GuiTest {
 protected:
  InputTextTest() { manager.add(field); }
  void type_each(const std::string& letters_utf8) {
    // One event per character, as SDL delivers them.
    for (std::size_t i = 0; i < letters_utf8.size();) {
      std::size_t next = i + 1;
      while (next < letters_utf8.size() && (static_cast<unsigned char>(letters_utf8[next]) & 0xC0) == 0x80) ++next;
      EXPECT_TRUE(manager.on_event(typed(letters_utf8.substr(i, next - i))));
      i = next;
    }
  }
  std::shared_ptr<widgets::InputText> field =
      std::make_shared<widgets::InputText>(engine::FRect{100, 100, 290, 30}, 16);
};

TEST_F(InputTextTest, FocusComesWithAClickInsideAndGoesWithAClickElsewhere) {
  EXPECT_FALSE(field->focused());
  EXPECT_FALSE(manager.on_event(typed("x")));  // no focus, no typing
  click(150, 110);
  EXPECT_TRUE(field->focused());

  // Another widget takes the press, yet the field hears of it and lets go.
  auto button = std::make_shared<widgets::FlatButton>("Ok", engine::FRect{500, 100, 100, 30}, 12);
  manager.add(button);
  click(550, 110);
  EXPECT_FALSE(field->focused());

  field->set_focus(true);
  click(10, 10);
  EXPECT_FALSE(field->focused());
}

TEST_F(InputTextTest, TypesUmlautsAndEditsByWholeCharacters) {
  field->set_focus(true);
  type_each("Jürgen");
  EXPECT_EQ(field->text(), "Jürgen");
  EXPECT_EQ(field->caret(), 6u);

  const struct {
    int key;
    std::string text_after;
    std::size_t caret_after;
  } steps[] = {
      {engine::key::LEFT, "Jürgen", 5},      {engine::key::BACKSPACE, "Jürgn", 4}, {engine::key::HOME, "Jürgn", 0},
      {engine::key::BACKSPACE, "Jürgn", 0},  {engine::key::RIGHT, "Jürgn", 1},     {engine::key::RIGHT, "Jürgn", 2},
      {engine::key::BACKSPACE, "Jrgn", 1},   {engine::key::DELETE, "Jgn", 1},      {engine::key::END, "Jgn", 3},
      {engine::key::DELETE, "Jgn", 3},       {engine::key::RIGHT, "Jgn", 3},
  };
  for (const auto& step : steps) {
    EXPECT_TRUE(manager.on_event(key(step.key)));
    EXPECT_EQ(field->text(), step.text_after);
    EXPECT_EQ(field->caret(), step.caret_after);
  }
  manager.on_event(key(engine::key::HOME));
  type_each("ö");
  EXPECT_EQ(field->text(), "öJgn");
}

TEST_F(InputTextTest, LeavesEnterAndOtherKeysToTheScreen) {
  field->set_focus(true);
  EXPECT_FALSE(manager.on_event(key(engine::key::RETURN)));
  EXPECT_FALSE(manager.on_event(key(engine::key::KP_ENTER)));
  EXPECT_FALSE(manager.on_event(key(engine::key::ESCAPE)));
  EXPECT_FALSE(manager.on_event(key(engine::key::F1)));
  EXPECT_FALSE(manager.on_event(key(engine::key::A, engine::mod::CTRL)));
  // The key press of a printable character belongs to the text it types.
  EXPECT_TRUE(manager.on_event(key(engine::key::A)));

  // Unfocused, the field takes no key (the arrows move the screen's focus instead).
  field->set_focus(false);
  for (const int code : {engine::key::A, engine::key::BACKSPACE, engine::key::HOME, engine::key::END}) {
    EXPECT_FALSE(manager.on_event(key(code))) << code;
  }
}

TEST_F(InputTextTest, KeepsOneLineOfValidText) {
  field->set_text("Anna\n");
  EXPECT_EQ(field->text(), "Anna");
  EXPECT_EQ(field->caret(), 4u);
  field->set_focus(true);
  manager.on_event(typed("\t\xff"));
  EXPECT_EQ(field->text(), "Anna\xef\xbf\xbd");
}

TEST_F(InputTextTest, ALongTextScrollsSoThatTheCaretStaysVisible) {
  field->set_focus(true);
  type_each(std::string(80, 'm'));
  const Frame at_end = draw();
  // The caret, a dark bar in the text colour, sits at the right end of the field.
  const engine::IRect ink_at_end = at_end.ink(opaque(255, 255, 255));
  EXPECT_GE(ink_at_end.x, 100);
  EXPECT_LE(ink_at_end.x + ink_at_end.w, 390);
  EXPECT_GT(ink_at_end.x + ink_at_end.w, 370);

  manager.on_event(key(engine::key::HOME));
  const engine::IRect ink_at_start = draw().ink(opaque(255, 255, 255));
  EXPECT_LE(ink_at_start.x, 106);  // the start of the text is shown again
  EXPECT_LE(ink_at_start.x + ink_at_start.w, 390);
}

// The caret's height is not laid out (an empty field loads no font), so it is held against the text engine here:
// the game's sizes at 100 %, 137 %, 150 % and 200 %, and odd sizes where rounding could go astray.
TEST_F(InputTextTest, TheCaretIsAsTallAsALineOfTextAndSitsOnTheTextsLine) {
  for (const double size : {12.0, 15.0, 16.0, 19.0, 21.92, 24.0, 32.0, 37.0}) {
    SCOPED_TRACE(size);
    manager.clear();
    auto sized = std::make_shared<widgets::InputText>(engine::FRect{100, 100, 600, 90}, size);
    manager.add(sized);
    sized->set_focus(true);
    const engine::IRect caret = draw().ink(opaque(255, 255, 255));
    EXPECT_EQ(caret.h, engine::measure_text("", {.size = size}).height);

    // Typed text reaches neither above nor below the caret's line: they share it.
    sized->set_text("Ag");
    manager.on_event(key(engine::key::HOME));
    const engine::IRect text = draw().ink(opaque(255, 255, 255));
    EXPECT_GE(text.y, caret.y);
    EXPECT_LE(text.y + text.h, caret.y + caret.h);
    EXPECT_GT(text.w, caret.w);
  }
}

TEST_F(InputTextTest, AClickPlacesTheCaretAtTheNearestCharacter) {
  field->set_text("abcdef");
  click(100, 110);
  EXPECT_EQ(field->caret(), 0u);
  click(389, 110);
  EXPECT_EQ(field->caret(), 6u);
}

}  // namespace
}  // namespace widgets_test
