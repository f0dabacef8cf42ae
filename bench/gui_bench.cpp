/*
 * Times three kinds of widget drawing. The first redraws a busy screen whose texts were laid out
 * before timing starts. The second builds a manager with one label whose text is new each round,
 * so its layout and upload are paid every time. The third lays out about 2,000 words of styled
 * paragraphs at a width of 1000. The window is made once per benchmark, and only the first
 * benchmark keeps one manager across rounds.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/text.hpp"
#include "engine/window.hpp"
#include "widgets/border.hpp"
#include "widgets/input_text.hpp"
#include "widgets/label.hpp"
#include "widgets/screen_parts.hpp"
#include "widgets/text_area.hpp"
#include "widgets/ui_manager.hpp"

namespace {

// A busy screen: a title bar, 20 labels, 16 buttons, a framed name field and a text area, 40 widgets in all.
void build_screen(widgets::UIManager& manager) {
  manager.add(widgets::make_title_bar("Einstellungen", 1280, 670, 30, 20));
  for (int i = 0; i < 20; ++i) {
    // Two columns at x 20 and 660 from i % 2, rows 35 apart from i / 2; for example, i = 7 lands
    // at x 660, y 620 − 3·35 = 515.
    manager.add(std::make_shared<widgets::Label>("Beschriftung Nummer " + std::to_string(i),
                                             engine::FRect{20.0f + (i % 2) * 640.0f, 620.0f - (i / 2) * 35.0f, 600, 30},
                                             16, true));
  }
  for (int i = 0; i < 16; ++i) {
    // Six buttons per row, 210 apart; the 16 fill rows of 6, 6 and 4, and i = 15 sits at x 650, y
    // 140.
    manager.add(widgets::make_standard_button("Knopf " + std::to_string(i),
                                          {20.0f + (i % 6) * 210.0f, 240.0f - (i / 6) * 50.0f, 200, 40}, 12));
  }
  auto field = std::make_shared<widgets::InputText>(engine::FRect{340, 60, 290, 30}, 16);
  field->set_text("Jürgen");
  field->set_focus(true);
  // The field reaches the manager only inside the Border, so drawing the border is what draws the
  // focused field.
  manager.add(std::make_shared<widgets::Border>(field, 2));
  manager.add(std::make_shared<widgets::TextArea>(engine::FRect{700, 20, 500, 80},
                                              "Ein Absatz, der über mehrere Zeilen umbrochen wird, damit auch "
                                              "der Textbereich gezeichnet wird.",
                                              engine::TextStyle{.size = 12}));
}

void BM_DrawScreenOf40WidgetsWithCachedText(benchmark::State& state) {
  engine::Window window(engine::Window::Options{1280, 720, "bench", true});
  widgets::UIManager manager;
  build_screen(manager);
  // Without this untimed draw, the first timed round would carry the layout cost that the name
  // says is excluded.
  manager.draw(window.renderer());  // lays the texts out and uploads them once
  for (auto _ : state) {
    // Clearing before each draw makes every round one whole frame.
    window.clear();
    manager.draw(window.renderer());
  }
}
BENCHMARK(BM_DrawScreenOf40WidgetsWithCachedText)->Unit(benchmark::kMicrosecond);

void BM_BuildAndDrawScreenWithFreshTexts(benchmark::State& state) {
  engine::Window window(engine::Window::Options{1280, 720, "bench", true});
  // The counter makes each label's text differ from every earlier one, so no round can reuse a
  // text laid out before.
  int generation = 0;
  for (auto _ : state) {
    widgets::UIManager manager;
    manager.add(
        std::make_shared<widgets::Label>("Neu " + std::to_string(generation++), engine::FRect{20, 600, 290, 30}, 16));
    manager.draw(window.renderer());
  }
}
BENCHMARK(BM_BuildAndDrawScreenWithFreshTexts)->Unit(benchmark::kMicrosecond);

// A long book text: 40 paragraphs of 50 words with bold and headed runs, laid out and rasterised in one go.
void BM_LayOutRichTextOf2000Words(benchmark::State& state) {
  std::vector<engine::RichParagraph> paragraphs;
  for (int p = 0; p < 40; ++p) {
    std::string words;
    // Forty-five words here plus two in the heading and three in the closing run give 50 words a
    // paragraph, 2,000 over 40.
    for (int w = 0; w < 45; ++w) words += "Wörter ";
    paragraphs.push_back({{{"Kapitel " + std::to_string(p) + " ", {.size = 16, .bold = true}},
                           {words, {.size = 12}},
                           {"fett und kursiv", {.size = 12, .bold = true, .italic = true}}},
                          p % 5 == 0 ? engine::Align::Center : engine::Align::Left});
  }
  for (auto _ : state) {
    // Built inside the loop so that each round repeats the full layout at width 1000.
    const engine::RichTextLayout layout(paragraphs, 1000);
    benchmark::DoNotOptimize(layout.line_tops());
  }
}
BENCHMARK(BM_LayOutRichTextOf2000Words)->Unit(benchmark::kMillisecond);

}  // namespace
