#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the program is asked to do when it starts, read from its arguments. Reading is pure: nothing here touches
// the disk or the screen, so every argument list can be tried in a test.
namespace app {

// What runs. Every action but `play` is chosen by an option of its own; such an option runs instead of the
// game. A new one gets a value here, a row in the option table (command_line.cpp) and a case in `run`.
enum class Action { play, help, preview, report, check };

struct Request {
  Action action = Action::play;
  // The world folder to play, preview or read; empty for the one the game finds itself.
  std::optional<std::filesystem::path> world;
  // A book, quiz or page file for the preview to open at once, as given (relative to the world folder unless
  // absolute); it is judged where the world is known.
  std::optional<std::filesystem::path> preview_file;
  // The report as comma-separated values instead of aligned columns.
  bool csv = false;
  // The report per task of every book instead of per player.
  bool tasks = false;

  bool operator==(const Request&) const = default;
};

// Either a request or the German message that says what is wrong with the arguments.
struct ParsedCommandLine {
  std::optional<Request> request;
  std::string error;
};

// The arguments without the program name.
ParsedCommandLine parse_command_line(const std::vector<std::string>& arguments);

// The German text of --help: every option, one per line, with what it does.
std::string usage_text(std::string_view program_name);

// The exit status for arguments that cannot be understood.
inline constexpr int USAGE_ERROR_STATUS = 2;

}  // namespace app
