#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "data/game.hpp"
#include "engine/keys.hpp"
#include "engine/paths.hpp"
#include "engine/sound.hpp"
#include "maps/map_loader.hpp"
#include "views/game_view.hpp"
#include "views/main_window.hpp"
#include "views/start_view.hpp"

namespace {

// One frame of the world view on the demo city while the avatar walks, at the scale of the benchmark's argument.
void BM_WorldFrameOnTheCity(benchmark::State& state) {
  const auto data = std::filesystem::temp_directory_path() / "funkelwerk-bench-world";
  std::filesystem::create_directories(data / "Funkelwerk");
  setenv("XDG_DATA_HOME", data.c_str(), 1);
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  std::ofstream(data / "Funkelwerk" / "Bench.player") << "{\"scale\": " << state.range(0) << "}";
  engine::set_app_root(FUNKELWERK_SOURCE_ROOT);
  engine::audio::init(true);
  gd.reset();
  maps::reset_map_loader();
  {
    const auto window = open_main_window(true);
    while (!window->start_view->done) window->step(1.0 / 60);
    window->start_view->start_game("Bench");
    GameView& world = *window->game_view;
    // Walk back and forth along the street so that the camera keeps moving over the town.
    int walking = engine::key::RIGHT;
    world.on_key_press(walking, 0);
    for (auto _ : state) {
      window->step(1.0 / 60);
      const float x = world.player_sprite->center_x;
      const int wanted = x > 900 ? engine::key::LEFT : x < 100 ? engine::key::RIGHT : walking;
      if (wanted != walking) {
        world.on_key_release(walking, 0);
        world.on_key_press(wanted, 0);
        walking = wanted;
      }
    }
  }
  engine::audio::clear_log();
  std::filesystem::remove_all(data);
}
BENCHMARK(BM_WorldFrameOnTheCity)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace
