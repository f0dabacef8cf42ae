#pragma once

// A learner who plays a world through the harness: walks the avatar tile by tile, and solves each task on
// screen from its content entry and from what the task shows (drawn values, the question of a puzzle, the cards
// and cells on the board), never from answers written into a test. The demo world's and the template's
// playthroughs share it.
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "content/content.hpp"
#include "harness/harness.hpp"

namespace screens {
class GameView;
}
namespace tasks {
class Task;
class Frage;
class Memory;
class Puzzle;
class Wortsuche;
}  // namespace tasks
namespace widgets {
class Widget;
}

namespace testing_support {

using Tile = std::pair<int, int>;  // column, row

class Learner {
 public:
  explicit Learner(Harness& harness) : harness_(harness) {}

  // Called once for each kind of game ("memory", "puzzle", "wortsuche") in the middle of its first game, when
  // the board shows some progress; the demo playthrough keeps a picture there.
  std::function<void(const std::string&)> on_first_game;

  screens::GameView& world();
  bool in_world();
  // The tile under the avatar's centre.
  Tile here();

  // Walks each leg straight, until the avatar's centre is on the leg's line, a screen opens or a message shows.
  void walk(const std::vector<Tile>& legs);
  // A map hint opens over the world whenever a map is entered; the learner reads it and closes it.
  void close_hint();

  // Answers a question from its content entry: the right answer, or (multiple choice only) a wrong one.
  void answer_question(tasks::Frage& frage, const content::Json& entry, bool right = true);
  // Solves the task on screen from its content entry (every kind but Simon, which is never solved).
  void solve(tasks::Task& task, const content::Json& entry);
  // Works through the book on screen from its first task until the world returns.
  void work_book(const std::string& room_nr, const std::string& book_nr);
  // Walks from where the Ctrl+number jump lands along the street and into the house's gate, until its quiz gives
  // the key. A Simon game gives no key: it is left with Escape and the gate entered again, which draws anew.
  void win_key(int house);

 private:
  void walk_leg(Tile target);
  Tile tile_at(float x, float y);
  // The tile of the current map's gate for the room.
  Tile gate_of(const std::string& room_nr);
  void play_memory(tasks::Memory& memory);
  void play_puzzle(tasks::Puzzle& puzzle);
  void play_wortsuche(tasks::Wortsuche& suche);
  void click_middle(const widgets::Widget& widget);
  void first_game(const std::string& kind);

  Harness& harness_;
  std::set<std::string> games_seen_;
};

}  // namespace testing_support
