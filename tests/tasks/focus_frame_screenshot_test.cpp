// The keyboard focus frame on a memory card, an answer button and a word-search letter, at 100 % and 200 %,
// compared with reviewed reference pictures. Set FUNKELWERK_UPDATE_REFERENCES=1 to write new references after a
// deliberate change, then look at them.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "const.hpp"
#include "engine/keys.hpp"
#include "harness/harness.hpp"
#include "harness/task_host_view.hpp"
#include "store/game.hpp"
#include "tasks/card_game_support.hpp"
#include "tasks/screenshot_compare.hpp"

using store::gd;

namespace {

using namespace testing_support;
using Json = nlohmann::ordered_json;
namespace key = engine::key;

// Each test shows one task, moves the keyboard focus with keys and compares a screenshot with the
// reference for the task kind and scale.
class FocusFrameScreenshot : public ::testing::TestWithParam<int> {
 protected:
  // The card-game fixture holds the pictures and the two task sounds that all three screens need.
  Harness harness{card_games_root(), 5};

  // A player is set up and the scale set before the window is sized from the screen constants at
  // that scale.
  void SetUp() override {
    gd.init_player("Anna");
    gd.set_scale(GetParam());
    harness.window().set_size(gd.scale(SCREEN_WIDTH), gd.scale(SCREEN_HEIGHT));
  }

  // The keys are tapped in the given order after the task is shown; a task that could not be
  // created stops the test.
  void show(const Json& entry, std::initializer_list<int> keys) {
    ASSERT_NE(show_task(harness, entry), nullptr);
    for (const int pressed : keys) harness.tap(pressed);
  }

  // For example "focus_memory_200"; one frame is drawn first so the last key press shows in the
  // picture.
  void expect_matches_reference(const std::string& kind) {
    const std::string name = "focus_" + kind + "_" + std::to_string(GetParam());
    const std::filesystem::path fresh = std::filesystem::current_path() / (name + ".actual.png");
    harness.frames(1);
    ASSERT_TRUE(harness.screenshot(fresh));
    const auto reference = std::filesystem::path(FUNKELWERK_FIXTURES) / "reference" / (name + ".png");
    EXPECT_EQ(match_reference(fresh, reference), "") << "fresh render: " << fresh;
  }
};

// Sixteen cards of eight shape pairs; the key sequence turns one card with Return and then moves
// the focus on, so the frame sits on a card next to a turned one.
TEST_P(FocusFrameScreenshot, OnAMemoryCardWithAnotherTurned) {
  std::vector<std::pair<std::string, std::string>> cards;
  for (const char* shape : {"circle", "square", "triangle", "star", "diamond", "ring", "cross", "hexagon"}) {
    cards.emplace_back(std::string(shape) + ".png", shape);
    cards.emplace_back(std::string(shape) + ".png", shape);
  }
  show({{"Art", "Memory"}, {"Aufgabe", {"<h2>Paare</h2>", "Finde die Paare."}}, {"Karten", card_entries(cards)}},
       {key::RIGHT, key::RETURN, key::RIGHT, key::UP});
  expect_matches_reference("memory");
}

// Two presses of Tab move the focus onto one of the four answer buttons.
TEST_P(FocusFrameScreenshot, OnAnAnswerButton) {
  show({{"Art", "Frage"},
        {"Typ", "Multi"},
        {"Aufgabe", {"<h2>Der Himmel</h2>", "Welche Farbe hat der Himmel an einem klaren Tag?"}},
        {"Richtig", "a"},
        {"Antworten", {{"a", "Blau"}, {"b", "Grün"}, {"c", "Rot"}, {"d", "Gelb"}}}},
       {key::TAB, key::TAB});
  expect_matches_reference("buttons");
}

// A 12-letter grid with three words; the focus is moved right twice and up three times.
TEST_P(FocusFrameScreenshot, OnAWordSearchLetter) {
  show({{"Art", "Wortsuche"},
        {"Aufgabe", Json::array({"<h2>Wörter</h2>", "Finde die Wörter."})},
        {"Raster", 12},
        {"Worte", Json::array({"STROM", "LEITER", "OHM"})}},
       {key::RIGHT, key::RIGHT, key::UP, key::UP, key::UP});
  expect_matches_reference("wortsuche");
}

// Every test runs once at scale 100 and once at scale 200.
INSTANTIATE_TEST_SUITE_P(Scales, FocusFrameScreenshot, ::testing::Values(100, 200));

}  // namespace
