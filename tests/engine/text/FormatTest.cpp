/*
 * Pins down the text that placeholders such as {0:F2} turn into, and what happens when a pattern
 * or format is broken. Tables of cases feed two parameterized tests: one formats a single value
 * and demands an empty log, the other hands 1 and 2.5 to a faulty pattern and demands exactly one
 * error. Calls that name no culture read the shared current one, so the fixture whose test
 * switches it puts en-US back afterwards.
 */
#include "engine/text/Format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "support/LogCapture.h"

namespace engine {
namespace {

struct OneValueCase {
  const char* pattern;
  // Keeps the type of the literal it is built from, which matters: 0.5 and 0.5f are reduced to
  // different digit counts, and D formats take integers but not doubles.
  FormatArg value;
  const char* expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the case
// type; without it a failing case would be shown as raw bytes.
void PrintTo(const OneValueCase& c, std::ostream* os) { *os << c.pattern << " -> " << c.expected; }

class FormatOneValue : public testing::TestWithParam<OneValueCase> {};

TEST_P(FormatOneValue, WritesTheExpectedTextWithoutAnError) {
  test::LogCapture log;
  const OneValueCase& c = GetParam();
  // The span views the case's own value as a list of one argument, so index 0 is the only one a
  // pattern here can use.
  EXPECT_EQ(FormatArgs(Culture::Get("en-US"), c.pattern, std::span(&c.value, 1)), c.expected);
  // Catches a case that gives the right text but reports an error on the way, as the fallback to
  // the default text would.
  EXPECT_TRUE(log.Lines().empty());
}

// Fixed and custom formats round the 15-digit image of a double (7 for a float) with
// halves away from zero, where the exact binary value with ties to even would differ.
INSTANTIATE_TEST_SUITE_P(RoundingOfTheReducedValue, FormatOneValue, testing::Values(
    OneValueCase{"{0:F0}", 2.5, "3"},
    OneValueCase{"{0:F2}", 0.125, "0.13"},
    OneValueCase{"{0:F2}", 1.005, "1.01"},
    OneValueCase{"{0:F0}", -2.5, "-3"},
    OneValueCase{"{0:F0}", 0.5, "1"},
    OneValueCase{"{0:F0}", 1.5, "2"},
    OneValueCase{"{0:F0}", 10.5, "11"},
    OneValueCase{"{0:F0}", 0.49999999999999994, "1"},
    OneValueCase{"{0:F0}", 0.49999997f, "1"},
    OneValueCase{"{0:F2}", 1.005f, "1.01"},
    OneValueCase{"{0:F2}", 2.675f, "2.68"},
    OneValueCase{"{0:F2}", 9.995, "10.00"},
    OneValueCase{"{0:F1}", 0.05, "0.1"},
    OneValueCase{"{0:F1}", 0.25, "0.3"},
    OneValueCase{"{0:F2}", -0.001, "0.00"},
    OneValueCase{"{0:F0}", -0.4, "0"},
    OneValueCase{"{0:F}", 1.5, "1.50"},
    OneValueCase{"{0:f1}", 2.0, "2.0"},
    OneValueCase{"{0:F3}", 5, "5.000"},
    OneValueCase{"{0:F2}", 1e20, "100000000000000000000.00"},
    OneValueCase{"{0:F2}", 123456789.123456789, "123456789.12"},
    OneValueCase{"{0:F2}", std::numeric_limits<double>::quiet_NaN(), "NaN"},
    OneValueCase{"{0:F0}", -std::numeric_limits<float>::infinity(), "-Infinity"}));

// The zeros set a minimum width, not a limit: 7 gives 07 but 123 stays whole, and 99.5 rounds up
// to 100. The sign comes on top of the width (-5 gives -05) and goes when the value rounds to zero
// (-0.4 gives 00). A # writes a digit only where one is needed, so 0.## turns 1.0 into 1 without a
// separator, but a # after a 0 in the whole part still pads: 0# turns 5 into 05.
INSTANTIATE_TEST_SUITE_P(ZeroPaddedCustomFormats, FormatOneValue, testing::Values(
    OneValueCase{"{0:00}", 7, "07"},
    OneValueCase{"{0:00}", 123, "123"},
    OneValueCase{"{0:00}", -5, "-05"},
    OneValueCase{"{0:00}", 2.5, "03"},
    OneValueCase{"{0:00}", 0, "00"},
    OneValueCase{"{0:00}", 99.5, "100"},
    OneValueCase{"{0:00}", -0.4, "00"},
    OneValueCase{"{0:00}", 59.999f, "60"},
    OneValueCase{"{0:0}", 0.5, "1"},
    OneValueCase{"{0:000}", 7, "007"},
    OneValueCase{"{0:0.0}", 2.25, "2.3"},
    OneValueCase{"{0:0.0#}", 1.5, "1.5"},
    OneValueCase{"{0:0.0#}", 1.256, "1.26"},
    OneValueCase{"{0:0.##}", 1.0, "1"},
    OneValueCase{"{0:#.##}", 0.5, ".5"},
    OneValueCase{"{0:#0}", 5, "5"},
    OneValueCase{"{0:0#}", 5, "05"}));

// The number after D counts digits without the sign. The smallest int and int64 are here because
// their magnitudes do not fit their own types, so negating them in place would overflow. With D25
// the 19 digits of the int64 get six leading zeros after the minus.
INSTANTIATE_TEST_SUITE_P(DecimalIntegers, FormatOneValue, testing::Values(
    OneValueCase{"{0:D2}", 7, "07"},
    OneValueCase{"{0:D2}", -5, "-05"},
    OneValueCase{"{0:D2}", 123, "123"},
    OneValueCase{"{0:D2}", 0, "00"},
    OneValueCase{"{0:D}", 0, "0"},
    OneValueCase{"{0:d3}", 42, "042"},
    OneValueCase{"{0:D2}", std::numeric_limits<int>::min(), "-2147483648"},
    OneValueCase{"{0:D25}", std::numeric_limits<std::int64_t>::min(),
                 "-0000009223372036854775808"}));

// Without a format a number gets the shortest digits that read back as the same value of its own
// type, so 1/3 has 16 digits as a double and 8 as a float. Doubles switch to an exponent between
// 1e14 and 1e15, and below 0.0001; the exponent has at least two digits. Negative zero keeps its
// sign here, unlike in the F formats, and a null C string reads as empty text.
INSTANTIATE_TEST_SUITE_P(DefaultTexts, FormatOneValue, testing::Values(
    OneValueCase{"{0}", 42, "42"},
    OneValueCase{"{0}", -7, "-7"},
    OneValueCase{"{0}", std::int64_t{9000000000}, "9000000000"},
    OneValueCase{"{0}", 4000000000u, "4000000000"},
    OneValueCase{"{0}", true, "True"},
    OneValueCase{"{0}", false, "False"},
    OneValueCase{"{0}", 0.1, "0.1"},
    OneValueCase{"{0}", 100.0, "100"},
    OneValueCase{"{0}", 123.456, "123.456"},
    OneValueCase{"{0}", 1.0 / 3.0, "0.3333333333333333"},
    OneValueCase{"{0}", 1.0f / 3.0f, "0.33333334"},
    OneValueCase{"{0}", 0.1f, "0.1"},
    OneValueCase{"{0}", 0.1f + 0.2f, "0.3"},
    OneValueCase{"{0}", 0.1 + 0.2, "0.30000000000000004"},
    OneValueCase{"{0}", 1e14, "100000000000000"},
    OneValueCase{"{0}", 1e15, "1E+15"},
    OneValueCase{"{0}", 1.5e300, "1.5E+300"},
    OneValueCase{"{0}", 0.0001, "0.0001"},
    OneValueCase{"{0}", 0.00001, "1E-05"},
    OneValueCase{"{0}", -2.5e-7, "-2.5E-07"},
    OneValueCase{"{0}", 1e7f, "1E+07"},
    OneValueCase{"{0}", 16777216.0f, "16777216"},
    OneValueCase{"{0}", 0.0, "0"},
    OneValueCase{"{0}", -0.0, "-0"},
    OneValueCase{"{0}", std::numeric_limits<double>::quiet_NaN(), "NaN"},
    OneValueCase{"{0}", std::numeric_limits<double>::infinity(), "Infinity"},
    OneValueCase{"{0}", "text", "text"},
    OneValueCase{"{0}", static_cast<const char*>(nullptr), ""},
    // Texts and bools have no formats: one given to them is ignored.
    OneValueCase{"{0:00}", "ab", "ab"},
    OneValueCase{"{0:D2}", true, "True"}));

// Doubled braces stand for one literal brace, so {{{0}}} is a brace, the value and a brace. The
// number after the comma is a minimum width applied after the format: 2.25 becomes 2.3 and then
// gets two spaces to fill five. A negative width pads on the right, and longer text is never cut.
// Width counts characters, not bytes: é takes two bytes in UTF-8 yet gets two spaces in a width of
// three.
INSTANTIATE_TEST_SUITE_P(PatternGrammar, FormatOneValue, testing::Values(
    OneValueCase{"{{0}}", 5, "{0}"},
    OneValueCase{"{{{0}}}", 5, "{5}"},
    OneValueCase{"{0}{0}", 5, "55"},
    OneValueCase{"no placeholder", 5, "no placeholder"},
    OneValueCase{"", 5, ""},
    OneValueCase{"[{0,4}]", 7, "[   7]"},
    OneValueCase{"[{0,-4}]", 7, "[7   ]"},
    OneValueCase{"[{0 , 5:F1}]", 2.25, "[  2.3]"},
    OneValueCase{"[{0,2}]", 12345, "[12345]"},
    OneValueCase{"[{0,3}]", "é", "[  é]"}));

TEST(FormatTest, FillsTheGamesPatterns) {
  EXPECT_EQ(Format("{0:00}:{1:00}", 2, 59), "02:59");
  EXPECT_EQ(Format("{0:D2}:{1:D2}:{2:D2}", 23, 5, 0), "23:05:00");
  EXPECT_EQ(Format("Ads Watched: {0}/{1}", 3, 5), "Ads Watched: 3/5");
  // Mixes std::string, a literal, string_view and int in one call to show that they all convert to
  // arguments.
  EXPECT_EQ(Format("Progression event logged: {0} {1}:{2} with score {3}", std::string("Complete"),
                   "World1", std::string_view("Level2"), 100),
            "Progression event logged: Complete World1:Level2 with score 100");
  EXPECT_EQ(Format("{1}{0}", "a", "b"), "ba");
}

struct FaultCase {
  const char* pattern;
  const char* expected;
  // A fragment to find in the log line, not the whole message.
  const char* logged;
};

void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.pattern; }

class FormatFault : public testing::TestWithParam<FaultCase> {};

// Two arguments: 1 and 2.5.
TEST_P(FormatFault, WritesThePlaceholderAsItStandsAndLogsAnError) {
  test::LogCapture log;
  const FaultCase& c = GetParam();
  EXPECT_EQ(Format(c.pattern, 1, 2.5), c.expected);
  // An ASSERT, because the lines below index the first entry and must not run on an empty log.
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
  // The message has to quote the pattern, so that the faulty text can be found from the log alone.
  EXPECT_NE(log.Lines()[0].text.find(c.pattern), std::string::npos) << log.Lines()[0].text;
  EXPECT_NE(log.Lines()[0].text.find(c.logged), std::string::npos) << log.Lines()[0].text;
}

// A fault costs only its own placeholder and the rest is still formatted: in "{0 {1}" the unclosed
// part is copied up to the next brace, and {1} then gives 2.5. An index too large to hold counts
// as malformed, not as a missing argument.
INSTANTIATE_TEST_SUITE_P(BrokenPatterns, FormatFault, testing::Values(
    FaultCase{"{0", "{0", "without its '}'"},
    FaultCase{"x {", "x {", "without its '}'"},
    FaultCase{"{0 {1}", "{0 2.5", "without its '}'"},
    FaultCase{"a}b{0}", "a}b1", "without its '{'"},
    FaultCase{"{0} of {5}", "1 of {5}", "argument 5 is missing (2 given)"},
    FaultCase{"{}", "{}", "not {index"},
    FaultCase{"{a}", "{a}", "not {index"},
    FaultCase{"{-1}", "{-1}", "not {index"},
    FaultCase{"{ 0}", "{ 0}", "not {index"},
    FaultCase{"{0,}", "{0,}", "not {index"},
    FaultCase{"{0;x}", "{0;x}", "not {index"},
    FaultCase{"{99999999999}", "{99999999999}", "not {index"}));

// Here the placeholder itself is sound, so the argument appears in its default text instead of the
// placeholder being copied: D2 on 2.5 gives 2.5.
INSTANTIATE_TEST_SUITE_P(FormatsThatDoNotApply, FormatFault, testing::Values(
    FaultCase{"{1:D2}", "2.5", "\"D2\" does not apply to argument 1 (double)"},
    FaultCase{"{0:X}", "1", "\"X\" does not apply"},
    FaultCase{"{0:N2}", "1", "\"N2\" does not apply"},
    FaultCase{"{0:0x}", "1", "\"0x\" does not apply"},
    FaultCase{"{0:0.0.0}", "1", "\"0.0.0\" does not apply"},
    FaultCase{"{0:F100}", "1", "\"F100\" does not apply"}));

TEST(FormatTest, APatternWithoutArgumentsKeepsItsPlaceholders) {
  test::LogCapture log;
  // Braces are still unescaped when there are no arguments, so literal text with braces must
  // double them.
  EXPECT_EQ(Format("plain {{text}}"), "plain {text}");
  EXPECT_TRUE(log.Lines().empty());
  EXPECT_EQ(Format("{0}"), "{0}");
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Format \"{0}\": argument 0 is missing (0 given)"));
}

class FormatCulture : public testing::Test {
 protected:
  ~FormatCulture() override { Culture::SetCurrent("en-US"); }
};

TEST_F(FormatCulture, NumbersTakeTheDecimalSeparatorOfTheCulture) {
  const Culture& german = Culture::Get("de-DE");
  EXPECT_EQ(Format(german, "{0:F2}", 1.5), "1,50");
  EXPECT_EQ(Format(german, "{0:0.0}", 2.25f), "2,3");
  EXPECT_EQ(Format(german, "{0}", 0.5), "0,5");
  // Neither the exponent form of a one-digit number nor D2 below has a separator to replace.
  EXPECT_EQ(Format(german, "{0}", 1e-5), "1E-05");
  EXPECT_EQ(Format(german, "{0:D2}", 7), "07");
}

TEST_F(FormatCulture, WithoutACultureTheCurrentOneIsUsed) {
  EXPECT_EQ(Format("{0:F1}", 0.25), "0.3");
  ASSERT_TRUE(Culture::SetCurrent("de-DE"));
  EXPECT_EQ(Format("{0:F1}", 0.25), "0,3");
  // FormatValue takes the bare format, without braces or index, and follows the current culture
  // too.
  EXPECT_EQ(FormatValue(0.25, "F1"), "0,3");
}

TEST(FormatValueTest, FormatsOneValueAndFallsBackToItsDefaultText) {
  EXPECT_EQ(FormatValue(3.14159, "F2"), "3.14");
  EXPECT_EQ(FormatValue(42), "42");
  test::LogCapture log;
  // D2 is for integers, so the float falls back to 2.5, and the error names its type.
  EXPECT_EQ(FormatValue(2.5f, "D2"), "2.5");
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Format \"D2\" does not apply to a float"));
}

struct WholeNumberCase {
  double value;
  const char* expected;
};

// The last case lies just below one half, but its 15-digit image is 0.5, so it rounds up to 1 as
// it does under F0.
TEST(FormatWholeNumberTest, RoundsHalvesAwayFromZero) {
  const WholeNumberCase cases[] = {
      {2.5, "3"}, {-2.5, "-3"}, {3.5, "4"}, {0.4, "0"}, {0.5, "1"},
      {-0.4, "0"}, {99.5, "100"}, {100.0, "100"}, {0.49999999999999994, "1"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatWholeNumber(c.value), c.expected) << c.value;
}

TEST(FormatWholeNumberTest, AFloatIsReducedToSevenDigitsFirst) {
  // At seven digits this is 0.5000000, which rounds up. Widened to double first, it would keep 15
  // digits, stay below one half and give 0, so the float must reach the function as a float.
  EXPECT_EQ(FormatWholeNumber(0.49999997f), "1");
  EXPECT_EQ(FormatWholeNumber(0.4999997f), "0");
  // The product lies at or right beside 28.5; reduced to seven digits it is 28.5 and goes up to
  // 29.
  EXPECT_EQ(FormatWholeNumber(0.285f * 100.0f), "29");
  EXPECT_EQ(FormatWholeNumber(100.0f), "100");
}

}  // namespace
}  // namespace engine
