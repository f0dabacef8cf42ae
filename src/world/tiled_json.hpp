#pragma once

// Checked reading of Tiled JSON: every accessor either returns a value of the asked kind or throws
// TiledFormatError naming the key, so that a broken file never reaches an unchecked access.

#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

namespace world::tiled {

using Json = nlohmann::json;

// A defect inside one file, described in German without the file's name (the loader of that file adds it),
// with what the author does about it in Tiled when the cause calls for more than fixing the place named.
class TiledFormatError : public std::runtime_error {
 public:
  explicit TiledFormatError(const std::string& reason, std::string fix = "")
      : std::runtime_error(reason), fix(std::move(fix)) {}
  std::string fix;
};

// Runs `read` and puts `context` (which part of the file) in front of any TiledFormatError it throws.
template <typename Read>
auto in_context(const std::string& context, Read&& read) -> decltype(read()) {
  try {
    return read();
  } catch (const TiledFormatError& e) {
    throw TiledFormatError(context + ": " + e.what(), e.fix);
  }
}

const Json& require(const Json& object, const std::string& key);
const Json& require_array(const Json& object, const std::string& key);
const Json& require_object_value(const Json& value, const std::string& what);
long long require_int(const Json& object, const std::string& key);
double require_number(const Json& object, const std::string& key);
std::string require_string(const Json& object, const std::string& key);

// Optional keys: absent gives the fallback, present with the wrong kind throws.
long long optional_int(const Json& object, const std::string& key, long long fallback);
double optional_number(const Json& object, const std::string& key, double fallback);
bool optional_bool(const Json& object, const std::string& key, bool fallback);
std::string optional_string(const Json& object, const std::string& key, const std::string& fallback);

// For walks over a file before its checked reading: the text at `key`, or "" for anything else.
std::string text_or_empty(const Json& object, const std::string& key);

}  // namespace world::tiled
