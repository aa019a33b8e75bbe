#include "engine/core/Log.h"

#include <gtest/gtest.h>

namespace engine {

TEST(LogTest, CaptureKeepsLevelAndTextByteForByte) {
  LogCapture capture;
  Log::Warning("<color=yellow>Oven Opened</color>");
  Log::Info("plain");
  ASSERT_EQ(capture.Lines().size(), 2u);
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "<color=yellow>Oven Opened</color>"));
  EXPECT_FALSE(capture.Contains(LogLevel::Error, "plain"));
}

}  // namespace engine
