#include "widgets/text_variables.hpp"

#include <array>
#include <charconv>
#include <cmath>

namespace widgets {

namespace {

// Numbers of everyday size are written without an exponent even where one would be shorter (100000.0, not
// 1e+05); outside this range the shortest form decides.
bool reads_better_without_exponent(double value) {
  const double magnitude = std::fabs(value);
  return magnitude == 0 || (magnitude >= 1e-4 && magnitude < 1e16);
}

std::string number_text(double value) {
  std::array<char, 64> buffer{};
  const auto result = reads_better_without_exponent(value)
                          ? std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed)
                          : std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  std::string text(buffer.data(), result.ptr);
  if (text.find_first_not_of("-0123456789") == std::string::npos) text += ".0";
  return text;
}

struct TextForm {
  std::string operator()(const std::string& text) const { return text; }
  std::string operator()(long long whole) const { return std::to_string(whole); }
  std::string operator()(double number) const { return number_text(number); }
};

}  // namespace

std::string text_form(const TextValue& value) { return std::visit(TextForm{}, value); }

}  // namespace widgets
