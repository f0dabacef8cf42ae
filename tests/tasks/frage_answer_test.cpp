/*
 * Tests the number and text helpers used to check typed answers. read_decimal splits what a
 * learner types into a sign, a digit string without surplus zeros and a decimal exponent. It
 * rejects anything else. roundings gives every whole number that value × 10^places may round to,
 * so an exact tie yields both neighbours unless a Tie rule picks one. decimal_of turns a double
 * into such a number with fifteen significant digits. trimmed and same_ignoring_case prepare and
 * compare text answers.
 */
#include "tasks/frage_answer.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "tasks/decimal.hpp"

namespace {

using namespace tasks::frage_answer;

// A number in the test's own notation: read from plain ASCII text, which must be a number.
tasks::Decimal number(const std::string& text) {
  // A text that does not read records a failure and yields a default Decimal, so the test can go
  // on.
  const auto read = tasks::read_decimal(text);
  EXPECT_TRUE(read) << text;
  return read.value_or(tasks::Decimal{});
}

struct Rounding {
  std::string value;
  long long places;
  std::set<std::string> rounded;  // the whole numbers value × 10^places may round to
};

// Failure messages then read like "2.5 to 0 places" instead of raw bytes.
void PrintTo(const Rounding& r, std::ostream* out) { *out << r.value << " to " << r.places << " places"; }

class Roundings : public ::testing::TestWithParam<Rounding> {};

TEST_P(Roundings, GoToTheNearestAndOnExactTiesToBothNeighbours) {
  EXPECT_EQ(tasks::roundings(number(GetParam().value), GetParam().places), GetParam().rounded);
}

// For example, 0.125 to 2 places is 12.5, a tie, so {12, 13}; 9.96 to 1 place is 99.6, so {100};
// 45 to -1 places is 4.5, so {4, 5}; -0.4 gives "0", not "-0".
INSTANTIATE_TEST_SUITE_P(
    Table, Roundings,
    ::testing::Values(Rounding{"0.125", 2, {"12", "13"}}, Rounding{"2.675", 2, {"267", "268"}},
                      Rounding{"2.6751", 2, {"268"}}, Rounding{"2.5", 0, {"2", "3"}}, Rounding{"-2.5", 0, {"-2", "-3"}},
                      Rounding{"-0.4", 0, {"0"}}, Rounding{"0.5", 0, {"0", "1"}}, Rounding{"2.4", 0, {"2"}},
                      Rounding{"9.96", 1, {"100"}}, Rounding{"999.5", 0, {"999", "1000"}}, Rounding{"2.5", 1, {"25"}},
                      Rounding{"45", -1, {"4", "5"}}, Rounding{"14.9999", -1, {"1"}}, Rounding{"0.0004", 2, {"0"}},
                      Rounding{"1e300", 0, {"1" + std::string(300, '0')}}, Rounding{"12345", -400, {"0"}},
                      Rounding{"0", 5, {"0"}}, Rounding{"-7e-99999999999", 2, {"0"}},
                      Rounding{"0.3", 100000, {"3" + std::string(1999, '0')}}));

TEST(RoundingRules, AtATieGoAwayFromZeroOrToTheEvenDigit) {
  using tasks::Tie;
  // Ties only: to_even turns 12.5 into 12 and 99.5 into 100, while 2.51 is no tie and gives 3
  // under either rule.
  for (const auto& [value, places, tie, rounded] : std::vector<std::tuple<std::string, long long, Tie, std::string>>{
           {"2.5", 0, Tie::away_from_zero, "3"}, {"2.5", 0, Tie::to_even, "2"},  {"3.5", 0, Tie::to_even, "4"},
           {"-2.5", 0, Tie::away_from_zero, "-3"}, {"-2.5", 0, Tie::to_even, "-2"}, {"0.5", 0, Tie::to_even, "0"},
           {"0.125", 2, Tie::to_even, "12"}, {"2.51", 0, Tie::to_even, "3"},     {"99.5", 0, Tie::to_even, "100"}}) {
    EXPECT_EQ(tasks::roundings(number(value), places, tie), std::set<std::string>{rounded}) << value;
  }
}

TEST(DecimalOf, KeepsFifteenDigitsSoThatBinaryNoiseIsRoundedAway) {
  // 0.35 / 0.1 falls just short of 3.5 in binary, but fifteen digits read 3.5, a tie; 0.1 + 0.2
  // reads 0.3, so one place gives {3}; -1e-320 rounds to 0.
  for (const auto& [value, places, rounded] : std::vector<std::tuple<double, long long, std::set<std::string>>>{
           {0.35 / 0.1, 0, {"3", "4"}}, {1.005, 2, {"100", "101"}}, {0.1 + 0.2, 1, {"3"}},
           {3167295784216200.0, 0, {"3167295784216200"}}, {-1e-320, 2, {"0"}}}) {
    EXPECT_EQ(tasks::roundings(tasks::decimal_of(value), places), rounded) << value;
  }
}

TEST(ReadDecimal, ReadsWhatLearnersTypeAndNothingElse) {
  // A number read as sign, digits without leading or trailing zeros, and exponent: "0007,500" is
  // 75 × 10^-1.
  const struct {
    std::string text;
    bool negative;
    std::string digits;
    long long exponent;
  } numbers[] = {
      {"42", false, "42", 0},      {"-2,5", true, "25", -1},       {"+3", false, "3", 0},
      {".5", false, "5", -1},      {"5.", false, "5", 0},          {"1e3", false, "1", 3},
      {"1,5E-1", false, "15", -2}, {"\u22122,5", true, "25", -1}, {"1 000", false, "1", 3},
      {"12\u202F345\u202F678", false, "12345678", 0}, {"1\u00A0000,25", false, "100025", -2},
      {"1.000.000", false, "1", 6},     {"1.000,5", false, "10005", -1}, {"1.000", false, "1", 0},
      {"0007,500", false, "75", -1},    {"-0", false, "", 0},
  };
  // Comma or point may mark the decimals, spaces group thousands, and repeated points act as
  // grouping, so "1.000.000" is 1 × 10^6 while "1.000" is 1; "-0" reads as not negative with no
  // digits.
  for (const auto& n : numbers) {
    const auto read = tasks::read_decimal(n.text);
    ASSERT_TRUE(read) << n.text;
    EXPECT_EQ(read->negative, n.negative) << n.text;
    EXPECT_EQ(read->digits, n.digits) << n.text;
    EXPECT_EQ(read->exponent, n.exponent) << n.text;
  }
  // Rejected are mixed separators, groups of the wrong length, two decimal marks, letters, a bare
  // sign or exponent, "1e999", and the ½ character.
  for (const char* text : {"", ",", "-", "+", "2,5,0", "1,000.5", "abc", "2 5", "1 00", "1000 000", "1 000.000 000",
                           "1e", "inf", "nan", "0x10", "1e999", "--1", "- 1", "2a", "\u00BD", "1.00.000"}) {
    EXPECT_EQ(tasks::read_decimal(text), std::nullopt) << text;
  }
}

TEST(Trimmed, DropsSpacesAtBothEndsAndEveryLineBreak) {
  EXPECT_EQ(trimmed("  42 \n"), "42");
  // A tab and no-break spaces count as spaces at the ends.
  EXPECT_EQ(trimmed("\t\xC2\xA0" "42\xC2\xA0 "), "42");
  // Line breaks are removed inside the text too, so "La\nm\rpe" becomes one word.
  EXPECT_EQ(trimmed("La\nm\rpe"), "Lampe");
  EXPECT_EQ(trimmed(" zwei Worte "), "zwei Worte");
  EXPECT_EQ(trimmed("   "), "");
}

TEST(SameIgnoringCase, ComparesLettersOfEveryScriptButNotSpellings) {
  EXPECT_TRUE(same_ignoring_case("Ä", "ä"));
  EXPECT_TRUE(same_ignoring_case("ÖLFÄSSER", "ölfässer"));
  EXPECT_TRUE(same_ignoring_case("Ω", "ω"));
  // A capital A followed by a combining diaeresis matches the precomposed ä.
  EXPECT_TRUE(same_ignoring_case("A\xCC\x88pfel", "äpfel"));  // a decomposed umlaut
  // ß is not expanded to SS, and a trailing space makes the texts differ.
  EXPECT_FALSE(same_ignoring_case("Straße", "STRASSE"));
  EXPECT_FALSE(same_ignoring_case("Lampe", "Lampe "));
  // Invalid UTF-8 is compared byte for byte.
  EXPECT_TRUE(same_ignoring_case("\xFF", "\xFF"));  // broken UTF-8 is compared, not a crash
}

}  // namespace
