#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// The parsed form of a formula, shared by the parser and the evaluator of Term.
namespace formula {

struct Node {
  enum class Kind { Number, Name, Negate, Plus, Power, Sum, Product, Call };

  Kind kind = Kind::Number;
  double number = 0;   // Number
  std::string name;    // Name, and the function of a Call
  // Negate, Plus: one operand. Power: base, exponent. Sum, Product: the chain of operands, with
  // `operators[i]` standing between operands i and i + 1. Call: the arguments.
  std::vector<Node> operands;
  std::vector<char> operators;
};

struct Parsed {
  Node root;
  std::vector<std::string> names;  // every name used, once each, in order of first appearance
};

// Why a formula has no value; thrown inside the parser and evaluator and turned into a message by Term::calc.
struct Failure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Brackets, signs and powers nested deeper than this are refused, so that no formula can exhaust the stack.
inline constexpr int MAX_NESTING = 200;

// Throws Failure for text that is not exactly one expression.
Parsed parse(std::string_view formula);

}  // namespace formula
