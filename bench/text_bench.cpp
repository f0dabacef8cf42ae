// The longest texts of the game (a book's theory, the manual) have about 2,000 words; building their widget
// must stay well below a frame's budget, and drawing must be a plain copy.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <string>
#include <vector>

#include "const.hpp"
#include "engine/window.hpp"
#include "store/game.hpp"
#include "widgets/attributed_text.hpp"

using store::gd;
using widgets::AttributedText;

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

// The thread's processor time: unlike the wall clock, it does not count the time that other processes on a busy
// machine take from the frame.
double thread_cpu_ms() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

void prepare_store() {
  gd.reset();
  gd.game_data["scale"] = 100;
  gd.player_name = "Jürgen";
}

// What the learner waits for: the widget built and its first screen drawn (target: under 10 ms).
void BM_BuildAttributedText(benchmark::State& state) {
  prepare_store();
  engine::Window window(engine::Window::Options{SCREEN_WIDTH, SCREEN_HEIGHT, "bench", true});
  const std::vector<std::string> items = long_theory();
  for (auto _ : state) {
    AttributedText text(0, 0, 800, 600, items, {{"wert", 4LL}});
    text.draw(window.renderer());
  }
}
BENCHMARK(BM_BuildAttributedText)->Unit(benchmark::kMillisecond);

// The whole text laid out in one go: the work that the frames after the first share out among themselves.
void BM_LayOutWholeAttributedText(benchmark::State& state) {
  prepare_store();
  const std::vector<std::string> items = long_theory();
  for (auto _ : state) {
    AttributedText text(0, 0, 800, 600, items, {{"wert", 4LL}});
    benchmark::DoNotOptimize(text.layout.line_tops());
  }
}
BENCHMARK(BM_LayOutWholeAttributedText)->Unit(benchmark::kMillisecond);

// Scrolling through the whole text a wheel step per frame: every strip is made once, as it comes into view.
void BM_ScrollThroughAttributedText(benchmark::State& state) {
  prepare_store();
  engine::Window window(engine::Window::Options{SCREEN_WIDTH, SCREEN_HEIGHT, "bench", true});
  const std::vector<std::string> items = long_theory();
  double worst = 0;
  double worst_cpu = 0;
  for (auto _ : state) {
    AttributedText text(0, 0, 800, 600, items, {{"wert", 4LL}});
    engine::Event wheel;
    wheel.type = engine::EventType::MouseScroll;
    wheel.x = 400;
    wheel.y = 300;
    wheel.dy = -5;
    do {
      const auto start = std::chrono::steady_clock::now();
      const double start_cpu = thread_cpu_ms();
      text.on_event(wheel);
      text.draw(window.renderer());
      worst =
          std::max(worst, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
      worst_cpu = std::max(worst_cpu, thread_cpu_ms() - start_cpu);
    } while (text.scroll_offset() < text.max_scroll_offset());
  }
  state.counters["worst_frame_ms"] = worst;
  state.counters["worst_frame_cpu_ms"] = worst_cpu;
}
BENCHMARK(BM_ScrollThroughAttributedText)->Unit(benchmark::kMillisecond);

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
