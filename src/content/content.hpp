#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

// Reading content files ("res/data/...") and the values in them. Every key is optional: a missing key, or a
// value of another type than the format gives, reads as the caller's default. Nothing here throws.
namespace content {

using Json = nlohmann::ordered_json;

// A file of the world's data folder by name ("book_01_02.json"), read whole now. Absent file: nothing, silently. A
// file that is not valid JSON or whose top level is not an object: nothing, and the fault is reported once.
std::optional<Json> read_data_file(std::string_view file_name);

std::string text(const Json& object, std::string_view key, const std::string& fallback = {});
// A text list: an array of paragraphs of markup. Items that are not strings are left out.
std::vector<std::string> text_list(const Json& object, std::string_view key);
long long integer(const Json& object, std::string_view key, long long fallback = 0);
bool boolean(const Json& object, std::string_view key, bool fallback = false);
// The array or object under `key`; an empty one when the key is missing or holds another type.
const Json& array(const Json& object, std::string_view key);
const Json& object(const Json& object, std::string_view key);

// A book's task list: the game counts a book's progress by it, so a book file whose "Aufgaben" is missing or no
// list is reported (named `shown_file`), and false is returned.
bool has_task_list(const Json& book, const std::string& shown_file);

}  // namespace content
