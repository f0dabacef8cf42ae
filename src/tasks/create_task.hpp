#pragma once

#include <memory>

#include "tasks/task.hpp"

namespace tasks {

// The task of an entry's "Art" ("Frage", "Memory", "Puzzle", "Wortsuche", "Simon", compared exactly); no task for a
// missing or unknown kind.
std::unique_ptr<Task> create_task(const content::Json& entry);

}  // namespace tasks
