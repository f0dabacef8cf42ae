#include "world/tiled_json.hpp"

#include <fstream>

namespace world::tiled {
namespace {

const Json* find(const Json& object, const std::string& key) {
  const auto it = object.find(key);
  return it == object.end() ? nullptr : &*it;
}

[[noreturn]] void wrong_kind(const std::string& key, const char* expected) {
  throw TiledFormatError("\"" + key + "\" is not " + expected);
}

}  // namespace

Json read_json_object_file(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw TiledFormatError("cannot be opened");
  Json parsed;
  try {
    parsed = Json::parse(in);
  } catch (const Json::exception& e) {
    throw TiledFormatError(std::string("is not valid JSON: ") + e.what());
  }
  return require_object_value(parsed, "the top level");
}

const Json& require_object_value(const Json& value, const std::string& what) {
  if (!value.is_object()) throw TiledFormatError(what + " is not a JSON object");
  return value;
}

const Json& require(const Json& object, const std::string& key) {
  const Json* value = find(object, key);
  if (value == nullptr) throw TiledFormatError("\"" + key + "\" is missing");
  return *value;
}

const Json& require_array(const Json& object, const std::string& key) {
  const Json& value = require(object, key);
  if (!value.is_array()) wrong_kind(key, "an array");
  return value;
}

long long require_int(const Json& object, const std::string& key) {
  const Json& value = require(object, key);
  if (!value.is_number_integer()) wrong_kind(key, "a whole number");
  return value.get<long long>();
}

double require_number(const Json& object, const std::string& key) {
  const Json& value = require(object, key);
  if (!value.is_number()) wrong_kind(key, "a number");
  return value.get<double>();
}

std::string require_string(const Json& object, const std::string& key) {
  const Json& value = require(object, key);
  if (!value.is_string()) wrong_kind(key, "a text");
  return value.get<std::string>();
}

long long optional_int(const Json& object, const std::string& key, long long fallback) {
  return find(object, key) == nullptr ? fallback : require_int(object, key);
}

double optional_number(const Json& object, const std::string& key, double fallback) {
  return find(object, key) == nullptr ? fallback : require_number(object, key);
}

bool optional_bool(const Json& object, const std::string& key, bool fallback) {
  const Json* value = find(object, key);
  if (value == nullptr) return fallback;
  if (!value->is_boolean()) wrong_kind(key, "true or false");
  return value->get<bool>();
}

std::string optional_string(const Json& object, const std::string& key, const std::string& fallback) {
  return find(object, key) == nullptr ? fallback : require_string(object, key);
}

}  // namespace world::tiled
