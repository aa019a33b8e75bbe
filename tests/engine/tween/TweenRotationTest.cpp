/*
 * Checks which way rotation tweens take between two orientations. A parameterised suite turns only
 * the yaw and samples it at several moments, one row per case of the two rotate modes, while
 * single tests cover interpolation per axis, world rotation under a turned parent and quaternion
 * ends. Tweens that are sampled midway are linear, so the expected angle at time t is the start
 * plus t times the chosen difference.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <vector>

#include "TweenFixture.h"

namespace engine {
namespace {

// How far apart two angles are, the short way, in degrees.
float AngleBetween(float a, float b) {
  // Folds whole turns away, then takes the shorter side: for 359.5 and 0.5 the difference is 359,
  // which becomes 1.
  const float d = std::fmod(std::fabs(a - b), 360.0f);
  return d > 180 ? 360 - d : d;
}

struct Probe {
  double at;     // seconds into a 1 s linear tween
  float angle;   // the yaw read back then
};

struct TurnCase {
  const char* name;
  float fromYaw;
  float toYaw;
  RotateMode mode;
  // In rising order of time, because the test only ever runs forward by the gap to the next probe.
  std::vector<Probe> probes;
};

using TweenRotationTest = TweenFixture;

// gtest finds this overload by the type of the parameter; without it a failing row would be
// printed as raw bytes.
void PrintTo(const TurnCase& c, std::ostream* out) { *out << c.name; }

class TurnTest : public TweenFixture, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(TurnTest, EachAxisTakesTheWayTheRuleSays) {
  const TurnCase& turn = GetParam();
  Transform& target = NewTransform();
  target.SetLocalEulerAngles({0, turn.fromYaw, 0});
  tweens.LocalRotate(target, {0, turn.toYaw, 0}, 1, turn.mode).SetEase(Ease::Linear);
  double now = 0;
  for (const Probe& probe : turn.probes) {
    Run(probe.at - now);
    now = probe.at;
    // Compared as directions, since a yaw of 359.9999 and one of 0 are nearly the same turn but
    // far apart as numbers.
    EXPECT_LT(AngleBetween(target.localEulerAngles().y, probe.angle), 1e-3f)
        << turn.name << " at " << probe.at << ": " << target.localEulerAngles().y;
  }
}

// The last argument turns each row's name into the test's suffix, so names must be unique and use
// only letters, digits and underscores. A worked row: 350 to 10 beyond 360 keeps the raw
// difference of -340, so halfway the yaw is 350 - 170 = 180, where the fast mode would pass
// through 0.
INSTANTIATE_TEST_SUITE_P(
    Rule, TurnTest,
    ::testing::Values(
        // +20 through 0, not -340 the long way round.
        TurnCase{"350to10", 350, 10, RotateMode::Fast, {{0.25, 355}, {0.5, 0}, {0.75, 5}, {1, 10}}},
        TurnCase{"10to350", 10, 350, RotateMode::Fast, {{0.25, 5}, {0.5, 0}, {0.75, 355}}},
        // Ends above 360 wrap first: 370 is 10.
        TurnCase{"0to370", 0, 370, RotateMode::Fast, {{0.5, 5}, {1, 10}}},
        // 720 wraps to 0: nothing to do.
        TurnCase{"0to720", 0, 720, RotateMode::Fast, {{0.25, 0}, {0.5, 0}}},
        // Negative ends are not wrapped; -90 from 0 is a quarter turn back.
        TurnCase{"0toMinus90", 0, -90, RotateMode::Fast, {{0.5, 315}, {1, 270}}},
        // The raw difference: two whole turns.
        TurnCase{"0to720Beyond", 0, 720, RotateMode::FastBeyond360,
                 {{0.125, 90}, {0.375, 270}, {0.625, 90}, {0.875, 270}, {1, 0}}},
        TurnCase{"350to10Beyond", 350, 10, RotateMode::FastBeyond360, {{0.5, 180}}}),
    [](const ::testing::TestParamInfo<TurnCase>& info) { return std::string(info.param.name); });

TEST_F(TweenRotationTest, EulerAnglesAreInterpolatedPerAxisNotByArc) {
  Transform& door = NewTransform("Door");
  tweens.LocalRotate(door, {80, 40, 0}, 1).SetEase(Ease::Linear);
  // Half of each angle by itself gives (40, 20, 0); turning along the shortest arc would pass
  // through other angles.
  Run(0.5);
  const Vector3 angles = door.localEulerAngles();
  EXPECT_NEAR(angles.x, 40, 1e-3f);
  EXPECT_NEAR(angles.y, 20, 1e-3f);
  EXPECT_NEAR(angles.z, 0, 1e-3f);
}

TEST_F(TweenRotationTest, WorldEulerRotationCountsTheParentsTurn) {
  Transform& parent = NewTransform("Parent");
  parent.SetLocalEulerAngles({0, 90, 0});
  Transform& child = world.CreateGameObject("Child", &parent).transform();
  tweens.Rotate(child, {0, 120, 0}, 1).SetEase(Ease::Linear);  // from 90: +30
  Run(0.5);
  // Halfway from 90 to 120 in world space is 105, and taking off the parent's 90 leaves 15
  // locally.
  EXPECT_NEAR(child.eulerAngles().y, 105, 1e-3f);
  EXPECT_NEAR(child.localEulerAngles().y, 15, 1e-3f);
}

TEST_F(TweenRotationTest, RotationToAQuaternionTakesTheShortArcAndEndsOnIt) {
  Transform& parent = NewTransform("Box");
  parent.SetLocalEulerAngles({0, 30, 0});
  Transform& pizza = world.CreateGameObject("Pizza", &parent).transform();
  const Quaternion end = Rotations::Euler(0, -60, 0);  // 90 degrees the short way back
  tweens.Rotate(pizza, end, 1).SetEase(Ease::Linear);
  Run(0.5);
  // The child starts at its parent's yaw of 30, and half of the 90 degrees back brings it to -15.
  // The end is world yaw -60, so the parent's turn has to be allowed for.
  EXPECT_NEAR(Rotations::Angle(pizza.rotation(), Rotations::Euler(0, -15, 0)), 0, 0.1f);
  Run(0.5);
  EXPECT_NEAR(Rotations::Angle(pizza.rotation(), end), 0, 0.1f);
}

TEST_F(TweenRotationTest, LocalRotationToAQuaternion) {
  Transform& lid = NewTransform("Lid");
  tweens.LocalRotate(lid, Rotations::Euler(90, 0, 0), 0.5f);
  Run(0.5);
  EXPECT_NEAR(Rotations::Angle(lid.localRotation(), Rotations::Euler(90, 0, 0)), 0, 0.1f);
}

}  // namespace
}  // namespace engine
