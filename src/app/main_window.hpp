#pragma once

#include <memory>

#include "app/read_aloud.hpp"
#include "screens/screen_host.hpp"

namespace app {

// The application window: the window of the screens, plus what runs over every screen (messages for the learner,
// reading aloud, the preview mark).
class MainWindow : public screens::ScreenHost {
 public:
  explicit MainWindow(bool headless = false);

  // The window that exists now.
  static MainWindow& get();

  // Before each frame, messages that the store or the loaders left for the learner go onto the current screen,
  // and reading aloud goes on.
  void before_frame() override;
  // Over every screen of a preview, the mark that says so.
  void after_draw() override;

 protected:
  bool intercept(const engine::Event& event) override;

 private:
  ReadAloud read_aloud_;
};

// The start-up sequence: window, centred, start screen set up and shown. The caller runs the frame loop.
std::unique_ptr<MainWindow> open_main_window(bool headless);

}  // namespace app
