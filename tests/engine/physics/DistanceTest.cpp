/*
 * Checks the closest-distance functions in two ways. Random segments and boxes go through the
 * exact functions and through slow sampling helpers, and the two distances must agree within the
 * error the step size allows. Hand-worked cases then fix the sign of the gap, the direction of the
 * normal, and the face chosen at an edge.
 */
#include "engine/physics/Distance.h"

#include <gtest/gtest.h>

#include <random>

#include "PhysicsTestScene.h"

namespace engine {
namespace {

using test::ExpectNear;

// Clamping the point in the box's own frame gives the nearest point of the solid, so a point
// inside gets 0. With half extents of 1, local (3, 0, 0) clamps to (1, 0, 0) and the distance is
// 2.
float PointBoxDistance(const Vector3& point, const OrientedBox& box) {
  const Vector3 local = box.ToLocal(point);
  return glm::length(local - glm::clamp(local, -box.halfExtents, box.halfExtents));
}

// The distance found by walking the segment in small steps: an upper bound that the exact
// answer must meet closely.
float SampledSegmentBoxDistance(const Vector3& a, const Vector3& b, const OrientedBox& box) {
  float best = Mathf::Infinity;
  for (int i = 0; i <= 2000; ++i) best = std::min(best, PointBoxDistance(a + (b - a) * (i / 2000.0f), box));
  return best;
}

float SampledSegmentSegmentDistance(const Vector3& a1, const Vector3& b1, const Vector3& a2,
                                    const Vector3& b2) {
  float best = Mathf::Infinity;
  // Only the first segment is sampled; the nearest point on the second is computed for each
  // sample.
  for (int i = 0; i <= 400; ++i) {
    const Vector3 p = a1 + (b1 - a1) * (i / 400.0f);
    best = std::min(best, glm::length(p - ClosestPointOnSegment(p, a2, b2)));
  }
  return best;
}

class DistanceTest : public ::testing::Test {
 protected:
  Vector3 RandomPoint(float spread) {
    std::uniform_real_distribution<float> unit(-1, 1);
    return {unit(random) * spread, unit(random) * spread, unit(random) * spread};
  }
  OrientedBox RandomBox() {
    // Half extents start at 0.1, so no random box is flat.
    std::uniform_real_distribution<float> extent(0.1f, 1.5f), angle(-180, 180);
    return {RandomPoint(1), Rotations::Euler(angle(random), angle(random), angle(random)),
            {extent(random), extent(random), extent(random)}};
  }
  // The fixed seed and a fresh fixture per test make a failing trial number repeatable.
  std::mt19937 random{11};
};

TEST_F(DistanceTest, SegmentToBoxMatchesAFineWalkAlongTheSegment) {
  for (int trial = 0; trial < 300; ++trial) {
    const OrientedBox box = RandomBox();
    // Every fifth segment shrinks to a point, where a division by its squared length would fail.
    const Vector3 a = RandomPoint(4), b = trial % 5 == 0 ? a : RandomPoint(4);
    const ClosestPair pair = ClosestBetweenSegmentAndBox(a, b, box);
    const float sampled = SampledSegmentBoxDistance(a, b, box);
    ASSERT_LE(pair.distance, sampled + 1e-4f) << trial;
    // The ends lie within ±4 on each axis, so a segment is at most about 13.9 long and a step
    // about 0.007. The nearest sample is at most half a step off, well inside 0.01.
    ASSERT_GE(pair.distance, sampled - 0.01f) << trial;
    // The pair is real: one point on the segment, one on (or in) the box, that far apart.
    EXPECT_NEAR(glm::length(pair.onFirst - pair.onSecond), pair.distance, 1e-4f);
    EXPECT_NEAR(PointBoxDistance(pair.onSecond, box), 0, 1e-4f);
    EXPECT_NEAR(glm::length(pair.onFirst - ClosestPointOnSegment(pair.onFirst, a, b)), 0, 1e-4f);
  }
}

TEST_F(DistanceTest, SegmentToSegmentMatchesAFineWalk) {
  for (int trial = 0; trial < 300; ++trial) {
    // The parallel case is tested first, so trial 20, which fits both rules, is parallel and not a
    // point.
    const Vector3 a1 = RandomPoint(3), b1 = RandomPoint(3), a2 = RandomPoint(3);
    // Every fourth pair is parallel, every fifth second segment is a point.
    const Vector3 b2 = trial % 4 == 0 ? a2 + (b1 - a1) * 0.7f : trial % 5 == 0 ? a2 : RandomPoint(3);
    const ClosestPair pair = ClosestBetweenSegments(a1, b1, a2, b2);
    const float sampled = SampledSegmentSegmentDistance(a1, b1, a2, b2);
    ASSERT_LE(pair.distance, sampled + 1e-4f) << trial;
    ASSERT_GE(pair.distance, sampled - 0.02f) << trial;
  }
}

TEST(SeparateTest, GivesTheGapAndTheWayOutForEachKindOfSolid) {
  WorldShape floor;
  floor.kind = ShapeKind::Box;
  floor.box = {{0, -0.5f, 0}, kIdentity, {5, 0.5f, 5}};
  WorldShape ball;
  ball.kind = ShapeKind::RoundedSegment;
  ball.segment = {{3, 0, 0}, {3, 0, 0}, 1};
  struct Case {
    const char* what;
    RoundedSegment mover;
    const WorldShape& shape;
    float gap;
    Vector3 normal;
  };
  // The normal points from the shape towards the mover, and a negative gap is the depth to push
  // out. For the core inside the floor, the low end must rise 0.4 to the top at y = 0 plus its
  // radius 0.1, giving -0.5; leaving downwards would take 0.9. In the ball the centres are 0.5
  // apart, so 0.5 - 1 - 0.2 = -0.7.
  const Case cases[] = {
      {"standing clear of the floor", {{0, 0.6f, 0}, {0, 1.6f, 0}, 0.5f}, floor, 0.1f, {0, 1, 0}},
      {"sunk into the floor", {{0, 0.3f, 0}, {0, 1.3f, 0}, 0.5f}, floor, -0.2f, {0, 1, 0}},
      {"core inside the floor", {{1, -0.4f, 0}, {1, -0.2f, 0}, 0.1f}, floor, -0.5f, {0, 1, 0}},
      {"beside the ball", {{0, -1, 0}, {0, 1, 0}, 0.5f}, ball, 1.5f, {-1, 0, 0}},
      {"in the ball", {{2.5f, 0, 0}, {2.5f, 0, 0}, 0.2f}, ball, -0.7f, {-1, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Separation separation = Separate(c.mover, c.shape);
    EXPECT_NEAR(separation.gap, c.gap, 1e-4f);
    ExpectNear(separation.normal, c.normal);
  }
}

TEST(MostUpwardFaceNormalTest, AnEdgeBelongsToItsTopFace) {
  const OrientedBox step{{0, 0.125f, 0}, kIdentity, {1, 0.125f, 1}};
  // This point lies on both the top (y = 0.25) and the front (z = -1); the upward face must win.
  ExpectNear(MostUpwardFaceNormal(step, {0, 0.25f, -1}, Vectors::zero), {0, 1, 0});
  ExpectNear(MostUpwardFaceNormal(step, {0, 0.1f, -1}, Vectors::zero), {0, 0, -1});
  // The fallback is no unit vector, so it can't be mistaken for a face normal.
  ExpectNear(MostUpwardFaceNormal(step, {0, 0.1f, 0}, {9, 9, 9}), {9, 9, 9});  // inside
}

}  // namespace
}  // namespace engine
