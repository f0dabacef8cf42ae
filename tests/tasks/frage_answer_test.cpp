#include "tasks/frage_answer.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using namespace tasks::frage_answer;

struct Rounding {
  double value;
  long long digits;
  double rounded;
};

void PrintTo(const Rounding& r, std::ostream* out) { *out << r.value << " to " << r.digits << " places"; }

class RoundHalfEven : public ::testing::TestWithParam<Rounding> {};

TEST_P(RoundHalfEven, GoesToTheNearestAndOnExactTiesToTheEvenNeighbour) {
  EXPECT_EQ(round_half_even(GetParam().value, GetParam().digits), GetParam().rounded);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RoundHalfEven,
    ::testing::Values(Rounding{0.125, 2, 0.12}, Rounding{0.375, 2, 0.38}, Rounding{2.675, 2, 2.67},
                      Rounding{1.005, 2, 1.0}, Rounding{2.5, 0, 2}, Rounding{3.5, 0, 4}, Rounding{-2.5, 0, -2},
                      Rounding{0.5, 0, 0}, Rounding{1.5, 0, 2}, Rounding{2.4, 0, 2}, Rounding{2.6, 0, 3},
                      Rounding{9.99, 1, 10}, Rounding{999.5, 0, 1000}, Rounding{2.5, 1, 2.5},
                      Rounding{123.456, 5, 123.456}, Rounding{1e300, 2, 1e300}, Rounding{0.1 + 0.2, 1, 0.3},
                      Rounding{15, -1, 20}, Rounding{25, -1, 20}, Rounding{14.9999, -1, 10}, Rounding{5, -1, 0},
                      Rounding{12345, -400, 0}, Rounding{0.3, 2000, 0.3}));

TEST(TypedNumber, ReadsDecimalsWithAPointOrAComma) {
  EXPECT_EQ(typed_number("42"), 42);
  EXPECT_EQ(typed_number("-2,5"), -2.5);
  EXPECT_EQ(typed_number("+3"), 3);
  EXPECT_EQ(typed_number(".5"), 0.5);
  EXPECT_EQ(typed_number("5."), 5);
  EXPECT_EQ(typed_number("1e3"), 1000);
  EXPECT_EQ(typed_number("1,5E-1"), 0.15);
  for (const char* text : {"", ",", "-", "+", "2,5,0", "1.000,5", "abc", "2 5", "1e", "inf", "nan", "0x10", "1e999",
                           "--1", "2a", "½"}) {
    EXPECT_EQ(typed_number(text), std::nullopt) << text;
  }
}

TEST(Trimmed, DropsSpacesAtBothEndsAndEveryLineBreak) {
  EXPECT_EQ(trimmed("  42 \n"), "42");
  EXPECT_EQ(trimmed("\t\xC2\xA0" "42\xC2\xA0 "), "42");
  EXPECT_EQ(trimmed("La\nm\rpe"), "Lampe");
  EXPECT_EQ(trimmed(" zwei Worte "), "zwei Worte");
  EXPECT_EQ(trimmed("   "), "");
}

TEST(SameIgnoringCase, ComparesLettersOfEveryScriptButNotSpellings) {
  EXPECT_TRUE(same_ignoring_case("Ä", "ä"));
  EXPECT_TRUE(same_ignoring_case("ÖLFÄSSER", "ölfässer"));
  EXPECT_TRUE(same_ignoring_case("Ω", "ω"));
  EXPECT_TRUE(same_ignoring_case("A\xCC\x88pfel", "äpfel"));  // a decomposed umlaut
  EXPECT_FALSE(same_ignoring_case("Straße", "STRASSE"));
  EXPECT_FALSE(same_ignoring_case("Lampe", "Lampe "));
  EXPECT_TRUE(same_ignoring_case("\xFF", "\xFF"));  // broken UTF-8 is compared, not a crash
}

}  // namespace
