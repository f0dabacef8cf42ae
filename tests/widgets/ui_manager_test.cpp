/*
 * Tests UIManager's event routing, its bookkeeping of the widget tree, lookup by label and render
 * requests, and how ScreenView offers input to its widgets before its own handlers. Recorder
 * widgets write their name into a shared journal whenever an event is offered to them, so a test
 * can compare the order of offers with an expected list. The GuiTest fixture supplies the manager,
 * the window and the event and drawing helpers.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/keys.hpp"
#include "widgets/gui_fixture.hpp"
#include "widgets/screen_view.hpp"
#include "widgets/space.hpp"

namespace widgets_test {
namespace {

// Writes its name into a journal for every event offered to it and takes the event if told to.
class Recorder : public widgets::Widget {
 public:
  // The journal is held by reference and must outlive the recorder; every recorder has the same 10
  // by 10 rect at the origin.
  Recorder(std::string name, std::vector<std::string>& journal, bool takes = false)
      : Widget({0, 0, 10, 10}), name_(std::move(name)), journal_(journal), takes_(takes) {}
  // Logs first, then runs the hook, so a hook that changes the manager still leaves this offer in
  // the journal.
  bool on_event(const engine::Event& event) override {
    journal_.push_back(name_);
    if (on_offer) on_offer();
    // A taking recorder never offers the event to its children.
    return takes_ || offer_to_children(event);
  }
  std::string label_text() const override { return name_; }
  std::function<void()> on_offer;

 private:
  std::string name_;
  std::vector<std::string>& journal_;
  bool takes_;
};

using UIManagerTest = GuiTest;

// The event stops at middle, so bottom is never offered it and the result is true.
TEST_F(UIManagerTest, OffersEventsTopmostFirstAndStopsAtTheFirstThatTakesThem) {
  std::vector<std::string> journal;
  manager.add(std::make_shared<Recorder>("bottom", journal));
  manager.add(std::make_shared<Recorder>("middle", journal, true));
  manager.add(std::make_shared<Recorder>("top", journal));

  EXPECT_TRUE(manager.on_event(key(engine::key::A)));
  EXPECT_EQ(journal, (std::vector<std::string>{"top", "middle"}));
}

TEST_F(UIManagerTest, ChildrenAreOfferedTopmostFirstBeforeTheWidgetsBeneath) {
  std::vector<std::string> journal;
  manager.add(std::make_shared<Recorder>("beneath", journal));
  auto parent = std::make_shared<Recorder>("parent", journal);
  parent->add(std::make_shared<Recorder>("first child", journal));
  parent->add(std::make_shared<Recorder>("second child", journal));
  manager.add(parent);

  EXPECT_FALSE(manager.on_event(key(engine::key::A)));
  // The parent is offered before its children, the last-added child first, and only after the
  // whole subtree declines does the widget beneath see the event; nobody takes it, so the result
  // is false.
  EXPECT_EQ(journal, (std::vector<std::string>{"parent", "second child", "first child", "beneath"}));
}

TEST_F(UIManagerTest, DisabledManagerTakesNoEventsButStillDraws) {
  std::vector<std::string> journal;
  manager.add(std::make_shared<Recorder>("only", journal, true));
  manager.add(std::make_shared<widgets::Space>(engine::FRect{100, 100, 50, 50}, engine::Color{0, 0, 255}));
  manager.disable();

  // While disabled, the recorder that would take the press is never offered it, yet drawing still
  // shows the blue space.
  EXPECT_FALSE(manager.on_event(press(5, 5)));
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(draw().at(120, 120), opaque(0, 0, 255));

  manager.enable();
  // Re-enabling restores delivery; the recorder at the origin takes the press at 5, 5.
  EXPECT_TRUE(manager.on_event(press(5, 5)));
}

TEST_F(UIManagerTest, AddRemoveAndClearKeepTheDrawingOrder) {
  std::vector<std::string> journal;
  auto a = std::make_shared<Recorder>("a", journal);
  auto b = std::make_shared<Recorder>("b", journal);
  manager.add(a);
  manager.add(b);
  // Adding sets the widget's manager pointer; removing or clearing sets it back to null.
  EXPECT_EQ(a->manager(), &manager);

  manager.remove(a.get());
  ASSERT_EQ(manager.widgets().size(), 1u);
  EXPECT_EQ(manager.widgets().front(), b);
  EXPECT_EQ(a->manager(), nullptr);
  manager.remove(a.get());  // removing twice changes nothing
  EXPECT_EQ(manager.widgets().size(), 1u);

  manager.clear();
  EXPECT_TRUE(manager.widgets().empty());
  EXPECT_EQ(b->manager(), nullptr);
}

TEST_F(UIManagerTest, RemovingANestedWidgetThroughTheManagerTakesItFromItsParent) {
  std::vector<std::string> journal;
  auto parent = std::make_shared<Recorder>("parent", journal);
  auto child = std::make_shared<Recorder>("child", journal);
  parent->add(child);
  manager.add(parent);
  EXPECT_EQ(child->manager(), &manager);

  // Removing a nested widget through the manager detaches it from its parent as well.
  manager.remove(child.get());
  EXPECT_TRUE(parent->children().empty());
  EXPECT_EQ(child->parent(), nullptr);
}

TEST_F(UIManagerTest, AWidgetMovedIntoAParentLeavesTheManagersTopLevel) {
  std::vector<std::string> journal;
  auto parent = std::make_shared<Recorder>("parent", journal);
  auto moved = std::make_shared<Recorder>("moved", journal);
  manager.add(moved);
  manager.add(parent);
  // Adding moved to the parent takes it out of the top-level list, yet it keeps its manager
  // pointer.
  parent->add(moved);

  EXPECT_EQ(manager.widgets(), (std::vector<widgets::WidgetPtr>{parent}));
  EXPECT_EQ(moved->manager(), &manager);
  manager.on_event(key(engine::key::A));
  EXPECT_EQ(journal, (std::vector<std::string>{"parent", "moved"}));  // offered once, through its parent
}

TEST_F(UIManagerTest, AHandlerThatClearsTheManagerEndsTheOfferSafely) {
  std::vector<std::string> journal;
  manager.add(std::make_shared<Recorder>("beneath", journal));
  auto top = std::make_shared<Recorder>("top", journal);
  // Clears the manager from inside the offer, while the manager is still going through its
  // widgets.
  top->on_offer = [this] { manager.clear(); };
  manager.add(top);

  // The offer ends with false once the list is cleared.
  EXPECT_FALSE(manager.on_event(key(engine::key::A)));
  EXPECT_EQ(journal, (std::vector<std::string>{"top"}));  // the removed widget beneath is not offered the event
}

TEST_F(UIManagerTest, FindsTheTopmostWidgetByLabelAlsoWhenNested) {
  std::vector<std::string> journal;
  auto lower = std::make_shared<Recorder>("Ok", journal);
  auto box = std::make_shared<Recorder>("box", journal);
  auto upper = std::make_shared<Recorder>("Ok", journal);
  box->add(upper);
  manager.add(lower);
  manager.add(box);

  // upper is nested in box, which was added after lower, so it is searched first and wins.
  EXPECT_EQ(manager.find_by_label("Ok"), upper.get());
  EXPECT_EQ(manager.find_by_label("missing"), nullptr);
  // find_all walks nested widgets too, so both Ok recorders count.
  EXPECT_EQ(manager.find_all([](const widgets::Widget& w) { return w.label_text() == "Ok"; }).size(), 2u);
}

TEST_F(UIManagerTest, ChangesRequestARender) {
  // Drawing clears any pending render request.
  manager.draw(window.renderer());
  EXPECT_FALSE(manager.render_requested());
  auto space = std::make_shared<widgets::Space>(engine::FRect{0, 0, 5, 5});
  manager.add(space);
  EXPECT_TRUE(manager.render_requested());
  manager.draw(window.renderer());
  // A child added below a top-level widget also requests a render.
  space->add(std::make_shared<widgets::Space>(engine::FRect{0, 0, 1, 1}));
  EXPECT_TRUE(manager.render_requested());
}

// A screen that records which of its own handlers ran.
class RecordingScreen : public widgets::ScreenView {
 public:
  // Records only keys and mouse presses; the other handlers keep ScreenView's behaviour.
  void on_key_press(int key, int) override { keys.push_back(key); }
  void on_mouse_press(float, float, int, int) override { ++presses; }
  std::vector<int> keys;
  int presses = 0;
};

TEST_F(UIManagerTest, ScreenOffersInputToItsWidgetsBeforeItsOwnHandlers) {
  auto screen = std::make_shared<RecordingScreen>();
  std::vector<std::string> journal;
  auto taker = std::make_shared<Recorder>("taker", journal, false);
  screen->ui().add(taker);
  // Enabled explicitly, since a disabled manager takes no events.
  screen->ui().enable();

  // The non-taking recorder sees the key first, then the screen's own handler still gets it.
  screen->dispatch(key(engine::key::M));
  EXPECT_EQ(journal, (std::vector<std::string>{"taker"}));
  EXPECT_EQ(screen->keys, (std::vector<int>{engine::key::M}));

  screen->ui().clear();
  screen->ui().add(std::make_shared<Recorder>("taker", journal, true));
  // The taking recorder keeps both the key and the press, so the key count stays 1 and presses
  // stays 0.
  screen->dispatch(key(engine::key::M));
  screen->dispatch(press(1, 1));
  EXPECT_EQ(screen->keys.size(), 1u);
  EXPECT_EQ(screen->presses, 0);
}

}  // namespace
}  // namespace widgets_test
