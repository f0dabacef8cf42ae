#include "tasks/frage_answer.hpp"

#include <algorithm>
#include <array>
#include <set>

#include "engine/text_case.hpp"

namespace tasks {

namespace frage_answer {
namespace {

constexpr std::string_view NO_BREAK_SPACE = "\xC2\xA0";

bool is_ascii_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

std::string_view trim(std::string_view text) {
  for (;;) {
    if (!text.empty() && is_ascii_space(text.front())) {
      text.remove_prefix(1);
    } else if (!text.empty() && is_ascii_space(text.back())) {
      text.remove_suffix(1);
    } else if (text.starts_with(NO_BREAK_SPACE)) {
      text.remove_prefix(NO_BREAK_SPACE.size());
    } else if (text.ends_with(NO_BREAK_SPACE)) {
      text.remove_suffix(NO_BREAK_SPACE.size());
    } else {
      return text;
    }
  }
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Where a unit could begin: a letter, a percent sign, or any character beyond ASCII (°, Ω, µ, €) except the
// typographic minus and the spaces that a number may hold.
bool starts_unit(std::string_view text) {
  if (text.empty()) return false;
  const auto first = static_cast<unsigned char>(text.front());
  if ((first >= 'a' && first <= 'z') || (first >= 'A' && first <= 'Z') || first == '%') return true;
  if (first < 0x80) return false;
  if (text.starts_with(MINUS_SIGN)) return false;
  for (const std::string_view space : GROUP_SPACES) {
    if (text.starts_with(space)) return false;
  }
  return first >= 0xC0;  // the first byte of a character, not a broken continuation
}

}  // namespace

std::string trimmed(std::string_view typed) {
  std::string result(trim(typed));
  std::erase_if(result, [](char c) { return c == '\n' || c == '\r'; });
  return result;
}

bool point_reads_both_ways(std::string_view typed) {
  if (typed.starts_with('+') || typed.starts_with('-')) {
    typed.remove_prefix(1);
  } else if (typed.starts_with(MINUS_SIGN)) {
    typed.remove_prefix(MINUS_SIGN.size());
  }
  const std::size_t point = typed.find('.');
  if (point == std::string_view::npos || point == 0 || point > 3 || typed.front() == '0') return false;
  const std::string_view whole = typed.substr(0, point), fraction = typed.substr(point + 1);
  return fraction.size() == 3 && std::all_of(whole.begin(), whole.end(), is_digit) &&
         std::all_of(fraction.begin(), fraction.end(), is_digit);
}

std::optional<std::string> number_before_unit(std::string_view typed) {
  // The longest start that is a number and is followed by a unit: "2e3 m" names 2e3, not 2.
  for (std::size_t at = typed.size(); at-- > 1;) {
    if (!starts_unit(typed.substr(at))) continue;
    const std::string number = trimmed(typed.substr(0, at));
    if (read_decimal(number)) return number;
  }
  return std::nullopt;
}

bool same_after_rounding(const Decimal& typed, double expected, long long places) {
  const Decimal exact = decimal_of(expected);
  if (!exact.is_zero()) places = std::min(places, DOUBLE_DIGITS - 1 - exact.leading_exponent());
  // An answer written to the places asked for is right when it is the expected value rounded either way.
  if (fits_places(typed, places)) return roundings(exact, places).contains(*roundings(typed, places).begin());
  // A longer answer is rounded too, by the same rule as the expected value: mixing the rules would let 3,5
  // (rounded down) meet 2,5 (rounded up).
  constexpr std::array RULES{Tie::away_from_zero, Tie::to_even};
  return std::any_of(RULES.begin(), RULES.end(),
                     [&](Tie tie) { return roundings(typed, places, tie) == roundings(exact, places, tie); });
}

bool same_ignoring_case(std::string_view a, std::string_view b) { return engine::caseless(a) == engine::caseless(b); }

}  // namespace frage_answer

}  // namespace tasks
