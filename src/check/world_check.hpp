#pragma once

#include <filesystem>
#include <ostream>
#include <vector>

#include "content/fault.hpp"

// The world check: reads a whole world as the game would, without opening a window, and finds what would
// leave a learner stuck, a page empty or a task unsolvable.
namespace check {

// Every fault of the world in `world_folder`, ordered by file and line.
std::vector<content::Fault> check_world(const std::filesystem::path& world_folder);

// Checks and prints every fault, one per line, then a closing count. The exit status: 0 when there is no
// error (warnings allowed), 1 otherwise.
int run_check(const std::filesystem::path& world_folder, std::ostream& out);

}  // namespace check
