#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace formula {

// What a formula computed to: a value, or a German message that says why there is none.
struct TermResult {
  std::optional<double> value;
  std::string error;

  bool ok() const { return value.has_value(); }
};

// Computes arithmetic formulas such as "sqrt(U * R) / 2" over named variables. A formula may use numbers, its
// variables and the mathematical functions and constants of the library table (term_library.hpp); every other
// name is refused before anything is computed. Nothing here throws: every failure comes back as a message.
class Term {
 public:
  // A library name wins over a variable of the same name.
  std::map<std::string, double, std::less<>> variables;

  TermResult calc(std::string_view formula) const;
};

}  // namespace formula
