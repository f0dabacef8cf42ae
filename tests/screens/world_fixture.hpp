#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "harness/harness.hpp"

namespace testing_support {

// The small world of tests/fixtures/world: a 20 x 20 city with a wall at column 8 (rows 10 to 16), a fence of a
// second blocking layer, doors at (5, 5) to room_01, (12, 5) to room_02 and (16, 5) to the missing room_03; two
// 10 x 12 rooms whose doors at (3, 11) lead back to the city. Quiz gates in the city and book tiles in the rooms
// are listed with the tests that use them.
inline std::filesystem::path world_root() { return std::filesystem::path(FUNKELWERK_FIXTURES) / "world"; }

// Writes a player file before the game is started.
void write_player(const Harness& harness, const std::string& name, const std::string& json);

// Runs frames until the start screen has loaded every map.
void finish_loading(Harness& harness);

// Loads the maps and starts a game for the player through the start screen, as a learner would.
void start_game_as(Harness& harness, const std::string& name);

}  // namespace testing_support
