/*
 * Trims spaces and tabs, removes one matching pair of enclosing brackets, and splits at the first
 * comma into column and row text, each of which must parse as a whole number in int's range.
 */
#include "world/tile_position.hpp"

#include <climits>

#include "engine/properties.hpp"

namespace world {

namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && is_blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && is_blank(text.back())) text.remove_suffix(1);
  return text;
}

std::optional<int> whole_number(std::string_view text) {
  const auto value = engine::parse_whole_number(text);
  // A value that the parser accepts but int cannot hold, such as 3000000000, gives nothing rather
  // than a wrapped number.
  if (!value || *value < INT_MIN || *value > INT_MAX) return std::nullopt;
  return static_cast<int>(*value);
}

}  // namespace

std::optional<TilePosition> parse_tile_position(std::string_view text) {
  text = trimmed(text);
  // Only a matching pair is removed; "(3,4]" keeps both brackets in the texts passed to the number
  // parser.
  if (text.size() >= 2 &&
      ((text.front() == '(' && text.back() == ')') || (text.front() == '[' && text.back() == ']'))) {
    text = text.substr(1, text.size() - 2);
  }
  const auto comma = text.find(',');
  if (comma == std::string_view::npos) return std::nullopt;
  const auto column = whole_number(text.substr(0, comma));
  const auto row = whole_number(text.substr(comma + 1));
  if (!column || !row) return std::nullopt;
  return TilePosition{*column, *row};
}

}  // namespace world
