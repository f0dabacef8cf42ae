// The formula evaluator on arbitrary bytes as a formula, over two variables: every input gives a value or a
// message, never a crash, a hang or a stack overflow.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "formula/term.hpp"

using formula::Term;
using formula::TermResult;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Term term;
  term.variables = {{"U", 230.0}, {"R", 0.5}};
  const TermResult result = term.calc(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!result.ok() && result.error.empty()) __builtin_trap();  // a failure must say why
  return 0;
}
