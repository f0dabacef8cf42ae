#pragma once

#include <array>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace tasks {

// The typographic minus (U+2212), read as '-'.
inline constexpr std::string_view MINUS_SIGN = "\xE2\x88\x92";
// The spaces that may group digits: plain, thin, narrow no-break and no-break.
inline constexpr std::array<std::string_view, 4> GROUP_SPACES = {" ", "\xE2\x80\x89", "\xE2\x80\xAF", "\xC2\xA0"};

// As many significant decimal digits as every double holds.
inline constexpr int DOUBLE_DIGITS = 15;

// A number as decimal digits, so that rounding sees the digits a person wrote (2,675 is exactly halfway) and not
// the binary double nearest to them (a little below 2.675).
struct Decimal {
  bool negative = false;
  std::string digits;      // without leading zeros; empty for zero
  long long exponent = 0;  // the value is ±digits × 10^exponent

  bool is_zero() const { return digits.empty(); }
  // The power of ten of the first digit: 2 for 345, −1 for 0,5.
  long long leading_exponent() const { return static_cast<long long>(digits.size()) - 1 + exponent; }
};

// A number written as a German learner or a formula would: an optional sign (+, - or the typographic minus),
// digits with a decimal comma or point, an optional exponent (1,5e3). The digits before the decimal mark may be
// grouped by threes with spaces (plain, thin, narrow or no-break: "1 000 000") or, where the decimal mark is a
// comma or there are several groups, with points ("1.000,5", "1.000.000"). Nothing for any other text, nor for a
// number beyond the range of a double. A single point before three digits ("1.000") is read as a decimal point;
// whether it was meant so is for the caller to ask.
std::optional<Decimal> read_decimal(std::string_view text);

// A finite double from its DOUBLE_DIGITS significant digits, so that the noise of binary
// arithmetic (0.35 / 0.1 gives 3.4999999999999996) is rounded away and 3.5 remains.
Decimal decimal_of(double value);

// What a value exactly halfway between two whole numbers rounds to: both neighbours, away from zero (as schools
// round, 2,5 to 3), or to the even one (as the tables of numerics do, 2,5 to 2).
enum class Tie { both, away_from_zero, to_even };

// The whole numbers, as text with a sign, that `value` × 10^places rounds to: the nearest one, or at a tie what
// `tie` says.
std::set<std::string> roundings(const Decimal& value, long long places, Tie tie = Tie::both);

// Whether the value has no digits beyond `places` decimal places (so rounding it there changes nothing).
bool fits_places(const Decimal& value, long long places);

}  // namespace tasks
