/*
 * Checks the order in which the window calls a view's hooks, and how long a replaced view stays
 * alive. RecordingView adds one line per hook call to a journal vector that the fixture owns. On a
 * key press it also asks the window to show each view in then_show in turn. Each test shows a view
 * on the fixture's offscreen window, dispatches events and steps a frame. It then compares the
 * journal or checks whether a weak pointer has expired.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/keys.hpp"
#include "engine/window.hpp"

namespace {

using engine::Event;
using engine::EventType;

// Records what the window calls on it; a key press shows the views named in `then_show`, one after the other.
class RecordingView : public engine::View {
 public:
  // The journal is held by reference, so every view in a test writes into the fixture's one vector
  // and the test reads the whole sequence from there.
  RecordingView(std::string name, std::vector<std::string>& journal) : name_(std::move(name)), journal_(journal) {}

  void on_show_view() override { journal_.push_back(name_ + " show"); }
  void on_hide_view() override { journal_.push_back(name_ + " hide"); }
  void on_draw() override { journal_.push_back(name_ + " draw"); }
  void on_update(double) override { journal_.push_back(name_ + " update"); }
  void on_key_press(int, int) override {
    journal_.push_back(name_ + " key");
    // Goes through Window::instance() rather than a stored pointer, so this relies on the
    // fixture's window being the instance that call returns.
    for (const auto& view : then_show) engine::Window::instance().show_view(view);
  }

  std::vector<engine::ViewPtr> then_show;

 private:
  std::string name_;
  std::vector<std::string>& journal_;
};

class ViewProtocol : public ::testing::Test {
 protected:
  void SetUp() override { setenv("SDL_VIDEODRIVER", "offscreen", 1); }
  // The 1280 by 720 size and the title are the values
  // HeadlessWindowKeepsItsSizeTitleAndRecordsBlocks reads back.
  engine::Window window{engine::Window::Options{1280, 720, "Funkelwerk", true}};
  std::vector<std::string> journal;
};

TEST_F(ViewProtocol, TheLastViewShownInOneHandlerIsCurrentAndTheEarlierOneIsNeverDrawn) {
  auto start = std::make_shared<RecordingView>("start", journal);
  auto a = std::make_shared<RecordingView>("A", journal);
  auto b = std::make_shared<RecordingView>("B", journal);
  start->then_show = {a, b};
  window.show_view(start);

  Event key;
  key.type = EventType::KeyPress;
  key.key = engine::key::F1;
  window.dispatch(key);
  window.step(1.0 / 60);

  EXPECT_EQ(window.current_view(), b);
  // Both show_view calls happen inside start's key handler: A is shown and hidden again at once,
  // and only B, the last one shown, gets the update and draw of the following step.
  const std::vector<std::string> expected{"start show", "start key", "start hide", "A show", "A hide",
                                          "B show",     "B update",  "B draw"};
  EXPECT_EQ(journal, expected);
}

TEST_F(ViewProtocol, AViewReplacedInsideItsOwnHandlerLivesUntilTheHandlerReturns) {
  std::weak_ptr<RecordingView> watched;
  {
    auto first = std::make_shared<RecordingView>("first", journal);
    first->then_show = {std::make_shared<RecordingView>("second", journal)};
    watched = first;
    window.show_view(first);
  }
  Event key;
  key.type = EventType::KeyPress;
  window.dispatch(key);  // would crash under the sanitizer if the handler's object died inside the call
  EXPECT_FALSE(watched.expired()) << "kept until the end of the frame";
  // Ending the frame lets the window drop the replaced view, and with it the last owner.
  window.step(1.0 / 60);
  EXPECT_TRUE(watched.expired());
}

TEST_F(ViewProtocol, AHeldKeyReachesTheScreenOnce) {
  auto view = std::make_shared<RecordingView>("view", journal);
  window.show_view(view);
  Event key;
  key.type = EventType::KeyPress;
  window.dispatch(key);
  // Events flagged as repeats must not reach on_key_press, so the journal keeps a single "view
  // key".
  key.repeat = true;
  window.dispatch(key);
  window.dispatch(key);
  EXPECT_EQ(journal, (std::vector<std::string>{"view show", "view key"}));
}

TEST_F(ViewProtocol, HeadlessWindowKeepsItsSizeTitleAndRecordsBlocks) {
  EXPECT_EQ(window.width(), 1280);
  EXPECT_EQ(window.height(), 720);
  EXPECT_EQ(window.title(), "Funkelwerk");
  // Resizing must carry through to the renderer, which is checked instead of the window's own
  // accessors.
  window.set_size(1920, 1080);
  EXPECT_EQ(window.renderer().width(), 1920);
  EXPECT_EQ(window.renderer().height(), 1080);
  window.block(1.0);
  EXPECT_EQ(window.blocks(), std::vector<double>{1.0});
}

}  // namespace
