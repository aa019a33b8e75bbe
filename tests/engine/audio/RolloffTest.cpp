/*
 * Checks the gain that Rolloff::Gain gives for a distance, a minimum, a maximum and a spatial
 * blend. One parameterised test runs over a table, so a new case needs only a new row. The rows
 * cover the curve itself, the blend between flat and positional, and the replacements for values
 * out of range or not a number.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/audio/Rolloff.h"

namespace engine {
namespace {

// NaN compares false with everything, so a plain range check can let it through; the rows using it
// show which value it counts as.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

struct RolloffCase {
  const char* what;
  float distance, minDistance, maxDistance, spatialBlend;
  float gain;
};

class RolloffTable : public ::testing::TestWithParam<RolloffCase> {};

TEST_P(RolloffTable, GivesTheGain) {
  const RolloffCase& c = GetParam();
  EXPECT_NEAR(Rolloff::Gain(c.distance, c.minDistance, c.maxDistance, c.spatialBlend), c.gain,
              1e-6f)
      << c.what;
}

// The rows follow 1 - blend + blend * minimum / distance, with the distance held between minimum
// and maximum. For distance 10, minimum 1 and blend 0.5 that is 0.5 + 0.5 * 0.1 = 0.55. A maximum
// of 2 below a minimum of 5 is raised to 5, so the gain stays 5 / 5 = 1.
INSTANTIATE_TEST_SUITE_P(
    Rolloff, RolloffTable,
    ::testing::Values(
        RolloffCase{"at the listener", 0, 1, 500, 1, 1},
        RolloffCase{"inside the minimum", 0.5f, 1, 500, 1, 1},
        RolloffCase{"at the minimum", 1, 1, 500, 1, 1},
        RolloffCase{"between: inverse distance", 10, 1, 500, 1, 0.1f},
        RolloffCase{"at the maximum", 500, 1, 500, 1, 0.002f},
        RolloffCase{"beyond the maximum stays at its gain", 5000, 1, 500, 1, 0.002f},
        RolloffCase{"effect range 5..30, between", 15, 5, 30, 1, 1.0f / 3},
        RolloffCase{"effect range 5..30, beyond", 60, 5, 30, 1, 1.0f / 6},
        RolloffCase{"flat ignores distance", 10, 1, 500, 0, 1},
        RolloffCase{"flat ignores distance beyond the maximum", 5000, 1, 500, 0, 1},
        RolloffCase{"half blend is halfway", 10, 1, 500, 0.5f, 0.55f},
        RolloffCase{"quarter blend", 15, 5, 30, 0.25f, 0.75f + 0.25f / 3},
        RolloffCase{"blend above 1 counts as 1", 10, 1, 500, 2, 0.1f},
        RolloffCase{"blend below 0 counts as 0", 10, 1, 500, -1, 1},
        RolloffCase{"blend not a number counts as flat", 10, 1, 500, kNaN, 1},
        RolloffCase{"distance not a number counts as the maximum", kNaN, 5, 30, 1, 1.0f / 6},
        RolloffCase{"minimum 0 counts as 0.01", 1, 0, 500, 1, 0.01f},
        RolloffCase{"minimum not a number counts as 0.01", 1, kNaN, 500, 1, 0.01f},
        RolloffCase{"maximum below the minimum counts as the minimum", 100, 5, 2, 1, 1},
        RolloffCase{"maximum not a number counts as the minimum", 100, 5, kNaN, 1, 1}));

}  // namespace
}  // namespace engine
