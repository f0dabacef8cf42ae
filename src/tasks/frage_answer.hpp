#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tasks {

// How the question task reads and compares what the learner typed.
namespace frage_answer {

// White space removed at both ends, then every line break.
std::string trimmed(std::string_view typed);

// A typed decimal number such as 42, -2.5, 2,5 (a comma works as the decimal point) or 1.5e3; nothing for any
// other text, including numbers too large for a double.
std::optional<double> typed_number(std::string_view text);

// `value` rounded to `digits` decimal places (to tens, hundreds, ... when negative), judged on the exact value of
// the double: a number exactly halfway goes to the even neighbour (0.125 to 2 places is 0.12, 2.5 to 0 places is 2),
// and 2.675, stored as a little less, gives 2.67.
double round_half_even(double value, long long digits);

// Equal when letter case is ignored, umlauts and other non-ASCII letters included.
bool same_ignoring_case(std::string_view a, std::string_view b);

}  // namespace frage_answer

}  // namespace tasks
