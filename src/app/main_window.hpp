#pragma once

#include <memory>

#include "app/read_aloud.hpp"
#include "engine/window.hpp"

namespace screens { class StartView; }

namespace screens { class GameView; }

namespace app {

// The application window: the one engine window plus the two long-lived screens that other screens return to.
class MainWindow : public engine::Window {
 public:
  explicit MainWindow(bool headless = false);

  // The window that exists now.
  static MainWindow& get();

  // Before each frame, messages that the store or the loaders left for the learner go onto the current screen,
  // and reading aloud goes on.
  void before_frame() override;
  // Over every screen of a preview, the mark that says so.
  void after_draw() override;

  std::shared_ptr<screens::StartView> start_view;  // for the whole run
  std::shared_ptr<screens::GameView> game_view;    // the world of the current game

 protected:
  bool intercept(const engine::Event& event) override;

 private:
  ReadAloud read_aloud_;
};

// The start-up sequence: window, centred, start screen set up and shown. The caller runs the frame loop.
std::unique_ptr<MainWindow> open_main_window(bool headless);

}  // namespace app
