// The games where they are played: a picture puzzle at a house's gate and in a book, and the Simon game that the
// world's hidden key sequence opens, each on the real screens of a game started from the start screen.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/keys.hpp"
#include "screens/book_view.hpp"
#include "screens/books_fixture.hpp"
#include "screens/quiz_view.hpp"
#include "screens/world_fixture.hpp"
#include "store/game.hpp"
#include "tasks/puzzle.hpp"
#include "tasks/simon.hpp"
#include "widgets/texture_button.hpp"

using screens::BookView;
using screens::QuizView;
using store::gd;
using tasks::Card;
using tasks::Puzzle;
using tasks::Simon;

namespace {

using namespace testing_support;
namespace key = engine::key;

// tests/fixtures/quizgames: a 6 x 16 city whose only gate, for house 01, lies at (2, 11), three rows above the
// start tile (2, 14). quiz_01 and the first task of book_01_01 are the same colour puzzle: nine colour cards, three
// questions and a background picture; the book's second task is a question. quiz_00 is a Simon game.
std::filesystem::path quiz_games_root() { return std::filesystem::path(FUNKELWERK_FIXTURES) / "quizgames"; }

constexpr const char* SOLVED_HINT = "Mit der Esc-Taste geht es zum Spiel zurück.";

class QuizGames : public ::testing::Test {
 protected:
  void SetUp() override { start_game_as(harness, "Lena"); }

  void click_middle(const widgets::Widget& widget) {
    const engine::FRect r = widget.rect();
    harness.click(r.x + r.w / 2, r.y + r.h / 2);
  }

  using Pointer = nlohmann::ordered_json::json_pointer;
  nlohmann::ordered_json player() const { return harness.read_player("Lena"); }
  // The flag of a task of book 01 01 in the player file; false when it is not there.
  bool saved_flag(int task) const { return player().value(Pointer("/books/01/01/" + std::to_string(task)), false); }

  Harness harness{quiz_games_root(), 5};
  World world{harness};
};

// ---------------------------------------------------------------------------------------------------------------
// The picture puzzle

std::string panel_of(Puzzle& puzzle) { return puzzle.aufgabe_text.text() ? puzzle.aufgabe_text.text()->text : ""; }

// The dealt card that still answers clicks and whose key does (or does not) answer the current question.
const Card* clickable_card(const Puzzle& puzzle, bool answers) {
  for (const Card& card : puzzle.karten) {
    const auto* button = dynamic_cast<const widgets::TextureButton*>(card.button.get());
    if (button != nullptr && button->on_click && (card.key == puzzle.cur_frage->key) == answers) return &card;
  }
  return nullptr;
}

TEST_F(QuizGames, APuzzleLeftWithEscapeGivesItsRewardOnlyWhenSolved) {
  // The reward of the host: the house key at the gate, the first task's flag in the book; both in the store and in
  // the player file. The cases run in order in one game, each leaving before the next opens.
  const auto rewarded_in_store = [](const std::string& host) {
    return host == "quiz" ? gd.has_room_key("01") : gd.get_books()["01"]["01"][0].get<bool>();
  };
  const auto rewarded_in_file = [this](const std::string& host) {
    return host == "quiz" ? player().contains(Pointer("/room_keys/01")) : saved_flag(0);
  };
  struct Leaving {
    std::string host;
    bool solve;
  };
  for (const Leaving& c :
       {Leaving{"quiz", false}, Leaving{"quiz", true}, Leaving{"book", false}, Leaving{"book", true}}) {
    SCOPED_TRACE(c.host + (c.solve ? ", solved" : ", left before solving"));
    std::shared_ptr<BookView> book;
    if (c.host == "quiz") {
      world.place(2, 14);
      world.walk(key::UP);  // into the gate
    } else {
      book = std::make_shared<BookView>("01", "01");
      harness.window().show_view(book);
    }
    const engine::View* host = harness.view();
    auto* quiz = dynamic_cast<QuizView*>(harness.view());
    ASSERT_TRUE(c.host == "quiz" ? quiz != nullptr : host == book.get()) << "the host did not open";
    Puzzle& puzzle =
        dynamic_cast<Puzzle&>(quiz ? *quiz->tasks[static_cast<std::size_t>(quiz->cur_task)] : *book->tasks[0]);

    // Left early: one right card, then a wrong one. Solved: the right card for each of the three questions.
    for (int answered = 0; answered < (c.solve ? 3 : 1); ++answered) {
      const Card* right = clickable_card(puzzle, true);
      ASSERT_NE(right, nullptr) << puzzle.cur_frage->text;
      click_middle(*right->button);
      if (answered == 0 && !c.solve) click_middle(*clickable_card(puzzle, false)->button);
      harness.frames(1);
    }
    EXPECT_EQ(puzzle.correct, c.solve);
    EXPECT_EQ(panel_of(puzzle).find(SOLVED_HINT) != std::string::npos, c.solve);
    EXPECT_EQ(harness.view(), host) << "a puzzle never ends by itself";
    EXPECT_FALSE(rewarded_in_store(c.host)) << "nothing before Escape";

    harness.tap(key::ESCAPE);
    EXPECT_TRUE(world.is_current());
    EXPECT_EQ(rewarded_in_store(c.host), c.solve);
    EXPECT_EQ(rewarded_in_file(c.host), c.solve) << "saved at once";
    if (book) {
      EXPECT_EQ(book->cur_task, c.solve ? 1 : 0) << "a solved puzzle moves the book on before the world returns";
      EXPECT_FALSE(saved_flag(1)) << "the question after it stays open";
    }
  }
  EXPECT_FALSE(gd.has_all_tasks("01", "01"));
}

// ---------------------------------------------------------------------------------------------------------------
// The Simon game

std::string panel_of(Simon& simon) { return simon.aufgabe_text.text() ? simon.aufgabe_text.text()->text : ""; }

TEST_F(QuizGames, TheSecretSimonGameRaisesTheRecordToFiveAndEndsWithoutAKey) {
  const auto open_secret_quiz = [this]() -> Simon* {
    for (const char letter : {'f', 'u', 'n'}) harness.tap(key::from_char(letter));
    auto* quiz = harness.view_as<QuizView>();
    if (quiz == nullptr || quiz->room_nr != "00") return nullptr;
    return dynamic_cast<Simon*>(quiz->tasks[static_cast<std::size_t>(quiz->cur_task)].get());
  };
  // Runs frames of a sixtieth of a second until the game reaches the state; false after 20 seconds without it.
  const auto run_until = [this](const Simon& simon, Simon::State state) {
    for (int frame = 0; frame < 1200 && simon.state != state; ++frame) harness.frames(1);
    return simon.state == state;
  };
  // An absent record reads as 0, as the store reads it.
  const auto stored_record = [this] { return player().value("max_level", 0); };

  Simon* simon = open_secret_quiz();
  ASSERT_NE(simon, nullptr) << "the key sequence opens the Simon game of quiz 00";
  const engine::ViewPtr quiz = harness.window().current_view();  // keeps the game readable after the quiz ends
  harness.tap(key::SPACE);

  // Shown, repeated by clicks, and after the next-level step the record is the length just repeated.
  for (const int level : {4, 5}) {
    SCOPED_TRACE("level " + std::to_string(level));
    ASSERT_TRUE(run_until(*simon, Simon::State::play));
    ASSERT_EQ(simon->spiel.size(), static_cast<std::size_t>(level));
    EXPECT_NE(panel_of(*simon).find("Wiederhole die Sequenz von " + std::to_string(level) + " Karten."),
              std::string::npos);
    for (const int field : std::vector<int>(simon->spiel)) {
      click_middle(*simon->karten[static_cast<std::size_t>(field)].button);
    }
    ASSERT_EQ(simon->state, Simon::State::nextlevel);
    EXPECT_EQ(stored_record(), level == 4 ? 0 : 4) << "not before the next-level step";
    ASSERT_TRUE(run_until(*simon, Simon::State::show));
    EXPECT_EQ(gd.get_max_level(), level);
    EXPECT_EQ(stored_record(), level) << "saved at once";
  }
  EXPECT_EQ(simon->level, 6) << "the game goes on with a longer sequence";
  EXPECT_EQ(harness.view(), quiz.get());

  // The quiz ends only with Escape, and a Simon game is never solved: no key, and the record stays.
  harness.tap(key::ESCAPE);
  EXPECT_TRUE(world.is_current());
  EXPECT_FALSE(simon->correct);
  EXPECT_FALSE(gd.has_room_key("00"));
  EXPECT_FALSE(player()["room_keys"].contains("00"));
  EXPECT_EQ(stored_record(), 5);

  // The next visit is a new game at four fields that shows the record of the last one.
  harness.frames(200);  // a pause makes the world listen for the whole key sequence again
  simon = open_secret_quiz();
  ASSERT_NE(simon, nullptr);
  EXPECT_EQ(simon->state, Simon::State::start);
  harness.tap(key::SPACE);
  harness.frames(1);
  EXPECT_EQ(simon->spiel.size(), 4u);
  EXPECT_NE(panel_of(*simon).find("{bold True}5{bold False}"), std::string::npos) << panel_of(*simon);
}

}  // namespace
