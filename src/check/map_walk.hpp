#pragma once

#include "check/loaded_map.hpp"

namespace check {

// Walks the world as a learner can: from the town's start over the tiles free of walls, through every door and to
// both outcomes of every labyrinth. A door, gate, book or help tile is reached when the walk can step onto it; it
// is never walked across, since each one sends the player elsewhere or back. Every such tile of a map the walk
// enters and never reaches is an error: on a wall, outside the map, or cut off from where the player enters.
void check_walk(const LoadedMaps& maps);

}  // namespace check
