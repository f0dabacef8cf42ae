// The longest texts of the game (a book's theory, the manual) have about 2,000 words; building their widget
// must stay well below a frame's budget (target: under 25 ms at 100 %), and drawing must be a plain copy.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "const.hpp"
#include "data/game.hpp"
#include "engine/window.hpp"
#include "ui/attributed_text.hpp"

namespace {

// About 2,000 words in 40 items, with every kind of tag and a placeholder.
std::vector<std::string> long_theory() {
  const std::string sentence =
      "Ein <b>Stromkreis</b> verbindet die Spannungsquelle über Leitungen mit einem <i>Verbraucher</i>, "
      "und die Formel <np>U = R * I</np> beschreibt, wie groß die Spannung bei <wert> Ohm ist. ";
  std::vector<std::string> items;
  for (int item = 0; item < 40; ++item) {
    std::string text = item % 10 == 0 ? "<h1>Kapitel über Größen</h1>" : "<h2>Abschnitt für <player></h2>\n";
    if (item % 7 == 0) text += "<center>Merksatz: Übung macht den Meister.</center>\n";
    for (int i = 0; i < 2; ++i) text += sentence;
    items.push_back(text);
  }
  return items;
}

void prepare_store() {
  gd.reset();
  gd.game_data["scale"] = 100;
  gd.player_name = "Jürgen";
}

void BM_BuildAttributedText(benchmark::State& state) {
  prepare_store();
  const std::vector<std::string> items = long_theory();
  for (auto _ : state) {
    AttributedText text(0, 0, 800, 600, items, {{"wert", 4LL}});
    benchmark::DoNotOptimize(text.layout.content_height());
  }
}
BENCHMARK(BM_BuildAttributedText)->Unit(benchmark::kMillisecond);

void BM_DrawAttributedText(benchmark::State& state) {
  prepare_store();
  engine::Window window(engine::Window::Options{SCREEN_WIDTH, SCREEN_HEIGHT, "bench", true});
  AttributedText text(0, 0, 800, 600, long_theory(), {{"wert", 4LL}});
  for (auto _ : state) {
    window.clear();
    text.draw(window.renderer());
  }
}
BENCHMARK(BM_DrawAttributedText)->Unit(benchmark::kMillisecond);

}  // namespace
