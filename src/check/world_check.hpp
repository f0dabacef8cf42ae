#pragma once

#include <filesystem>
#include <ostream>
#include <string_view>
#include <vector>

#include "content/fault.hpp"
#include "world/map_loader.hpp"

// The world check: reads a whole world as the game would, without opening a window, and finds what would
// leave a learner stuck, a page empty or a task unsolvable.
namespace check {

// Every fault of the world in `world_folder`, ordered by file and line. The maps the game has just loaded from
// that world, when given, are checked as they are instead of being built a second time.
std::vector<content::Fault> check_world(const std::filesystem::path& world_folder,
                                        const world::MapDictionary* loaded_maps = nullptr);

// Says every fault of the world in the one voice: while the game runs, on stderr, once each, so a fault that a
// screen meets later is not said again.
void report_world_faults(const std::filesystem::path& world_folder, const world::MapDictionary* loaded_maps = nullptr);

// The same for one file of the data folder of the world being previewed ("book_01_02.json"), as a screen opens
// it: an author who edits the file while previewing reads its new faults when the screen opens again. In
// ordinary play the world's check at loading has said them all, and nothing is checked again.
void report_data_file_faults(std::string_view name);

// Checks and prints every fault, one per line, then a closing count. The exit status: 0 when there is no
// error (warnings allowed), 1 otherwise.
int run_check(const std::filesystem::path& world_folder, std::ostream& out);

}  // namespace check
