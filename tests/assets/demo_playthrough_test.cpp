// Plays the shipped demo world headless from the start screen to the diploma, as a learner would: every gate,
// every book in order, the labyrinth of house 4, the final notice, the final exam and the diploma. The answers are
// read from the content files and from what each task shows (drawn values, the question of a puzzle, the cards
// and cells on the board), never written into the test.
//
// With FUNKELWERK_DOC_SHOTS set to a folder, the walk also keeps the README's pictures of the demo world there.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <iomanip>
#include <sstream>
#include <string>
#include <variant>

#include "content/content.hpp"
#include "engine/keys.hpp"
#include "formula/term.hpp"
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
#include "tasks/memory.hpp"
#include "tasks/puzzle.hpp"
#include "tasks/wortsuche.hpp"

using content::Wort;
using formula::Term;
using formula::TermResult;
using screens::BookView;
using screens::GameView;
using screens::HelpView;
using screens::ImageView;
using screens::MenuView;
using screens::QuizView;
using store::gd;
using store::two_digits;
using tasks::Card;
using tasks::Frage;
using tasks::Memory;
using tasks::Puzzle;
using tasks::Task;
using tasks::Wortsuche;
using widgets::TextValue;

namespace {

using namespace testing_support;
namespace key = engine::key;
using Tile = std::pair<int, int>;  // column, row

// A city door's column: the Ctrl+number jump lands two rows below it, and the house's gate is one column left.
struct House {
  int number;
  int door_column;
  // The book tiles' ways from the house's entrance, each leg walked straight; the last leg of each book steps
  // onto its tile. `exit` leads from the last book back out through the door.
  std::vector<std::vector<Tile>> books;
  std::vector<Tile> exit;
};

const House HOUSES[] = {
    {1, 7, {{{8, 13}, {8, 8}}, {{12, 9}, {12, 7}}, {{16, 8}}}, {{15, 13}, {12, 13}, {12, 15}}},
    {2, 13, {{{10, 13}, {10, 7}}, {{14, 8}, {14, 7}}, {{12, 8}, {12, 10}}}, {{13, 9}, {13, 14}, {12, 14}, {12, 15}}},
    {3, 19, {{{9, 13}, {9, 8}}, {{15, 9}, {15, 8}}}, {{12, 9}, {12, 15}}},
    // The way to book 1 keeps off the help tile at (6, 12); book 3 is the labyrinth, walked separately.
    {4, 29, {{{7, 13}, {7, 8}, {6, 8}}, {{10, 8}, {10, 5}}}, {}},
};

std::string data_file_for(const std::string& room_nr, const std::string& book_nr) {
  return "book_" + room_nr + "_" + book_nr + ".json";
}

std::string two_digits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

double number_of(const TextValue& value) {
  if (const auto* whole = std::get_if<long long>(&value)) return static_cast<double>(*whole);
  if (const auto* real = std::get_if<double>(&value)) return *real;
  return std::stod(std::get<std::string>(value));
}

class DemoPlaythrough : public ::testing::Test {
 protected:
  GameView& world() { return *harness.window().game_view; }
  bool in_world() { return harness.view() == harness.window().game_view.get(); }
  Tile here() {
    const world::GameMap& map = *world().my_map;
    const auto [x, y] = map.tile_centre({0, 0});
    return {static_cast<int>(std::lround((world().player_sprite->center_x - x) / 32)),
            static_cast<int>(std::lround((y - world().player_sprite->center_y) / 32))};
  }

  void shot(const std::string& name) {
    if (const char* folder = std::getenv("FUNKELWERK_DOC_SHOTS")) {
      harness.frames(1);
      EXPECT_TRUE(harness.screenshot(std::filesystem::path(folder) / ("demo_" + name + ".png"))) << name;
    }
  }

  // Holds one arrow key until the player's centre is on the tile's centre line (within half a step), another
  // screen opens, or a message appears.
  void walk_leg(Tile target) {
    const auto [goal_x, goal_y] = world().my_map->tile_centre({target.first, target.second});
    const bool across = std::abs(goal_x - world().player_sprite->center_x) > 1.5f;
    const float remaining0 =
        across ? goal_x - world().player_sprite->center_x : goal_y - world().player_sprite->center_y;
    if (std::abs(remaining0) <= 1.5f) return;
    const int direction = across ? (remaining0 > 0 ? key::RIGHT : key::LEFT) : (remaining0 > 0 ? key::UP : key::DOWN);
    harness.press(direction);
    for (int frame = 0; frame < 600; ++frame) {
      const float remaining =
          across ? goal_x - world().player_sprite->center_x : goal_y - world().player_sprite->center_y;
      if (std::abs(remaining) <= 1.5f || (remaining > 0) != (remaining0 > 0)) break;
      const auto before = std::make_pair(world().player_sprite->center_x, world().player_sprite->center_y);
      harness.frames(1);
      if (!in_world() || !world().message.empty()) break;
      // Pushed back by a tile that refuses, or stopped by a wall.
      if (before == std::make_pair(world().player_sprite->center_x, world().player_sprite->center_y)) break;
    }
    harness.release(direction);
  }

  void walk(const std::vector<Tile>& legs) {
    for (const Tile& leg : legs) {
      ASSERT_TRUE(in_world()) << "walking while another screen is open";
      walk_leg(leg);
      if (!in_world()) return;
    }
  }

  // A map hint opens over the world whenever a map is entered; the learner reads it and closes it.
  void close_hint() {
    if (harness.view_as<HelpView>() != nullptr) harness.tap(key::ESCAPE);
    ASSERT_TRUE(in_world());
  }

  // Answers a question from its content entry: the right answer, or (for the labyrinth) a wrong one.
  void answer_question(Frage& frage, const content::Json& entry, bool right = true) {
    const std::string typ = content::text(entry, "Typ");
    const std::string richtig = content::text(entry, "Richtig");
    if (typ == "Multi") {
      std::string label;
      for (const auto& [answer_key, text] : content::object(entry, "Antworten").items()) {
        if ((answer_key == richtig) == right) label = text.get<std::string>();
      }
      ASSERT_TRUE(harness.click_label(label)) << label;
    } else {
      std::string typed = richtig;
      if (typ == "Zahl") {
        Term term;
        for (const auto& [name, value] : frage.cur_variables) term.variables[name] = number_of(value);
        const TermResult result = term.calc(richtig);
        ASSERT_TRUE(result.ok()) << richtig << ": " << result.error;
        std::ostringstream text;
        text << std::fixed << std::setprecision(static_cast<int>(content::integer(entry, "Nachkommastellen")))
             << *result.value;
        typed = text.str();
      }
      ASSERT_TRUE(right) << "only multiple-choice questions are answered wrongly here";
      harness.type(typed);
      harness.tap(key::RETURN);
    }
    EXPECT_EQ(frage.correct, right) << "the verdict";
    ASSERT_TRUE(harness.click_label("Ok")) << "the verdict's message";
  }

  // Turns the cards of one key after the other; each pair leaves the board with Space.
  void play_memory(Memory& memory, bool keep_shot) {
    while (!memory.correct) {
      std::vector<const Card*> pair;
      for (const Card& card : memory.karten) {
        if (card.button && (pair.empty() || card.key == pair.front()->key)) pair.push_back(&card);
        if (pair.size() == 2) break;
      }
      ASSERT_EQ(pair.size(), 2u) << "a pair on the board";
      const widgets::WidgetPtr first = pair[0]->button, second = pair[1]->button;
      click_middle(*first);
      click_middle(*second);
      if (keep_shot && memory.karten.size() == 10) shot("memory");
      harness.tap(key::SPACE);
    }
  }

  // Clicks the card that answers the question shown; a finished puzzle waits for Escape.
  void play_puzzle(Puzzle& puzzle, bool keep_shot) {
    for (int question = 0; !puzzle.correct && question < 20; ++question) {
      ASSERT_TRUE(puzzle.cur_frage.has_value());
      const Card* answer = nullptr;
      for (const Card& card : puzzle.karten) {
        if (card.button && card.key == puzzle.cur_frage->key) answer = &card;
      }
      ASSERT_NE(answer, nullptr) << puzzle.cur_frage->text;
      click_middle(*answer->button);
      if (keep_shot && puzzle.fragen.size() == 4) shot("puzzle");
    }
    ASSERT_TRUE(puzzle.correct);
    harness.tap(key::ESCAPE);
  }

  // Clicks the first and the last letter of every hidden word.
  void play_wortsuche(Wortsuche& suche, bool keep_shot) {
    while (!suche.correct) {
      ASSERT_FALSE(suche.words.empty());
      const Wort& wort = suche.such_worte.at(suche.words.front());
      for (const auto& end : {wort.start_pos, wort.end_pos}) {
        ASSERT_TRUE(end.has_value());
        click_middle(*suche.karten.at(static_cast<std::size_t>(end->first * suche.raster + end->second)).button);
      }
      if (keep_shot && suche.words.size() == 2) shot("wortsuche");
    }
  }

  void click_middle(const widgets::Widget& widget) {
    const engine::FRect r = widget.rect();
    harness.click(r.x + r.w / 2, r.y + r.h / 2);
  }

  // Solves the task on screen from its content entry.
  void solve(Task& task, const content::Json& entry) {
    const std::string art = content::text(entry, "Art");
    if (art == "Frage") {
      answer_question(dynamic_cast<Frage&>(task), entry);
    } else if (art == "Memory") {
      play_memory(dynamic_cast<Memory&>(task), !memory_shot_++);
    } else if (art == "Puzzle") {
      play_puzzle(dynamic_cast<Puzzle&>(task), !puzzle_shot_++);
    } else if (art == "Wortsuche") {
      play_wortsuche(dynamic_cast<Wortsuche&>(task), !wortsuche_shot_++);
    } else {
      FAIL() << art << " cannot be solved in a book";
    }
  }

  // Works through the book on screen from its first task until the world returns.
  void work_book(const std::string& room_nr, const std::string& book_nr) {
    const auto book = std::dynamic_pointer_cast<BookView>(harness.window().current_view());
    ASSERT_NE(book, nullptr) << "book " << room_nr << " " << book_nr << " did not open";
    EXPECT_EQ(book->room_nr, room_nr);
    EXPECT_EQ(book->book_nr, book_nr);
    const auto file = content::read_data_file(data_file_for(room_nr, book_nr));
    ASSERT_TRUE(file.has_value());
    const content::Json& aufgaben = content::array(*file, "Aufgaben");
    ASSERT_EQ(book->tasks.size(), aufgaben.size());
    while (harness.view() == book.get()) {
      const int k = book->cur_task;
      ASSERT_LT(k, static_cast<int>(book->tasks.size()));
      solve(*book->tasks[static_cast<std::size_t>(k)], aufgaben[static_cast<std::size_t>(k)]);
      if (harness.view() == book.get()) {
        ASSERT_EQ(book->cur_task, k + 1) << "task " << k << " was not solved";
      }
    }
  }

  // Walks into the house's gate until its quiz gives the key. A Simon game gives no key: the learner leaves it
  // with Escape and walks in again, which draws a new task.
  void win_key(const House& house) {
    const std::string room_nr = two_digits(house.number);
    for (int visit = 0; visit < 20 && !gd.has_room_key(room_nr); ++visit) {
      harness.tap(key::from_char(static_cast<char>('0' + house.number)), engine::mod::CTRL);
      walk({{house.door_column - 1, 13}, {house.door_column - 1, 12}});
      const auto quiz = std::dynamic_pointer_cast<QuizView>(harness.window().current_view());
      ASSERT_NE(quiz, nullptr) << "the gate of house " << house.number << " did not open: at " << here().first << ","
                              << here().second << " " << world().message;
      const auto file = content::read_data_file("quiz_" + room_nr + ".json");
      ASSERT_TRUE(file.has_value());
      const content::Json& entry = content::array(*file, "Aufgaben")[static_cast<std::size_t>(quiz->cur_task)];
      Task& task = *quiz->tasks[static_cast<std::size_t>(quiz->cur_task)];
      if (content::text(entry, "Art") == "Simon") {
        harness.tap(key::ESCAPE);
      } else {
        solve(task, entry);
      }
      ASSERT_TRUE(in_world());
    }
    ASSERT_TRUE(gd.has_room_key(room_nr));
  }

  // Starts the game and watches the sequence being shown.
  void play_simon_a_little() {
    harness.tap(key::SPACE);
    harness.frames(150);
    shot("simon");
  }

  void enter_house(const House& house) {
    harness.tap(key::from_char(static_cast<char>('0' + house.number)), engine::mod::CTRL);
    walk({{house.door_column, 11}});
    ASSERT_EQ(world().cur_map_name, "room_" + two_digits(house.number));
    close_hint();
  }

  void work_books(const House& house) {
    for (std::size_t b = 0; b < house.books.size(); ++b) {
      walk(house.books[b]);
      if (house.number == 1 && b == 0) {
        ASSERT_NO_FATAL_FAILURE(look_at_pictures());
      }
      ASSERT_NO_FATAL_FAILURE(work_book(two_digits(house.number), two_digits(static_cast<int>(b) + 1)));
      ASSERT_TRUE(in_world());
    }
  }

  void leave_house(const std::vector<Tile>& way) {
    walk(way);
    ASSERT_EQ(world().cur_map_name, "city");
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
  int memory_shot_ = 0;
  int puzzle_shot_ = 0;
  int wortsuche_shot_ = 0;
};

TEST_F(DemoPlaythrough, FromTheStartScreenToTheDiploma) {
  start_game_as(harness, "Mia");
  ASSERT_TRUE(in_world());
  shot("town");

  // The hidden key sequence opens the Simon game of room "00"; like every Simon game it gives nothing but fun
  // and is left with Escape.
  for (const char letter : {'f', 'u', 'n'}) harness.tap(key::from_char(letter));
  const auto secret = harness.view_as<QuizView>();
  ASSERT_NE(secret, nullptr);
  EXPECT_EQ(secret->room_nr, "00");
  ASSERT_NO_FATAL_FAILURE(play_simon_a_little());
  harness.tap(key::ESCAPE);
  ASSERT_TRUE(in_world());

  for (const House& house : HOUSES) {
    SCOPED_TRACE("house " + std::to_string(house.number));
    ASSERT_NO_FATAL_FAILURE(win_key(house));
    ASSERT_NO_FATAL_FAILURE(enter_house(house));
    if (house.number == 1) {
      // The camera glides in from where it stood in the town; the picture waits until it has arrived.
      harness.frames(90);
      shot("house");
    }
    ASSERT_NO_FATAL_FAILURE(work_books(house));
    if (house.number < 4) {
      ASSERT_NO_FATAL_FAILURE(leave_house(house.exit));
      EXPECT_FALSE(gd.get_final());
      close_hint();
    }
  }

  // The labyrinth of house 4: a wrong answer to its exit task locks the book and sets the player on the wrong
  // tile; the book refuses until the help tile has been visited; a right answer leads to the correct tile.
  walk({{14, 6}, {14, 8}, {15, 8}});
  const auto file = content::read_data_file("book_04_03.json");
  ASSERT_TRUE(file.has_value());
  const content::Json& exit_entry = content::array(*file, "Aufgaben").back();
  auto labyrinth = harness.view_as<BookView>();
  ASSERT_NE(labyrinth, nullptr);
  answer_question(dynamic_cast<Frage&>(*labyrinth->tasks.back()), exit_entry, false);
  ASSERT_TRUE(in_world());
  harness.frames(1);
  EXPECT_EQ(here(), (Tile{9, 13})) << "the wrong tile";
  EXPECT_TRUE(gd.is_book_locked("04", "03"));
  walk({{9, 9}, {14, 9}, {14, 8}, {15, 8}});
  EXPECT_TRUE(in_world()) << "a locked book stays shut";
  EXPECT_EQ(world().hint_message, "Suche nach Hilfe.");
  walk({{14, 13}, {6, 13}, {6, 12}});
  ASSERT_NE(harness.view_as<HelpView>(), nullptr) << "the help tile";
  harness.tap(key::ESCAPE);
  EXPECT_FALSE(gd.is_book_locked("04", "03"));
  walk({{14, 13}, {14, 8}, {15, 8}});
  labyrinth = harness.view_as<BookView>();
  ASSERT_NE(labyrinth, nullptr);
  answer_question(dynamic_cast<Frage&>(*labyrinth->tasks.back()), exit_entry);
  ASSERT_TRUE(in_world());
  harness.frames(1);
  EXPECT_EQ(here(), (Tile{20, 8})) << "the correct tile";
  EXPECT_TRUE(gd.has_all_tasks());

  // Out through the door of the room behind the labyrinth: every task is solved, so the final notice shows.
  walk({{20, 15}});
  ASSERT_EQ(world().cur_map_name, "city");
  ASSERT_NE(harness.view_as<HelpView>(), nullptr);
  EXPECT_TRUE(gd.get_final());
  shot("final_notice");
  harness.tap(key::ESCAPE);
  ASSERT_TRUE(in_world());

  // The exam from the menu, then the diploma, whose Escape ends the program.
  harness.tap(key::M);
  ASSERT_NE(harness.view_as<MenuView>(), nullptr);
  ASSERT_TRUE(harness.click_label("Abschlussprüfung"));
  ASSERT_NO_FATAL_FAILURE(work_book("00", "00"));
  ASSERT_NE(harness.view_as<HelpView>(), nullptr) << "the diploma";
  shot("diploma");
  const auto player = harness.read_player("Mia");
  for (const char* room : {"01", "02", "03", "04"}) EXPECT_TRUE(player["room_keys"].contains(room)) << room;
  EXPECT_FALSE(player["books"].contains("00")) << "the exam is not recorded";
  harness.tap(key::ESCAPE);
  EXPECT_TRUE(harness.window().closed());
}

}  // namespace
