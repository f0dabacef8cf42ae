/*
 * Formats content faults and sends each either to stderr, once per text, or to the innermost
 * FaultCollector. Three kinds of process-wide static hold the state. One is the stack of open
 * Places that report fills a missing file and task from. Another is the active collector pointer,
 * which each collector saves and restores. The last is the lines already said plus the faults the
 * check named. report and report_checked both end in say.
 */
#include "content/fault.hpp"

#include <algorithm>
#include <iostream>
#include <set>
#include <utility>

namespace content {

namespace {

std::vector<Place>& places() {
  static std::vector<Place> open;
  return open;
}

FaultCollector*& active_collector() {
  static FaultCollector* collector = nullptr;
  return collector;
}

bool same(const Fault& a, const Fault& b) { return format(a) == format(b); }

}  // namespace

std::string format(const Fault& fault) {
  std::string line = fault.file.empty() ? std::string("(Welt)") : fault.file;
  // Line, column, task and key are each added only when set, so a fault with just a reason reads
  // "(Welt): Fehler: <reason>."
  if (fault.line > 0) line += ':' + std::to_string(fault.line);
  line += fault.severity == Severity::error ? ": Fehler: " : ": Warnung: ";
  if (fault.column > 0) line += "Spalte " + std::to_string(fault.column) + ", ";
  if (fault.task > 0) line += "Aufgabe " + std::to_string(fault.task) + ", ";
  if (!fault.key.empty()) line += '"' + fault.key + "\": ";
  line += fault.reason;
  if (!fault.fix.empty()) line += ". " + fault.fix;
  // Adds the final period only when the text does not already end with one.
  if (line.back() != '.') line += '.';
  return line;
}

PlaceScope::PlaceScope(Place place) { places().push_back(std::move(place)); }
PlaceScope::~PlaceScope() { places().pop_back(); }

Place current_place() { return places().empty() ? Place{} : places().back(); }

namespace {

std::vector<Fault>& checked_faults() {
  static std::vector<Fault> checked;
  return checked;
}

// Only faults without a line are ever suppressed. Inside a task the match is on file and task;
// outside one it is on file and key.
bool named_by_check(const Fault& fault) {
  if (fault.line > 0) return false;
  return std::any_of(checked_faults().begin(), checked_faults().end(), [&](const Fault& found) {
    if (found.file != fault.file) return false;
    return fault.task > 0 ? found.task == fault.task : found.task == 0 && found.key == fault.key;
  });
}

std::set<std::string>& said_lines() {
  static std::set<std::string> said;
  return said;
}

// While a collector lives (the check itself, tests), every fault goes into it; otherwise each line once on stderr.
void say(Fault fault) {
  if (FaultCollector* collector = active_collector()) {
    collector->add(std::move(fault));
    return;
  }
  const std::string text = format(fault);
  if (said_lines().insert(text).second) std::cerr << text << '\n';
}

}  // namespace

void report(Fault fault) {
  const Place place = current_place();
  if (fault.file.empty()) fault.file = place.file;
  // The place's task is taken only when the fault's file is the place's file.
  if (fault.task == 0 && fault.file == place.file) fault.task = place.task;
  if (active_collector() == nullptr && named_by_check(fault)) return;
  say(std::move(fault));
}

void report_checked(Fault fault) {
  // Remembered only without a collector; with one, the check's faults go into it and suppress
  // nothing later.
  if (active_collector() == nullptr) checked_faults().push_back(fault);
  say(std::move(fault));
}

void forget_said_faults() {
  said_lines().clear();
  checked_faults().clear();
}

FaultCollector::FaultCollector() : outer_(active_collector()) { active_collector() = this; }
FaultCollector::~FaultCollector() { active_collector() = outer_; }

void FaultCollector::add(Fault fault) {
  // Duplicates are judged by formatted text, so faults that format alike count as one.
  const bool known = std::any_of(faults_.begin(), faults_.end(), [&](const Fault& f) { return same(f, fault); });
  if (!known) faults_.push_back(std::move(fault));
}

}  // namespace content
