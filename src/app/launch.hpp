#pragma once

#include <string_view>

#include "app/command_line.hpp"

namespace app {

// Carries out what the command line asked for and returns the program's exit status.
int run(const Request& request, std::string_view program_name);

}  // namespace app
