#include "tasks/frage_answer.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <system_error>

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

std::size_t skip_digits(std::string_view text, std::size_t at) {
  while (at < text.size() && is_digit(text[at])) ++at;
  return at;
}

// Digits with at most one decimal separator and an optional exponent, nothing else.
bool is_decimal(std::string_view text) {
  std::size_t at = 0;
  const std::size_t whole_end = skip_digits(text, at);
  std::size_t end = whole_end;
  if (end < text.size() && text[end] == '.') end = skip_digits(text, end + 1);
  if (end == 0 || (end == 1 && text[0] == '.')) return false;  // no digit at all
  if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
    std::size_t exponent = end + 1;
    if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) ++exponent;
    end = skip_digits(text, exponent);
    if (end == exponent) return false;
  }
  return end == text.size();
}

}  // namespace

std::string trimmed(std::string_view typed) {
  std::string result(trim(typed));
  std::erase_if(result, [](char c) { return c == '\n' || c == '\r'; });
  return result;
}

std::optional<double> typed_number(std::string_view text) {
  std::string number(text);
  std::replace(number.begin(), number.end(), ',', '.');
  std::string_view digits = number;
  if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) digits.remove_prefix(1);
  if (!is_decimal(digits)) return std::nullopt;
  double value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return number.front() == '-' ? -value : value;
}

double round_half_even(double value, long long digits) {
  if (!std::isfinite(value)) return value;
  // Every double has a finite decimal expansion of at most 1074 places; printing it in full gives the exact
  // value, which is then rounded as decimal text.
  constexpr int EXACT_PLACES = 1074;
  if (digits >= EXACT_PLACES) return value;
  std::array<char, 1500> buffer{};
  const auto printed = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value),
                                     std::chars_format::fixed, EXACT_PLACES);
  const std::string_view exact(buffer.data(), printed.ptr);
  const std::size_t point = exact.find('.');
  std::string all_digits = std::string(exact.substr(0, point)) + std::string(exact.substr(point + 1));
  const long long whole_digits = static_cast<long long>(point);

  const long long kept = whole_digits + digits;  // how many leading digits stay
  if (kept < 0) return std::copysign(0.0, value);
  const auto cut = static_cast<std::size_t>(kept);
  const bool tail_after_first = all_digits.find_first_not_of('0', cut + 1) != std::string::npos;
  const char first_dropped = all_digits[cut];
  const bool last_kept_odd = cut > 0 && (all_digits[cut - 1] - '0') % 2 == 1;
  const bool round_up = first_dropped > '5' || (first_dropped == '5' && (tail_after_first || last_kept_odd));

  std::string kept_digits = all_digits.substr(0, cut);
  if (round_up) {
    std::size_t i = kept_digits.size();
    while (i > 0 && kept_digits[i - 1] == '9') kept_digits[--i] = '0';
    if (i == 0) {
      kept_digits.insert(kept_digits.begin(), '1');
    } else {
      ++kept_digits[i - 1];
    }
  }
  if (kept_digits.empty()) kept_digits = "0";
  // The kept digits, shifted back into place: kept_digits × 10^(whole_digits − kept) after any carry.
  const std::string text = kept_digits + "e" + std::to_string(-digits);
  double rounded = 0;
  std::from_chars(text.data(), text.data() + text.size(), rounded);
  return std::copysign(rounded, value);
}

bool same_ignoring_case(std::string_view a, std::string_view b) { return engine::caseless(a) == engine::caseless(b); }

}  // namespace frage_answer

}  // namespace tasks
