#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// A custom property of a map tile or object: text (also colours and file names), whole number, number or flag.
using PropertyValue = std::variant<std::string, long long, double, bool>;
using Properties = std::map<std::string, PropertyValue>;

// Typed reads that treat a value of another kind as absent; a whole number also reads as a number, and a text
// that holds a whole number reads as one (map authors type numbers as text often enough).
std::optional<std::string> get_string(const Properties& props, const std::string& name);
std::optional<long long> get_int(const Properties& props, const std::string& name);
bool has_property(const Properties& props, const std::string& name);

// A whole number written as text, with blanks around it and a plus or minus sign allowed and nothing else.
std::optional<long long> parse_whole_number(std::string_view text);

}  // namespace engine
