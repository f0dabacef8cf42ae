#include "world/tiled_properties.hpp"

#include <optional>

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
    return TiledFormatError("property \"" + name + "\" of type " + type + " is not " + expected);
  };
  if (type == "class") return std::nullopt;
  if (type == "int" || type == "object") {
    if (!value.is_number_integer()) throw wrong("a whole number");
    return value.get<long long>();
  }
  if (type == "float") {
    if (!value.is_number()) throw wrong("a number");
    return value.get<double>();
  }
  if (type == "bool") {
    if (!value.is_boolean()) throw wrong("true or false");
    return value.get<bool>();
  }
  if (!value.is_string()) throw wrong("a text");
  return value.get<std::string>();
}

}  // namespace

engine::Properties read_properties(const Json& owner) {
  engine::Properties properties;
  if (!owner.contains("properties")) return properties;
  for (const Json& entry : require_array(owner, "properties")) {
    require_object_value(entry, "a property");
    const std::string name = require_string(entry, "name");
    if (auto value = read_value(entry, name)) properties.insert_or_assign(name, std::move(*value));
  }
  return properties;
}

}  // namespace world::tiled
