#include <exception>
#include <iostream>

#include "app/main_window.hpp"
#include "engine/sound.hpp"

using app::open_main_window;

int main() {
  try {
    const auto window = open_main_window(false);
    // The start screen shows before the sound output opens: finding the sound device (or learning that there
    // is none) takes longer than drawing the screen, and nothing plays a sound before a game starts.
    window->frame(0.0);
    engine::audio::init(false);
    window->run();
  } catch (const std::exception& error) {
    std::cerr << "Funkelwerk kann nicht starten: " << error.what() << '\n';
    engine::audio::shutdown();
    return 1;
  }
  engine::audio::shutdown();
  return 0;
}
