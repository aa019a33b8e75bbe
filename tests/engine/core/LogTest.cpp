/*
 * Checks that log text passes through unchanged, both when captured and when formatted as a line.
 */
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include "support/LogCapture.h"

namespace engine {

TEST(LogTest, CaptureKeepsLevelAndTextByteForByte) {
  test::LogCapture capture;
  Log::Warning("<color=yellow>Oven Opened</color>");
  Log::Info("plain");
  ASSERT_EQ(capture.Lines().size(), 2u);
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "<color=yellow>Oven Opened</color>"));
  // "plain" was logged, but as Info: level and text have to match together.
  EXPECT_FALSE(capture.Contains(LogLevel::Error, "plain"));
}

TEST(LogTest, ALineIsItsLevelInBracketsThenTheTextUntouched) {
  struct Case {
    LogLevel level;
    std::string_view text;
    std::string_view line;
  };
  // Percent signs and braces show that the text is never used as a format string. An empty text
  // still leaves the space after the bracket, giving "[info] ".
  for (const Case& c : {Case{LogLevel::Info, "Shop Opened", "[info] Shop Opened"},
                        Case{LogLevel::Warning, "50% off", "[warning] 50% off"},
                        Case{LogLevel::Error, "{} stays", "[error] {} stays"},
                        Case{LogLevel::Info, "", "[info] "},
                        Case{LogLevel::Warning, "two\nlines", "[warning] two\nlines"}}) {
    EXPECT_EQ(FormatLogLine(c.level, c.text), c.line);
  }
}

}  // namespace engine
