#pragma once

#include "check/world_files.hpp"

namespace check {

// Every map of the world: its name against the numbering the keys rely on, its tileset pictures, whether it
// loads, and its doors, gates, book, help and labyrinth tiles against the maps and content files they lead to.
MapIndex check_maps(const WorldFiles& files, const ContentIndex& content);

}  // namespace check
