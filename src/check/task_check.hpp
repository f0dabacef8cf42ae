#pragma once

#include "check/json_source.hpp"
#include "check/world_files.hpp"

namespace check {

// Where tasks run: a book shows one task after another and passes no frame updates; a quiz draws one task.
enum class TaskHost { book, quiz };

// The "Aufgaben" of a book or quiz file, each entry with its task number: its kind and keys, the files it
// names, and what would leave it unsolvable in its host. Notes in `index` which kinds the world uses.
void check_tasks(const WorldFiles& files, const JsonSource& source, TaskHost host, ContentIndex& index);

}  // namespace check
