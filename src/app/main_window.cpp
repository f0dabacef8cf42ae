/*
 * The game window built on the screen host. Before each frame it lets reading aloud follow the
 * current screen and puts any waiting notices onto that screen. After drawing, a preview gets its
 * mark. Keys pass through intercept before any screen sees them. open_main_window builds the
 * window, fits it to the display and shows a set-up start screen.
 */
#include "app/main_window.hpp"

#include <stdexcept>

#include "app/preview_mark.hpp"
#include "const.hpp"
#include "screens/display_fit.hpp"
#include "engine/keys.hpp"
#include "screens/notice_view.hpp"
#include "screens/preview_files.hpp"
#include "screens/start_view.hpp"
#include "store/game.hpp"
#include "store/notices.hpp"

using screens::StartView;
using screens::show_notice;
using store::gd;
using store::take_notices;

namespace app {

MainWindow::MainWindow(bool headless)
    : screens::ScreenHost(Options{SCREEN_WIDTH, SCREEN_HEIGHT, std::string(SCREEN_TITLE), headless}) {}

MainWindow& MainWindow::get() {
  // Throws when the engine's window is some other kind of Window, so callers never get a null
  // reference.
  auto* window = dynamic_cast<MainWindow*>(&engine::Window::instance());
  if (window == nullptr) throw std::logic_error("the window is not the game window");
  return *window;
}

void MainWindow::before_frame() {
  read_aloud_.follow(current_view());
  // Without a current screen the notices are not taken at all, so they are not shown onto nothing.
  if (!current_view()) return;
  const auto messages = take_notices();
  for (const std::string& message : messages) show_notice(message);
  // One redraw covers the whole batch of notices shown this frame.
  if (!messages.empty() && current_view()) current_view()->request_redraw();
}

void MainWindow::after_draw() {
  if (gd.is_preview()) draw_preview_mark(renderer(), width(), height());
}

bool MainWindow::intercept(const engine::Event& event) {
  // The file list key is taken only in a preview with a game view open. Repeats of a held key are
  // swallowed, so the list opens once.
  if (gd.is_preview() && game_view && event.type == engine::EventType::KeyPress &&
      event.key == PREVIEW_FILES_KEY) {
    if (!event.repeat) screens::show_preview_files(current_view());
    return true;
  }
  return read_aloud_.on_key(event, current_view());
}

std::unique_ptr<MainWindow> open_main_window(bool headless) {
  auto window = std::make_unique<MainWindow>(headless);
  screens::fit_window_to_display();
  window->start_view = std::make_shared<StartView>();
  window->start_view->setup();
  window->show_view(window->start_view);
  return window;
}

}  // namespace app
