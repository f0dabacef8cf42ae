/*
 * Checks text widgets by drawing them in the headless window and reading the pixels back. It
 * covers where a label puts its line for each alignment, that labels of one size share a baseline,
 * how line breaks and lookup by text behave, the structure and frame of the title bar, and how a
 * text area wraps and clips. Most checks take the bounding box of non-white pixels from
 * Frame::ink.
 */
#include "widgets/label.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "widgets/border.hpp"
#include "widgets/gui_fixture.hpp"
#include "widgets/screen_parts.hpp"
#include "widgets/text_area.hpp"

namespace widgets_test {
namespace {

using LabelTest = GuiTest;

TEST_F(LabelTest, AlignsItsLineLeftCentredOrRightAndCentresItVertically) {
  // The box spans x 200–800 and y 300–340, so its centres lie at 500 across and 320 up.
  const engine::FRect box{200, 300, 600, 40};
  const struct {
    engine::Align align;
    const char* name;
  } cases[] = {{engine::Align::Left, "left"}, {engine::Align::Center, "centre"}, {engine::Align::Right, "right"}};
  for (const auto& c : cases) {
    manager.clear();
    manager.add(std::make_shared<widgets::Label>("Gib deinen Namen ein:", box, 16, true, engine::BLACK, c.align));
    const engine::IRect ink = draw().ink(opaque(255, 255, 255));
    // The assertion ends a case in which no text was drawn, since the bounds checked below would
    // then mean nothing.
    ASSERT_GT(ink.w, 100) << c.name;
    EXPECT_GE(ink.y, 300) << c.name;
    EXPECT_LE(ink.y + ink.h, 340) << c.name;
    EXPECT_NEAR(ink.y + ink.h / 2.0, 320, 4) << c.name;
    switch (c.align) {
      case engine::Align::Left: EXPECT_NEAR(ink.x, 200, 3); break;
      case engine::Align::Center: EXPECT_NEAR(ink.x + ink.w / 2.0, 500, 3); break;
      case engine::Align::Right: EXPECT_NEAR(ink.x + ink.w, 800, 3); break;
    }
  }
}

TEST_F(LabelTest, LabelsOfOneSizeInEqualRowsShareTheirBaseline) {
  // "a" and "x" sit on the baseline; equal bottoms mean equal baselines, whatever else the lines hold.
  manager.add(std::make_shared<widgets::Label>("Hallo Anna", engine::FRect{100, 400, 200, 30}, 16));
  manager.add(std::make_shared<widgets::Label>("x", engine::FRect{400, 400, 80, 30}, 16));
  const Frame frame = draw();
  // Scans rows upward from y 400, the bottom of both labels, and returns the first row with any
  // non-white pixel in the column range, or −1 if there is none.
  const auto bottom_of_ink_in_columns = [&](int from, int to) {
    for (int y = 400; y < 430; ++y) {
      for (int x = from; x < to; ++x) {
        if (frame.at(x, y) != opaque(255, 255, 255)) return y;
      }
    }
    return -1;
  };
  EXPECT_EQ(bottom_of_ink_in_columns(100, 300), bottom_of_ink_in_columns(400, 480));
}

TEST_F(LabelTest, ShowsLineBreaksAsSpacesAndIsFoundByItsText) {
  auto label = std::make_shared<widgets::Label>("zwei\nZeilen", engine::FRect{0, 0, 300, 30}, 12);
  EXPECT_EQ(label->text(), "zwei Zeilen");
  manager.add(label);
  // Lookup uses the current text, so the label is found under its new text.
  label->set_text("neu");
  EXPECT_EQ(manager.find_by_label("neu"), label.get());
}

TEST_F(LabelTest, TitleBarSpansTheWindowInsideAThinFrame) {
  // The bar spans the 1280-wide window from y 670 with height 30; children() shows that it is a
  // Border around exactly one Label.
  const widgets::WidgetPtr bar = widgets::make_title_bar("Starte Funkelwerk", 1280, 670, 30, 20);
  manager.add(bar);
  const auto* border = dynamic_cast<const widgets::Border*>(bar.get());
  ASSERT_NE(border, nullptr);
  ASSERT_EQ(border->children().size(), 1u);
  const auto* label = dynamic_cast<const widgets::Label*>(border->children().front().get());
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->rect(), (engine::FRect{0, 670, 1280, 30}));
  EXPECT_TRUE(label->style().bold);
  EXPECT_EQ(label->align(), engine::Align::Center);
  EXPECT_EQ(manager.find_by_label("Starte Funkelwerk"), label);

  const Frame frame = draw();
  // The label covers rows 670–699, so rows 700 and 669 belong to the frame, and row 685 inside the
  // label stays white.
  EXPECT_EQ(frame.at(5, 700), opaque(64, 64, 64));  // the frame line just above the label
  EXPECT_EQ(frame.at(5, 669), opaque(64, 64, 64));  // and just below it
  EXPECT_EQ(frame.at(5, 685), opaque(255, 255, 255));
}

TEST_F(LabelTest, TextAreaWrapsFromTheTopAndCutsOffBelowItsRectangle) {
  const std::string text = "Dies ist ein langer Text, der in der schmalen Fläche auf viele Zeilen umbrochen wird "
                           "und unten abgeschnitten werden muss, weil er nicht hineinpasst.";
  manager.add(
      std::make_shared<widgets::TextArea>(engine::FRect{100, 100, 200, 60}, text, engine::TextStyle{.size = 16}));
  // The area spans x 100–300 and y 100–160, y-up.
  const engine::IRect ink = draw().ink(opaque(255, 255, 255));
  EXPECT_GE(ink.x, 100);
  EXPECT_LE(ink.x + ink.w, 300);
  EXPECT_GE(ink.y, 100);                 // nothing below the area
  EXPECT_GE(ink.y + ink.h, 150);         // the first line sits at the top
  EXPECT_LE(ink.y + ink.h, 160);
  EXPECT_LT(ink.y, 110);                 // and the text fills the area down to its bottom
}

}  // namespace
}  // namespace widgets_test
