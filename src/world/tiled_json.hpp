#pragma once

// Checked reading of Tiled JSON: every accessor either returns a value of the asked kind or throws
// TiledFormatError naming the key, so that a broken file never reaches an unchecked access.

#include <filesystem>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

namespace world::tiled {

using Json = nlohmann::json;

// A defect inside one file, described without the file's name; the loader of that file adds it.
class TiledFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Runs `read` and puts `context` (which part of the file) in front of any TiledFormatError it throws.
template <typename Read>
auto in_context(const std::string& context, Read&& read) -> decltype(read()) {
  try {
    return read();
  } catch (const TiledFormatError& e) {
    throw TiledFormatError(context + ": " + e.what());
  }
}

// The file's top-level object; a missing file, a parse error or another top level throws TiledFormatError.
Json read_json_object_file(const std::filesystem::path& file);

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

}  // namespace world::tiled
