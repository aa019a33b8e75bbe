/*
 * Pins down two helpers for a stored preference value: the text that describes it, with the type
 * in front and strings quoted and escaped, and the strict comparison of two values.
 */
#include "engine/prefs/PrefValue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace engine {
namespace {

TEST(PrefValueTest, DescribeGivesTheConsoleForm) {
  // The lowest int is written as a subtraction because 2147483648 does not fit an int. Control
  // characters are escaped, while the UTF-8 bytes of an accented letter pass through unchanged.
  const std::pair<PrefValue, std::string> cases[] = {
      {5, "int 5"},
      {-2147483647 - 1, "int -2147483648"},
      {0.5f, "float 0.5"},
      {0.1f, "float 0.1"},
      {1.f, "float 1"},
      {std::numeric_limits<float>::infinity(), "float inf"},
      {std::string("text"), "string \"text\""},
      {std::string(""), "string \"\""},
      {std::string("say \"hi\"\\"), "string \"say \\\"hi\\\"\\\\\""},
      {std::string("two\nlines\t\x01"), "string \"two\\nlines\\t\\x01\""},
      {std::string("caf\xC3\xA9"), "string \"caf\xC3\xA9\""},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(DescribeValue(value), text);
}

TEST(PrefValueTest, SameValueNeedsTheSameTypeAndBits) {
  EXPECT_TRUE(SameValue(1, 1));
  EXPECT_FALSE(SameValue(1, 1.f));
  // The == operator would get this line and the NaN line wrong: it calls 0 and -0 equal and NaN
  // unequal to itself.
  EXPECT_FALSE(SameValue(0.f, -0.f));
  EXPECT_TRUE(SameValue(std::nanf(""), std::nanf("")));
  EXPECT_FALSE(SameValue(std::string("1"), 1));
}

}  // namespace
}  // namespace engine
