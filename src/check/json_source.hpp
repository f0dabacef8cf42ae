#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/content.hpp"
#include "content/fault.hpp"

namespace check {

// A place inside a JSON document: the keys and array positions from the top ("Aufgaben", "2", "Karten").
using Pointer = std::vector<std::string>;
Pointer operator/(Pointer pointer, std::string_view key);
Pointer operator/(Pointer pointer, std::size_t index);

// A JSON file of the world as written and as read, so that a fault can name the line it stands on.
struct JsonSource {
  std::string file;  // relative to the world folder, as faults name it
  std::string text;
  content::Json json;

  // The line of the value at `at` (of its key, for a member of an object); 1 when `at` is not in the text, 0
  // when there is no JSON text (a map saved as XML).
  int line_of(const Pointer& at) const;
};

// Reads a JSON file. A file that cannot be read or parsed is reported (a syntax error with its line and
// column) and gives nothing. The top level may be anything; callers that need an object say so themselves.
std::optional<JsonSource> read_json_source(const std::filesystem::path& path, std::string file);

// Reports a fault of `source` at the line of `at`. The task, when one is checked, comes from the open place.
void report_at(const JsonSource& source, const Pointer& at, content::Severity severity, std::string key,
               std::string reason, std::string fix);

// Reports a fault of a file as a whole, or at a line and column that are known without a pointer.
void report_file(std::string file, std::string reason, std::string fix,
                 content::Severity severity = content::Severity::error, int line = 0, int column = 0);

// The line of the value at `at` in JSON text that parses; 1 when it is not there.
int line_in_json(std::string_view text, const Pointer& at);

}  // namespace check
