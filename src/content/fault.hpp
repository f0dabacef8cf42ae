#pragma once

#include <string>
#include <vector>

// The one voice for faults in a world's content. Every reader, screen and the world check report through
// `report`, so a fault reads the same wherever it is found:
//   data/book_01_02.json:14: Fehler: Aufgabe 2, "Richtig": <reason>. <how to fix it>
namespace content {

enum class Severity { error, warning };

struct Fault {
  std::string file{};  // relative to the world folder ("data/book_01_02.json", "maps/city.json")
  int line = 0;      // 1-based; 0 when not known
  int column = 0;    // 1-based, for JSON syntax errors; 0 when not known
  int task = 0;      // the task counted from 1; 0 when the fault is not in a task
  std::string key{};   // the key concerned, "" when none
  std::string reason{};
  std::string fix{};
  Severity severity = Severity::error;
};

// "FILE:LINE: Fehler: Aufgabe N, "KEY": reason. fix" (line, task and key left out when unknown).
std::string format(const Fault& fault);

// Where the entries being read come from; a reader that knows no more than its entry fills the rest from the
// innermost place that is open. Places nest and end with their scope.
struct Place {
  std::string file{};
  int task = 0;
};
class PlaceScope {
 public:
  explicit PlaceScope(Place place);
  ~PlaceScope();
  PlaceScope(const PlaceScope&) = delete;
  PlaceScope& operator=(const PlaceScope&) = delete;
};
// The innermost open place; empty when none is open.
Place current_place();

// Says the fault once: while the game runs, on stderr (a line already said is not said again); while a
// FaultCollector lives, into that collector instead. A fault without file or task takes them from the current
// place.
void report(Fault fault);

// Says a fault the world check found, as `report` does. A reader meets the same fault, and the consequences of a
// fault in a task, without knowing its line: a later fault without a line is then taken as said when the check
// named its file and the same task (or, outside tasks, the same key), so that stderr keeps the check's line alone.
// While a collector lives, both go into it unchanged.
void report_checked(Fault fault);

// Forgets which faults were said and which the check named, as at the start of a run (for tests, which run many
// games in one process).
void forget_said_faults();

// Gathers every fault reported while it lives (the world check, tests), in order and without repeats.
class FaultCollector {
 public:
  FaultCollector();
  ~FaultCollector();
  FaultCollector(const FaultCollector&) = delete;
  FaultCollector& operator=(const FaultCollector&) = delete;

  const std::vector<Fault>& faults() const { return faults_; }
  void add(Fault fault);

 private:
  std::vector<Fault> faults_;
  FaultCollector* outer_;
};

}  // namespace content
