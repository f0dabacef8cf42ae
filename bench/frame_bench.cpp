#include <benchmark/benchmark.h>

#include <cstdlib>

#include "const.hpp"
#include "engine/window.hpp"

namespace {

// A view that does what every screen does at least: clear the window with its background.
class EmptyView : public engine::View {
 public:
  void on_draw() override { engine::Window::instance().clear(); }
};

void BM_EmptyViewFrame(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  engine::Window window(engine::Window::Options{SCREEN_WIDTH, SCREEN_HEIGHT, "bench", true});
  window.set_background_color(ALMOND);
  window.show_view(std::make_shared<EmptyView>());
  for (auto _ : state) window.step(1.0 / 60.0);
}
BENCHMARK(BM_EmptyViewFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
