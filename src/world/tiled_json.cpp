/*
 * Each accessor looks the key up once through find, throws with the key's name when the key is
 * absent or of the wrong kind, and otherwise returns the value. The optional accessors check
 * presence first and then defer to the required ones.
 */
#include "world/tiled_json.hpp"

namespace world::tiled {
namespace {

const Json* find(const Json& object, const std::string& key) {
  const auto it = object.find(key);
  // The pointer points into the object and stays valid only while the object is unchanged.
  return it == object.end() ? nullptr : &*it;
}

// [[noreturn]] lets the callers fall through to their return after the check.
[[noreturn]] void wrong_kind(const std::string& key, const char* expected) {
  throw TiledFormatError("\"" + key + "\" sollte " + expected + " sein");
}

}  // namespace

const Json& require_object_value(const Json& value, const std::string& what) {
  if (!value.is_object()) throw TiledFormatError(what + " ist kein JSON-Objekt");
  return value;
}

const Json& require(const Json& object, const std::string& key) {
  const Json* value = find(object, key);
  if (value == nullptr) throw TiledFormatError("\"" + key + "\" fehlt");
  return *value;
}

const Json& require_array(const Json& object, const std::string& key) {
  const Json& value = require(object, key);
  if (!value.is_array()) wrong_kind(key, "eine Liste");
  return value;
}

long long require_int(const Json& object, const std::string& key) {
  const Json& value = require(object, key);
  if (!value.is_number_integer()) wrong_kind(key, "eine ganze Zahl");
  return value.get<long long>();
}

double require_number(const Json& object, const std::string& key) {
  const Json& value = require(object, key);
  // is_number accepts integers too, so 3 reads as 3.0.
  if (!value.is_number()) wrong_kind(key, "eine Zahl");
  return value.get<double>();
}

std::string require_string(const Json& object, const std::string& key) {
  const Json& value = require(object, key);
  if (!value.is_string()) wrong_kind(key, "ein Text");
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
  // Numbers such as 0 or 1 are refused; only JSON true and false pass.
  if (!value->is_boolean()) wrong_kind(key, "true oder false");
  return value->get<bool>();
}

std::string optional_string(const Json& object, const std::string& key, const std::string& fallback) {
  return find(object, key) == nullptr ? fallback : require_string(object, key);
}

std::string text_or_empty(const Json& object, const std::string& key) {
  // Never throws: a non-object, a missing key or a non-text value each give an empty text.
  const Json* value = object.is_object() ? find(object, key) : nullptr;
  return value != nullptr && value->is_string() ? value->get<std::string>() : std::string();
}

}  // namespace world::tiled
