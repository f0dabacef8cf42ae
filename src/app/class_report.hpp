#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

// The teacher's view of a class: how far every player in the data folder has come. Reading only: no player file
// is written, renamed or brought in line with the world, however broken it is.
namespace app {

struct HouseProgress {
  std::string room_nr;
  int books_solved = 0;
  int books = 0;
};

// One task of a book as a player's file records it.
struct TaskProgress {
  bool solved = false;
  // Wrong answers before the right one; nothing when the player never answered it, or the file is older than
  // the count.
  std::optional<int> wrong;
};

struct BookProgress {
  std::string room_nr;
  std::string book_nr;
  std::vector<TaskProgress> tasks;  // one per task the book has now
};

struct PlayerProgress {
  std::string name;
  // Why the player's file cannot be read; "" when it can, and only then do the other fields mean anything.
  std::string problem;
  std::vector<std::string> keys;      // the room numbers of the house keys held
  std::vector<HouseProgress> houses;  // every house of the world that has books, in order
  int tasks_solved = 0;
  int tasks = 0;  // of every book of the world
  int simon_record = 0;
  bool exam_passed = false;
  std::string last_played;   // ISO date, "" when the file does not say
  std::vector<BookProgress> books;  // every book of the world, in order
};

// How a class fares with one task: the teacher's item analysis.
struct TaskSummary {
  std::string room_nr;
  std::string book_nr;
  int task = 0;  // counted from 1, as a teacher names it
  int solved_by = 0;
  int players = 0;  // whose files can be read
  // The mean of the wrong answers before the right one, over the players who answered the task at all.
  std::optional<double> mean_wrong;
  std::vector<std::string> unsolved_by;
};

// Every player in the data folder, in the order of the start screen, measured against the books of the world.
std::vector<PlayerProgress> class_progress();

// Every task of the world, in order, over the players whose files can be read.
std::vector<TaskSummary> task_summaries(const std::vector<PlayerProgress>& players);

// One line per player: aligned columns for reading, or comma-separated values with a header line.
void write_report(std::ostream& out, const std::vector<PlayerProgress>& players, bool csv);
// One line per task of every book, in the same two forms.
void write_task_report(std::ostream& out, const std::vector<PlayerProgress>& players, bool csv);

}  // namespace app
