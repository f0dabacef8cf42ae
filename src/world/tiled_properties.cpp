/*
 * Turns Tiled's properties array into engine::Properties. read_properties reads each entry by its
 * stated type, setting plain values at once and keeping class values aside. Class members are
 * filled in by add_members only after all direct entries are read, so a name the owner sets itself
 * always beats one from a class.
 */
#include "world/tiled_properties.hpp"

#include <optional>
#include <vector>

namespace world::tiled {
namespace {

std::string value_kind_of(const Json& value) {
  if (value.is_boolean()) return "bool";
  if (value.is_number_integer()) return "int";
  if (value.is_number()) return "float";
  return "string";
}

std::optional<engine::PropertyValue> read_value(const Json& entry, const std::string& name) {
  const Json& value = require(entry, "value");
  const std::string type = entry.contains("type") ? require_string(entry, "type") : value_kind_of(value);
  const auto wrong = [&](const char* expected) -> TiledFormatError {
    return TiledFormatError("die Eigenschaft \"" + name + "\" vom Typ " + type + " ist nicht " + expected);
  };
  // A class value gives no value of its own; the caller collects its members instead.
  if (type == "class") return std::nullopt;
  if (type == "int" || type == "object") {
    if (!value.is_number_integer()) throw wrong("eine ganze Zahl");
    return value.get<long long>();
  }
  if (type == "float") {
    if (!value.is_number()) throw wrong("eine Zahl");
    return value.get<double>();
  }
  if (type == "bool") {
    if (!value.is_boolean()) throw wrong("true oder false");
    return value.get<bool>();
  }
  // Any other type, such as "color", "file" or an unknown one, must be text.
  if (!value.is_string()) throw wrong("ein Text");
  return value.get<std::string>();
}

// The members of a class value, and of the class values among them, with the kind of their value; the first
// member of a name wins, as the outer ones are read first.
void add_members(const Json& members, engine::Properties& properties) {
  if (!members.is_object()) throw TiledFormatError("der Wert einer Klassen-Eigenschaft ist kein Objekt");
  std::vector<const Json*> inner;
  for (const auto& [name, value] : members.items()) {
    if (value.is_object()) {
      inner.push_back(&value);
    } else if (value.is_array() || value.is_null()) {
      continue;
    } else if (!properties.contains(name)) {
      // Each member is wrapped as {"value": v}, so its kind comes from the value itself.
      properties.emplace(name, *read_value(Json{{"value", value}}, name));
    }
  }
  // Nested classes are read after all members of this level, so a plain member outranks a nested
  // one of the same name.
  for (const Json* members_of_member : inner) add_members(*members_of_member, properties);
}

}  // namespace

engine::Properties read_properties(const Json& owner) {
  engine::Properties properties;
  if (!owner.contains("properties")) return properties;
  std::vector<const Json*> classes;
  for (const Json& entry : require_array(owner, "properties")) {
    require_object_value(entry, "a property");
    const std::string name = require_string(entry, "name");
    if (auto value = read_value(entry, name)) {
      // A later entry of the same name replaces an earlier one.
      properties.insert_or_assign(name, std::move(*value));
    } else {
      classes.push_back(&require(entry, "value"));
    }
  }
  for (const Json* members : classes) add_members(*members, properties);
  return properties;
}

}  // namespace world::tiled
