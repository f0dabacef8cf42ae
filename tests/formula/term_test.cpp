/*
 * Tests Term::calc, which evaluates a formula string against the term's variables and returns a
 * TermResult holding either a value or a German error message. Two parameterized suites list
 * formulas with their expected value or expected error text. The error list is grouped to show the
 * order of checks: syntax first, then names, then computation. Further tests cover counting
 * functions exact below 2^53, flat chains and nesting depth, reuse after a failure, non-finite
 * values, and the sorted table of library names.
 */
#include "formula/term.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "formula/term_library.hpp"

using formula::Term;
using formula::TermResult;

namespace {

struct Computed {
  std::string formula;
  double value;
};

// Lets gtest name a failing parameter by its formula instead of printing the struct's raw bytes.
void PrintTo(const Computed& c, std::ostream* out) { *out << c.formula; }

Term with_variables() {
  Term term;
  // sqrt and pi are also library names, and the cases "sqrt(x)" = 4 and "pi" = π show the library
  // entry wins over the variable. Länge checks that a name may contain non-ASCII letters.
  term.variables = {{"U", 10}, {"R", 4}, {"x", 16}, {"sqrt", 100}, {"pi", 3}, {"Länge", 2.5}};
  return term;
}

class TermValue : public ::testing::TestWithParam<Computed> {};

TEST_P(TermValue, Computes) {
  const TermResult result = with_variables().calc(GetParam().formula);
  ASSERT_TRUE(result.ok()) << result.error;
  EXPECT_DOUBLE_EQ(*result.value, GetParam().value);
}

// Worked precedence cases: "2 ** 3 ** 2" is 2 ** 9 = 512 because ** groups from the right; "-2 **
// 2" is -(2 ** 2) = -4, so unary minus binds looser than **; "-x ** 0.5" is -(16 ** 0.5) = -4; "2
// ** -1" = 0.5 shows an exponent may carry its own sign.
INSTANTIATE_TEST_SUITE_P(
    Formulas, TermValue,
    ::testing::Values(
        Computed{"U / R", 2.5}, Computed{"sqrt(x)", 4}, Computed{"sqrt(9)", 3},  // the variable sqrt is hidden
        Computed{"pi", std::numbers::pi}, Computed{"7 / 2", 3.5}, Computed{"2 ** 3 ** 2", 512}, Computed{"-2 ** 2", -4},
        Computed{"2 ** -1", 0.5}, Computed{"(-2) ** 2", 4}, Computed{"-x ** 0.5", -4}, Computed{"2 * 3 + 4 * 5", 26},
        Computed{"2 * (3 + 4) * 5", 70}, Computed{"10 - 4 - 3", 3}, Computed{"64 / 4 / 2", 8}, Computed{"- -3", 3},
        Computed{"+3 - -2", 5}, Computed{"2 * -3", -6}, Computed{"0.25 + 1.5e-3", 0.2515}, Computed{".5 + 5.", 5.5},
        Computed{"1E2", 100}, Computed{"  U*R  ", 40}, Computed{"Länge * 2", 5}, Computed{"log(8, 2)", 3},
        Computed{"log(e)", 1}, Computed{"log10(1000)", 3}, Computed{"log2(1024)", 10}, Computed{"exp(0)", 1},
        Computed{"sin(0)", 0}, Computed{"cos(0)", 1}, Computed{"tan(0)", 0}, Computed{"asin(1)", std::numbers::pi / 2},
        Computed{"acos(1)", 0}, Computed{"atan(1) * 4", std::numbers::pi},
        Computed{"atan2(1, 1)", std::numbers::pi / 4}, Computed{"sinh(0) + cosh(0) + tanh(0)", 1},
        Computed{"floor(-2.5)", -3}, Computed{"ceil(2.1)", 3}, Computed{"trunc(-2.7)", -2}, Computed{"fabs(-3)", 3},
        Computed{"pow(2, 10)", 1024}, Computed{"hypot(3, 4)", 5}, Computed{"fmod(7, 3)", 1},
        Computed{"degrees(pi)", 180}, Computed{"radians(180)", std::numbers::pi}, Computed{"factorial(5)", 120},
        Computed{"factorial(0)", 1}, Computed{"tau / 2", std::numbers::pi}, Computed{"comb(5, 2)", 10},
        Computed{"perm(5, 2)", 20}, Computed{"gcd(12, 18)", 6}, Computed{"lcm(4, 6)", 12}, Computed{"isqrt(17)", 4},
        Computed{"hypot()", 0}));

// Whole numbers at or above 2^53 can no longer be told from their neighbours in a double.
std::string too_large_for_a_task(const std::string& function) {
  // The exact message the counting functions give for a whole-number result at or above 2 ** 53,
  // built per function name.
  return "Das Ergebnis von '" + function +
         "' ist für eine Aufgabe zu groß; genau rechnen lassen sich nur ganze Zahlen unter 2 ** 53.";
}

struct Refused {
  std::string formula;
  std::string error;  // empty: any error
};

void PrintTo(const Refused& r, std::ostream* out) { *out << r.formula; }

// 2 ** 2 ** ... ** 2, which groups from the right and so nests as deep as it is long.
std::string power_tower(int height) {
  std::string formula = "2";
  for (int i = 1; i < height; ++i) formula += " ** 2";
  return formula;
}

class TermError : public ::testing::TestWithParam<Refused> {};

TEST_P(TermError, ReportsWithoutAValue) {
  Term term;
  term.variables = {{"x", 1}};
  const TermResult result = term.calc(GetParam().formula);
  // The stream operand is only evaluated when the assertion fails, that is when calc succeeded, so
  // a value is there to print.
  ASSERT_FALSE(result.ok()) << *result.value;
  EXPECT_FALSE(result.error.empty());
  if (!GetParam().error.empty()) {
    EXPECT_EQ(result.error, GetParam().error);
  }
}

// Positions in the messages count characters from 1, not bytes: in "ä ÷ 2" the ÷ is reported at 3,
// although ä takes two bytes in UTF-8. In "y / 0" the unknown name wins over the division by zero,
// and in "y +" the syntax error wins over the name. Nesting 5000 deep is refused, whether it comes
// from brackets, unary minus or a power tower.
INSTANTIATE_TEST_SUITE_P(
    Formulas, TermError,
    ::testing::Values(
        // Names are checked first, in order of appearance, before anything is computed.
        Refused{"x + y", "Die Verwendung von 'y' ist nicht erlaubt."},
        Refused{"y / 0", "Die Verwendung von 'y' ist nicht erlaubt."},
        Refused{"a * sqrt(b)", "Die Verwendung von 'a' ist nicht erlaubt."},
        Refused{"b * a + b", "Die Verwendung von 'b' ist nicht erlaubt."},
        Refused{"__import__(1)", "Die Verwendung von '__import__' ist nicht erlaubt."},
        Refused{"abs(-1)", "Die Verwendung von 'abs' ist nicht erlaubt."},
        // Syntax comes before names.
        Refused{"", "Die Formel ist leer."}, Refused{"   ", "Die Formel ist leer."},
        Refused{"2 +", "Die Formel endet mitten in einem Ausdruck."},
        Refused{"y +", "Die Formel endet mitten in einem Ausdruck."},
        Refused{"(2 + 3", "In der Formel fehlt eine schließende Klammer."},
        Refused{"2 + 3)", "Unerwartetes ')' an Stelle 6 der Formel."},
        Refused{"2 3", "Unerwartetes '3' an Stelle 3 der Formel."},
        Refused{"2 % 3", "Das Zeichen '%' an Stelle 3 gehört nicht in eine Formel."},
        Refused{"2 ^ 3", "Das Zeichen '^' an Stelle 3 gehört nicht in eine Formel."},
        Refused{"ä ÷ 2", "Das Zeichen '÷' an Stelle 3 gehört nicht in eine Formel."},
        Refused{"x×2", "Das Zeichen '×' an Stelle 2 gehört nicht in eine Formel."},
        Refused{"5 − 1", "Das Zeichen '−' an Stelle 3 gehört nicht in eine Formel."},
        Refused{"1e+", "Die Zahl '1e+' an Stelle 1 ist unvollständig."}, Refused{"2 * * 3", ""}, Refused{"sqrt(,)", ""},
        Refused{"sqrt(1,)", ""}, Refused{"()", ""}, Refused{"2 ** ", ""}, Refused{"x(", ""},
        // Computation.
        Refused{"1 / 0", "Division durch null."}, Refused{"x / (x - 1)", "Division durch null."},
        Refused{"sqrt(-4)", "'sqrt' ist für -4 nicht definiert."},
        Refused{"log(0)", "'log' ist für 0 nicht definiert."},
        Refused{"log(8, 1)", "'log' ist für 8, 1 nicht definiert."},
        Refused{"acos(2)", "'acos' ist für 2 nicht definiert."},
        Refused{"fmod(1, 0)", "'fmod' ist für 1, 0 nicht definiert."},
        Refused{"sin(inf)", "'sin' ist für inf nicht definiert."},
        Refused{"factorial(2.5)", "'factorial' ist für 2.5 nicht definiert."}, Refused{"factorial(-1)", ""},
        Refused{"exp(1000)", "Das Ergebnis von 'exp' ist zu groß."},
        Refused{"factorial(171)", too_large_for_a_task("factorial")},
        Refused{"10 ** 400", "Das Ergebnis von '**' ist zu groß."},
        Refused{"0 ** -1", "Null kann nicht mit einer negativen Zahl potenziert werden."},
        Refused{"(-8) ** (1 / 3)", "Eine negative Zahl kann nicht mit einem Bruch potenziert werden."},
        Refused{"sqrt(1, 2)", "'sqrt' braucht ein Argument, nicht 2."},
        Refused{"sqrt()", "'sqrt' braucht ein Argument, nicht 0."},
        Refused{"log(1, 2, 3)", "'log' braucht 1 oder 2 Argumente, nicht 3."},
        Refused{"pi(2)", "'pi' ist keine Funktion."}, Refused{"x(2)", "'x' ist keine Funktion."},
        Refused{"sqrt + 1", "'sqrt' ist eine Funktion und braucht ihre Argumente in Klammern."},
        Refused{std::string(5000, '(') + "1" + std::string(5000, ')'), "Die Formel ist zu tief verschachtelt."},
        Refused{std::string(5000, '-') + "1", "Die Formel ist zu tief verschachtelt."},
        Refused{power_tower(5000), "Die Formel ist zu tief verschachtelt."}));

// Counting functions give the exact whole number, where a floating-point product is off by one or more, and
// refuse every result from 2^53 on.
TEST(Term, CountingFunctionsAreExactUpTo2To53AndRefusedFromThere) {
  // A const Term is enough, so calc must not change the term.
  const Term term;
  // Values close to 2 ** 53 = 9007199254740992: comb(56, 28) still fits, and comb(2 ** 53 - 1, 1)
  // is accepted at the last representable whole number. perm(2 ** 53, 0) = 1 is also accepted, so
  // the limit applies to the result, not to the arguments. A single argument to perm gives the
  // factorial: perm(5) = 120.
  for (const auto& [formula, exact] :
       std::vector<std::pair<std::string, double>>{{"comb(56, 23)", 3167295784216200.0},
                                                   {"comb(56, 28)", 7648690600760440.0},
                                                   {"comb(56, 33)", 3167295784216200.0},
                                                   {"comb(7, 9)", 0},
                                                   {"comb(0, 0)", 1},
                                                   {"comb(9007199254740991, 1)", 9007199254740991.0},
                                                   {"factorial(18)", 6402373705728000.0},
                                                   {"perm(40, 10)", 3075990524006400.0},
                                                   {"perm(5)", 120},
                                                   {"perm(3, 4)", 0},
                                                   {"perm(9007199254740992, 0)", 1}}) {
    const TermResult result = term.calc(formula);
    ASSERT_TRUE(result.ok()) << formula << ": " << result.error;
    EXPECT_EQ(*result.value, exact) << formula;
  }
  // Each of these results reaches 2 ** 53 or more; for example factorial(19) is about 1.2e17,
  // while factorial(18) above still fits.
  for (const auto& [formula, function] : std::vector<std::pair<std::string, std::string>>{
           {"comb(60, 30)", "comb"}, {"comb(9007199254740992, 1)", "comb"}, {"comb(4000000000, 2000000000)", "comb"},
           {"factorial(19)", "factorial"}, {"perm(100, 9)", "perm"}, {"perm(9007199254740992)", "perm"}}) {
    EXPECT_EQ(term.calc(formula).error, too_large_for_a_task(function)) << formula;
  }
}

TEST(Term, LongFlatChainsAndModerateNestingAreComputed) {
  std::string sum = "1";
  for (int i = 0; i < 100000; ++i) sum += " + 1";
  // A chain of 100001 operands is computed, so the depth limit applies to nesting, not to the
  // length of a flat chain of the same operator.
  EXPECT_EQ(Term().calc(sum).value, 100001);
  EXPECT_EQ(Term().calc(std::string(150, '(') + "7" + std::string(150, ')')).value, 7);
}

TEST(Term, AFailedCallLeavesTheTermUsable) {
  Term term;
  // The variables must survive the failed call, so the second call sees a = 3 and gives 6.
  term.variables = {{"a", 3}};
  EXPECT_FALSE(term.calc("a / 0").ok());
  EXPECT_EQ(term.calc("a * 2").value, 6);
}

TEST(Term, NonFiniteValuesPassThroughAsTheyAre) {
  EXPECT_TRUE(std::isinf(*Term().calc("inf").value));
  EXPECT_TRUE(std::isnan(*Term().calc("nan").value));
  // Unlike exp(1000) and 10 ** 400, which are refused, plain multiplication yields inf without an
  // error.
  EXPECT_TRUE(std::isinf(*Term().calc("1e308 * 10").value));  // plain arithmetic overflows like the hardware
}

TEST(TermLibrary, HoldsTheCommonFunctionsAndConstantsSortedForLookup) {
  for (const char* name : {"sqrt", "exp", "log", "log10", "log2", "sin", "cos", "tan", "asin", "acos", "atan", "atan2",
                           "sinh", "cosh", "tanh", "floor", "ceil", "trunc", "fabs", "pow", "hypot", "fmod", "degrees",
                           "radians", "factorial", "pi", "e", "tau", "inf", "nan"}) {
    EXPECT_NE(formula::find_library_name(name), nullptr) << name;
  }
  const auto names = formula::allowed_names();
  // Strictly ascending order also rules out duplicate names; the lookup is case-sensitive, so
  // "Sqrt" is not found.
  for (std::size_t i = 1; i < names.size(); ++i) EXPECT_LT(names[i - 1].name, names[i].name);
  EXPECT_EQ(formula::find_library_name("Sqrt"), nullptr);
}

}  // namespace
