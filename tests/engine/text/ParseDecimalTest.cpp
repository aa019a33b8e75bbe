/*
 * Feeds texts to the decimal parser together with a culture name and compares the result with a
 * number or with a refusal. The culture decides which of dot and comma splits off the fraction and
 * which only groups digits. The parser takes the whole text or nothing, so trailing junk gives no
 * partial number.
 */
#include "engine/text/ParseDecimal.h"

#include <gtest/gtest.h>

#include <optional>

namespace engine {
namespace {

struct ParseCase {
  const char* text;
  const char* culture;
  // Holds nullopt where the text must be refused, which keeps a refusal apart from a parsed zero.
  std::optional<double> expected;
};

void PrintTo(const ParseCase& c, std::ostream* os) {
  *os << '"' << c.text << "\" in " << c.culture;
}

class ParseDecimalTest : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseDecimalTest, ReadsTheNumberOrRefusesTheText) {
  const ParseCase& c = GetParam();
  EXPECT_EQ(ParseDecimal(c.text, Culture::Get(c.culture)), c.expected);
}

// Spaces, tabs and line ends around the number are skipped, and group separators are dropped:
// -2.000,25 in de-DE is -2000.25. Digits may be absent on one side of the decimal separator, but
// not on both.
INSTANTIATE_TEST_SUITE_P(Numbers, ParseDecimalTest, testing::Values(
    ParseCase{"1.5", "en-US", 1.5},
    ParseCase{"1,5", "de-DE", 1.5},
    ParseCase{"0", "en-US", 0.0},
    ParseCase{"-2,000.25", "en-US", -2000.25},
    ParseCase{"-2.000,25", "de-DE", -2000.25},
    ParseCase{"+4", "en-US", 4.0},
    ParseCase{" \t3.25 \n", "en-US", 3.25},
    ParseCase{"1e3", "en-US", 1000.0},
    ParseCase{"1,5E-2", "de-DE", 0.015},
    ParseCase{"5.", "en-US", 5.0},
    ParseCase{".5", "en-US", 0.5},
    ParseCase{"007", "en-US", 7.0},
    ParseCase{"1.0", "en-GB", 1.0}));

// The group separator of one culture is the decimal separator of the other, so a version
// text written for one reads as another number under the other.
INSTANTIATE_TEST_SUITE_P(GroupSeparators, ParseDecimalTest, testing::Values(
    ParseCase{"1.2", "de-DE", 12.0},
    ParseCase{"1,2", "en-US", 12.0},
    ParseCase{"1,2,3", "en-US", 123.0}));

// A group separator needs a digit before it and may not follow the decimal separator, so ",5" and
// "1.5,0" fail. A value beyond the range of double, such as 1e400, is refused instead of becoming
// infinity.
INSTANTIATE_TEST_SUITE_P(Refused, ParseDecimalTest, testing::Values(
    ParseCase{"", "en-US", std::nullopt},
    ParseCase{"   ", "en-US", std::nullopt},
    ParseCase{".", "en-US", std::nullopt},
    ParseCase{"-", "en-US", std::nullopt},
    ParseCase{"- 5", "en-US", std::nullopt},
    ParseCase{"+-5", "en-US", std::nullopt},
    ParseCase{"1.2.3", "en-US", std::nullopt},
    ParseCase{"1.0.3", "en-US", std::nullopt},
    ParseCase{"1,5.3", "de-DE", std::nullopt},
    ParseCase{"1.5x", "en-US", std::nullopt},
    ParseCase{"abc", "en-US", std::nullopt},
    ParseCase{",5", "en-US", std::nullopt},
    ParseCase{"1.5,0", "en-US", std::nullopt},
    ParseCase{"1e", "en-US", std::nullopt},
    ParseCase{"1e+", "en-US", std::nullopt},
    ParseCase{"1e400", "en-US", std::nullopt},
    ParseCase{"0x10", "en-US", std::nullopt},
    ParseCase{"1 000", "en-US", std::nullopt},
    ParseCase{"NaN", "en-US", std::nullopt},
    ParseCase{"Infinity", "en-US", std::nullopt}));

TEST(ParseDecimalDefaultTest, UsesTheCurrentCulture) {
  // Relies on en-US being current; under de-DE the dot would only group digits and the result
  // would be 25.
  EXPECT_EQ(ParseDecimal("2.5"), 2.5);
}

TEST(ParseDecimalDefaultTest, RefusesATextWithANulInside) {
  // The explicit length keeps the NUL in the view, which would otherwise end at "1". The literal
  // is split because \05 would be read as a single octal escape.
  EXPECT_EQ(ParseDecimal(std::string_view("1\0" "5", 3), Culture::Get("en-US")), std::nullopt);
}

}  // namespace
}  // namespace engine
