/*
 * Runs engine::Window's frame loop with SDL's offscreen video driver and counts, through small
 * View subclasses, how often it updates and draws. frame(seconds) advances by a span of time and
 * reports whether it drew. That lets the tests check the fixed 1/60 s update rate, the cap on
 * updates per frame, and that a view which does not animate is redrawn only after input, a request
 * or a resize. step is checked to draw on every call.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "engine/keys.hpp"
#include "engine/window.hpp"

namespace {

// Views that count what the loop does with them: still, animating by overriding on_update, and one that says
// whether it animates.
class CountingView : public engine::View {
 public:
  void on_draw() override { ++draws; }
  int draws = 0;
};

class TickingView : public CountingView {
 public:
  void on_update(double delta_seconds) override {
    ++updates;
    seconds += delta_seconds;
  }
  int updates = 0;
  double seconds = 0;
};

class SometimesStillView : public TickingView {
 public:
  // Lets a test switch between still and moving while updates keep arriving either way.
  bool animating() const override { return moving; }
  bool moving = false;
};

class FrameLoop : public ::testing::Test {
 protected:
  void SetUp() override { setenv("SDL_VIDEODRIVER", "offscreen", 1); }

  // Runs `count` frames of the real loop, each after `seconds` of real time; returns how many were drawn.
  int run_frames(int count, double seconds) {
    int drawn = 0;
    // frame returns true only when it drew, so the sum counts drawn frames.
    for (int i = 0; i < count; ++i) drawn += window.frame(seconds) ? 1 : 0;
    return drawn;
  }
  void press_a_key() {
    engine::Event key;
    key.type = engine::EventType::KeyPress;
    key.key = engine::key::SPACE;
    window.dispatch(key);
  }

  engine::Window window{engine::Window::Options{320, 200, "Funkelwerk", true}};
};

TEST_F(FrameLoop, UpdatesKeepTheirRateWhateverTheDrawingRate) {
  struct Case {
    int drawn_per_second;
    int expected_updates;  // in one second
  };
  // Below 60 / MAX_UPDATES_PER_FRAME frames a second the world slows down instead of racing ahead.
  for (const Case c : {Case{60, 60}, Case{30, 60}, Case{15, 60}, Case{8, 60}, Case{4, 32}, Case{120, 60}}) {
    auto view = std::make_shared<TickingView>();
    window.show_view(view);
    run_frames(c.drawn_per_second, 1.0 / c.drawn_per_second);
    EXPECT_EQ(view->updates, c.expected_updates) << c.drawn_per_second << " frames a second";
    // The tolerance allows only rounding, so every update must receive exactly 1/60 s whatever the
    // frame length.
    EXPECT_NEAR(view->seconds, c.expected_updates / 60.0, 1e-9) << "every update lasts 1/60 s";
  }
}

TEST_F(FrameLoop, AStillViewIsDrawnOnlyAfterInputOrARequest) {
  auto view = std::make_shared<CountingView>();
  window.show_view(view);
  EXPECT_EQ(run_frames(30, 1.0 / 60), 1) << "shown: drawn once, then left on screen";

  press_a_key();
  EXPECT_EQ(run_frames(30, 1.0 / 60), 1) << "input may change what it shows";

  view->request_redraw();
  EXPECT_EQ(run_frames(30, 1.0 / 60), 1);

  window.set_size(640, 400);
  EXPECT_EQ(run_frames(30, 1.0 / 60), 1) << "a new size needs a new picture";
  // One draw for being shown plus one each after the key, the request and the resize.
  EXPECT_EQ(view->draws, 4);
}

TEST_F(FrameLoop, AViewThatUpdatesIsDrawnEveryFrameUnlessItSaysItIsStill) {
  auto ticking = std::make_shared<TickingView>();
  window.show_view(ticking);
  EXPECT_EQ(run_frames(30, 1.0 / 60), 30) << "overriding on_update counts as animating";

  auto still = std::make_shared<SometimesStillView>();
  window.show_view(still);
  // A freshly shown SometimesStillView draws only its first frame because animating returns false.
  EXPECT_EQ(run_frames(30, 1.0 / 60), 1);
  EXPECT_EQ(still->updates, 30) << "a still view still gets its updates";
  still->moving = true;
  EXPECT_EQ(run_frames(30, 1.0 / 60), 30);
}

TEST_F(FrameLoop, StepKeepsDrawingEveryFrameForTests) {
  auto view = std::make_shared<CountingView>();
  window.show_view(view);
  // step draws every time, although CountingView neither animates nor asks for a redraw.
  for (int i = 0; i < 5; ++i) window.step(0.5);
  EXPECT_EQ(view->draws, 5);
  EXPECT_EQ(window.drawn_frames(), 5);
}

}  // namespace
