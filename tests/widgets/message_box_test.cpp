/*
 * Checks the message box widget through a UIManager: its scaled geometry, the order of its
 * buttons, how a click or Escape closes it and reports to the optional callback, and that clicks
 * on it stay with it. Each test builds boxes, adds them to the fixture's enabled manager, drives
 * it with mouse and key events from the test support helpers, then inspects the manager's
 * top-level widget list. TearDown resets the global store, so a scale set by one test does not
 * carry into the next.
 */
#include "widgets/message_box.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "engine/window.hpp"
#include "tasks/ui_test_support.hpp"
#include "widgets/flat_button.hpp"
#include "widgets/ui_manager.hpp"

using store::gd;
using widgets::MessageBox;
using widgets::MessageBoxEvent;

namespace {

class MessageBoxTest : public ::testing::Test {
 protected:
  // Scale 100 gives the unscaled sizes the plain tests rely on, such as the 20-pixel margins; the
  // manager is enabled because a disabled one takes no events.
  void SetUp() override {
    use_scale(100);
    manager.enable();
  }
  void TearDown() override { gd.reset(); }

  // Looks only at the manager's top-level list, comparing raw pointers, which is where an open box
  // sits.
  bool holds(const widgets::Widget* widget) const {
    const auto& widgets = manager.widgets();
    return std::any_of(widgets.begin(), widgets.end(), [&](const auto& w) { return w.get() == widget; });
  }

  // Press and release of the left button at one point; whether the release was handled.
  bool click(float x, float y) {
    // The press result is ignored; only the release result is returned.
    manager.on_event(mouse(engine::EventType::MousePress, x, y));
    return manager.on_event(mouse(engine::EventType::MouseRelease, x, y));
  }

  bool click_label(const std::string& label) {
    const widgets::Widget* widget = manager.find_by_label(label);
    // A missing label fails the expectation instead of dereferencing null.
    if (widget == nullptr) return false;
    const engine::FRect& r = widget->rect();
    return click(r.x + r.w / 2, r.y + r.h / 2);
  }

  // 1280 by 720 puts the window centre at 640, 360, which the geometry and click tests rely on.
  engine::Window window{engine::Window::Options{1280, 720, "t", true}};
  widgets::UIManager manager;
};

// Expected sizes at one scale; in each row text_w is box_w less two margins and text_h is box_h
// less three margins and the button height, e.g. at 100 %: 400 - 2 * 20 = 360 and 280 - 3 * 20 -
// 30 = 190.
struct Geometry {
  int percent;
  float box_w, box_h, text_w, text_h, margin, button_h;
};

// Lets gtest print a parameter as its percentage instead of raw bytes.
void PrintTo(const Geometry& g, std::ostream* out) { *out << g.percent << " %"; }

class MessageBoxGeometryTest : public MessageBoxTest, public ::testing::WithParamInterface<Geometry> {};

TEST_P(MessageBoxGeometryTest, SizesComeFromTheScaledParts) {
  const Geometry& g = GetParam();
  // Overrides the fixture's scale 100 before the box is built, so the box takes its sizes from
  // this scale.
  use_scale(g.percent);
  const auto message_box = std::make_shared<MessageBox>("Richtig!");
  manager.add(message_box);
  const MessageBox& box = *message_box;
  const engine::FRect b = box.box_rect();
  EXPECT_EQ(b.w, g.box_w);
  EXPECT_EQ(b.h, g.box_h);

  // The frame of 5 pixels at every scale, centred in the window.
  const engine::FRect f = box.frame_rect();
  EXPECT_EQ(f, (engine::FRect{b.x - 5, b.y - 5, b.w + 10, b.h + 10}));
  EXPECT_FLOAT_EQ(f.x + f.w / 2, 640);
  EXPECT_FLOAT_EQ(f.y + f.h / 2, 360);

  const engine::FRect t = box.text_area().rect();
  // The text hangs one margin below the box's top() and spans the width inside the side margins;
  // at 100 % that is x + 20 with width 360.
  EXPECT_EQ(t, (engine::FRect{b.x + g.margin, b.top() - g.margin - g.text_h, g.text_w, g.text_h}));
  EXPECT_EQ(box.text_area().style().size, gd.scale(16));
  EXPECT_EQ(box.text_area().text(), "Richtig!");

  const engine::FRect ok = manager.find_by_label("Ok")->rect();
  // The Ok button keeps one margin from the right edge and from b.y, while its width follows the
  // label at the scaled font size 12.
  EXPECT_EQ(ok.right(), b.right() - g.margin);
  EXPECT_EQ(ok.y, b.y + g.margin);
  EXPECT_EQ(ok.h, g.button_h);
  EXPECT_EQ(ok.w, widgets::FlatButton::default_width("Ok", gd.scale(12)));
}

// At 75 % the row has text_h 143 and button_h 22, which with three margins of 15 still add up to
// box_h 210.
INSTANTIATE_TEST_SUITE_P(Scales, MessageBoxGeometryTest,
                         ::testing::Values(Geometry{50, 200, 140, 180, 95, 10, 15},
                                           Geometry{75, 300, 210, 270, 143, 15, 22},
                                           Geometry{100, 400, 280, 360, 190, 20, 30},
                                           Geometry{200, 800, 560, 720, 380, 40, 60}),
                         [](const ::testing::TestParamInfo<Geometry>& info) {
                           // Names the tests percent50, percent75 and so on instead of index
                           // numbers.
                           return "percent" + std::to_string(info.param.percent);
                         });

TEST_F(MessageBoxTest, ButtonsStandInOrderWithTheLastAtTheRightMargin) {
  auto box = std::make_shared<MessageBox>("Noch einmal?", std::vector<std::string>{"Ja", "Nein"});
  manager.add(box);
  const engine::FRect ja = manager.find_by_label("Ja")->rect();
  const engine::FRect nein = manager.find_by_label("Nein")->rect();
  // At scale 100 the gap between buttons equals the 20-pixel margin: the last button ends 20 left
  // of the box's right edge and the one before ends 20 left of it.
  EXPECT_EQ(nein.right(), box->box_rect().right() - 20);
  EXPECT_EQ(ja.right(), nein.x - 20);
  EXPECT_EQ(ja.y, nein.y);
}

TEST_F(MessageBoxTest, EitherButtonClosesAndNamesItselfInTheCallback) {
  // A fresh box per label; the box from the first pass was already removed by its click.
  for (const std::string label : {"Ja", "Nein"}) {
    std::optional<std::string> clicked;
    auto box = std::make_shared<MessageBox>("Frage", std::vector<std::string>{"Ja", "Nein"},
                                            [&](const MessageBoxEvent& event) {
                                              // A button click arrives as the ClickEvent
                                              // alternative of MessageBoxEvent, whose source is
                                              // the pressed button.
                                              clicked = std::get<widgets::ClickEvent>(event).source->label_text();
                                            });
    manager.add(box);
    EXPECT_TRUE(click_label(label));
    EXPECT_FALSE(holds(box.get()));
    EXPECT_EQ(clicked, label);
  }
}

TEST_F(MessageBoxTest, EscapeActsAsOkAndEndsTheKeysWay) {
  std::optional<engine::Event> closed_by;
  auto box =
      std::make_shared<MessageBox>("Falsch.\n\nTipp: rechne nach.", std::vector<std::string>{"Ok"},
                                   [&](const MessageBoxEvent& event) { closed_by = std::get<engine::Event>(event); });
  manager.add(box);
  EXPECT_FALSE(manager.on_event(key_press(engine::key::A)));  // other keys are not the box's
  EXPECT_TRUE(holds(box.get()));

  // Escape is taken, closes the box and reaches the callback as the engine::Event alternative,
  // carrying the key.
  EXPECT_TRUE(manager.on_event(key_press(engine::key::ESCAPE)));
  EXPECT_FALSE(holds(box.get()));
  ASSERT_TRUE(closed_by);
  EXPECT_EQ(closed_by->key, engine::key::ESCAPE);
}

TEST_F(MessageBoxTest, WithoutACallbackOkAndEscapeOnlyRemoveTheBox) {
  // Built from text alone, the box still has an Ok button that closes it.
  auto by_click = std::make_shared<MessageBox>("Hallo");
  manager.add(by_click);
  EXPECT_TRUE(click_label("Ok"));
  EXPECT_FALSE(holds(by_click.get()));

  auto by_key = std::make_shared<MessageBox>("Hallo");
  manager.add(by_key);
  EXPECT_TRUE(manager.on_event(key_press(engine::key::ESCAPE)));
  // Escape removed the last top-level widget, leaving the manager empty.
  EXPECT_TRUE(manager.widgets().empty());
}

TEST_F(MessageBoxTest, CallbackRunsAfterTheBoxIsGoneAndMayOpenTheNext) {
  const MessageBox* first = nullptr;
  bool first_was_held = true;
  // Records whether the first box is still in the manager and opens a second; the recorded false
  // shows removal happens before the callback runs.
  auto box = std::make_shared<MessageBox>("Erste", std::vector<std::string>{"Ok"}, [&](const MessageBoxEvent&) {
    first_was_held = holds(first);
    manager.add(std::make_shared<MessageBox>("Zweite"));
  });
  first = box.get();
  manager.add(box);
  box.reset();  // the manager holds the only reference, as on a real screen
  EXPECT_TRUE(click_label("Ok"));
  EXPECT_FALSE(first_was_held);
  ASSERT_EQ(manager.widgets().size(), 1u);
  // The second box is the only top-level widget, so the add inside the callback outlived the first
  // box's removal.
  EXPECT_EQ(static_cast<const MessageBox&>(*manager.widgets()[0]).text_area().text(), "Zweite");
}

TEST_F(MessageBoxTest, ClicksOnTheBoxNeverReachWhatLiesBeneath) {
  int beneath_clicks = 0;
  int beside_clicks = 0;
  // This button spans 540 to 740 by 300 to 420, under the box's centre at 640, 360.
  auto beneath = std::make_shared<widgets::FlatButton>("Antwort", engine::FRect{540, 300, 200, 120}, 12);
  beneath->on_click = [&](const widgets::ClickEvent&) { ++beneath_clicks; };
  auto beside = std::make_shared<widgets::FlatButton>("Weiter", engine::FRect{10, 10, 200, 40}, 12);
  beside->on_click = [&](const widgets::ClickEvent&) { ++beside_clicks; };
  manager.add(beneath);
  manager.add(beside);
  auto box = std::make_shared<MessageBox>("Hallo");
  manager.add(box);

  EXPECT_TRUE(click(640, 360));  // on the box's text, over the button beneath
  const engine::FRect f = box->frame_rect();
  EXPECT_TRUE(click(f.x + 1, f.y + 1));  // on the frame
  EXPECT_EQ(beneath_clicks, 0);
  EXPECT_TRUE(holds(box.get()));

  // (100, 30) lies inside the Weiter button at 10 to 210 by 10 to 50 and outside the box, so the
  // click passes through while the box stays open.
  EXPECT_TRUE(click(100, 30));  // beside the box
  EXPECT_EQ(beside_clicks, 1);
  EXPECT_TRUE(holds(box.get()));
}

}  // namespace
