#pragma once

#include "check/world_files.hpp"

namespace check {

// Every JSON file of the data folder, by what its name makes it (book, quiz, page): its keys, media and tasks,
// and numbers that the player record cannot track. A file that the game never opens is named.
ContentIndex check_data_files(const WorldFiles& files);

}  // namespace check
