#include <exception>
#include <iostream>

#include "engine/sound.hpp"
#include "views/main_window.hpp"

int main() {
  try {
    engine::audio::init(false);
    const auto window = open_main_window(false);
    window->run();
  } catch (const std::exception& error) {
    std::cerr << "Funkelwerk kann nicht starten: " << error.what() << '\n';
    engine::audio::shutdown();
    return 1;
  }
  engine::audio::shutdown();
  return 0;
}
