#pragma once

#include "check/world_files.hpp"
#include "world/map_loader.hpp"

namespace check {

// Every map of the world: its name against the numbering the keys rely on, its tileset pictures, whether it
// loads, and its doors, gates, book, help and labyrinth tiles against the maps and content files they lead to.
// The maps the game has just loaded, when given, are taken as they are instead of being built again.
MapIndex check_maps(const WorldFiles& files, const ContentIndex& content,
                    const world::MapDictionary* loaded_maps = nullptr);

}  // namespace check
