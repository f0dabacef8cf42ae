/*
 * Typed reads from a property map: a missing name or a value of another kind gives nullopt.
 * get_int also reads text through parse_whole_number, which accepts only a signed integer with
 * spaces or tabs around it.
 */
#include "engine/properties.hpp"

#include <charconv>

namespace engine {

std::optional<std::string> get_string(const Properties& props, const std::string& name) {
  const auto it = props.find(name);
  if (it == props.end()) return std::nullopt;
  if (const auto* text = std::get_if<std::string>(&it->second)) return *text;
  return std::nullopt;
}

std::optional<long long> get_int(const Properties& props, const std::string& name) {
  const auto it = props.find(name);
  if (it == props.end()) return std::nullopt;
  if (const auto* number = std::get_if<long long>(&it->second)) return *number;
  // For example, the text " 42 " reads as 42, while "4.2" reads as absent.
  if (const auto* text = std::get_if<std::string>(&it->second)) return parse_whole_number(*text);
  return std::nullopt;
}

bool has_property(const Properties& props, const std::string& name) { return props.contains(name); }

std::optional<long long> parse_whole_number(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  // Empty or all-blank text has no number in it.
  if (first == std::string_view::npos) return std::nullopt;
  const auto last = text.find_last_not_of(" \t");
  const char* begin = text.data() + first;
  const char* end = text.data() + last + 1;
  // from_chars takes a minus sign but no plus sign.
  if (*begin == '+' && end - begin > 1 && *(begin + 1) != '-') ++begin;
  long long value = 0;
  const auto [stop, error] = std::from_chars(begin, end, value);
  // This rejects trailing characters ("12a" stops at 'a') and values that overflow long long.
  if (error != std::errc{} || stop != end) return std::nullopt;
  return value;
}

}  // namespace engine
