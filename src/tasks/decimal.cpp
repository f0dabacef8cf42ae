#include "tasks/decimal.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <system_error>

namespace tasks {
namespace {

// A first digit at a higher power of ten lies beyond the range of a double (about 1.8e308).
constexpr long long LARGEST_LEADING_EXPONENT = 308;
// More places than any number read here has digits: rounding to them changes nothing.
constexpr long long PLACES_LIMIT = 2000;

bool is_digit(char c) { return c >= '0' && c <= '9'; }

bool all_digits(std::string_view text) { return std::all_of(text.begin(), text.end(), is_digit); }

// The separator at the start of `text` that may group digits, or an empty view.
std::string_view separator_at(std::string_view text, bool points_group) {
  if (points_group && text.starts_with('.')) return ".";
  for (const std::string_view space : GROUP_SPACES) {
    if (text.starts_with(space)) return space;
  }
  return {};
}

// The digits before the decimal mark: ungrouped, or grouped by threes with one kind of separator throughout.
std::optional<std::string> whole_digits(std::string_view text, bool points_group) {
  const auto first_group =
      static_cast<std::size_t>(std::find_if_not(text.begin(), text.end(), is_digit) - text.begin());
  if (first_group == text.size()) return std::string(text);
  const std::string_view separator = separator_at(text.substr(first_group), points_group);
  if (separator.empty() || first_group == 0 || first_group > 3) return std::nullopt;
  std::string digits(text.substr(0, first_group));
  for (std::size_t at = first_group; at < text.size(); at += 3) {
    if (!text.substr(at).starts_with(separator)) return std::nullopt;
    at += separator.size();
    const std::string_view group = text.substr(at, 3);
    if (group.size() != 3 || !all_digits(group)) return std::nullopt;
    digits += group;
  }
  return digits;
}

// An exponent such as 3, +3 or -12; one too long for a long long is held at a value that no number survives.
std::optional<long long> exponent_of(std::string_view text) {
  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text.remove_prefix(1);
  if (text.empty() || !all_digits(text)) return std::nullopt;
  constexpr long long HUGE_EXPONENT = 1'000'000'000;
  long long value = HUGE_EXPONENT;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || value > HUGE_EXPONENT) value = HUGE_EXPONENT;
  return negative ? -value : value;
}

// Leading zeros dropped, trailing zeros moved into the exponent, and zero without a sign.
Decimal normalized(Decimal number) {
  const std::size_t first = number.digits.find_first_not_of('0');
  if (first == std::string::npos) return {};
  number.digits.erase(0, first);
  const std::size_t last = number.digits.find_last_not_of('0');
  number.exponent += static_cast<long long>(number.digits.size() - 1 - last);
  number.digits.erase(last + 1);
  return number;
}

std::string signed_whole(bool negative, const std::string& digits) {
  const std::size_t first = digits.find_first_not_of('0');
  if (first == std::string::npos) return "0";
  return (negative ? "-" : "") + digits.substr(first);
}

std::string plus_one(std::string digits) {
  std::size_t i = digits.size();
  while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
  if (i == 0) return "1" + digits;
  ++digits[i - 1];
  return digits;
}

}  // namespace

std::optional<Decimal> read_decimal(std::string_view text) {
  Decimal number;
  if (text.starts_with('+')) {
    text.remove_prefix(1);
  } else if (text.starts_with('-')) {
    number.negative = true;
    text.remove_prefix(1);
  } else if (text.starts_with(MINUS_SIGN)) {
    number.negative = true;
    text.remove_prefix(MINUS_SIGN.size());
  }
  const std::size_t e = text.find_first_of("eE");
  const std::string_view mantissa = text.substr(0, e);
  long long exponent = 0;
  if (e != std::string_view::npos) {
    const auto read = exponent_of(text.substr(e + 1));
    if (!read) return std::nullopt;
    exponent = *read;
  }

  // One comma is the decimal mark, and points then group; several points group; a single point is the mark.
  const auto commas = std::count(mantissa.begin(), mantissa.end(), ',');
  const auto points = std::count(mantissa.begin(), mantissa.end(), '.');
  if (commas > 1) return std::nullopt;
  std::size_t mark = std::string_view::npos;
  if (commas == 1) {
    mark = mantissa.find(',');
  } else if (points == 1) {
    mark = mantissa.find('.');
  }
  const bool points_group = commas == 1 || points > 1;
  const std::string_view fraction = mark == std::string_view::npos ? std::string_view() : mantissa.substr(mark + 1);
  const auto whole = whole_digits(mantissa.substr(0, mark), points_group);
  if (!whole || !all_digits(fraction) || (whole->empty() && fraction.empty())) return std::nullopt;

  number.digits = *whole + std::string(fraction);
  number.exponent = exponent - static_cast<long long>(fraction.size());
  number = normalized(std::move(number));
  if (!number.is_zero() && number.leading_exponent() > LARGEST_LEADING_EXPONENT) return std::nullopt;
  return number;
}

Decimal decimal_of(double value) {
  std::array<char, 64> buffer{};
  const auto printed = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::scientific,
                                     DOUBLE_DIGITS - 1);
  return read_decimal(std::string_view(buffer.data(), printed.ptr)).value_or(Decimal{});
}

bool fits_places(const Decimal& value, long long places) {
  return value.is_zero() || value.exponent + std::clamp(places, -PLACES_LIMIT, PLACES_LIMIT) >= 0;
}

std::set<std::string> roundings(const Decimal& value, long long places, Tie tie) {
  places = std::clamp(places, -PLACES_LIMIT, PLACES_LIMIT);
  const long long shift = value.exponent + places;
  if (shift >= 0) {
    return {signed_whole(value.negative, value.digits + std::string(static_cast<std::size_t>(shift), '0'))};
  }

  // The digits that stay and the part dropped behind them, compared with one half of the last kept digit.
  const auto dropped_count = static_cast<std::size_t>(-shift);
  const std::size_t size = value.digits.size();
  if (dropped_count > size) return {"0"};  // less than a tenth of the last place
  const std::string kept = value.digits.substr(0, size - dropped_count);
  const std::string dropped = value.digits.substr(size - dropped_count);
  const bool nothing_dropped = dropped.find_first_not_of('0') == std::string::npos;
  const bool rest_after_first = dropped.find_first_not_of('0', 1) != std::string::npos;
  const std::string lower = signed_whole(value.negative, kept);
  const std::string upper = signed_whole(value.negative, plus_one(kept));
  if (nothing_dropped || dropped[0] < '5') return {lower};
  if (dropped[0] > '5' || rest_after_first) return {upper};
  switch (tie) {
    case Tie::both: return {lower, upper};
    case Tie::away_from_zero: return {upper};
    case Tie::to_even: return {(kept.empty() || (kept.back() - '0') % 2 == 0) ? lower : upper};
  }
  return {lower, upper};
}

}  // namespace tasks
