// Opening a help page reads its file and lays out its whole text at once; the manual and the longest pages have
// about 2,000 words and thirteen media, and the page should appear within a few frames (target: under 50 ms; the
// text layout is most of it, see text_bench).

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "app/main_window.hpp"
#include "engine/paths.hpp"
#include "engine/sound.hpp"
#include "screens/help_view.hpp"
#include "store/game.hpp"

using app::MainWindow;
using screens::HelpView;
using store::gd;

namespace {

// A page of about 2,000 words in 40 paragraphs with headings and styles, and thirteen media.
nlohmann::json long_page() {
  const std::string sentence =
      "Ein <b>Stromkreis</b> verbindet die Spannungsquelle über Leitungen mit einem <i>Verbraucher</i>, und die "
      "Formel <np>U = R * I</np> beschreibt, wie groß die Spannung ist, wenn <player> den Widerstand ändert. ";
  nlohmann::json text = nlohmann::json::array();
  for (int item = 0; item < 40; ++item) {
    std::string paragraph = item % 10 == 0 ? "<h1>Kapitel über Größen</h1>" : "<h2>Abschnitt</h2>\n";
    for (int i = 0; i < 2; ++i) paragraph += sentence;
    text.push_back(paragraph);
  }
  nlohmann::json bilder = nlohmann::json::array();
  for (int i = 1; i <= 13; ++i)
    bilder.push_back({{"Datei", "bild.png"}, {"Beschreibung", "Bild " + std::to_string(i)}});
  return {{"Titel", "Eine lange Seite"}, {"Text", text}, {"Bilder", bilder}};
}

void BM_BuildLongHelpPage(benchmark::State& state) {
  const auto root = std::filesystem::temp_directory_path() / "funkelwerk-bench-help";
  std::filesystem::create_directories(root / "res" / "data");
  std::ofstream(root / "res" / "data" / "lang.json") << long_page().dump();
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("XDG_DATA_HOME", (root / "user").c_str(), 1);
  engine::set_app_root(root);
  engine::audio::init(true);
  gd.reset();
  {
    MainWindow window(true);
    for (auto _ : state) {
      HelpView page("lang.json", nullptr);
      benchmark::DoNotOptimize(page.ui().widgets().size());
    }
  }
  std::filesystem::remove_all(root);
}
BENCHMARK(BM_BuildLongHelpPage)->Unit(benchmark::kMillisecond);

}  // namespace
