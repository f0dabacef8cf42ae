#pragma once

#include <string>

#include "check/world_files.hpp"

namespace check {

// Every JSON file of the data folder, by what its name makes it (book, quiz, page): its keys, media and tasks,
// and numbers that the player record cannot track. A file that the game never opens is named.
ContentIndex check_data_files(const WorldFiles& files);

// The same for one file of the data folder, by name; what it holds for the world as a whole is not checked.
void check_data_file(const WorldFiles& files, const std::string& name);

}  // namespace check
