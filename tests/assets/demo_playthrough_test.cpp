// Plays the shipped demo world headless from the start screen to the diploma, as a learner would: every gate,
// every book in order, the labyrinths of houses 4 and 8, the final notice, the final exam and the diploma. The
// answers are read from the content files and from what each task shows (drawn values, the question of a puzzle,
// the cards and cells on the board), never written into the test.
//
// With FUNKELWERK_DOC_SHOTS set to a folder, the walk also keeps the README's pictures of the demo world there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "assets/learner.hpp"
#include "content/catalogue.hpp"
#include "content/content.hpp"
#include "engine/keys.hpp"
#include "harness/harness.hpp"
#include "screens/book_view.hpp"
#include "screens/game_view.hpp"
#include "screens/help_view.hpp"
#include "screens/image_view.hpp"
#include "screens/menu_view.hpp"
#include "screens/quiz_view.hpp"
#include "screens/world_fixture.hpp"
#include "store/game.hpp"
#include "tasks/frage.hpp"

using screens::BookView;
using screens::HelpView;
using screens::ImageView;
using screens::MenuView;
using store::gd;
using tasks::Frage;

namespace {

using namespace testing_support;
namespace key = engine::key;

// The way through a labyrinth book, the house's last: its exit task answered wrongly first, then the book refused
// until the help tile has been read, then answered right. Each way starts where the step before left the player.
struct Labyrinth {
  std::vector<Tile> to_book;       // from where the house's last ordinary book pushed the player back
  Tile wrong;
  std::vector<Tile> back_to_book;  // from the wrong tile onto the locked book
  std::vector<Tile> to_help;       // from where the locked book pushed the player back
  std::vector<Tile> help_to_book;  // from where the help tile pushed the player back
  Tile correct;
};

// The Ctrl+number jump lands two rows below the house's city door.
struct House {
  int number;
  Tile door;
  // The book tiles' ways from the house's entrance, each leg walked straight; the last leg of each book steps
  // onto its tile. `exit` leads from the last book (or the labyrinth's correct tile) back out through a door.
  std::vector<std::vector<Tile>> books;
  std::vector<Tile> exit;
  std::optional<Labyrinth> labyrinth = std::nullopt;
};

const House HOUSES[] = {
    {1, {7, 11}, {{{8, 13}, {8, 8}}, {{12, 9}, {12, 7}}, {{16, 8}}}, {{15, 13}, {12, 13}, {12, 15}}},
    {2, {13, 11}, {{{10, 13}, {10, 7}}, {{14, 8}, {14, 7}}, {{12, 8}, {12, 10}}},
     {{13, 9}, {13, 14}, {12, 14}, {12, 15}}},
    {3, {19, 11}, {{{9, 13}, {9, 8}}, {{15, 9}, {15, 8}}}, {{12, 9}, {12, 15}}},
    // The way to book 1 keeps off the help tile at (6, 12); the back room behind the labyrinth has its own door.
    {4, {29, 11}, {{{7, 13}, {7, 8}, {6, 8}}, {{10, 8}, {10, 5}}}, {{20, 15}},
     Labyrinth{{{14, 6}, {14, 8}, {15, 8}}, {9, 13}, {{9, 9}, {14, 9}, {14, 8}, {15, 8}}, {{14, 13}, {6, 13}, {6, 12}},
               {{14, 13}, {14, 8}, {15, 8}}, {20, 8}}},
    {5, {35, 11}, {{{8, 13}, {8, 8}}, {{16, 9}, {16, 8}}}, {{16, 13}, {12, 13}, {12, 15}}},
    {6, {41, 11}, {{{7, 13}, {7, 8}}, {{12, 9}, {12, 6}}, {{17, 7}, {17, 8}}}, {{15, 7}, {15, 13}, {12, 13}, {12, 15}}},
    {7, {40, 22}, {{{10, 13}, {10, 8}}, {{14, 9}, {14, 8}}}, {{14, 13}, {12, 13}, {12, 15}}},
    // The back room lies on the left here; the way to book 1 passes the labyrinth's wrong tile (16, 13).
    {8, {31, 22}, {{{16, 13}, {16, 8}}, {{13, 9}, {13, 5}}}, {{3, 15}},
     Labyrinth{{{9, 6}, {9, 8}}, {16, 13}, {{16, 10}, {9, 10}, {9, 8}}, {{9, 10}, {19, 10}, {19, 12}},
               {{19, 10}, {9, 10}, {9, 8}}, {3, 8}}},
    {9, {17, 22}, {{{8, 13}, {8, 8}}, {{16, 9}, {16, 8}}}, {{16, 13}, {12, 13}, {12, 15}}},
};

class DemoPlaythrough : public ::testing::Test {
 protected:
  void SetUp() override {
    learner.on_first_game = [this](const std::string& kind) { shot(kind); };
  }

  void shot(const std::string& name) {
    if (const char* folder = std::getenv("FUNKELWERK_DOC_SHOTS")) {
      harness.frames(1);
      EXPECT_TRUE(harness.screenshot(std::filesystem::path(folder) / ("demo_" + name + ".png"))) << name;
    }
  }

  // Starts the game and watches the sequence being shown.
  void play_simon_a_little() {
    harness.tap(key::SPACE);
    harness.frames(150);
    shot("simon");
  }

  void enter_house(const House& house) {
    harness.tap(key::from_char(static_cast<char>('0' + house.number)), engine::mod::CTRL);
    learner.walk({house.door});
    ASSERT_EQ(learner.world().cur_map_name, content::room_map(content::two_digits(house.number)));
    learner.close_hint();
  }

  void work_books(const House& house) {
    for (std::size_t b = 0; b < house.books.size(); ++b) {
      learner.walk(house.books[b]);
      if (house.number == 1 && b == 0) {
        ASSERT_NO_FATAL_FAILURE(look_at_pictures());
      }
      if (house.number == 6 && b == 1) shot("transformer_book");
      ASSERT_NO_FATAL_FAILURE(
          learner.work_book(content::two_digits(house.number), content::two_digits(static_cast<int>(b) + 1)));
      ASSERT_TRUE(learner.in_world());
    }
  }

  void leave_house(const std::vector<Tile>& way) {
    learner.walk(way);
    ASSERT_EQ(learner.world().cur_map_name, "city");
  }

  // A wrong answer to the exit task locks the book and sets the player on the wrong tile; the book refuses until
  // the help tile has been visited; a right answer leads to the correct tile.
  void solve_labyrinth(const House& house) {
    const Labyrinth& maze = *house.labyrinth;
    const std::string room = content::two_digits(house.number);
    const std::string book = content::two_digits(static_cast<int>(house.books.size()) + 1);
    learner.walk(maze.to_book);
    ASSERT_NO_FATAL_FAILURE(fail_exit_task(room, book));
    ASSERT_TRUE(learner.in_world());
    harness.frames(1);
    EXPECT_EQ(learner.here(), maze.wrong) << "the wrong tile";
    EXPECT_TRUE(gd.is_book_locked(room, book));
    learner.walk(maze.back_to_book);
    EXPECT_TRUE(learner.in_world()) << "a locked book stays shut";
    EXPECT_EQ(learner.world().hint_message, "Suche nach Hilfe.");
    learner.walk(maze.to_help);
    ASSERT_NE(harness.view_as<HelpView>(), nullptr) << "the help tile";
    harness.tap(key::ESCAPE);
    EXPECT_FALSE(gd.is_book_locked(room, book));
    learner.walk(maze.help_to_book);
    ASSERT_NO_FATAL_FAILURE(learner.work_book(room, book));
    ASSERT_TRUE(learner.in_world());
    harness.frames(1);
    EXPECT_EQ(learner.here(), maze.correct) << "the correct tile";
    EXPECT_TRUE(gd.has_all_tasks(room));
  }

  // Solves the open book's tasks before its exit task, then answers the exit task wrongly.
  void fail_exit_task(const std::string& room, const std::string& book) {
    const auto view = harness.view_as<BookView>();
    ASSERT_NE(view, nullptr) << "the labyrinth book did not open";
    const auto file = content::read_data_file(content::book_file(room, book));
    ASSERT_TRUE(file.has_value());
    const content::Json& aufgaben = content::array(*file, "Aufgaben");
    ASSERT_EQ(view->tasks.size(), aufgaben.size());
    for (std::size_t k = 0; k + 1 < aufgaben.size(); ++k) {
      ASSERT_NO_FATAL_FAILURE(learner.solve(*view->tasks[k], aufgaben[k]));
    }
    learner.answer_question(dynamic_cast<Frage&>(*view->tasks.back()), aufgaben.back(), false);
  }

  // The first book's pictures: its still picture and its animation, opened from the theory panel.
  void look_at_pictures() {
    shot("book");
    ASSERT_TRUE(harness.click_label("Bild: Stromkreis"));
    ASSERT_NE(harness.view_as<ImageView>(), nullptr);
    shot("picture");
    harness.tap(key::ESCAPE);
    ASSERT_TRUE(harness.click_label("Film: Strom fließt"));
    ASSERT_NE(harness.view_as<ImageView>(), nullptr);
    harness.frames(40);
    shot("animation");
    harness.tap(key::ESCAPE);
    ASSERT_NE(harness.view_as<BookView>(), nullptr);
  }

  Harness harness{FUNKELWERK_SOURCE_ROOT, 13};
  Learner learner{harness};
};

TEST_F(DemoPlaythrough, FromTheStartScreenToTheDiploma) {
  start_game_as(harness, "Mia");
  ASSERT_NE(harness.view_as<screens::HelpView>(), nullptr) << "the town's hint greets a new game";
  learner.close_hint();

  // The hidden key sequence opens the Simon game of room "00"; like every Simon game it gives nothing but fun
  // and is left with Escape.
  for (const char letter : {'f', 'u', 'n'}) harness.tap(key::from_char(letter));
  const auto secret = harness.view_as<screens::QuizView>();
  ASSERT_NE(secret, nullptr);
  EXPECT_EQ(secret->room_nr, "00");
  ASSERT_NO_FATAL_FAILURE(play_simon_a_little());
  harness.tap(key::ESCAPE);
  ASSERT_TRUE(learner.in_world());

  for (const House& house : HOUSES) {
    SCOPED_TRACE("house " + std::to_string(house.number));
    ASSERT_NO_FATAL_FAILURE(learner.win_key(house.number));
    ASSERT_NO_FATAL_FAILURE(enter_house(house));
    if (house.number == 6) {
      // The camera glides in from where it stood in the town; the picture waits until it has arrived.
      harness.frames(90);
      shot("house");
    }
    ASSERT_NO_FATAL_FAILURE(work_books(house));
    if (house.labyrinth) {
      ASSERT_NO_FATAL_FAILURE(solve_labyrinth(house));
    }
    ASSERT_NO_FATAL_FAILURE(leave_house(house.exit));
    if (&house != &HOUSES[std::size(HOUSES) - 1]) {
      EXPECT_FALSE(gd.get_final());
      learner.close_hint();
    }
  }

  // Out of the last house with every task solved: the final notice shows.
  EXPECT_TRUE(gd.has_all_tasks());
  ASSERT_NE(harness.view_as<HelpView>(), nullptr);
  EXPECT_TRUE(gd.get_final());
  shot("final_notice");
  harness.tap(key::ESCAPE);
  ASSERT_TRUE(learner.in_world());

  // From house 9's door along the streets onto the northern bridge, where the window shows all nine houses with
  // their gates.
  learner.walk({{3, 24}, {3, 14}, {24, 14}});
  EXPECT_EQ(learner.here(), (Tile{24, 14}));
  shot("town");

  // The exam from the menu, then the diploma, whose Escape ends the program.
  harness.tap(key::M);
  ASSERT_NE(harness.view_as<MenuView>(), nullptr);
  ASSERT_TRUE(harness.click_label("Abschlussprüfung"));
  ASSERT_NO_FATAL_FAILURE(learner.work_book("00", "00"));
  ASSERT_NE(harness.view_as<HelpView>(), nullptr) << "the diploma";
  shot("diploma");
  const auto player = harness.read_player("Mia");
  for (const House& house : HOUSES) {
    EXPECT_TRUE(player["room_keys"].contains(content::two_digits(house.number))) << house.number;
  }
  EXPECT_FALSE(player["books"].contains("00")) << "the exam is not recorded";
  harness.tap(key::ESCAPE);
  EXPECT_TRUE(harness.window().closed());
}

}  // namespace
