/*
 * Checks that a padded frame reaches its length and that an overlong one is reported as the
 * maximum passed to BeginFrame.
 */
#include "platform/FramePacer.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(FramePacerTest, AFilledFrameLastsAtLeastItsLength) {
  FramePacer pacer;
  pacer.BeginFrame(1.0);
  pacer.FillFrame(0.02);
  EXPECT_GE(pacer.BeginFrame(1.0), 0.02);
}

TEST(FramePacerTest, AStallCountsAsTheLongestFrame) {
  FramePacer pacer;
  Pause(0.01);
  EXPECT_EQ(pacer.BeginFrame(0.001), 0.001);
}

}  // namespace
}  // namespace platform
