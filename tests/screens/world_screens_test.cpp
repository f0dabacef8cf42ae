#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "check/world_check.hpp"
#include "content/catalogue.hpp"
#include "engine/keys.hpp"
#include "engine/renderer.hpp"
#include "engine/texture.hpp"
#include "content/fault.hpp"
#include "harness/temp_dir.hpp"
#include "screens/book_view.hpp"
#include "screens/books_fixture.hpp"
#include "screens/help_view.hpp"
#include "screens/quiz_view.hpp"
#include "store/game.hpp"

using screens::BookView;
using screens::GameView;
using screens::HelpView;
using screens::QuizView;
using store::gd;

namespace {

using namespace testing_support;
namespace key = engine::key;

// The world of a game started from the start screen, whose gates, book tiles and help tiles open the real screens.
// Where a test must answer, the quiz or book keeps its screen but gets scripted tasks.
class WorldScreensTest : public ::testing::Test {
 protected:
  void SetUp() override { start_game_as(harness, "Lena"); }

  GameView& game() { return world.view(); }
  void script_quizzes() {
    game().screens.quiz = [this](const std::string& room_nr) {
      quizzes_opened.push_back(room_nr);
      harness.window().show_view(scripted_quiz(room_nr, 1));
    };
  }
  void script_books(const std::vector<std::optional<bool>>& exits) {
    game().screens.book = [this, exits](const std::string& room_nr, const std::string& book_nr) {
      harness.window().show_view(scripted_book(room_nr, book_nr, exits));
    };
  }
  void solve_book(const std::string& room_nr, const std::string& book_nr) {
    for (int task = 0; task < static_cast<int>(gd.get_books()[room_nr][book_nr].size()); ++task) {
      gd.set_task(room_nr, book_nr, task);
    }
  }

  Harness harness{books_root()};
  World world{harness};
  std::vector<std::string> quizzes_opened;
};

TEST_F(WorldScreensTest, AGateOpensItsQuizWhoseKeyOpensTheHouse) {
  script_quizzes();
  world.walk(key::UP);  // from the start (2, 14) into the gate of house 01
  ASSERT_NE(harness.view_as<QuizView>(), nullptr);
  EXPECT_EQ(harness.view_as<QuizView>()->room_nr, "01");
  EXPECT_EQ(harness.plays_of("laser.wav"), 1);
  EXPECT_FLOAT_EQ(game().player_sprite->center_y, world.centre_of(2, 11).second - 35.2f);

  harness.tap(key::from_char('r'));
  ASSERT_TRUE(world.is_current());
  EXPECT_TRUE(gd.has_room_key("01"));
  world.enter_house(1);
  EXPECT_EQ(game().cur_map_name, "room_01");
  EXPECT_EQ(harness.plays_of("door_open.wav"), 1);
}

// The world is drawn without clearing the window first, so the map itself must paint every pixel: the fixture's
// city is smaller than the window, and whatever an earlier frame left around it must not show.
TEST_F(WorldScreensTest, TheMapPaintsTheWholeWindowWithItsBackgroundAroundIt) {
  ASSERT_EQ(harness.view(), harness.window().game_view.get());
  harness.window().renderer().clear({255, 0, 0});
  harness.frames(1);
  const TempDir folder{"funkelwerk-world-shot"};
  ASSERT_TRUE(harness.screenshot(folder.path() / "world.png"));
  const engine::Texture shot = engine::Texture::load(folder.path() / "world.png");
  const engine::Color c = game().my_map->background_color;
  const std::uint32_t background = (c.r << 16u) | (c.g << 8u) | c.b;
  ASSERT_NE(background, 0xFF0000u);
  const int w = shot.width();
  const int h = shot.height();
  for (const auto& [x, y] : {std::pair{0, 0}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}}) {
    EXPECT_EQ(shot.pixel(x, y) & 0xFFFFFFu, background) << x << ", " << y;
  }
  for (int y = 0; y < h; y += 7) {
    for (int x = 0; x < w; x += 7) ASSERT_NE(shot.pixel(x, y) & 0xFFFFFFu, 0xFF0000u) << x << ", " << y;
  }
}

TEST_F(WorldScreensTest, AGateWaitsForThePreviousHouse) {
  world.place(12, 11);
  world.walk(key::UP);
  EXPECT_EQ(game().message, "Haus 1 ist noch nicht gelöst!");
  EXPECT_TRUE(world.is_current());
  EXPECT_EQ(harness.plays_of("laser.wav"), 0);
}

// Book 02's tile comes first in the layer and refuses while book 01 is unsolved; book 01's tile lies beside it.
TEST_F(WorldScreensTest, BooksOpenInOrderAndANeighbourOfARefusingTileOpensWhenSteppedOnto) {
  game().switch_map("room_01", 3, 9);
  world.place(4, 5);
  world.walk(key::UP);
  EXPECT_EQ(game().message, "Buch 1 ist noch nicht gelöst!");
  EXPECT_EQ(harness.plays_of("book.wav"), 0);

  world.walk(key::LEFT, 30, false);  // across both tiles, until book 01 alone is under the player
  auto* book = harness.view_as<BookView>();
  ASSERT_NE(book, nullptr);
  EXPECT_EQ(book->book_nr, "01");
  EXPECT_TRUE(harness.has_label("Buch 1 - Zählen"));
  EXPECT_EQ(harness.plays_of("book.wav"), 1);

  // Returning while standing on the tile opens nothing, not even when the player moves on it.
  harness.tap(key::ESCAPE);
  ASSERT_TRUE(world.is_current());
  world.place(3, 3);
  harness.frames(10);
  world.walk(key::DOWN, 4);
  EXPECT_TRUE(world.is_current());
  EXPECT_EQ(harness.plays_of("book.wav"), 1);
}

TEST_F(WorldScreensTest, AWonKeyAndASolvedBookArePraisedOverThePlayer) {
  script_quizzes();
  world.walk(key::UP);  // into the gate of house 01
  harness.tap(key::from_char('r'));
  ASSERT_TRUE(world.is_current());
  EXPECT_EQ(game().hint_message, "Du hast den Schlüssel für Haus 1!");
  EXPECT_GT(game().hint_show, 0);

  game().switch_map("room_01", 3, 9);
  script_books({false, false});
  world.place(3, 5);
  world.walk(key::UP);  // onto book 01
  ASSERT_NE(harness.view_as<BookView>(), nullptr);
  harness.tap(key::from_char('r'));
  ASSERT_NE(harness.view_as<BookView>(), nullptr) << "the book goes on to its second task";
  harness.tap(key::from_char('r'));
  ASSERT_TRUE(world.is_current());
  EXPECT_EQ(game().hint_message, "Buch 1 gelöst!");
  EXPECT_GT(game().hint_show, 0);
}

TEST_F(WorldScreensTest, ALabyrinthBookSendsThePlayerByItsExitTask) {
  game().switch_map("room_01", 3, 9);
  solve_book("01", "01");
  solve_book("01", "02");
  script_books({true});

  world.place(7, 8);
  world.walk(key::UP);
  ASSERT_NE(harness.view_as<BookView>(), nullptr);
  harness.tap(key::from_char('r'));
  ASSERT_TRUE(world.is_current());
  EXPECT_TRUE(world.stands_on(7, 2)) << "solved: the correct tile";

  gd.reset_task("01", "03", 0);
  world.place(7, 8);
  world.walk(key::UP);
  harness.tap(key::from_char('f'));
  ASSERT_TRUE(world.is_current());
  EXPECT_TRUE(world.stands_on(1, 8)) << "failed: the wrong tile";
  EXPECT_TRUE(gd.is_book_locked("01", "03"));

  world.place(7, 8);
  world.walk(key::UP);
  EXPECT_TRUE(world.is_current()) << "a locked book stays shut";
  EXPECT_EQ(game().hint_message, "Suche nach Hilfe.");

  world.place(6, 9);
  world.walk(key::RIGHT);  // onto the help tile of book 03
  ASSERT_NE(harness.view_as<HelpView>(), nullptr);
  EXPECT_TRUE(harness.has_label("Hilfe zum Labyrinth"));
  EXPECT_FALSE(gd.is_book_locked("01", "03"));
  harness.tap(key::ESCAPE);
  ASSERT_TRUE(world.is_current());

  world.place(7, 8);
  world.walk(key::UP);
  EXPECT_NE(harness.view_as<BookView>(), nullptr) << "after the help page the book opens again";
}

// The author's mistake must not cost the learner anything. An exit task known to be broken when the book opens
// (a formula that fails for the drawn values, a question with nothing or nothing right to choose, an unknown
// type) says so when answered, and leaving it, before or after an answer, leaves the book as it was (no reset, no
// lock) and the player where the book was opened, on neither labyrinth outcome.
TEST(WorldScreensOwnContent, AnExitTaskThatCannotBeJudgedLeavesBookAndPlayerAsTheyWere) {
  const struct {
    std::string name, question;
    std::function<void(Harness&)> answer;  // null: the question offers no way to answer
  } cases[] = {
      {"formula", R"("Typ": "Zahl", "Richtig": "U / Widerstand", "Variablen": {"U": [10]})",
       [](Harness& harness) {
         harness.type("2");
         harness.tap(key::RETURN);
       }},
      {"no right answer", R"("Typ": "Multi", "Richtig": "z", "Antworten": {"a": "blau", "b": "rot"})",
       [](Harness& harness) { ASSERT_TRUE(harness.click_label("blau")); }},
      {"no answers", R"("Typ": "Multi", "Richtig": "a")", nullptr},
      {"unknown type", R"("Typ": "Zahlen", "Richtig": "1")", nullptr},
  };
  for (const auto& c : cases) {
    for (const bool answered : {false, true}) {
      if (answered && !c.answer) continue;
      SCOPED_TRACE(c.name + (answered ? ", answered" : ", left at once"));
      ChangedContent content({{"book_01_03.json", R"({"Titel": "Labyrinth", "Aufgaben": [{"Art": "Frage", )" +
                                                      c.question + R"(, "Aufgabe": ["Frage"], "Exit": true}]})"}});
      Harness harness{content.root()};
      start_game_as(harness, "Lena");
      World world{harness};
      world.view().switch_map("room_01", 3, 9);
      for (const std::string book_nr : {"01", "02", "03"}) {
        const auto count = gd.get_books()["01"][book_nr].size();
        for (std::size_t task = 0; task < count; ++task) gd.set_task("01", book_nr, static_cast<int>(task));
      }

      world.place(7, 8);
      world.walk(key::UP);
      auto* book = harness.view_as<BookView>();
      ASSERT_NE(book, nullptr);
      EXPECT_TRUE(book->tasks[0]->cannot_judge) << "known as the book opens";
      if (answered) {
        c.answer(harness);
        EXPECT_EQ(harness.plays_of("lose.wav"), 0);
        ASSERT_TRUE(harness.click_label("Ok"));
        EXPECT_EQ(harness.view(), book) << "nothing was judged, so not even the exit task ends";
      }
      harness.tap(key::ESCAPE);

      ASSERT_TRUE(world.is_current());
      EXPECT_FALSE(gd.is_book_locked("01", "03"));
      EXPECT_EQ(harness.read_player("Lena")["books"]["01"]["03"], nlohmann::ordered_json::parse("[true]"));
      EXPECT_TRUE(world.stands_on(7, 7)) << "pushed back below the book tile, on neither labyrinth outcome";
    }
  }
}

TEST_F(WorldScreensTest, TheAccessSequenceOpensTheQuizOfRoom00) {
  script_quizzes();
  const int f = key::from_char('f'), u = key::from_char('u'), n = key::from_char('n');

  harness.tap(f);
  harness.tap(key::LEFT);  // a movement key starts the sequence anew
  harness.tap(u);
  harness.tap(n);
  harness.tap(f);
  harness.frames(200);  // more than three seconds without a code key
  harness.tap(u);
  harness.tap(n);
  EXPECT_TRUE(quizzes_opened.empty());

  harness.tap(key::RIGHT);
  harness.tap(f);
  harness.frames(150);
  harness.tap(u);
  harness.tap(n);
  EXPECT_EQ(quizzes_opened, std::vector<std::string>{"00"});
  ASSERT_NE(harness.view_as<QuizView>(), nullptr);
  EXPECT_EQ(harness.plays_of("laser.wav"), 0);
}

// Stderr named the door once already, as loading ended (the world check gives its line); walking into it says
// nothing more there.
TEST_F(WorldScreensTest, ADoorToAMapThatIsNotLoadedSaysSoOverThePlayerAndOnStderrOnce) {
  const auto checked = check::check_world(content::world_dir());
  EXPECT_TRUE(std::any_of(checked.begin(), checked.end(), [](const content::Fault& fault) {
    return fault.file == "maps/city.json" && fault.key == "next_map" && fault.reason.find("room_03") != std::string::npos;
  }));
  gd.set_room_key("03");
  world.place(16, 7);
  ::testing::internal::CaptureStderr();
  world.walk(key::UP, 40, false);
  harness.frames(20);
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(game().cur_map_name, "city");
  EXPECT_EQ(said.find("room_03"), std::string::npos) << said;

  world.place(16, 5);
  harness.frames(1);
  EXPECT_EQ(game().message, "Dieser Raum kann nicht geöffnet werden.");
  EXPECT_EQ(game().cur_map_name, "city");
}

TEST_F(WorldScreensTest, ADoorThatNoKeyCouldOpenSaysSoInsteadOfAskingForTheKey) {
  // Room 03 has no map in this world, so no quiz could make its door work: asking for a key would mislead.
  ASSERT_FALSE(gd.has_room_key("03"));
  ::testing::internal::CaptureStderr();
  world.place(16, 5);
  harness.frames(1);
  ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(game().message, "Dieser Raum kann nicht geöffnet werden.");
  EXPECT_EQ(game().cur_map_name, "city");
}

}  // namespace
