#pragma once

#include <filesystem>

#include "check/loaded_map.hpp"

namespace check {

// What Tiled shows of a map that the game does not follow (parallax, turned objects, shapes and texts on the
// trigger layers, animated tiles): one warning per map and kind, naming the first place and saying what the
// game does instead. External tilesets are found from `map_folder`.
void check_unfollowed_features(const LoadedMap& loaded, const std::filesystem::path& map_folder);

// The town: without any layer "blocking" the player walks through everything.
void check_town(const LoadedMap& town);

}  // namespace check
