#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/main_window.hpp"
#include "content/catalogue.hpp"
#include "engine/keys.hpp"
#include "engine/paths.hpp"
#include "engine/renderer.hpp"
#include "engine/sound.hpp"
#include "engine/texture_data.hpp"
#include "screens/game_view.hpp"
#include "screens/start_view.hpp"
#include "store/game.hpp"
#include "world/map_loader.hpp"

using app::MainWindow;
using app::open_main_window;
using screens::GameView;
using store::gd;

namespace {

// The game started headless on the demo world for player "Bench" at `scale` %, with the world view current.
class DemoGame {
 public:
  explicit DemoGame(int scale) {
    setenv("XDG_DATA_HOME", data_.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    std::filesystem::create_directories(data_ / "Funkelwerk");
    std::ofstream(data_ / "Funkelwerk" / "Bench.player") << "{\"scale\": " << scale << "}";
    engine::set_app_root(FUNKELWERK_SOURCE_ROOT);
    engine::audio::init(true);
    gd.reset();
    world::reset_map_loader();
    window_ = open_main_window(true);
    while (!window_->start_view->done) window_->step(1.0 / 60);
    window_->start_view->start_game("Bench");
  }
  ~DemoGame() {
    window_.reset();
    engine::audio::clear_log();
    std::filesystem::remove_all(data_);
  }
  DemoGame(const DemoGame&) = delete;
  DemoGame& operator=(const DemoGame&) = delete;

  MainWindow& window() { return *window_; }
  GameView& world() { return *window_->game_view; }

 private:
  std::filesystem::path data_ = std::filesystem::temp_directory_path() / "funkelwerk-bench-world";
  std::unique_ptr<MainWindow> window_;
};

double milliseconds_since(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// One frame of the world view on the demo city while the avatar walks, at the scale of the benchmark's argument.
// The counter worst_frame_ms is the slowest single frame (target: none over 8 ms).
void BM_WorldFrameOnTheCity(benchmark::State& state) {
  DemoGame game(static_cast<int>(state.range(0)));
  GameView& world = game.world();
  // Walk back and forth along the street so that the camera keeps moving over the town.
  int walking = engine::key::RIGHT;
  world.on_key_press(walking, 0);
  double worst = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    game.window().step(1.0 / 60);
    worst = std::max(worst, milliseconds_since(start));
    const float x = world.player_sprite->center_x;
    const int wanted = x > 900 ? engine::key::LEFT : x < 100 ? engine::key::RIGHT : walking;
    if (wanted != walking) {
      world.on_key_release(walking, 0);
      world.on_key_press(wanted, 0);
      walking = wanted;
    }
  }
  state.counters["worst_frame_ms"] = worst;
}
BENCHMARK(BM_WorldFrameOnTheCity)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

// Entering a map and drawing its first frame, as after walking through a door: the map switch, the update and
// the drawing, with nothing of the map on the window's renderer yet (the pictures made for it are dropped
// before each round, outside the timing).
void BM_FirstFrameAfterEnteringAMap(benchmark::State& state) {
  DemoGame game(static_cast<int>(state.range(0)));
  GameView& world = game.world();
  bool to_house = true;
  double worst = 0;
  for (auto _ : state) {
    state.PauseTiming();
    engine::detail::forget_renderer(game.window().renderer().sdl());
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    if (to_house) {
      world.switch_map("room_01", 11, 13);
    } else {
      world.switch_map(std::string(content::START_MAP), STARTING_X, STARTING_Y);
    }
    game.window().step(1.0 / 60);
    worst = std::max(worst, milliseconds_since(start));
    to_house = !to_house;
  }
  state.counters["worst_frame_ms"] = worst;
}
BENCHMARK(BM_FirstFrameAfterEnteringAMap)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace
