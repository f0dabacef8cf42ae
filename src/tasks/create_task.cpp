/*
 * Maps a task entry's kind to a constructor through a fixed table of names and factory functions,
 * and builds a file's task list one entry at a time. A missing or unknown kind gives a null slot
 * and a content report that lists the kinds the content rules allow.
 */
#include "tasks/create_task.hpp"

#include <string_view>

#include "content/content_rules.hpp"
#include "content/fault.hpp"
#include "tasks/frage.hpp"
#include "tasks/memory.hpp"
#include "tasks/puzzle.hpp"
#include "tasks/simon.hpp"
#include "tasks/wortsuche.hpp"

namespace tasks {

namespace {

using Factory = std::unique_ptr<Task> (*)(const content::Json& entry);

// This template is instantiated once per kind, so that each kind can sit in the table as a plain
// function pointer.
template <typename Kind>
std::unique_ptr<Task> make(const content::Json& entry) {
  return std::make_unique<Kind>(entry);
}

struct KindFactory {
  std::string_view art;
  Factory factory;
};

// One row per kind of task of the content rules.
constexpr KindFactory FACTORIES[] = {
    {"Frage", make<Frage>},
    {"Memory", make<Memory>},
    {"Puzzle", make<Puzzle>},
    {"Wortsuche", make<Wortsuche>},
    {"Simon", make<Simon>},
};

// Lists the kinds from the content rules rather than from the table, each quoted and separated by
// commas.
std::string known_kinds() {
  std::string names;
  for (const content::rules::TaskKind& kind : content::rules::task_kinds()) {
    if (!names.empty()) names += ", ";
    names += '"' + std::string(kind.art) + '"';
  }
  return names;
}

}  // namespace

std::unique_ptr<Task> create_task(const content::Json& entry) {
  const std::string art = content::text(entry, "Art");
  for (const KindFactory& kind : FACTORIES) {
    if (kind.art == art) return kind.factory(entry);
  }
  // Such a task can never be solved, so a book or house holding it would stay open for good.
  content::report({.key = "Art",
                   .reason = art.empty() ? "fehlt; die Aufgabe wird übersprungen"
                                         : "\"" + art + "\" ist keine bekannte Art; die Aufgabe wird übersprungen",
                   .fix = "Erlaubt sind " + known_kinds()});
  return nullptr;
}

std::vector<std::unique_ptr<Task>> create_tasks(const content::Json& aufgaben, const std::string& file) {
  std::vector<std::unique_ptr<Task>> tasks;
  for (const content::Json& entry : aufgaben) {
    // The place is set before the task is built, so any report names the file and the entry's
    // 1-based number.
    const content::PlaceScope place({file, static_cast<int>(tasks.size()) + 1});
    tasks.push_back(create_task(entry));
  }
  return tasks;
}

}  // namespace tasks
