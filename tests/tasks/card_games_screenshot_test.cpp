// Renders a memory and a picture puzzle in the middle of play and compares them with reviewed reference pictures
// (the same pictures serve the documentation). Set FUNKELWERK_UPDATE_REFERENCES=1 to write new references after a
// deliberate change, then look at them.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/keys.hpp"
#include "store/game.hpp"
#include "tasks/card_game_support.hpp"
#include "tasks/create_task.hpp"
#include "tasks/memory.hpp"
#include "tasks/puzzle.hpp"
#include "tasks/screenshot_compare.hpp"

using store::gd;
using tasks::Memory;
using tasks::Puzzle;
using tasks::create_task;

namespace {

using namespace testing_support;

// Where a book shows its theory; the task's text panel covers its lower part.
const std::vector<std::string> THEORY = {
    "<h1>Üben</h1>", "Hier steht die Theorie des Buches. Die Aufgabe rechts übt, was du gelesen hast; ihre "
                     "Anleitung steht unten links."};

// Sixteen cards: each of eight shapes twice, keyed by the shape, so the game holds eight pairs.
content::Json memory_entry() {
  std::vector<std::pair<std::string, std::string>> cards;
  for (const std::string shape : {"circle", "square", "triangle", "star", "diamond", "ring", "cross", "hexagon"}) {
    cards.emplace_back(shape + ".png", shape);
    cards.emplace_back(shape + ".png", shape);
  }
  return {{"Art", "Memory"},
          {"Aufgabe",
           {"<h2>Memory</h2>", "Decke zwei Karten auf. Zeigen beide dieselbe Form, sind sie ein Paar und verlassen das "
                               "Spielfeld. Finde alle acht Paare!"}},
          {"Karten", card_entries(cards)}};
}

// Nine sums whose answers 1 to 9 each match one card's key, asked in an order different from the
// cards.
content::Json puzzle_entry() {
  content::Json fragen = content::Json::array();
  const std::vector<std::pair<std::string, std::string>> questions = {
      {"Wie viel ist <b>2 + 3</b>?", "5"}, {"Wie viel ist <b>3 · 3</b>?", "9"},   {"Wie viel ist <b>10 − 9</b>?", "1"},
      {"Wie viel ist <b>8 : 2</b>?", "4"}, {"Wie viel ist <b>4 + 3</b>?", "7"},   {"Wie viel ist <b>2 · 4</b>?", "8"},
      {"Wie viel ist <b>6 − 4</b>?", "2"}, {"Wie viel ist <b>12 : 4</b>?", "3"}, {"Wie viel ist <b>3 + 3</b>?", "6"}};
  for (const auto& [text, key] : questions) fragen.push_back({{"Text", text}, {"Key", key}});
  std::vector<std::pair<std::string, std::string>> cards;
  // Card n shows zahln.png under key n, so a question's key names exactly one card.
  for (int n = 1; n <= 9; ++n) cards.emplace_back("zahl" + std::to_string(n) + ".png", std::to_string(n));
  return {{"Art", "Puzzle"},
          {"Aufgabe",
           {"<h2>Bilderrätsel</h2>",
            "Klicke auf die Karte mit dem Ergebnis. Jede richtige Antwort deckt ein Stück des Bildes auf."}},
          {"Bild", "landscape.png"},
          {"Fragen", fragen},
          {"Karten", card_entries(cards)}};
}

// Three pairs found, the fourth just turned.
void play_memory(Harness& harness, Memory& game) {
  // Both cards of a shape are clicked in turn; Space follows only the first three shapes, so the
  // two square cards stay just turned for the picture.
  for (const std::string shape : {"star", "ring", "circle", "square"}) {
    for (const widgets::WidgetPtr& button : buttons_of(game.karten, shape)) click_widget(harness, *button);
    if (shape != "square") harness.tap(engine::key::SPACE);
  }
}

// Four questions answered, the fifth asked.
void play_puzzle(Harness& harness, Puzzle& game) {
  for (int answered = 0; answered < 4; ++answered) {
    // Each click hits the first card whose key equals the question now asked, so all four answers
    // are right and the question moves on each time.
    click_widget(harness, *buttons_of(game.karten, game.cur_frage->key).front());
  }
}

// One picture to compare: which game, and the scale stored in the game data.
struct Shot {
  std::string game;
  int scale;
};

class CardGameScreenshot : public ::testing::TestWithParam<Shot> {};

TEST_P(CardGameScreenshot, MatchesTheReviewedReference) {
  const Shot shot = GetParam();
  // For example "memory_200", which names both the fresh render and its reference file.
  const std::string name = shot.game + "_" + std::to_string(shot.scale);
  Harness harness{card_games_root(), 5};
  // The scale is stored before the window is sized, so gd.scale sizes the window for this shot.
  gd.game_data["scale"] = shot.scale;
  harness.window().set_size(gd.scale(1280), gd.scale(720));
  const bool memory = shot.game == "memory";
  // The same flag picks both the entry and the book title above the task.
  auto host = std::make_shared<TaskHostView>(create_task(memory ? memory_entry() : puzzle_entry()),
                                             memory ? "Buch 1 - Formen" : "Buch 2 - Rechnen", THEORY);
  harness.window().show_view(host);
  if (memory) {
    play_memory(harness, dynamic_cast<Memory&>(host->task()));
  } else {
    play_puzzle(harness, dynamic_cast<Puzzle&>(host->task()));
  }
  // One more frame, so the last click is drawn before the screenshot.
  harness.frames(1);

  // The fresh render goes into the working directory, where it can be inspected after a failure or
  // taken as a new reference.
  const std::filesystem::path fresh = std::filesystem::current_path() / (name + ".actual.png");
  ASSERT_TRUE(harness.screenshot(fresh));
  const std::filesystem::path reference = std::filesystem::path(FUNKELWERK_FIXTURES) / "reference" / (name + ".png");
  // An empty text from match_reference means the pictures agree; any other text fails the test and
  // is shown with the path of the fresh render.
  EXPECT_EQ(match_reference(fresh, reference), "") << "fresh render: " << fresh;
}

INSTANTIATE_TEST_SUITE_P(MidPlay, CardGameScreenshot,
                         ::testing::Values(Shot{"memory", 100}, Shot{"memory", 200}, Shot{"puzzle", 100},
                                           Shot{"puzzle", 200}),
                         [](const ::testing::TestParamInfo<Shot>& info) {
                           // Gives test names like memory_100, the same names the picture files
                           // use.
                           return info.param.game + "_" + std::to_string(info.param.scale);
                         });

}  // namespace
