/*
 * Checks that one switch gates all three log levels, by capturing what is written while it is on
 * and while it is off. The switch is static and outlives a test, so the fixture's destructor turns
 * it back on for the next one.
 */
#include "remote/EditorLogger.h"

#include <gtest/gtest.h>

#include "support/LogCapture.h"

namespace game {
namespace {

using engine::LogLevel;

class EditorLoggerTest : public ::testing::Test {
 protected:
  ~EditorLoggerTest() override { EditorLogger::ToggleLogging(true); }  // as a run starts
  test::LogCapture log;
};

TEST_F(EditorLoggerTest, WritesEachLineAtItsLevelWhileSwitchedOn) {
  EXPECT_TRUE(EditorLogger::IsLoggingEnabled());
  EditorLogger::Log("AdMob Initialized");
  EditorLogger::LogWarning("AdMob Interstitial not ready! Requesting new one...", "yellow");
  EditorLogger::LogError("AdMob Rewarded Failed to Load: no fill", "red");
  ASSERT_EQ(log.Lines().size(), 3u);
  EXPECT_TRUE(log.Contains(LogLevel::Info, "AdMob Initialized"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "AdMob Interstitial not ready! Requesting new one..."));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "AdMob Rewarded Failed to Load: no fill"));
}

TEST_F(EditorLoggerTest, WritesNothingWhileSwitchedOff) {
  EditorLogger::ToggleLogging(false);
  EXPECT_FALSE(EditorLogger::IsLoggingEnabled());
  EditorLogger::Log("a");
  EditorLogger::LogWarning("b");
  EditorLogger::LogError("c");
  EXPECT_TRUE(log.Lines().empty());
  EditorLogger::ToggleLogging(true);
  EditorLogger::Log("d");
  // Just "d" counts: the three lines sent while switched off are dropped, not held back and
  // written later.
  EXPECT_EQ(log.Lines().size(), 1u);
}

}  // namespace
}  // namespace game
