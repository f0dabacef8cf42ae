#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/paths.hpp"
#include "engine/sound.hpp"
#include "engine/window.hpp"
#include "store/game.hpp"
#include "tasks/wortsuche.hpp"
#include "widgets/ui_manager.hpp"

using tasks::Wortsuche;

namespace {

const content::Json ENTRY = {
    {"Art", "Wortsuche"},
    {"Aufgabe", content::Json::array({"Finde die Wörter."})},
    {"Raster", 20},
    {"Worte", content::Json::array({"STROM", "SPANNUNG", "WIDERSTAND", "LEITER", "SCHALTER", "OHM", "VOLT", "AMPERE",
                                    "KONDENSATOR", "GLÜHBIRNE", "BATTERIE", "KABEL"})}};

// A 20 x 20 word search as a host builds it: the grid with its words placed, then its 400 buttons and the panel.
void BM_LayOutWordSearch20x20(benchmark::State& state) {
  engine::set_app_root(FUNKELWERK_SOURCE_ROOT);
  engine::audio::init(true);
  for (auto _ : state) {
    widgets::UIManager manager;
    Wortsuche task(ENTRY);
    task.create_ui(manager, [] {});
    benchmark::DoNotOptimize(manager.widgets().size());
  }
}
BENCHMARK(BM_LayOutWordSearch20x20)->Unit(benchmark::kMillisecond);

// The same with the first frame drawn: what the learner waits for when the task opens.
void BM_LayOutAndDrawWordSearch20x20(benchmark::State& state) {
  engine::set_app_root(FUNKELWERK_SOURCE_ROOT);
  engine::audio::init(true);
  engine::Window window(engine::Window::Options{1280, 720, "bench", true});
  for (auto _ : state) {
    widgets::UIManager manager;
    Wortsuche task(ENTRY);
    task.create_ui(manager, [] {});
    window.clear();
    manager.draw(window.renderer());
  }
}
BENCHMARK(BM_LayOutAndDrawWordSearch20x20)->Unit(benchmark::kMillisecond);

}  // namespace
