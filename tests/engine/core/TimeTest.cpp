/*
 * Checks how Time turns real frame lengths into scaled time and a number of fixed steps.
 */
#include "engine/core/Time.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(TimeTest, ScaleAppliesFromTheNextFrameAndNegativeIsIgnored) {
  Time time;
  time.BeginFrame(0.1);
  time.SetTimeScale(0.5f);
  EXPECT_FLOAT_EQ(time.deltaTime(), 0.1f) << "the running frame keeps its length";
  time.SetTimeScale(-3);
  EXPECT_FLOAT_EQ(time.timeScale(), 0.5f);
  time.BeginFrame(0.1);
  EXPECT_FLOAT_EQ(time.deltaTime(), 0.05f);
  EXPECT_FLOAT_EQ(time.unscaledDeltaTime(), 0.1f);
  // Scaled time is 0.1 + 0.05 = 0.15, while real time is 0.1 + 0.1 = 0.2.
  EXPECT_FLOAT_EQ(time.time(), 0.15f);
  EXPECT_FLOAT_EQ(time.realtimeSinceStartup(), 0.2f);
  EXPECT_EQ(time.frameCount(), 2);
}

TEST(TimeTest, LongFramesAreCutAndFixedStepsCounted) {
  Time time;
  // 0.05 s holds two steps of 0.02 and leaves 0.01; the next 0.01 completes a third. The 10 s
  // frame is cut to 1/3 s, which holds 16.
  EXPECT_EQ(time.BeginFrame(0.05), 2);
  EXPECT_EQ(time.BeginFrame(0.01), 1) << "the leftover phase carries over";
  EXPECT_EQ(time.BeginFrame(10.0), 16);
  EXPECT_FLOAT_EQ(time.deltaTime(), 1.0f / 3);
  time.SetTimeScale(0);
  EXPECT_EQ(time.BeginFrame(1.0), 0);
  EXPECT_FLOAT_EQ(time.deltaTime(), 0);
}

TEST(TimeTest, InsideAFixedStepTheFixedClockShows) {
  Time time;
  time.BeginFrame(0.03);
  // Until EndFixedStep, deltaTime() and time() answer for the step (0.02) and not for the frame
  // (0.03).
  time.BeginFixedStep();
  EXPECT_FLOAT_EQ(time.deltaTime(), 0.02f);
  EXPECT_FLOAT_EQ(time.time(), 0.02f);
  time.EndFixedStep();
  EXPECT_FLOAT_EQ(time.deltaTime(), 0.03f);
  EXPECT_FLOAT_EQ(time.time(), 0.03f);
}

TEST(TimeTest, MaximumStepNeverBelowTheFixedStep) {
  Time time;
  time.SetMaximumDeltaTime(0.001f);
  EXPECT_FLOAT_EQ(time.maximumDeltaTime(), time.fixedDeltaTime());
}

}  // namespace
}  // namespace engine
