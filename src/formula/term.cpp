/*
 * Evaluates a formula text to a number and turns each way it can fail into a German message.
 * Term::calc parses the text, refuses any name that is neither a library name nor one of the
 * term's variables, then has an Evaluator walk the parsed tree recursively. The helper functions
 * above the Evaluator build the Failure messages it throws. calc catches every Failure, and any
 * other std::exception, and returns it as a result without a value.
 */
#include "formula/term.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <vector>

#include "formula/term_library.hpp"
#include "formula/term_syntax.hpp"

namespace formula {

namespace {

using formula::Failure;
using formula::Node;

// Shortest text that reads back as the same double, e.g. 0.1 gives "0.1"; it is used to list
// arguments in messages.
std::string number_text(double value) {
  std::array<char, 32> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return std::string(buffer.data(), result.ptr);
}

// Used after a library call: an infinity counts as too large only when every argument was finite.
bool all_finite(const std::vector<double>& values) {
  for (const double value : values) {
    if (!std::isfinite(value)) return false;
  }
  return true;
}

bool any_nan(const std::vector<double>& values) {
  for (const double value : values) {
    if (std::isnan(value)) return true;
  }
  return false;
}

// Joins the arguments with commas, e.g. a function f called with -4 and 2 gives "'f' ist für -4, 2
// nicht definiert."
Failure outside_domain(std::string_view name, const std::vector<double>& arguments) {
  std::string listed;
  for (const double value : arguments) listed += (listed.empty() ? "" : ", ") + number_text(value);
  return Failure("'" + std::string(name) + "' ist für " + listed + " nicht definiert.");
}

Failure too_large(std::string_view operation) {
  return Failure("Das Ergebnis von '" + std::string(operation) + "' ist zu groß.");
}

Failure too_large_to_be_exact(std::string_view function) {
  return Failure("Das Ergebnis von '" + std::string(function) +
                 "' ist für eine Aufgabe zu groß; genau rechnen lassen sich nur ganze Zahlen unter 2 ** 53.");
}

std::string count_text(int count) { return count == 1 ? "ein Argument" : std::to_string(count) + " Argumente"; }

// Example wordings: ANY_COUNT with minimum 1 gives "mindestens ein Argument", 2 to 2 gives "2
// Argumente", and 1 to 2 gives "1 oder 2 Argumente".
std::string expected_count(const formula::LibraryName& entry) {
  if (entry.max_arguments == formula::ANY_COUNT) return "mindestens " + count_text(entry.min_arguments);
  if (entry.min_arguments == entry.max_arguments) return count_text(entry.min_arguments);
  return std::to_string(entry.min_arguments) + " oder " + std::to_string(entry.max_arguments) + " Argumente";
}

// Refuses the cases where pow would give an infinity or NaN for ordinary numbers, e.g. 0 ** -1 and
// (-8) ** 0.5. An infinite result from finite inputs, such as 10 ** 400, counts as too large.
// Infinite inputs pass through unchanged.
double power(double base, double exponent) {
  if (base == 0 && exponent < 0) throw Failure("Null kann nicht mit einer negativen Zahl potenziert werden.");
  if (base < 0 && std::isfinite(base) && std::isfinite(exponent) && exponent != std::trunc(exponent)) {
    throw Failure("Eine negative Zahl kann nicht mit einem Bruch potenziert werden.");
  }
  const double result = std::pow(base, exponent);
  if (std::isinf(result) && std::isfinite(base) && std::isfinite(exponent)) throw too_large("**");
  return result;
}

// Holds a reference to the term's variables, so it must not outlive that map.
class Evaluator {
 public:
  explicit Evaluator(const std::map<std::string, double, std::less<>>& variables) : variables_(variables) {}

  double value(const Node& node) const {
    switch (node.kind) {
      case Node::Kind::Number:
        return node.number;
      case Node::Kind::Name:
        return name_value(node.name);
      case Node::Kind::Negate:
        return -value(node.operands[0]);
      case Node::Kind::Plus:
        return value(node.operands[0]);
      case Node::Kind::Power:
        return power(value(node.operands[0]), value(node.operands[1]));
      case Node::Kind::Sum:
      case Node::Kind::Product:
        return chain_value(node);
      case Node::Kind::Call:
        return call(node);
    }
    // Reached only for a kind outside the enumerators handled above.
    return 0;
  }

 private:
  // Library names take precedence over a variable of the same name. Using a function name without
  // parentheses is refused here.
  double name_value(const std::string& name) const {
    if (const formula::LibraryName* entry = formula::find_library_name(name)) {
      if (entry->function != nullptr) {
        throw Failure("'" + name + "' ist eine Funktion und braucht ihre Argumente in Klammern.");
      }
      return entry->constant;
    }
    return variables_.find(name)->second;  // every name was checked before
  }

  // operands holds one more entry than operators, and they are applied strictly left to right, so
  // 8 / 2 * 2 gives 8. Any operator other than +, - and * is treated as division, and a zero
  // divisor is refused.
  double chain_value(const Node& node) const {
    double result = value(node.operands[0]);
    for (std::size_t i = 0; i < node.operators.size(); ++i) {
      const double operand = value(node.operands[i + 1]);
      switch (node.operators[i]) {
        case '+':
          result += operand;
          break;
        case '-':
          result -= operand;
          break;
        case '*':
          result *= operand;
          break;
        default:
          if (operand == 0) throw Failure("Division durch null.");
          result /= operand;
      }
    }
    return result;
  }

  // Every argument is evaluated before the name is looked up, so a failure inside an argument is
  // reported ahead of a wrong name or count.
  double call(const Node& node) const {
    std::vector<double> arguments;
    arguments.reserve(node.operands.size());
    for (const Node& argument : node.operands) arguments.push_back(value(argument));

    const formula::LibraryName* entry = formula::find_library_name(node.name);
    if (entry == nullptr || entry->function == nullptr) throw Failure("'" + node.name + "' ist keine Funktion.");
    const int count = static_cast<int>(arguments.size());
    if (count < entry->min_arguments || (entry->max_arguments != formula::ANY_COUNT && count > entry->max_arguments)) {
      throw Failure("'" + node.name + "' braucht " + expected_count(*entry) + ", nicht " + std::to_string(count) +
                    ".");
    }
    double result = 0;
    try {
      // Library exceptions are turned into messages that name the function as it was written in
      // the formula.
      result = entry->function(arguments);
    } catch (const formula::OutsideDomain&) {
      throw outside_domain(node.name, arguments);
    } catch (const formula::TooLargeToBeExact&) {
      throw too_large_to_be_exact(node.name);
    }
    // From ordinary numbers, an infinity means the result is too large and NaN that the function is undefined.
    if (std::isinf(result) && all_finite(arguments)) throw too_large(node.name);
    if (std::isnan(result) && !any_nan(arguments)) throw outside_domain(node.name, arguments);
    return result;
  }

  const std::map<std::string, double, std::less<>>& variables_;
};

}  // namespace

// On success the result has a value and an empty message; on failure it has no value and the
// message.
TermResult Term::calc(std::string_view formula) const {
  try {
    const formula::Parsed parsed = formula::parse(formula);
    // Every name is checked before anything is computed, so a refused name is reported even where the
    // computation would fail first.
    for (const std::string& name : parsed.names) {
      if (formula::find_library_name(name) == nullptr && !variables.contains(name)) {
        return {std::nullopt, "Die Verwendung von '" + name + "' ist nicht erlaubt."};
      }
    }
    return {Evaluator(variables).value(parsed.root), {}};
  } catch (const Failure& failure) {
    return {std::nullopt, failure.what()};
  } catch (const std::exception&) {
    // Any other std::exception is reported with one general message.
    return {std::nullopt, "Die Formel kann nicht berechnet werden."};
  }
}

}  // namespace formula
