#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace store {

// What a JSON file on disk holds. `object` is set when the file's top level is a JSON object; otherwise
// `error` says why the file cannot be used, and stays empty when the file simply does not exist.
struct JsonFileContents {
  std::optional<nlohmann::ordered_json> object;
  std::string error;
};

// Reads without reporting anything, for callers that report a broken file in their own words.
JsonFileContents read_json_file(const std::filesystem::path& file);

// Replaces `file` with `contents` so that a crash or a full disk never leaves it truncated: the text goes to a
// temporary file beside it first, which then takes the file's place by rename. On any failure the old file is
// untouched, no temporary file is left behind, and the result is false.
bool write_file_atomically(const std::filesystem::path& file, const std::string& contents);

}  // namespace store
