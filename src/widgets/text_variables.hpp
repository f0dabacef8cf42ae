#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace widgets {

// The value of a placeholder in a text: text, a whole number or a number with a fractional part.
using TextValue = std::variant<std::string, long long, double>;
// Placeholders in the caller's order; a later placeholder is replaced after an earlier one.
using TextVariables = std::vector<std::pair<std::string, TextValue>>;

// Text as is, whole numbers in plain decimal, other numbers in the shortest form that reads back as the same
// number, with a point and one zero when that form is whole (2.0, 100000.0). From 1e16 up and below 1e-4 the
// number takes an exponent (1e+20, 1.5e-05); infinity and NaN read inf and nan.
std::string text_form(const TextValue& value);

}  // namespace widgets
