/*
 * Reads a world's data files and pulls typed values out of JSON objects without throwing. Each
 * accessor looks its key up through member, which yields null for a non-object or a missing key.
 * Whenever the value is absent or of another type, the accessor returns the caller's fallback.
 * array and object return references to function-local empty statics, so callers can iterate or
 * chain lookups without checking. has_task_list is the one function here that reports a fault
 * instead of falling back.
 */
#include "content/content.hpp"

#include "content/catalogue.hpp"
#include "content/fault.hpp"
#include "content/json_source.hpp"

namespace content {

namespace {

// Returns a pointer into object, valid only as long as object itself.
const Json* member(const Json& object, std::string_view key) {
  if (!object.is_object()) return nullptr;
  const auto found = object.find(key);
  return found == object.end() ? nullptr : &*found;
}

}  // namespace

std::optional<Json> read_data_file(std::string_view file_name) {
  return read_json_object(file_path(Folder::data, file_name));
}

std::string text(const Json& object, std::string_view key, const std::string& fallback) {
  const Json* value = member(object, key);
  // A number or null under the key gives the fallback, not a converted value.
  return value && value->is_string() ? value->get<std::string>() : fallback;
}

std::vector<std::string> text_list(const Json& object, std::string_view key) {
  std::vector<std::string> paragraphs;
  // Goes through array, so a missing key or a non-array gives an empty list; ["a", 3, "b"] gives
  // two paragraphs.
  for (const Json& item : array(object, key)) {
    if (item.is_string()) paragraphs.push_back(item.get<std::string>());
  }
  return paragraphs;
}

long long integer(const Json& object, std::string_view key, long long fallback) {
  const Json* value = member(object, key);
  if (!value) return fallback;
  // Only integers count: 2.5 or "3" give the fallback.
  if (value->is_number_integer()) return value->get<long long>();
  return fallback;
}

bool boolean(const Json& object, std::string_view key, bool fallback) {
  const Json* value = member(object, key);
  return value && value->is_boolean() ? value->get<bool>() : fallback;
}

const Json& array(const Json& object, std::string_view key) {
  // Static so the returned reference stays valid after the call returns.
  static const Json empty = Json::array();
  const Json* value = member(object, key);
  return value && value->is_array() ? *value : empty;
}

const Json& object(const Json& object, std::string_view key) {
  static const Json empty = Json::object();
  const Json* value = member(object, key);
  return value && value->is_object() ? *value : empty;
}

bool has_task_list(const Json& book, const std::string& shown_file) {
  const auto tasks = book.find("Aufgaben");
  // Otherwise the reason tells a missing key apart from a value of the wrong type before false is
  // returned.
  if (tasks != book.end() && tasks->is_array()) return true;
  report({.file = shown_file,
          .key = "Aufgaben",
          .reason = tasks == book.end() ? "fehlt" : "ist keine Liste [ … ]",
          .fix = "Die Aufgaben des Buchs als Liste unter \"Aufgaben\" eintragen; bis dahin bleibt der Spielstand "
                 "dieses Buchs unverändert"});
  return false;
}

}  // namespace content
