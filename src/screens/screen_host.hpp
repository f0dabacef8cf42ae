#pragma once

#include <memory>

#include "engine/window.hpp"

namespace screens {

class StartView;
class GameView;

// The window the screens are shown in, with the two long-lived screens that other screens return to. The
// application builds it; screens reach it through `get`.
class ScreenHost : public engine::Window {
 public:
  using engine::Window::Window;

  // The window that exists now.
  static ScreenHost& get();

  std::shared_ptr<StartView> start_view;  // for the whole run
  std::shared_ptr<GameView> game_view;    // the world of the current game
};

}  // namespace screens
