/*
 * Checks how container widgets size and place their children. Border and Space grow around one
 * child, AnchorLayout pins children to edges or centres, and BoxLayout lines them up and takes
 * their combined size. A dialog built from all three lands where the arithmetic says. Containers
 * move their children whenever their own rect changes, which the tests check after set_rect. A
 * last test draws a SpriteWidget to show that it paints the sprite's current texture.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/sprite.hpp"
#include "widgets/anchor_layout.hpp"
#include "widgets/border.hpp"
#include "widgets/box_layout.hpp"
#include "widgets/flat_button.hpp"
#include "widgets/gui_fixture.hpp"
#include "widgets/space.hpp"
#include "widgets/sprite_widget.hpp"
#include "widgets/text_area.hpp"

namespace widgets_test {
namespace {

using LayoutTest = GuiTest;

// A plain Widget of the given size at the origin; it draws nothing, as the Border test shows.
widgets::WidgetPtr block(float w, float h) { return std::make_shared<widgets::Widget>(engine::FRect{0, 0, w, h}); }

TEST_F(LayoutTest, BorderAndSpaceGrowAroundTheirChildAndMoveItAlong) {
  auto inner = block(100, 50);
  inner->set_rect({10, 20, 100, 50});
  auto border = std::make_shared<widgets::Border>(inner, 5, engine::Color{255, 0, 0});
  // A 5 px border adds 5 on each side: {10 − 5, 20 − 5, 100 + 10, 50 + 10}.
  EXPECT_EQ(border->rect(), (engine::FRect{5, 15, 110, 60}));
  auto space = std::make_shared<widgets::Space>(border, engine::Color{0, 255, 0}, 10);
  // The margin of 10 does the same again around the border.
  EXPECT_EQ(space->rect(), (engine::FRect{-5, 5, 130, 80}));

  // Moving the outer widget shifts the whole chain by the same offsets: 200 + 10 for the border
  // and 210 + 5 for the child.
  space->set_rect({200, 200, 130, 80});
  EXPECT_EQ(border->rect(), (engine::FRect{210, 210, 110, 60}));
  EXPECT_EQ(inner->rect(), (engine::FRect{215, 215, 100, 50}));

  manager.add(space);
  const Frame frame = draw();
  EXPECT_EQ(frame.at(202, 240), opaque(0, 255, 0));  // margin
  EXPECT_EQ(frame.at(212, 240), opaque(255, 0, 0));  // frame
  EXPECT_EQ(frame.at(250, 240), opaque(0, 255, 0));  // the plain child is transparent: background shows
}

TEST_F(LayoutTest, AnchorsPlaceChildrenAtEdgesAndCentresWithOffsets) {
  auto layout = std::make_shared<widgets::AnchorLayout>(engine::FRect{100, 100, 400, 300});
  // A 100 × 50 child in the 400 × 300 layout at (100, 100): centred, it sits at (100 + 150, 100 +
  // 125); Left/Top with (20, −20) gives x 120 and y 100 + 300 − 50 − 20 = 330; Right/Bottom with
  // (−20, 20) gives x 100 + 400 − 100 − 20 = 380 and y 120.
  const struct {
    widgets::Anchor anchor;
    engine::FRect expected;
  } cases[] = {
      {{}, {250, 225, 100, 50}},
      {{widgets::AnchorX::Left, widgets::AnchorY::Top, 20, -20}, {120, 330, 100, 50}},
      {{widgets::AnchorX::Right, widgets::AnchorY::Bottom, -20, 20}, {380, 120, 100, 50}},
      {{widgets::AnchorX::Center, widgets::AnchorY::Bottom}, {250, 100, 100, 50}},
  };
  std::vector<widgets::WidgetPtr> children;
  for (const auto& c : cases) {
    children.push_back(block(100, 50));
    layout->add_anchored(children.back(), c.anchor);
    EXPECT_EQ(children.back()->rect(), c.expected);
  }
  // Moving the layout moves its children with their anchors.
  layout->set_rect({0, 0, 400, 300});
  // The Left/Top child at the new origin: x 20 and y 300 − 50 − 20 = 230.
  EXPECT_EQ(children[1]->rect(), (engine::FRect{20, 230, 100, 50}));
  // A child added plainly is centred.
  auto plain = block(10, 10);
  layout->add(plain);
  // (400 − 10) / 2 = 195 and (300 − 10) / 2 = 145.
  EXPECT_EQ(plain->rect(), (engine::FRect{195, 145, 10, 10}));
}

TEST_F(LayoutTest, BoxLayoutsLineUpChildrenWithSpacingAndTakeTheirSize) {
  // Spacing 20, placed at (10, 10), as the rect below shows.
  widgets::BoxLayout row(widgets::Orientation::Horizontal, 20, 10, 10);
  row.add(block(100, 30));
  row.add(block(50, 40));
  // Width 100 + 20 + 50 = 170, height that of the tallest child; the shorter child is centred at
  // 10 + (40 − 30) / 2 = 15.
  EXPECT_EQ(row.rect(), (engine::FRect{10, 10, 170, 40}));
  EXPECT_EQ(row.children()[0]->rect(), (engine::FRect{10, 15, 100, 30}));
  EXPECT_EQ(row.children()[1]->rect(), (engine::FRect{130, 10, 50, 40}));

  widgets::BoxLayout column(widgets::Orientation::Vertical, 5);
  column.add(block(100, 30));
  column.add(block(60, 20));
  // Height 30 + 5 + 20 = 55 and width that of the widest child; the first child goes on top at y
  // 20 + 5 = 25, and the narrower one is centred at x (100 − 60) / 2 = 20.
  EXPECT_EQ(column.rect(), (engine::FRect{0, 0, 100, 55}));
  EXPECT_EQ(column.children()[0]->rect(), (engine::FRect{0, 25, 100, 30}));  // the first child on top
  EXPECT_EQ(column.children()[1]->rect(), (engine::FRect{20, 0, 60, 20}));

  column.set_rect({100, 100, 999, 999});  // only the position counts
  EXPECT_EQ(column.rect(), (engine::FRect{100, 100, 100, 55}));
  EXPECT_EQ(column.children()[1]->rect(), (engine::FRect{120, 100, 60, 20}));
  // Removing a child shrinks the column to what is left.
  column.remove(column.children()[0].get());
  EXPECT_EQ(column.rect(), (engine::FRect{100, 100, 60, 20}));
}

TEST_F(LayoutTest, AFramedDialogCentresInTheWindowWithTextAtTheTopAndButtonsAtTheBottomRight) {
  // Built the way a message box is: window-wide anchor → grey space → 5 px border → box with two anchored parts.
  const float w = 400, h = 280, s = 20, b = 30;
  auto box = std::make_shared<widgets::AnchorLayout>(engine::FRect{0, 0, w, h});
  // The text fills the box less s on each side across, and less three gaps and a button row
  // upward: 280 − 60 − 30 = 190.
  auto text = std::make_shared<widgets::TextArea>(engine::FRect{0, 0, w - 2 * s, h - 3 * s - b}, "Richtig!",
                                              engine::TextStyle{.size = 16});
  box->add_anchored(text, {widgets::AnchorX::Left, widgets::AnchorY::Top, s, -s});
  auto row = std::make_shared<widgets::BoxLayout>(widgets::Orientation::Horizontal, s);
  for (const char* label : {"Ja", "Nein"}) {
    // The buttons are given width 0; the row below measures 220, so each ends up 100 wide with 20
    // between them.
    row->add(std::make_shared<widgets::FlatButton>(label, engine::FRect{0, 0, 0, b}, 12));
  }
  box->add_anchored(row, {widgets::AnchorX::Right, widgets::AnchorY::Bottom, -s, s});
  auto framed =
      std::make_shared<widgets::Space>(std::make_shared<widgets::Border>(box, 5), engine::Color{220, 220, 220});
  auto screen = std::make_shared<widgets::AnchorLayout>(engine::FRect{0, 0, 1280, 720});
  screen->add_anchored(framed);
  manager.add(screen);

  // The border adds 5 a side to 400 × 280, giving 410 × 290, which is centred at (1280 − 410) / 2
  // = 435 and (720 − 290) / 2 = 215; the Space adds nothing around it.
  EXPECT_EQ(framed->rect(), (engine::FRect{435, 215, 410, 290}));
  EXPECT_EQ(box->rect(), (engine::FRect{440, 220, 400, 280}));
  // Text at 440 + 20 = 460 and 220 + 280 − 20 − 190 = 290; row at 440 + 400 − 20 − 220 = 600 and
  // 220 + 20 = 240; Nein, second in the row, at 600 + 100 + 20 = 720.
  EXPECT_EQ(text->rect(), (engine::FRect{460, 290, 360, 190}));
  EXPECT_EQ(row->rect(), (engine::FRect{600, 240, 220, 30}));
  EXPECT_EQ(manager.find_by_label("Nein")->rect(), (engine::FRect{720, 240, 100, 30}));
}

TEST_F(LayoutTest, SpriteWidgetDrawsTheSpritesCurrentPicture) {
  // A 1 × 1 texture stretched over the 64 × 64 widget, so any pixel inside it shows that colour.
  auto sprite = std::make_shared<engine::Sprite>(engine::Texture::from_pixels(1, 1, {0xFF123456u}));
  manager.add(std::make_shared<widgets::SpriteWidget>(engine::FRect{300, 300, 64, 64}, sprite));
  EXPECT_EQ(draw().at(330, 330), opaque(0x12, 0x34, 0x56));
  // Replacing the sprite's texture changes the next draw without touching the widget.
  sprite->set_texture(engine::Texture::from_pixels(1, 1, {0xFF654321u}));
  const Frame frame = draw();
  EXPECT_EQ(frame.at(330, 330), opaque(0x65, 0x43, 0x21));
  // Column 299 is just left of the widget and stays white.
  EXPECT_EQ(frame.at(299, 330), opaque(255, 255, 255));
}

}  // namespace
}  // namespace widgets_test
