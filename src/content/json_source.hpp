#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace content {

// A JSON object file of the world. Absent: nothing, silently. Not valid JSON (line and column named), a folder,
// or a top level other than an object: nothing, and the fault is reported once through the one voice.
std::optional<nlohmann::ordered_json> read_json_object(const std::filesystem::path& file);

// Parses the text of a world file; a syntax error is reported with its line and column, and an explanation an
// author understands, naming the file as `shown_file`.
std::optional<nlohmann::ordered_json> parse_json_text(const std::string& text, const std::string& shown_file);

// How a fault names a file: relative to the world folder when it lies in it, as given otherwise.
std::string shown_name(const std::filesystem::path& file);

// The 1-based line and column of a byte offset in a text.
struct TextPosition {
  int line = 1;
  int column = 1;
};
TextPosition position_of(const std::string& text, std::size_t offset);

}  // namespace content
