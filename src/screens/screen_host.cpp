/*
 * Returns the application's window as a ScreenHost, throwing logic_error if it is another kind of
 * window.
 */
#include "screens/screen_host.hpp"

#include <stdexcept>

namespace screens {

ScreenHost& ScreenHost::get() {
  auto* window = dynamic_cast<ScreenHost*>(&engine::Window::instance());
  if (window == nullptr) throw std::logic_error("the window is not the game window");
  return *window;
}

}  // namespace screens
