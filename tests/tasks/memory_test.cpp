/*
 * Exercises the Memory card task: dealing at most sixteen cards face down on a four-by-four board,
 * turning them by click, matching by key, and going on with Space. The MemoryGame fixture shows an
 * entry through a harness seeded with 7, turns a card by clicking its button, and reads the task
 * panel to see whether the continue hint is shown. Turning a second card plays ok.wav for a match
 * or lose.wav otherwise and adds the hint; Space then removes a matched pair or turns a non-pair
 * back with one window block of 1.0. The host is called back when every pair is gone, or with
 * false on Escape.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/keys.hpp"
#include "tasks/card_game_support.hpp"
#include "tasks/memory.hpp"
#include "tasks/ui_test_support.hpp"

using tasks::Card;
using tasks::Memory;

namespace {

using namespace testing_support;

// Eight shapes give eight pairs, exactly the sixteen cards the board holds.
const std::vector<std::string> SHAPES = {"circle", "square", "triangle", "star", "diamond", "ring", "cross", "hexagon"};
// The face-down picture shows only this 200 x 200 cut of back.png, faces a 400 x 400 cut; tests
// compare shown textures with picture() built with these cuts.
constexpr engine::IRect BACK_CUT{0, 0, 200, 200};
constexpr engine::IRect FACE_CUT{0, 0, 400, 400};
// Appended to the panel text while two cards are turned, and removed again by Space.
constexpr const char* HINT = "Weiter mit der Leer-Taste.";

// Eight pairs, each shape twice, keyed by the shape's name.
content::Json eight_pairs() {
  std::vector<std::pair<std::string, std::string>> cards;
  for (const std::string& shape : SHAPES) {
    cards.emplace_back(shape + ".png", shape);
    cards.emplace_back(shape + ".png", shape);
  }
  return {{"Art", "Memory"}, {"Aufgabe", {"Finde die Paare."}}, {"Karten", card_entries(cards)}};
}

content::Json memory_of(const std::vector<std::pair<std::string, std::string>>& cards) {
  return {{"Art", "Memory"}, {"Aufgabe", {"Finde die Paare."}}, {"Karten", card_entries(cards)}};
}

class MemoryGame : public ::testing::Test {
 protected:
  // Seed 7 fixes the deal so that the positions the tests look up by key stay the same.
  Harness harness{card_games_root(), 7};

  Memory& game() { return dynamic_cast<Memory&>(host->task()); }
  void start(const content::Json& entry) { host = show_task(harness, entry); }
  void turn(const widgets::WidgetPtr& button) { click_widget(harness, *button); }
  const std::string& panel_text() { return game().aufgabe_text.text()->text; }
  bool hint_shown() { return panel_text().find(HINT) != std::string::npos; }

  std::shared_ptr<TaskHostView> host;
};

TEST_F(MemoryGame, DealsSixteenCardsFaceDownColumnByColumnFromTheBottom) {
  start(eight_pairs());
  ASSERT_EQ(game().karten.size(), 16u);
  const engine::Texture back = picture("back.png", BACK_CUT);
  for (std::size_t k = 0; k < 16; ++k) {
    const Card& card = game().karten[k];
    // Card k lies in column k / 4 and row k % 4, e.g. card 5 at (1, 1), drawn at 665, 185 as a 190
    // x 140 button.
    const int i = static_cast<int>(k / 4);
    const int j = static_cast<int>(k % 4);
    ASSERT_TRUE(card.button) << k;
    EXPECT_EQ(card.position, (std::pair{i, j})) << k;
    EXPECT_EQ(card.button->rect(), (engine::FRect{465.0f + 200 * i, 35.0f + 150 * j, 190, 140})) << k;
    EXPECT_EQ(shown(card.button), back) << "only the top-left 200 x 200 of the back picture";
    EXPECT_TRUE(on_screen(*game().manager, card.button));
  }
  // The task panel sits at (20, 20), 400 x 300, left of the cards.
  EXPECT_EQ(game().aufgabe_text.text()->rect(), (engine::FRect{20, 20, 400, 300}));
  EXPECT_FALSE(hint_shown());
}

TEST_F(MemoryGame, CardsAndPanelFollowTheScale) {
  use_scale(50);
  start(eight_pairs());
  // At 50 %, cell (1, 1) at 665, 185 becomes 332, 92, with 95 x 70; the half pixel is not kept.
  EXPECT_EQ(game().karten[5].button->rect(), (engine::FRect{332, 92, 95, 70})) << "cell (1, 1) at 50 %";
  EXPECT_EQ(game().aufgabe_text.text()->rect(), (engine::FRect{10, 10, 200, 150}));
}

TEST_F(MemoryGame, AWholeGamePlayedToTheCallback) {
  start(eight_pairs());
  // on_judged is called for each pair of turned cards, a match or not, and never for a single
  // card.
  std::vector<bool> judged;  // each turned pair, a match or not, for the teacher's count of wrong tries
  game().on_judged = [&judged](bool right) { judged.push_back(right); };
  const std::vector<widgets::WidgetPtr> circles = buttons_of(game().karten, "circle");
  const std::vector<widgets::WidgetPtr> squares = buttons_of(game().karten, "square");
  const widgets::WidgetPtr star = buttons_of(game().karten, "star").front();
  const engine::Texture back = picture("back.png", BACK_CUT);

  harness.tap(engine::key::SPACE);  // no card turned: nothing happens
  turn(circles[0]);
  EXPECT_EQ(shown(circles[0]), picture("circle.png", FACE_CUT));
  harness.tap(engine::key::SPACE);  // one card turned: nothing happens
  // Clicking the turned card again is ignored: no second card, hint or sound.
  turn(circles[0]);                 // the same card again is no second card
  EXPECT_FALSE(game().second_card);
  EXPECT_FALSE(hint_shown());
  EXPECT_EQ(harness.plays_of("ok.wav") + harness.plays_of("lose.wav"), 0);
  EXPECT_TRUE(judged.empty()) << "one card is no try";

  turn(squares[0]);
  EXPECT_EQ(harness.plays_of("lose.wav"), 1) << "a non-pair is told at once";
  EXPECT_TRUE(hint_shown());
  // A third card is ignored while two are turned and stays face down.
  turn(star);  // two cards are turned: ignored
  EXPECT_EQ(shown(star), back);
  harness.frames(1);
  harness.tap(engine::key::SPACE);
  // Turning a non-pair back records one window block of 1.0.
  EXPECT_EQ(harness.window().blocks(), (std::vector<double>{1.0}));
  EXPECT_EQ(shown(circles[0]), back);
  EXPECT_EQ(shown(squares[0]), back);
  EXPECT_FALSE(hint_shown());
  EXPECT_EQ(game().karten.size(), 16u);

  for (std::size_t pair = 0; pair < SHAPES.size(); ++pair) {
    // Each pair is turned in reverse order; Space removes both cards, so the remaining count drops
    // from 14 by two on each pass.
    const std::vector<widgets::WidgetPtr> both = buttons_of(game().karten, SHAPES[pair]);
    ASSERT_EQ(both.size(), 2u);
    turn(both[1]);
    turn(both[0]);
    EXPECT_EQ(harness.plays_of("ok.wav"), static_cast<int>(pair) + 1);
    EXPECT_TRUE(hint_shown());
    EXPECT_TRUE(callbacks(*host).empty());
    harness.tap(engine::key::SPACE);
    EXPECT_FALSE(on_screen(*game().manager, both[0]));
    EXPECT_FALSE(on_screen(*game().manager, both[1]));
    EXPECT_EQ(game().karten.size(), 14u - 2 * pair);
    harness.frames(1);
  }
  // Removing the last pair calls back true at once, without another Space.
  EXPECT_TRUE(game().correct);
  EXPECT_EQ(callbacks(*host), (std::vector<bool>{true})) << "called back at once, solved";
  EXPECT_EQ(harness.window().blocks().size(), 1u) << "pairs cost no pause";
  // The expected verdicts: the circle-square miss, then the eight matches.
  std::vector<bool> expected(1 + SHAPES.size(), true);
  expected.front() = false;
  EXPECT_EQ(judged, expected);
}

TEST_F(MemoryGame, ThreeCardsOfOneKeyLeaveTheThirdWithoutPartner) {
  // Fewer cards than the board holds: the four there are fill the first column.
  start(memory_of({{"star.png", "x"}, {"star.png", "x"}, {"star.png", "x"}, {"ring.png", "y"}}));
  for (std::size_t k = 0; k < 4; ++k) EXPECT_EQ(game().karten[k].position, (std::pair{0, static_cast<int>(k)}));
  std::vector<widgets::WidgetPtr> xs = buttons_of(game().karten, "x");
  turn(xs[2]);
  turn(xs[0]);
  EXPECT_EQ(harness.plays_of("ok.wav"), 1) << "any two of the three match";
  // Keypad Enter does not go on; only Space removes the pair.
  harness.tap(engine::key::KP_ENTER);  // not Space
  EXPECT_EQ(game().karten.size(), 4u);
  harness.tap(engine::key::SPACE);
  EXPECT_EQ(game().karten.size(), 2u);

  // The third "x" has no partner left, so it can never leave, and only Escape ends the game, with
  // false.
  turn(xs[1]);
  turn(buttons_of(game().karten, "y").front());
  EXPECT_EQ(harness.plays_of("lose.wav"), 1);
  harness.tap(engine::key::SPACE);
  EXPECT_EQ(harness.window().blocks(), (std::vector<double>{1.0}));
  EXPECT_TRUE(callbacks(*host).empty()) << "the odd card never leaves";
  harness.tap(engine::key::ESCAPE);
  EXPECT_EQ(callbacks(*host), (std::vector<bool>{false}));
}

TEST_F(MemoryGame, MoreThanSixteenCardsDealOnlySixteen) {
  std::vector<std::pair<std::string, std::string>> cards;
  for (int k = 0; k < 9; ++k) {
    cards.emplace_back("circle.png", std::to_string(k));
    cards.emplace_back("circle.png", std::to_string(k));
  }
  start(memory_of(cards));
  // All 18 cards stay in karten, but only sixteen get a button on the board.
  EXPECT_EQ(game().karten.size(), 18u);
  int dealt = 0;
  for (const Card& card : game().karten) dealt += card.button && on_screen(*game().manager, card.button) ? 1 : 0;
  EXPECT_EQ(dealt, 16);
  // Card 16 has neither a button nor a position.
  EXPECT_FALSE(game().karten[16].button || game().karten[16].position);
  harness.tap(engine::key::ESCAPE);
  EXPECT_EQ(callbacks(*host), (std::vector<bool>{false}));
}

TEST_F(MemoryGame, TheSpaceOfTheKeypadGoesOnToo) {
  start(memory_of({{"star.png", "x"}, {"star.png", "x"}}));
  turn(game().karten[0].button);
  turn(game().karten[1].button);
  // The key built from 205 and SCANCODE_MASK is the keypad key this test is named for; it goes on
  // like Space, removing the only pair and calling back true.
  harness.tap(205 | engine::key::SCANCODE_MASK);
  EXPECT_EQ(callbacks(*host), (std::vector<bool>{true}));
}

TEST_F(MemoryGame, ABigCardPictureShowsItsTopLeftCorner) {
  start(memory_of({{"wide.png", "x"}, {"wide.png", "x"}}));
  turn(game().karten[0].button);
  // A face picture larger than the cut shows only its top-left 400 x 400.
  EXPECT_EQ(shown(game().karten[0].button).source(), (engine::IRect{0, 0, 400, 400}));
}

}  // namespace
