/*
 * Checks the Puzzle card task by showing it in a test host, clicking card buttons and reading back
 * the cards, the panel text, sounds, pauses, callbacks and a screenshot. puzzle_of builds a JSON
 * entry from the first few QUESTIONS and number_cards' numbered cards, and start hands it to
 * show_task. The PuzzleGame fixture keeps the harness and the host between calls. Its helpers cast
 * the host's task to Puzzle and pick a clickable card that does or does not answer the current
 * question.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/keys.hpp"
#include "harness/temp_dir.hpp"
#include "tasks/card_game_support.hpp"
#include "tasks/puzzle.hpp"

using tasks::Card;
using tasks::Puzzle;

namespace {

using namespace testing_support;

// The part of a card's picture that a freshly dealt card is expected to show.
constexpr engine::IRect CARD_CUT{0, 0, 400, 400};
// Panel text expected once every question is answered, whether or not a picture exists.
constexpr const char* SOLVED_HINT = "Mit der Esc-Taste geht es zum Spiel zurück.";

// Sums and products whose results are the numbers on the nine cards.
const std::vector<std::pair<std::string, std::string>> QUESTIONS = {
    {"Wie viel ist 2 + 3?", "5"}, {"Wie viel ist 3 · 3?", "9"}, {"Wie viel ist 10 − 9?", "1"},
    {"Wie viel ist 8 : 2?", "4"}, {"Wie viel ist 4 + 3?", "7"}, {"Wie viel ist 2 · 4?", "8"},
    {"Wie viel ist 6 − 4?", "2"}, {"Wie viel ist 12 : 4?", "3"}, {"Wie viel ist 3 + 3?", "6"},
};

// Card n gets key "n" and picture zahl1 to zahl9, repeating: n = 12 gives (11 % 9) + 1 = 3, so
// "zahl3.png" with key "12". With nine or more cards, each question's key 1 to 9 has a matching
// card; with four, only keys 1 to 4 do.
content::Json number_cards(int count) {
  std::vector<std::pair<std::string, std::string>> cards;
  for (int n = 1; n <= count; ++n)
    cards.emplace_back("zahl" + std::to_string((n - 1) % 9 + 1) + ".png", std::to_string(n));
  return card_entries(cards);
}

// `questions` must not exceed the nine QUESTIONS entries, and they are taken in order from the
// first.
content::Json puzzle_of(const std::string& bild, std::size_t questions, int cards = 9) {
  content::Json fragen = content::Json::array();
  for (std::size_t q = 0; q < questions; ++q)
    fragen.push_back({{"Text", QUESTIONS[q].first}, {"Key", QUESTIONS[q].second}});
  return {{"Art", "Puzzle"}, {"Aufgabe", {"Klicke auf das Ergebnis."}}, {"Bild", bild}, {"Fragen", fragen},
          {"Karten", number_cards(cards)}};
}

class PuzzleGame : public ::testing::Test {
 protected:
  Harness harness{card_games_root(), 11};
  TempDir shots{"funkelwerk-puzzle"};

  // A reference dynamic_cast throws std::bad_cast if the host's task is not a Puzzle, so a wrong
  // task type fails loudly.
  Puzzle& game() { return dynamic_cast<Puzzle&>(host->task()); }
  void start(const content::Json& entry) { host = show_task(harness, entry); }
  const std::string& panel_text() { return game().aufgabe_text.text()->text; }
  bool panel_shows(const std::string& paragraph) { return panel_text().find(paragraph) != std::string::npos; }
  // A card button whose key answers the current question, or one whose key does not.
  widgets::WidgetPtr card_for(bool right) {
    // Cards without a button (not dealt) and buttons without a click handler are skipped. The
    // result is the first match in deal order, or nullptr when no card fits.
    for (const Card& card : game().karten) {
      if (card.button && dynamic_cast<widgets::TextureButton&>(*card.button).on_click &&
          (card.key == game().cur_frage->key) == right) {
        return card.button;
      }
    }
    return nullptr;
  }
  // The sum of both answer sounds lets a test prove that a click produced no judgement at all.
  int sounds() { return harness.plays_of("ok.wav") + harness.plays_of("lose.wav"); }

  std::shared_ptr<TaskHostView> host;
};

TEST_F(PuzzleGame, DealsNineCardsColumnByColumnFromTheBottomAndAsksTheFirstQuestion) {
  start(puzzle_of("pieces.png", 9));
  ASSERT_EQ(game().karten.size(), 9u);
  for (std::size_t k = 0; k < 9; ++k) {
    const Card& card = game().karten[k];
    // Cards fill columns first: k = 5 gives column i = 1, row j = 2, so the expected rect starts
    // at x = 461 + 266 = 727, y = 31 + 400 = 431.
    const int i = static_cast<int>(k / 3);
    const int j = static_cast<int>(k % 3);
    EXPECT_EQ(card.position, (std::pair{i, j})) << k;
    EXPECT_EQ(card.button->rect(), (engine::FRect{461.0f + 266 * i, 31.0f + 200 * j, 264, 198})) << k;
    EXPECT_EQ(shown(card.button), picture(card.bild, CARD_CUT));
  }
  ASSERT_TRUE(game().cur_frage);
  // Nine questions were given and one became cur_frage, so eight remain queued.
  EXPECT_EQ(game().fragen.size(), 8u);
  EXPECT_TRUE(panel_shows("Klicke auf das Ergebnis."));
  EXPECT_TRUE(panel_shows(game().cur_frage->text));
  EXPECT_EQ(game().aufgabe_text.text()->rect(), (engine::FRect{20, 20, 400, 300}));
}

TEST_F(PuzzleGame, SolvedWithThePictureBuildingUpAndLeftWithEscape) {
  start(puzzle_of("pieces.png", 9));
  std::vector<bool> judged;  // each card chosen for a question, for the teacher's count of wrong tries
  game().on_judged = [&judged](bool right) { judged.push_back(right); };
  int pauses = 0;
  for (std::size_t q = 0; q < 9; ++q) {
    const std::string asked = game().cur_frage->text;
    if (const widgets::WidgetPtr wrong = card_for(false)) {
      click_widget(harness, *wrong);
      // Each wrong click adds exactly one entry to the window's blocks, so the count follows the
      // running number of pauses.
      EXPECT_EQ(harness.window().blocks().size(), static_cast<std::size_t>(++pauses)) << "a wrong card pauses";
      EXPECT_TRUE(panel_shows(asked)) << "and the question stays";
    }
    const widgets::WidgetPtr right = card_for(true);
    ASSERT_TRUE(right) << asked;
    // After the click, `card` still refers to the same entry in karten, so its button can be read
    // again below.
    const Card& card = *std::find_if(game().karten.begin(), game().karten.end(),
                                     [&](const Card& c) { return c.button == right; });
    const auto [i, j] = *card.position;
    click_widget(harness, *right);
    EXPECT_FALSE(on_screen(*game().manager, right));
    ASSERT_TRUE(on_screen(*game().manager, card.button)) << "a piece of the picture takes the card's place";
    // The piece is one pixel larger on each side than the card it replaces (266x200 against
    // 264x198), so the pieces meet without gaps.
    EXPECT_EQ(card.button->rect(), (engine::FRect{460.0f + 266 * i, 30.0f + 200 * j, 266, 200}));
    // Row j counts from the bottom, so the source strip is taken from 200 * (2 − j): for i = 1, j
    // = 0 the expected source is {266, 400, 266, 200}.
    EXPECT_EQ(shown(card.button).source(), (engine::IRect{266 * i, 200 * (2 - j), 266, 200}));

    const int heard = sounds();
    // Clicking the piece must change neither the sounds nor the pauses, and must not call
    // on_judged.
    click_widget(harness, *card.button);  // a piece cannot be clicked
    EXPECT_EQ(sounds(), heard);
    EXPECT_EQ(harness.window().blocks().size(), static_cast<std::size_t>(pauses));
    harness.frames(1);
  }
  EXPECT_EQ(harness.plays_of("ok.wav"), 9);
  // on_judged reports false once per wrong click, so its false count must equal the pauses counted
  // above.
  EXPECT_EQ(std::count(judged.begin(), judged.end(), false), pauses);
  EXPECT_EQ(std::count(judged.begin(), judged.end(), true), 9) << "a piece clicked again is no try";
  EXPECT_TRUE(game().correct);
  EXPECT_TRUE(panel_shows(SOLVED_HINT));
  EXPECT_TRUE(callbacks(*host).empty()) << "a solved puzzle waits for Escape";

  // The top row of cells shows the top of the picture.
  ASSERT_TRUE(harness.screenshot(shots.path() / "solved.png"));
  const engine::Texture shot = engine::Texture::load(shots.path() / "solved.png");
  const std::uint32_t colours[3][3] = {{0xFF0000, 0x00FF00, 0x0000FF},   // top of the picture
                                       {0xFFFF00, 0x00FFFF, 0xFF00FF},
                                       {0x800000, 0x008000, 0x000080}};  // bottom
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      // Samples each cell's centre: i = 2, j = 1 gives x = 460 + 532 + 133 = 1125, y = 30 + 200 +
      // 100 = 330.
      const int x = 460 + 266 * i + 133;
      const int y = 30 + 200 * j + 100;
      // Screen y grows upward while the screenshot's rows run the other way, so the row is
      // mirrored. Row j then expects picture row 2 − j, because j = 0 is the bottom row.
      EXPECT_EQ(shot.pixel(x, 720 - 1 - y) & 0xFFFFFFu, colours[2 - j][i]) << "cell " << i << ", " << j;
    }
  }

  harness.tap(engine::key::ESCAPE);
  EXPECT_EQ(callbacks(*host), (std::vector<bool>{true}));
}

TEST_F(PuzzleGame, WithoutThePictureAnsweredCardsStayAndCountAgain) {
  // No picture exists under this name, so answered cards keep their buttons and stay clickable.
  start(puzzle_of("fehlt.png", 2));
  const std::string first_key = game().cur_frage->key;
  const widgets::WidgetPtr first = card_for(true);
  click_widget(harness, *first);
  EXPECT_EQ(harness.plays_of("ok.wav"), 1);
  EXPECT_TRUE(on_screen(*game().manager, first)) << "the card keeps its place and picture";
  EXPECT_NE(game().cur_frage->key, first_key);
  click_widget(harness, *first);  // answered before, but not the answer now
  EXPECT_EQ(harness.plays_of("lose.wav"), 1);
  // The single wrong click left one pause with the value 1.0.
  EXPECT_EQ(harness.window().blocks(), (std::vector<double>{1.0}));

  const widgets::WidgetPtr last = card_for(true);
  click_widget(harness, *last);
  EXPECT_TRUE(game().correct);
  EXPECT_TRUE(panel_shows(SOLVED_HINT));
  EXPECT_EQ(game().fragen.size(), 0u);

  // Solved, the last question stays current: its card counts as right again, any other card as wrong.
  click_widget(harness, *last);
  // Three plays: the first answer, the last answer, and the last card clicked again after solving.
  EXPECT_EQ(harness.plays_of("ok.wav"), 3);
  EXPECT_TRUE(panel_shows(SOLVED_HINT));
  click_widget(harness, *card_for(false));
  EXPECT_EQ(harness.plays_of("lose.wav"), 2);
  // A wrong card still pauses after solving, adding a second block.
  EXPECT_EQ(harness.window().blocks().size(), 2u);
  EXPECT_TRUE(callbacks(*host).empty());
  harness.tap(engine::key::ESCAPE);
  EXPECT_EQ(callbacks(*host), (std::vector<bool>{true}));
}

TEST_F(PuzzleGame, WithoutQuestionsShowsCardsAndTextUntilEscape) {
  start(puzzle_of("pieces.png", 0));
  // With no questions there is no current question, so card clicks have nothing to be judged
  // against.
  EXPECT_FALSE(game().cur_frage);
  EXPECT_TRUE(panel_shows("Klicke auf das Ergebnis."));
  // Index 4 is the middle card of the 3x3 deal.
  click_widget(harness, *game().karten[4].button);
  EXPECT_EQ(sounds(), 0);
  EXPECT_TRUE(harness.window().blocks().empty());
  EXPECT_FALSE(game().correct);
  harness.tap(engine::key::ESCAPE);
  // Escape on an unsolved puzzle reports false.
  EXPECT_EQ(callbacks(*host), (std::vector<bool>{false}));
}

TEST_F(PuzzleGame, DealsAtMostNineCards) {
  struct Case {
    int cards;
    int dealt;
  };
  for (const Case c : {Case{4, 4}, Case{9, 9}, Case{12, 9}}) {
    start(puzzle_of("pieces.png", 1, c.cards));
    int dealt = 0;
    // Only dealt cards have a button, so counting buttons counts the deal.
    for (const Card& card : game().karten) dealt += card.button ? 1 : 0;
    EXPECT_EQ(dealt, c.dealt) << c.cards << " cards";
    // karten keeps every entry given, dealt or not.
    EXPECT_EQ(game().karten.size(), static_cast<std::size_t>(c.cards));
    if (c.cards == 4) {
      // The fourth card starts column 1 at row 0, the bottom.
      EXPECT_EQ(game().karten[3].position, (std::pair{1, 0})) << "the second column begins at the bottom";
    }
  }
}

}  // namespace
