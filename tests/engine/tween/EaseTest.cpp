/*
 * Checks easing curves, which map progress p from 0 to 1 onto eased progress. One table compares
 * chosen points with values computed apart from the code, and a second test runs through the enum
 * to check both ends of each curve. Both go through EvaluateEase and use EaseName to say which
 * curve failed.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <ostream>

namespace engine {
namespace {

struct CurvePoint {
  Ease ease;
  float p;
  float expected;  // worked out in double from the textbook formula
};

void PrintTo(const CurvePoint& point, std::ostream* out) {
  *out << EaseName(point.ease) << " at " << point.p;
}

class EaseCurveTest : public ::testing::TestWithParam<CurvePoint> {};

// Points can be checked by hand: OutCirc at 0.2 is the root of 1 - 0.8 * 0.8 = 0.36, so 0.6, and
// InExpo at 0.9 is 2 to the power -1, so 0.5. OutBack at 0.5 exceeds 1 because that curve
// overshoots its end, so results must not be clamped to 1.
TEST_P(EaseCurveTest, MatchesItsFormula) {
  const CurvePoint& point = GetParam();
  // The tolerance leaves room for a few float roundings near 1, where neighbouring floats lie
  // about 6e-8 apart.
  EXPECT_NEAR(EvaluateEase(point.ease, point.p), point.expected, 2e-7f)
      << EaseName(point.ease) << " at " << point.p;
}

// 0.2 and 0.9 are asymmetric, so a curve mirrored the wrong way shows.
INSTANTIATE_TEST_SUITE_P(
    Curves, EaseCurveTest,
    ::testing::Values(CurvePoint{Ease::Linear, 0.2f, 0.2f}, CurvePoint{Ease::Linear, 0.9f, 0.9f},
                      CurvePoint{Ease::InSine, 0.2f, 0.0489435f},
                      CurvePoint{Ease::InSine, 0.9f, 0.8435655f},
                      CurvePoint{Ease::OutSine, 0.2f, 0.3090170f},
                      CurvePoint{Ease::OutSine, 0.9f, 0.9876883f},
                      CurvePoint{Ease::InOutSine, 0.2f, 0.0954915f},
                      CurvePoint{Ease::InOutSine, 0.5f, 0.5f},
                      CurvePoint{Ease::InOutSine, 0.9f, 0.9755283f},
                      CurvePoint{Ease::InQuad, 0.2f, 0.04f}, CurvePoint{Ease::InQuad, 0.9f, 0.81f},
                      CurvePoint{Ease::OutQuad, 0.2f, 0.36f},
                      CurvePoint{Ease::OutQuad, 0.9f, 0.99f},
                      CurvePoint{Ease::InOutQuad, 0.2f, 0.08f},
                      CurvePoint{Ease::InOutQuad, 0.5f, 0.5f},
                      CurvePoint{Ease::InOutQuad, 0.9f, 0.98f},
                      CurvePoint{Ease::InCubic, 0.2f, 0.008f},
                      CurvePoint{Ease::InCubic, 0.9f, 0.729f},
                      CurvePoint{Ease::OutCubic, 0.2f, 0.488f},
                      CurvePoint{Ease::OutCubic, 0.9f, 0.999f},
                      CurvePoint{Ease::InOutCubic, 0.2f, 0.032f},
                      CurvePoint{Ease::InOutCubic, 0.9f, 0.996f},
                      CurvePoint{Ease::InOutQuart, 0.2f, 0.0128f},
                      CurvePoint{Ease::InOutQuart, 0.9f, 0.9992f},
                      CurvePoint{Ease::InExpo, 0.9f, 0.5f}, CurvePoint{Ease::OutCirc, 0.2f, 0.6f},
                      CurvePoint{Ease::OutBack, 0.5f, 1.0876975f}));

// The parameter is an int because Range steps by adding to it; the test casts it back to Ease.
class EaseEndsTest : public ::testing::TestWithParam<int> {};

TEST_P(EaseEndsTest, StartsAtZeroAndEndsAtOne) {
  const auto ease = Ease(GetParam());
  EXPECT_NEAR(EvaluateEase(ease, 0), 0, 1e-6f) << EaseName(ease);
  EXPECT_NEAR(EvaluateEase(ease, 1), 1, 1e-6f) << EaseName(ease);
}

// Range leaves out its upper bound, hence the + 1. A curve declared before Linear or after
// InOutBack is not covered until these bounds move.
INSTANTIATE_TEST_SUITE_P(EveryCurve, EaseEndsTest,
                         ::testing::Range(int(Ease::Linear), int(Ease::InOutBack) + 1));

}  // namespace
}  // namespace engine
