// The keyboard focus of a screen: Tab order, arrows by direction, Enter as a click, the modal message box, widgets
// hidden under an opaque one, the frame that shows only while the keys are in use, and text fields.
#include "widgets/focus_ring.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "const.hpp"
#include "engine/keys.hpp"
#include "widgets/flat_button.hpp"
#include "widgets/gui_fixture.hpp"
#include "widgets/input_text.hpp"
#include "widgets/message_box.hpp"
#include "widgets/space.hpp"

using widgets::FlatButton;

namespace {

using namespace widgets_test;
namespace k = engine::key;

// Fixture for the keyboard focus tests: it builds a grid of buttons through the shared GUI
// fixture, records which buttons were pressed, and reads the focus back by label.
class FocusRingTest : public GuiTest {
 protected:
  // A 2 x 2 block of buttons, 100 apart, named by row and column: "a1" bottom left, "b2" top right; added row by
  // row from the bottom.
  void add_block() {
    for (const char row : {'a', 'b'}) {
      for (const char column : {'1', '2'}) {
        const std::string name{row, column};
        // Position comes from the name: x = 100 + 100 × column index and y = 100 + 100 × row
        // index, y-up, so "b2" sits at (200, 200) and "a1" at (100, 100); 80 × 40 buttons leave
        // gaps of 20 across and 60 up.
        auto button = std::make_shared<FlatButton>(name, engine::FRect{100.0f + (column - '1') * 100.0f,
                                                                       100.0f + (row - 'a') * 100.0f, 80, 40},
                                                   12);
        // The name is captured by value so each button records its own label; clicked keeps the
        // order of presses for the checks.
        button->on_click = [this, name](const widgets::ClickEvent&) { clicked.push_back(name); };
        manager.add(button);
      }
    }
  }
  // Label of the widget that holds the focus, or an empty string when nothing does.
  std::string focused() const {
    const widgets::Widget* widget = manager.focus().current();
    return widget != nullptr ? widget->label_text() : "";
  }
  // True when the manager consumed the key, which is how the tests tell keys taken by the focus
  // from keys left to the screen.
  bool tap(int code, int modifiers = 0) { return manager.on_event(key(code, modifiers)); }

  std::vector<std::string> clicked;
};

TEST_F(FocusRingTest, TabGoesThroughTheButtonsInReadingOrderBothWaysAndWraps) {
  add_block();
  EXPECT_EQ(focused(), "") << "nothing has the focus before a key";
  std::vector<std::string> forward;
  // Five Tabs: four visit every button once, and the fifth shows the wrap back to the first.
  for (int i = 0; i < 5; ++i) {
    EXPECT_TRUE(tap(k::TAB));
    forward.push_back(focused());
  }
  EXPECT_EQ(forward, (std::vector<std::string>{"b1", "b2", "a1", "a2", "b1"})) << "the top row first, not add order";
  // Shift+Tab from b1, the first in reading order, wraps backwards to the last, a2.
  EXPECT_TRUE(tap(k::TAB, engine::mod::SHIFT));
  EXPECT_EQ(focused(), "a2");
}

TEST_F(FocusRingTest, ArrowsGoToTheNearestButtonInTheirDirectionAndStopAtTheEdge) {
  add_block();
  tap(k::DOWN);
  EXPECT_EQ(focused(), "b1") << "the first arrow takes the first button in reading order";
  const struct {
    int key;
    std::string then;
  } steps[] = {{k::RIGHT, "b2"}, {k::DOWN, "a2"}, {k::DOWN, "a2"}, {k::LEFT, "a1"}, {k::UP, "b1"}, {k::LEFT, "b1"}};
  // The second DOWN and the last LEFT find no button that way, so the focus stays put, yet the key
  // still counts as consumed.
  for (const auto& step : steps) {
    EXPECT_TRUE(tap(step.key));
    EXPECT_EQ(focused(), step.then);
  }
}

TEST_F(FocusRingTest, EnterAndSpacePressTheFocusedButtonUnlessSpaceIsTheScreens) {
  add_block();
  EXPECT_FALSE(tap(k::RETURN)) << "with nothing focused Enter is left to the screen";
  tap(k::TAB);
  EXPECT_TRUE(tap(k::RETURN));
  tap(k::TAB);
  EXPECT_TRUE(tap(k::SPACE));
  EXPECT_EQ(clicked, (std::vector<std::string>{"b1", "b2"}));
  // With Space handed to the screen, the key is no longer consumed and b2 is not pressed a second
  // time.
  manager.focus().set_space_presses(false);
  EXPECT_FALSE(tap(k::SPACE));
  EXPECT_EQ(clicked.size(), 2u);
}

TEST_F(FocusRingTest, AMessageBoxKeepsTheFocusAmongItsButtonsAndEnterClosesIt) {
  add_block();
  tap(k::TAB);
  std::string answer;
  manager.add(std::make_shared<widgets::MessageBox>(
      "Frage", std::vector<std::string>{"Ja", "Nein"}, [&](const widgets::MessageBoxEvent& event) {
        // The answer arrives as a MessageBoxEvent variant; here it holds a ClickEvent whose source
        // is the pressed button.
        answer = std::get<widgets::ClickEvent>(event).source->label_text();
      }));
  tap(k::TAB);
  EXPECT_EQ(focused(), "Nein") << "the box's first button had the focus; Tab went on to the second";
  tap(k::TAB);
  EXPECT_EQ(focused(), "Ja") << "Tab stays inside the box";
  // RIGHT moves from Ja to Nein, so Enter answers Nein.
  tap(k::RIGHT);
  EXPECT_TRUE(tap(k::RETURN));
  EXPECT_EQ(answer, "Nein");
  EXPECT_EQ(manager.widgets().size(), 4u) << "the box is gone";
  EXPECT_TRUE(clicked.empty()) << "nothing beneath the box was pressed";
}

TEST_F(FocusRingTest, WhenTheFocusedWidgetLeavesTheFocusGoesBackOrToTheNearestOneLeft) {
  add_block();
  tap(k::TAB);
  tap(k::TAB);
  ASSERT_EQ(focused(), "b2");
  manager.add(std::make_shared<widgets::MessageBox>("Hallo", std::vector<std::string>{"Ok"}));
  draw();
  ASSERT_EQ(focused(), "Ok");
  EXPECT_TRUE(tap(k::RETURN));
  draw();
  EXPECT_EQ(focused(), "b2") << "back where it was before the box";

  // Removes b2 itself: b1 lies 100 to its left and a2 100 below it, the same distance from where
  // b2 was.
  manager.remove(manager.focus().current());
  draw();
  EXPECT_EQ(focused(), "b1") << "b1 and a2 are equally near; reading order decides";
}

TEST_F(FocusRingTest, ASingleOkIsPressedBySpaceEvenWhereSpaceBelongsToTheScreen) {
  // Space goes to the screen before the box exists, to show that a lone Ok is pressed by Space
  // anyway.
  manager.focus().set_space_presses(false);
  bool closed = false;
  manager.add(std::make_shared<widgets::MessageBox>("Hallo", std::vector<std::string>{"Ok"},
                                                    [&](const widgets::MessageBoxEvent&) { closed = true; }));
  EXPECT_TRUE(tap(k::SPACE));
  EXPECT_TRUE(closed);
}

TEST_F(FocusRingTest, AButtonUnderAnOpaqueWidgetCannotBeReached) {
  add_block();
  // Covers the centres of a1 and a2 only.
  manager.add(std::make_shared<widgets::Space>(engine::FRect{90, 90, 200, 60}, ALMOND));
  // The Space covers x 90–290 and y 90–150. a1's centre (140, 120) and a2's (240, 120) lie under
  // it; b1 and b2, centred at y 220, do not. targets() lists what remains in reading order.
  std::vector<std::string> reached;
  for (const widgets::Widget* widget : manager.focus().targets()) reached.push_back(widget->label_text());
  EXPECT_EQ(reached, (std::vector<std::string>{"b1", "b2"}));
}

TEST_F(FocusRingTest, TheFrameShowsWhileTheKeysAreInUseAndHidesOnAMousePress) {
  add_block();
  // front() is the first widget added, a1.
  const engine::FRect a1 = manager.widgets().front()->rect();
  // FOCUS_COLOR packed as opaque ARGB, the format that Frame holds.
  const std::uint32_t focus_colour = opaque(FOCUS_COLOR.r, FOCUS_COLOR.g, FOCUS_COLOR.b);
  click(a1.x + 40, a1.y + 20);
  EXPECT_EQ(focused(), "a1") << "a press gives the button the focus too";
  // One pixel in from the left edge at mid-height is where a frame would be drawn.
  EXPECT_NE(draw().at(static_cast<int>(a1.x) + 1, static_cast<int>(a1.y) + 20), focus_colour)
      << "but shows no frame to a mouse user";
  tap(k::TAB);
  const Frame shown = draw();
  const engine::FRect a2 = manager.focus().current()->rect();
  // Every column from the button's left edge to FOCUS_FRAME_WIDTH − 1 must carry the frame colour;
  // the next column inward and the column just outside must not.
  for (int inside = 0; inside < FOCUS_FRAME_WIDTH; ++inside) {
    EXPECT_EQ(shown.at(static_cast<int>(a2.x) + inside, static_cast<int>(a2.y) + 20), focus_colour) << inside;
  }
  EXPECT_NE(shown.at(static_cast<int>(a2.x) + FOCUS_FRAME_WIDTH, static_cast<int>(a2.y) + 20), focus_colour);
  EXPECT_NE(shown.at(static_cast<int>(a2.x) - 1, static_cast<int>(a2.y) + 20), focus_colour)
      << "drawn inside the button, never over a neighbour";
  // A press at (5, 5) hits no button, yet it hides the frame again.
  manager.on_event(press(5, 5));
  EXPECT_NE(draw().at(static_cast<int>(a2.x) + 1, static_cast<int>(a2.y) + 20), focus_colour);
}

TEST_F(FocusRingTest, ATextFieldKeepsItsKeysAndSharesTheFocusWithTheButtons) {
  auto field = std::make_shared<widgets::InputText>(engine::FRect{100, 400, 200, 30}, 12);
  manager.add(field);
  // The field is added before the block; at y 400 it sits above both rows of buttons.
  add_block();
  // Focus set on the field directly is seen by the manager's focus ring as well.
  field->set_focus(true);
  EXPECT_EQ(manager.focus().current(), field.get());
  // A printable key, Space, the arrows and Backspace are all consumed by the field, and the arrows
  // do not move the focus to a button.
  for (const int typing : {k::from_char('7'), k::SPACE, k::LEFT, k::RIGHT, k::BACKSPACE}) {
    EXPECT_TRUE(tap(typing)) << typing;
    EXPECT_EQ(manager.focus().current(), field.get()) << typing;
  }
  EXPECT_FALSE(tap(k::RETURN)) << "Enter is left to the screen";
  // The field leads in reading order, so Tab goes from it to b1, the first button.
  tap(k::TAB);
  EXPECT_EQ(focused(), "b1");
  EXPECT_FALSE(field->focused()) << "the caret leaves with the focus";
  tap(k::TAB, engine::mod::SHIFT);
  EXPECT_TRUE(field->focused());
}

TEST_F(FocusRingTest, ASelectedTextIsReplacedByTypingAndClearedByBackspace) {
  auto field = std::make_shared<widgets::InputText>(engine::FRect{100, 400, 200, 30}, 12);
  manager.add(field);
  field->set_text("42");
  field->set_focus(true);
  field->select_all();
  // A key press followed by its text event, the pair SDL sends for a typed character; the text
  // event is what replaces the selection.
  manager.on_event(key(k::from_char('7')));
  manager.on_event(typed("7"));
  EXPECT_EQ(field->text(), "7");
  manager.on_event(typed("3"));
  EXPECT_EQ(field->text(), "73") << "the selection ends with the first typed text";
  field->select_all();
  tap(k::BACKSPACE);
  EXPECT_EQ(field->text(), "");
  field->set_text("ab");
  field->select_all();
  // set_text leaves the caret at the end, so LEFT moves it to 1 and drops the selection; x then
  // lands between a and b.
  tap(k::LEFT);
  manager.on_event(typed("x"));
  EXPECT_EQ(field->text(), "axb") << "moving the caret drops the selection";
}

}  // namespace
