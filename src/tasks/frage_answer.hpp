#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "tasks/decimal.hpp"

namespace tasks {

// How the question task reads and compares what the learner typed.
namespace frage_answer {

// White space removed at both ends, then every line break.
std::string trimmed(std::string_view typed);

// "1.000" or "-12.500": a point before exactly three digits, which a German learner writes for a thousand and
// a book for one. Not so where the point can only be a decimal point ("0.500", "1234.567").
bool point_reads_both_ways(std::string_view typed);

// The number at the start of "2,5 A", "3 Ohm" or "20 °C", as typed, when a unit follows it; nothing when the text
// holds no such number, or something other than a unit follows ("2 5", "3/4", "2,5,0").
std::optional<std::string> number_before_unit(std::string_view typed);

// Whether a typed number is right for the expected value at `places` decimal places (tens, hundreds, ... when
// negative). Both are rounded from their decimal digits, the expected value from its DOUBLE_DIGITS significant
// digits, and a value exactly halfway may go to either neighbour: the answer is right when the two can meet.
// Places beyond the digits that the expected value holds are not compared.
bool same_after_rounding(const Decimal& typed, double expected, long long places);

// Equal when letter case is ignored, umlauts and other non-ASCII letters included.
bool same_ignoring_case(std::string_view a, std::string_view b);

}  // namespace frage_answer

}  // namespace tasks
