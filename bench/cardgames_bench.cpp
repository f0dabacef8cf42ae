// Dealing a memory happens inside one frame when the task is shown (shuffle, 16 card buttons, the text panel); it
// must stay well under a frame's budget of 16 ms.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "engine/paths.hpp"
#include "engine/sound.hpp"
#include "engine/window.hpp"
#include "store/game.hpp"
#include "tasks/memory.hpp"
#include "widgets/ui_manager.hpp"

using store::gd;
using tasks::Memory;

namespace {

content::Json memory_entry() {
  content::Json cards = content::Json::array();
  for (const std::string shape : {"circle", "square", "triangle", "star", "diamond", "ring", "cross", "hexagon"}) {
    for (int twice = 0; twice < 2; ++twice) cards.push_back({{"Bild", shape + ".png"}, {"Key", shape}});
  }
  return {{"Art", "Memory"},
          {"Aufgabe", {"<h2>Memory</h2>", "Finde die Paare: Klicke zwei Karten an. Gleiche Karten verschwinden."}},
          {"Karten", cards}};
}

void BM_DealMemory(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  engine::set_app_root(std::filesystem::path(FUNKELWERK_SOURCE_ROOT) / "tests" / "fixtures" / "cardgames");
  engine::audio::init(true);
  gd.reset();
  gd.game_data["scale"] = 100;
  engine::Window window(engine::Window::Options{1280, 720, "bench", true});
  const content::Json entry = memory_entry();
  for (auto _ : state) {
    widgets::UIManager manager;
    Memory memory(entry);
    memory.create_ui(manager, [] {});
    benchmark::DoNotOptimize(manager.widgets().data());
  }
}
BENCHMARK(BM_DealMemory)->Unit(benchmark::kMillisecond);

}  // namespace
