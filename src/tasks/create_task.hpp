#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tasks/task.hpp"

namespace tasks {

// The task of an entry's "Art" ("Frage", "Memory", "Puzzle", "Wortsuche", "Simon", compared exactly); no task for a
// missing or unknown kind, which is reported as a content fault.
std::unique_ptr<Task> create_task(const content::Json& entry);

// The tasks of a file's "Aufgaben" list, one slot per entry (empty for an entry of no known kind), so that
// positions match the player record. `file` is the file's name relative to the world folder; faults found
// while the tasks are built, and later while they run, name it and the task's number.
std::vector<std::unique_ptr<Task>> create_tasks(const content::Json& aufgaben, const std::string& file);

}  // namespace tasks
