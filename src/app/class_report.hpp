#pragma once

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
};

// Every player in the data folder, in the order of the start screen, measured against the books of the world.
std::vector<PlayerProgress> class_progress();

// One line per player: aligned columns for reading, or comma-separated values with a header line.
void write_report(std::ostream& out, const std::vector<PlayerProgress>& players, bool csv);

}  // namespace app
