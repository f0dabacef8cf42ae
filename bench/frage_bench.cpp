/*
 * Measures how long a number question takes to appear. One benchmark runs a book entry through
 * create_task, create_ui and one draw each round. The other evaluates the answer formula on its
 * own with fixed values. The window, the audio setup and the reset store are made once before the
 * loop, and every round builds a fresh manager and task against them.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/paths.hpp"
#include "engine/sound.hpp"
#include "engine/window.hpp"
#include "formula/term.hpp"
#include "store/game.hpp"
#include "tasks/create_task.hpp"
#include "widgets/ui_manager.hpp"

using formula::Term;
using store::gd;
using tasks::Task;
using tasks::create_task;

namespace {

// A question as a book holds it: a statement of several paragraphs with placeholders, drawn variables and a
// formula for the typed number.
content::Json zahl_entry() {
  // The four variables have 3, 3, 2 and 2 values, so a round draws one of 36 combinations.
  content::Json entry = {{"Art", "Frage"},
                         {"Typ", "Zahl"},
                         {"Richtig", "sqrt(U ** 2 + (2 * pi * f * L) ** 2) / R"},
                         {"Nachkommastellen", 2},
                         {"Tipp", "Denke an den Blindwiderstand der Spule."},
                         {"Variablen", {{"U", {10, 12, 24}}, {"R", {4, 8, 47}}, {"f", {50, 60}}, {"L", {0.1, 0.25}}}}};
  // The statement gets a heading and then six identical paragraphs, seven items in all, so the
  // drawn text is long enough to cost something.
  content::Json& statement = entry["Aufgabe"];
  statement.push_back("<h1>Wechselstrom</h1>");
  for (int i = 0; i < 6; ++i) {
    statement.push_back("An einer Spule mit <b><L> H</b> liegen <U> V bei <f> Hz, in Reihe mit <R> Ohm. "
                        "Berechne den Quotienten aus Scheinspannung und Widerstand auf zwei Nachkommastellen.");
  }
  return entry;
}

// Reading the entry, drawing the variables, building and drawing the screen once (the text laid out then).
void BM_BuildQuestionScreen(benchmark::State& state) {
  engine::set_app_root(FUNKELWERK_SOURCE_ROOT);
  engine::audio::init(true);
  gd.reset();
  engine::Window window(engine::Window::Options{1280, 720, "bench", true});
  const content::Json entry = zahl_entry();
  for (auto _ : state) {
    widgets::UIManager manager;
    manager.enable();
    const std::unique_ptr<Task> task = create_task(entry);
    task->create_ui(manager, [] {});
    manager.draw(window.renderer());
    // Empties the sound log each round so that every round starts from the same audio state.
    engine::audio::clear_log();
  }
}
BENCHMARK(BM_BuildQuestionScreen)->Unit(benchmark::kMillisecond);

void BM_EvaluateFormula(benchmark::State& state) {
  Term term;
  term.variables = {{"U", 12}, {"R", 47}, {"f", 50}, {"L", 0.25}};
  // Uses one fixed draw of the entry's formula: 2·pi·50·0.25 ≈ 78.54, squared ≈ 6168.5, plus 144
  // gives 6312.5, whose root ≈ 79.45, divided by 47 ≈ 1.69.
  for (auto _ : state) benchmark::DoNotOptimize(term.calc("sqrt(U ** 2 + (2 * pi * f * L) ** 2) / R"));
}
BENCHMARK(BM_EvaluateFormula)->Unit(benchmark::kMicrosecond);

}  // namespace
