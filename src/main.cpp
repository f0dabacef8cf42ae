/*
 * Parses the arguments after the program's own path and runs the resulting request; without one,
 * the parse error and a hint to --help go to standard error with the usage error status.
 */
#include <iostream>
#include <string>
#include <vector>

#include "app/command_line.hpp"
#include "app/launch.hpp"

int main(int argc, char** argv) {
  const std::string program_name = "funkelwerk";
  const app::ParsedCommandLine parsed = app::parse_command_line(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.request) {
    std::cerr << program_name << ": " << parsed.error << "\nAlle Optionen zeigt: " << program_name << " --help\n";
    return app::USAGE_ERROR_STATUS;
  }
  return app::run(*parsed.request, program_name);
}
