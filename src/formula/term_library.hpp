#pragma once

#include <span>
#include <string_view>

// The names a formula may use besides its variables: the mathematical functions and constants of the standard
// library. One table serves both the check of a formula's names and its computation.
namespace formula {

// Computes a function from its arguments (their count already checked); throws formula::Failure for arguments
// outside the function's domain.
using Function = double (*)(std::span<const double> arguments);

inline constexpr int ANY_COUNT = -1;

struct LibraryName {
  std::string_view name;
  Function function = nullptr;  // none for a constant
  double constant = 0;
  int min_arguments = 0;
  int max_arguments = 0;  // ANY_COUNT: no upper limit
};

// Every allowed library name, in alphabetical order.
std::span<const LibraryName> allowed_names();
// The entry of `name`, or null when the library has no such name.
const LibraryName* find_library_name(std::string_view name);

}  // namespace formula

namespace formula {

// Thrown by a library function whose arguments lie outside its domain; the evaluator names the call.
struct OutsideDomain {};

// Thrown by a function of whole numbers whose exact result would reach 2^53, beyond which a double no longer
// holds every whole number: a task could not tell the right answer from its neighbours.
struct TooLargeToBeExact {};

}  // namespace formula
