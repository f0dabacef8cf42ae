/*
 * Plays a world through the test harness as a player would, reading only what the screens show.
 * Positions become tiles measured from the centre of the map's tile (0, 0) in 32-pixel steps. The
 * avatar walks straight legs by holding one arrow key frame by frame. solve picks a solver by the
 * entry's "Art". work_book and win_key chain these, using the view's cur_task as the index into
 * both its tasks and the content file's "Aufgaben". games_seen_ lets on_first_game fire once per
 * kind of game.
 */
#include "assets/learner.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <sstream>
#include <variant>

#include "content/catalogue.hpp"
#include "engine/keys.hpp"
#include "formula/term.hpp"
#include "screens/book_view.hpp"
#include "screens/game_view.hpp"
#include "screens/help_view.hpp"
#include "screens/quiz_view.hpp"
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
using screens::QuizView;
using store::gd;
using tasks::Card;
using tasks::Frage;
using tasks::Memory;
using tasks::Puzzle;
using tasks::Task;
using tasks::Wortsuche;
using widgets::TextValue;

namespace testing_support {

namespace {

namespace key = engine::key;

// Widens whole numbers, passes reals through, and parses text with std::stod, which throws on text
// that is no number.
double number_of(const TextValue& value) {
  if (const auto* whole = std::get_if<long long>(&value)) return static_cast<double>(*whole);
  if (const auto* real = std::get_if<double>(&value)) return *real;
  return std::stod(std::get<std::string>(value));
}

}  // namespace

GameView& Learner::world() { return *harness_.window().game_view; }

// Compares views by address, so the world counts only while no other screen is on top of it.
bool Learner::in_world() { return harness_.view() == harness_.window().game_view.get(); }

// Rounds the offset from tile (0, 0)'s centre to whole steps, with rows growing as y falls.
// Example: with that centre at (16, 496), the point (80, 432) gives column lround(64 / 32) = 2 and
// row lround(64 / 32) = 2.
Tile Learner::tile_at(float x, float y) {
  const auto [x0, y0] = world().my_map->tile_centre({0, 0});
  return {static_cast<int>(std::lround((x - x0) / 32)), static_cast<int>(std::lround((y0 - y) / 32))};
}

Tile Learner::here() { return tile_at(world().player_sprite->center_x, world().player_sprite->center_y); }

// Takes the first "quiz" object whose "room" matches. Without one it records a non-fatal failure
// and returns the avatar's own tile, so the caller still has a tile to walk to.
Tile Learner::gate_of(const std::string& room_nr) {
  const engine::SpriteList* gates = world().my_map->layer("quiz");
  if (gates != nullptr) {
    for (const auto& gate : *gates) {
      if (engine::get_string(gate->properties, "room") == room_nr) return tile_at(gate->center_x, gate->center_y);
    }
  }
  ADD_FAILURE() << "no gate for room " << room_nr << " on " << world().cur_map_name;
  return here();
}

// Holds one arrow key until the player's centre is on the tile's centre line (within half a step), another
// screen opens, or a message appears.
void Learner::walk_leg(Tile target) {
  // Moves along one axis only: along x if the centre is more than 1.5 pixels off the goal's x,
  // otherwise along y. Callers therefore pass legs that differ in one coordinate. A greater goal y
  // means UP.
  const auto [goal_x, goal_y] = world().my_map->tile_centre({target.first, target.second});
  const bool across = std::abs(goal_x - world().player_sprite->center_x) > 1.5f;
  const float remaining0 = across ? goal_x - world().player_sprite->center_x : goal_y - world().player_sprite->center_y;
  if (std::abs(remaining0) <= 1.5f) return;
  const int direction = across ? (remaining0 > 0 ? key::RIGHT : key::LEFT) : (remaining0 > 0 ? key::UP : key::DOWN);
  harness_.press(direction);
  // Capped at 600 frames. The loop also ends on overshoot (the distance changes sign), on a screen
  // or message, or when a frame leaves the avatar where it was.
  for (int frame = 0; frame < 600; ++frame) {
    const float remaining =
        across ? goal_x - world().player_sprite->center_x : goal_y - world().player_sprite->center_y;
    if (std::abs(remaining) <= 1.5f || (remaining > 0) != (remaining0 > 0)) break;
    const auto before = std::make_pair(world().player_sprite->center_x, world().player_sprite->center_y);
    harness_.frames(1);
    if (!in_world() || !world().message.empty()) break;
    // Pushed back by a tile that refuses, or stopped by a wall.
    if (before == std::make_pair(world().player_sprite->center_x, world().player_sprite->center_y)) break;
  }
  // Reached on every way out of the loop, so no key stays held into the next leg or an opened
  // screen.
  harness_.release(direction);
}

// A failed ASSERT only leaves walk; callers wrap it in ASSERT_NO_FATAL_FAILURE or check in_world.
// A leg that opens a screen ends the walk, and the remaining legs are not walked.
void Learner::walk(const std::vector<Tile>& legs) {
  for (const Tile& leg : legs) {
    ASSERT_TRUE(in_world()) << "walking while another screen is open";
    walk_leg(leg);
    if (!in_world()) return;
  }
}

void Learner::close_hint() {
  if (harness_.view_as<HelpView>() != nullptr) harness_.tap(key::ESCAPE);
  ASSERT_TRUE(in_world());
}

// For "Multi" it clicks an answer whose key equals "Richtig", or one whose key differs when right
// is false; the last candidate in the entry's order wins.
void Learner::answer_question(Frage& frage, const content::Json& entry, bool right) {
  const std::string typ = content::text(entry, "Typ");
  const std::string richtig = content::text(entry, "Richtig");
  if (typ == "Multi") {
    std::string label;
    for (const auto& [answer_key, text] : content::object(entry, "Antworten").items()) {
      if ((answer_key == richtig) == right) label = text.get<std::string>();
    }
    ASSERT_TRUE(harness_.click_label(label)) << label;
  } else {
    std::string typed = richtig;
    // Example: with U = 6 and R = 2 drawn, "U / R" gives 3, and "Nachkommastellen" 1 makes the
    // learner type "3.0".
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
    harness_.type(typed);
    harness_.tap(key::RETURN);
  }
  EXPECT_EQ(frage.correct, right) << "the verdict";
  ASSERT_TRUE(harness_.click_label("Ok")) << "the verdict's message";
}

void Learner::first_game(const std::string& kind) {
  if (games_seen_.insert(kind).second && on_first_game) on_first_game(kind);
}

// Turns the cards of one key after the other; each pair leaves the board with Space.
void Learner::play_memory(Memory& memory) {
  // Each round pairs the first card that still has a button with the next card of its key, clicks
  // both and taps Space. A board without a matching pair fails fatally instead of looping.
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
    if (memory.karten.size() == 10) first_game("memory");
    harness_.tap(key::SPACE);
  }
}

// Clicks the card that answers the question shown; a finished puzzle waits for Escape.
void Learner::play_puzzle(Puzzle& puzzle) {
  // Twenty questions bound the loop. Each time it clicks the card whose key equals the current
  // question's key.
  for (int question = 0; !puzzle.correct && question < 20; ++question) {
    ASSERT_TRUE(puzzle.cur_frage.has_value());
    const Card* answer = nullptr;
    for (const Card& card : puzzle.karten) {
      if (card.button && card.key == puzzle.cur_frage->key) answer = &card;
    }
    ASSERT_NE(answer, nullptr) << puzzle.cur_frage->text;
    click_middle(*answer->button);
    if (puzzle.fragen.size() == 4) first_game("puzzle");
  }
  ASSERT_TRUE(puzzle.correct);
  harness_.tap(key::ESCAPE);
}

// Clicks the first and the last letter of every hidden word.
void Learner::play_wortsuche(Wortsuche& suche) {
  // Clicks both ends of the first word still left. Cards are indexed first * raster + second, so
  // with raster 10 an end at (2, 3) is card 23.
  while (!suche.correct) {
    ASSERT_FALSE(suche.words.empty());
    const Wort& wort = suche.such_worte.at(suche.words.front());
    for (const auto& end : {wort.start_pos, wort.end_pos}) {
      ASSERT_TRUE(end.has_value());
      click_middle(*suche.karten.at(static_cast<std::size_t>(end->first * suche.raster + end->second)).button);
    }
    if (suche.words.size() == 2) first_game("wortsuche");
  }
}

void Learner::click_middle(const widgets::Widget& widget) {
  const engine::FRect r = widget.rect();
  harness_.click(r.x + r.w / 2, r.y + r.h / 2);
}

// A dynamic_cast to a reference throws std::bad_cast if the task on screen is of another kind than
// its entry names.
void Learner::solve(Task& task, const content::Json& entry) {
  const std::string art = content::text(entry, "Art");
  if (art == "Frage") {
    answer_question(dynamic_cast<Frage&>(task), entry);
  } else if (art == "Memory") {
    play_memory(dynamic_cast<Memory&>(task));
  } else if (art == "Puzzle") {
    play_puzzle(dynamic_cast<Puzzle&>(task));
  } else if (art == "Wortsuche") {
    play_wortsuche(dynamic_cast<Wortsuche&>(task));
  } else {
    FAIL() << art << " cannot be solved in a book";
  }
}

// The book is held as a pointer so it can still be compared with the current view after the world
// returns. The task count must equal the file's count so that cur_task indexes both. Each solve
// that leaves the book open must move cur_task from k to k + 1.
void Learner::work_book(const std::string& room_nr, const std::string& book_nr) {
  const auto book = std::dynamic_pointer_cast<BookView>(harness_.window().current_view());
  ASSERT_NE(book, nullptr) << "book " << room_nr << " " << book_nr << " did not open";
  EXPECT_EQ(book->room_nr, room_nr);
  EXPECT_EQ(book->book_nr, book_nr);
  const auto file = content::read_data_file(content::book_file(room_nr, book_nr));
  ASSERT_TRUE(file.has_value());
  const content::Json& aufgaben = content::array(*file, "Aufgaben");
  ASSERT_EQ(book->tasks.size(), aufgaben.size());
  while (harness_.view() == book.get()) {
    const int k = book->cur_task;
    ASSERT_LT(k, static_cast<int>(book->tasks.size()));
    solve(*book->tasks[static_cast<std::size_t>(k)], aufgaben[static_cast<std::size_t>(k)]);
    if (harness_.view() == book.get()) {
      ASSERT_EQ(book->cur_task, k + 1) << "task " << k << " was not solved";
    }
  }
}

// At most 20 gate visits. The jump key is '0' + house, so only houses 1 to 9 have one. A Simon
// draw is left with Escape, and the next visit draws again.
void Learner::win_key(int house) {
  const std::string room_nr = content::two_digits(house);
  for (int visit = 0; visit < 20 && !gd.has_room_key(room_nr); ++visit) {
    harness_.tap(key::from_char(static_cast<char>('0' + house)), engine::mod::CTRL);
    // A gate stands off the walk to its door and opens to the street below it: along the street, then up.
    const Tile gate = gate_of(room_nr);
    const int street = gate.second + 1;
    // Up or down to the street row in the current column, along it to the gate's column, then onto
    // the gate.
    walk({{here().first, street}, {gate.first, street}, gate});
    const auto quiz = std::dynamic_pointer_cast<QuizView>(harness_.window().current_view());
    ASSERT_NE(quiz, nullptr) << "the gate of house " << house << " did not open: at " << here().first << ","
                             << here().second << " " << world().message;
    const auto file = content::read_data_file(content::quiz_file(room_nr));
    ASSERT_TRUE(file.has_value());
    const content::Json& entry = content::array(*file, "Aufgaben")[static_cast<std::size_t>(quiz->cur_task)];
    Task& task = *quiz->tasks[static_cast<std::size_t>(quiz->cur_task)];
    if (content::text(entry, "Art") == "Simon") {
      harness_.tap(key::ESCAPE);
    } else {
      solve(task, entry);
    }
    ASSERT_TRUE(in_world());
  }
  ASSERT_TRUE(gd.has_room_key(room_nr));
}

}  // namespace testing_support
