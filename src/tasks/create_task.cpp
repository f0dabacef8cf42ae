#include "tasks/create_task.hpp"

#include <string_view>

#include "tasks/frage.hpp"
#include "tasks/memory.hpp"
#include "tasks/puzzle.hpp"
#include "tasks/simon.hpp"
#include "tasks/wortsuche.hpp"

namespace tasks {

namespace {

using Factory = std::unique_ptr<Task> (*)(const content::Json& entry);

template <typename Kind>
std::unique_ptr<Task> make(const content::Json& entry) {
  return std::make_unique<Kind>(entry);
}

struct TaskKind {
  std::string_view art;
  Factory factory;
};

// One row per kind of task.
constexpr TaskKind TASK_KINDS[] = {
    {"Frage", make<Frage>},
    {"Memory", make<Memory>},
    {"Puzzle", make<Puzzle>},
    {"Wortsuche", make<Wortsuche>},
    {"Simon", make<Simon>},
};

}  // namespace

std::unique_ptr<Task> create_task(const content::Json& entry) {
  const std::string art = content::text(entry, "Art");
  for (const TaskKind& kind : TASK_KINDS) {
    if (kind.art == art) return kind.factory(entry);
  }
  return nullptr;
}

}  // namespace tasks
