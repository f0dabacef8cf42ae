/*
 * Tests the buttons inside a GuiTest fixture whose manager takes the widgets and whose draw()
 * returns a frame that is read pixel by pixel. It covers clicks made of a press and release inside
 * the button, which of two overlapping buttons is hit, a handler removing its own button, hover
 * and press shading, label placement and wrapping in flat buttons, their default width, and a
 * texture button showing a cut of a picture inside a border. Events go through the manager or the
 * fixture's click helper.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "widgets/flat_button.hpp"
#include "widgets/gui_fixture.hpp"
#include "widgets/screen_parts.hpp"
#include "widgets/space.hpp"
#include "widgets/texture_button.hpp"

namespace widgets_test {
namespace {

using ButtonTest = GuiTest;

TEST_F(ButtonTest, ReleaseInsideAfterPressInsideClicksAndNamesTheButton) {
  auto button = widgets::make_standard_button("Weiter", {100, 100, 200, 40}, 12);
  std::vector<std::string> clicked;
  button->on_click = [&](const widgets::ClickEvent& event) { clicked.push_back(event.source->label_text()); };
  manager.add(button);

  // The handler reads the label from the event's source button.
  click(150, 120);
  EXPECT_EQ(clicked, std::vector<std::string>{"Weiter"});

  // A press that starts or ends outside is no click.
  manager.on_event(press(150, 120));
  manager.on_event(release(50, 50));
  manager.on_event(press(50, 50));
  manager.on_event(release(150, 120));
  EXPECT_EQ(clicked.size(), 1u);
}

TEST_F(ButtonTest, OnlyTheTopmostOfOverlappingButtonsIsClicked) {
  int lower_clicks = 0;
  int upper_clicks = 0;
  auto lower = widgets::make_standard_button("unten", {0, 0, 100, 100}, 12);
  lower->on_click = [&](const widgets::ClickEvent&) { ++lower_clicks; };
  auto upper = widgets::make_standard_button("oben", {50, 50, 100, 100}, 12);
  upper->on_click = [&](const widgets::ClickEvent&) { ++upper_clicks; };
  manager.add(lower);
  manager.add(upper);

  // (75, 75) lies in both buttons and the one added last is hit; (25, 25) lies only in the lower
  // one.
  click(75, 75);
  click(25, 25);
  EXPECT_EQ(upper_clicks, 1);
  EXPECT_EQ(lower_clicks, 1);
}

TEST_F(ButtonTest, AHandlerMayRemoveItsOwnButton) {
  auto button = widgets::make_standard_button("Ok", {0, 0, 100, 40}, 12);
  button->on_click = [this](const widgets::ClickEvent& event) {
    manager.remove(event.source);
    EXPECT_EQ(event.source->label_text(), "Ok");  // still alive while its handler runs
  };
  manager.add(button);
  // The test drops its own pointer, so the manager's reference is the only one left when the
  // handler removes the button.
  button.reset();
  click(10, 10);
  EXPECT_TRUE(manager.widgets().empty());
}

TEST_F(ButtonTest, HoverLightensAndPressDarkensTheBackground) {
  auto button = widgets::make_standard_button("Ok", {100, 100, 120, 40}, 12);
  manager.add(button);
  const auto shown = [&] { return draw().at(103, 103); };
  // (103, 103) is near a corner, away from the label, so it shows the idle background of 100, 100,
  // 100.
  EXPECT_EQ(shown(), opaque(100, 100, 100));

  manager.on_event(motion(110, 110));
  const std::uint32_t hovered = shown();
  // `& 0xFF` keeps the pixel's lowest byte, one colour channel: hovering raises it above 100, and
  // pressing lowers it below 100.
  EXPECT_GT(hovered & 0xFF, 100u);

  manager.on_event(press(110, 110));
  EXPECT_LT(shown() & 0xFF, 100u);

  manager.on_event(release(110, 110));
  manager.on_event(motion(10, 10));
  // Releasing and then moving away restores the idle colour.
  EXPECT_EQ(shown(), opaque(100, 100, 100));
}

TEST_F(ButtonTest, LabelIsWhiteAndCentred) {
  manager.add(widgets::make_standard_button("Mitte", {100, 100, 300, 60}, 12));
  const Frame frame = draw();
  int min_x = 10000, max_x = -1, min_y = 10000, max_y = -1;
  for (int y = 100; y < 160; ++y) {
    for (int x = 100; x < 400; ++x) {
      // Label pixels are those whose low byte is above 200 on the grey of 100. Their bounding box
      // should be centred on the button's middle, (250, 130).
      if ((frame.at(x, y) & 0xFF) <= 200) continue;  // only light text pixels on the grey button
      min_x = std::min(min_x, x);
      max_x = std::max(max_x, x);
      min_y = std::min(min_y, y);
      max_y = std::max(max_y, y);
    }
  }
  ASSERT_GE(max_x, 0);
  EXPECT_NEAR((min_x + max_x) / 2.0, 250, 2);
  EXPECT_NEAR((min_y + max_y) / 2.0, 130, 3);
}

TEST_F(ButtonTest, ALongLabelWrapsInsideItsButtonAndTellsWhetherItFits) {
  // White label pixels on black everywhere, so that a label spilling out of its button would show.
  constexpr engine::Color black{0, 0, 0};
  const std::string label = "Der Sicherungskasten mit dem Fehlerstromschutzschalter";
  const engine::FRect r{100, 100, 200, 80};
  manager.add(std::make_shared<widgets::Space>(engine::FRect{0, 0, 1280, 720}, black));
  manager.add(std::make_shared<widgets::FlatButton>(label, r, 12, black));
  // The black Space behind a black button leaves only the label's pixels differing from opaque
  // black, and `ink` gives their box.
  const engine::IRect ink = draw().ink(opaque(0, 0, 0));
  ASSERT_GT(ink.w, 0);
  EXPECT_GE(ink.x, r.x);
  EXPECT_LE(ink.x + ink.w, r.x + r.w) << "the label keeps inside the button's width";
  EXPECT_GT(ink.h, 40) << "on more than one line";
  EXPECT_GE(ink.y, r.y);
  EXPECT_LE(ink.y + ink.h, r.y + r.h);

  // label_fits takes the width, height and font size: the label fits in 200 × 80 but not in 200 ×
  // 30.
  EXPECT_TRUE(widgets::FlatButton::label_fits(label, r.w, r.h, 12));
  EXPECT_FALSE(widgets::FlatButton::label_fits(label, r.w, 30, 12)) << "three lines in a button one line high";
  EXPECT_TRUE(widgets::FlatButton::label_fits("Ja", 100, 30, 12));
}

TEST_F(ButtonTest, TwoLinesInAButtonOneLineHighAreSetSmallerToStayInside) {
  constexpr engine::Color black{0, 0, 0};
  const std::string label = "Nicht ins Wasser fassen, einen Erwachsenen holen und den Strom abschalten lassen";
  const engine::FRect r{100, 100, 390, 30};
  // The label does not fit at size 12; the button sets it smaller so that two lines, more than 20
  // pixels of ink, stay within its 30 pixels.
  ASSERT_FALSE(widgets::FlatButton::label_fits(label, r.w, r.h, 12));
  manager.add(std::make_shared<widgets::Space>(engine::FRect{0, 0, 1280, 720}, black));
  manager.add(std::make_shared<widgets::FlatButton>(label, r, 12, black));
  const engine::IRect ink = draw().ink(opaque(0, 0, 0));
  ASSERT_GT(ink.w, 0);
  EXPECT_GE(ink.y, r.y);
  EXPECT_LE(ink.y + ink.h, r.y + r.h) << "no line runs over the top or the bottom";
  EXPECT_GT(ink.h, 20) << "two lines";
}

TEST_F(ButtonTest, DefaultWidthFitsTheLabelWithAMinimum) {
  // The least width is 100 at size 12 and grows with the font, to 200 at size 24; long labels are
  // wider still.
  EXPECT_EQ(widgets::FlatButton::default_width("Ok", 12), 100);
  EXPECT_EQ(widgets::FlatButton::default_width("Ok", 24), 200) << "the least width grows with the font";
  const float wide = widgets::FlatButton::default_width("Eine sehr lange Beschriftung für einen Knopf", 12);
  EXPECT_GT(wide, 300);
  EXPECT_GT(widgets::FlatButton::default_width("Eine sehr lange Beschriftung für einen Knopf", 16), wide);
  const widgets::FlatButton button("Ok", {10, 20, 0, 30}, 12);
  // A width of 0 in the rectangle is replaced by the default width of 100.
  EXPECT_EQ(button.rect(), (engine::FRect{10, 20, 100, 30}));
}

TEST_F(ButtonTest, TextureButtonStretchesItsCutOutAndClicks) {
  // A 4 × 2 picture: the left half red, the right half green; the button shows the right half.
  std::vector<std::uint32_t> pixels(8, 0xFFFF0000u);
  // The pixels are stored row by row, four to a row, so columns 2 and 3 of each row turn green.
  for (int row = 0; row < 2; ++row) pixels[row * 4 + 2] = pixels[row * 4 + 3] = 0xFF00FF00u;
  const engine::Texture picture = engine::Texture::from_pixels(4, 2, pixels);
  // The cut {2, 0, 2, 2} is the right half of the picture, stretched over 80 × 80 with a blue
  // border 3 pixels wide.
  auto button = std::make_shared<widgets::TextureButton>(picture.region({2, 0, 2, 2}), engine::FRect{200, 200, 80, 80},
                                                         3, engine::Color{0, 0, 255});
  int clicks = 0;
  button->on_click = [&](const widgets::ClickEvent& event) { clicks += event.source == button.get(); };
  manager.add(button);

  const Frame frame = draw();
  EXPECT_EQ(frame.at(240, 240), opaque(0, 255, 0));
  // x 201 lies within the border, which covers 200 to 202; x 204 is past it and shows the picture.
  EXPECT_EQ(frame.at(201, 240), opaque(0, 0, 255));  // the border lies inside the button's edge
  EXPECT_EQ(frame.at(204, 240), opaque(0, 255, 0));
  click(240, 240);
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace widgets_test
