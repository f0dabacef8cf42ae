// Reading aloud: from the F2 key on a page of 300 words to its first sound handed to the sound output (target:
// under 200 ms). The first F2 of a run also loads the synthesiser and its German voice; later ones find them
// loaded. The rest of the page is synthesised in the background while the first sentence plays.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "app/main_window.hpp"
#include "content/page.hpp"
#include "engine/keys.hpp"
#include "engine/paths.hpp"
#include "engine/sound.hpp"
#include "engine/speech.hpp"
#include "screens/help_view.hpp"
#include "store/game.hpp"

using app::MainWindow;
using screens::HelpView;
using store::gd;

namespace {

// 300 words in 6 paragraphs of markup, with numbers the way the lessons write them.
content::Page page_of_300_words() {
  const std::string sentence =
      "Eine <b>Batterie</b> mit 1,5 Volt treibt einen Strom von 0,25 Ampere durch die kleine Lampe im Kreis. ";
  content::Page page{"Vorlesen", {"<h1>Der Stromkreis</h1>"}, {}};
  for (int paragraph = 0; paragraph < 6; ++paragraph) {
    std::string text;
    for (int i = 0; i < 3; ++i) text += sentence;  // 17 words each, 51 a paragraph
    page.text.push_back(text);
  }
  return page;
}

engine::Event f2_press() {
  engine::Event event;
  event.type = engine::EventType::KeyPress;
  event.key = engine::key::F2;
  return event;
}

bool first_sound_played() {
  const auto& log = engine::audio::log();
  return !log.empty() && log.back().file == engine::speech::SOUND_NAME && log.back().action == "play";
}

void key_to_first_audio(benchmark::State& state) {
  const auto root = std::filesystem::temp_directory_path() / "funkelwerk-bench-speech";
  std::filesystem::create_directories(root / "res" / "data");
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("XDG_DATA_HOME", (root / "user").c_str(), 1);
  engine::set_app_root(root);
  engine::audio::init(true);
  gd.reset();
  {
    MainWindow window(true);
    window.show_view(std::make_shared<HelpView>(page_of_300_words(), nullptr));
    for (auto _ : state) {
      state.PauseTiming();
      engine::speech::stop();
      engine::audio::clear_log();
      state.ResumeTiming();
      window.dispatch(f2_press());
      if (!first_sound_played()) state.SkipWithError("F2 played nothing");
    }
    engine::speech::stop();
  }
  std::filesystem::remove_all(root);
}

// The synthesiser loads once per process, so the first F2 of a run is one iteration; it must be the first reading
// of the benchmark program (the registration order puts it first).
void BM_ReadAloudKeyToFirstAudioFirstOfRun(benchmark::State& state) { key_to_first_audio(state); }
void BM_ReadAloudKeyToFirstAudio(benchmark::State& state) { key_to_first_audio(state); }
BENCHMARK(BM_ReadAloudKeyToFirstAudioFirstOfRun)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ReadAloudKeyToFirstAudio)->Unit(benchmark::kMillisecond);

}  // namespace
