/*
 * Checks ray queries from the caller's side: what is met, at which distance, point and normal, and
 * what is passed over. Each test builds a small scene, mostly along +Z from the origin, where the
 * expected distance can be worked out by hand. Several tests turn on timing: changes to a
 * transform or size count from the next world step or an explicit sync, while colliders that are
 * switched off or freshly built count at once. The rest cover shapes without volume, malformed
 * queries, and the list form of the query.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "PhysicsTestScene.h"
#include "support/LogCapture.h"
#include "engine/physics/LayerMask.h"

namespace engine {
namespace {

using test::ExpectNear;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

class RaycastTest : public ::testing::Test {
 protected:
  // A miss is recorded as a failure but doesn't stop the test; the caller then goes on with a hit
  // that was not filled in.
  RaycastHit Cast(const Vector3& origin, const Vector3& direction,
                  float maxDistance = Mathf::Infinity) {
    RaycastHit hit;
    EXPECT_TRUE(scene.physics().Raycast(origin, direction, hit, maxDistance));
    return hit;
  }

  World world;
  test::PhysicsTestScene scene{world};
};

TEST_F(RaycastTest, ReportsTheNearestOfSeveralWithPointNormalAndDistance) {
  // The boxes are added out of order, so neither the first nor the last one added is the right
  // answer.
  scene.Box("far", {0, 0, 9}, Vectors::one);
  BoxCollider& near = scene.Box("near", {0, 0, 3}, Vectors::one);
  scene.Box("middle", {0, 0, 6}, Vectors::one);
  const RaycastHit hit = Cast({0, 0, 0}, {0, 0, 10});  // any length of direction
  EXPECT_EQ(hit.collider.Get(), &near);
  EXPECT_EQ(hit.gameObject(), &near.gameObject());
  EXPECT_EQ(hit.transform(), &near.transform());
  // The distance is in world units, not in multiples of the direction: the near face is at 3 - 0.5
  // = 2.5 although the direction is 10 long.
  EXPECT_FLOAT_EQ(hit.distance, 2.5f);
  ExpectNear(hit.point, {0, 0, 2.5f});
  ExpectNear(hit.normal, {0, 0, -1});
}

TEST_F(RaycastTest, MeetsOnlyWhatLiesWithinTheMaximumDistance) {
  scene.Box("box", {0, 0, 3}, Vectors::one);  // its face is 2.5 away
  struct Case {
    float maxDistance;
    bool hits;
  };
  // The limit is inclusive: a face at exactly 2.5 is met with a maximum of 2.5.
  const Case cases[] = {{2.4f, false}, {2.5f, true}, {10, true}, {Mathf::Infinity, true},
                        {0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.maxDistance);
    EXPECT_EQ(scene.FirstHit({0, 0, 0}, Vectors::forward, c.maxDistance) == "box", c.hits);
  }
}

TEST_F(RaycastTest, AColliderHoldingTheOriginIsNotMet) {
  scene.Box("around", {0, 0, 0}, {2, 2, 2});
  scene.Sphere("ball around", {0, 0, 0}, 2);
  scene.Capsule("capsule around", {0, 0, 0}, 1, 6, 2);
  scene.Box("behind", {0, 0, 5}, Vectors::one);
  // The origin lies inside three solids, one of each kind. All must be passed over, not reported
  // at distance 0.
  EXPECT_EQ(scene.FirstHit({0, 0, 0}, Vectors::forward), "behind");
  // From outside, the same solids stop the ray.
  EXPECT_EQ(scene.FirstHit({0, 0, -10}, Vectors::forward), "capsule around");
}

TEST_F(RaycastTest, TriggersAreMetUnlessTheQueryOrTheWorldLeavesThemOut) {
  scene.Box("trigger", {0, 0, 3}, Vectors::one).isTrigger = true;
  scene.Box("solid", {0, 0, 6}, Vectors::one);
  struct Case {
    bool worldHitsTriggers;
    QueryTriggerInteraction query;
    const char* hit;
  };
  // UseGlobal follows the world's flag, while Ignore and Collide override it; the last two rows
  // set the flag to the opposite of what the query asks.
  const Case cases[] = {
      {true, QueryTriggerInteraction::UseGlobal, "trigger"},
      {false, QueryTriggerInteraction::UseGlobal, "solid"},
      {true, QueryTriggerInteraction::Ignore, "solid"},
      {false, QueryTriggerInteraction::Collide, "trigger"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.worldHitsTriggers << " " << int(c.query));
    scene.physics().queriesHitTriggers = c.worldHitsTriggers;
    EXPECT_EQ(scene.FirstHit({0, 0, 0}, Vectors::forward, Mathf::Infinity,
                             Physics::DefaultRaycastLayers, c.query),
              c.hit);
  }
}

TEST_F(RaycastTest, TurnedBoxesAreMetOnTheirTurnedFaces) {
  scene.Box("diamond", {0, 0, 5}, {2, 2, 2}, Rotations::Euler(0, 45, 0));
  // Right of the front corner the ray meets the face whose normal is the turned +X.
  const RaycastHit hit = Cast({0.3f, 0, 0}, Vectors::forward);
  // Half the diagonal of the 2 by 2 square is √2, so the front corner is at z = 5 - √2. The face
  // slopes back at 45 degrees, so 0.3 to the side it lies 0.3 deeper, at about 3.886.
  EXPECT_NEAR(hit.distance, 5 + 0.3f - std::sqrt(2.0f), 1e-4f);
  ExpectNear(hit.normal, glm::normalize(Vector3(1, 0, -1)));
}

TEST_F(RaycastTest, ScaleComesFromTheWholeHierarchyAndIgnoresItsSign) {
  GameObject& parent = world.CreateGameObject("stretched");
  // The negative z scale mirrors the child's place, -2 * -3 = 6, but its size must come out
  // positive. The half sizes become 1, 0.5 and 1.5.
  parent.transform().SetLocalScale({2, 1, -3});
  BoxCollider& box = scene.Box("child", {0, 0, 0}, Vectors::one, kIdentity, &parent.transform());
  box.transform().SetLocalPosition({0, 0, -2});  // world (0, 0, 6)
  EXPECT_NEAR(Cast({0, 0, 0}, Vectors::forward).distance, 6 - 1.5f, 1e-4f);
  EXPECT_NEAR(Cast({-10, 0, 6}, Vectors::right).distance, 10 - 1.0f, 1e-4f);
  EXPECT_NEAR(Cast({0, 10, 6}, -Vectors::up).distance, 10 - 0.5f, 1e-4f);
}

TEST_F(RaycastTest, SpheresAndCapsulesAreMetOnTheirRoundSurfaces) {
  struct Case {
    const char* what;
    Vector3 origin, direction;
    float distance;
    Vector3 normal;
  };
  // The height of a capsule includes its round ends: height 4 with radius 0.5 leaves a core from
  // -1.5 to 1.5. The solids sit 10 apart in y so that each ray has just one in its way.
  scene.Sphere("ball", {0, 0, 5}, 1);
  scene.Capsule("along x", {0, 10, 5}, 0.5f, 4, 0);  // from x -2 to 2
  scene.Capsule("along z", {0, 20, 5}, 0.5f, 4, 2);  // from z 3 to 7
  scene.Capsule("stubby", {0, 30, 5}, 1, 1, 1);      // shorter than wide: a ball
  // The side rays at x = 1.5 and z = 6.5 run through the very end of the core, where the cylinder
  // passes into the cap. The stubby capsule has height 1 against a width of 2, so its radius alone
  // counts and it is met at 5 - 1 = 4.
  const Case cases[] = {
      {"ball, head on", {0, 0, 0}, Vectors::forward, 4, {0, 0, -1}},
      {"ball, from above", {0, 5, 5}, -Vectors::up, 4, {0, 1, 0}},
      {"x capsule, its side", {1.5f, 10, 0}, Vectors::forward, 4.5f, {0, 0, -1}},
      {"x capsule, its end", {-10, 10, 5}, Vectors::right, 8, {-1, 0, 0}},
      {"z capsule, its end", {0, 20, 0}, Vectors::forward, 3, {0, 0, -1}},
      {"z capsule, its side", {0, 25, 6.5f}, -Vectors::up, 4.5f, {0, 1, 0}},
      {"stubby capsule", {0, 30, 0}, Vectors::forward, 4, {0, 0, -1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const RaycastHit hit = Cast(c.origin, c.direction);
    EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
    ExpectNear(hit.normal, c.normal);
  }
}

TEST_F(RaycastTest, ARayMissingEverySolidMeetsNothing) {
  scene.Sphere("ball", {0, 0, 5}, 1);
  scene.Capsule("capsule", {0, 0, -5}, 0.5f, 4, 1);
  // The ball's edge is at x = 1 and the capsule's top at y = 2, so these rays miss by 0.01. A test
  // against a loose bounding volume alone would not be enough near such surfaces.
  EXPECT_EQ(scene.FirstHit({1.01f, 0, 0}, Vectors::forward), "");
  EXPECT_EQ(scene.FirstHit({0, 0, 0}, Vectors::up), "");
  EXPECT_EQ(scene.FirstHit({0, 2.01f, 0}, -Vectors::forward), "");  // just over the capsule
}

TEST_F(RaycastTest, MovesAreSeenFromTheNextFrameOrAfterASync) {
  BoxCollider& box = scene.Box("box", {0, 0, 5}, Vectors::one);
  world.Step(1.0 / 60);
  EXPECT_NEAR(Cast({0, 0, 0}, Vectors::forward).distance, 4.5f, 1e-4f);

  box.transform().SetPosition({0, 0, 8});
  world.Step(1.0 / 60);
  EXPECT_NEAR(Cast({0, 0, 0}, Vectors::forward).distance, 7.5f, 1e-4f);

  // Within a batch a query sees the scene as the batch began, until it is read again.
  box.transform().SetPosition({0, 0, 3});
  // The box is already at z = 3, but the answer still comes from z = 8: 8 - 0.5 = 7.5.
  EXPECT_NEAR(Cast({0, 0, 0}, Vectors::forward).distance, 7.5f, 1e-4f);
  scene.physics().SyncTransforms();
  EXPECT_NEAR(Cast({0, 0, 0}, Vectors::forward).distance, 2.5f, 1e-4f);

  // Only the size changes here. The half depth grows to 1.5, which brings the face to 3 - 1.5 =
  // 1.5.
  box.size = {1, 1, 3};  // a changed size counts as a move
  world.Step(1.0 / 60);
  EXPECT_NEAR(Cast({0, 0, 0}, Vectors::forward).distance, 1.5f, 1e-4f);
}

TEST_F(RaycastTest, CollidersFollowTheirParentsAndNewParents) {
  GameObject& cart = world.CreateGameObject("cart");
  BoxCollider& box = scene.Box("crate", {0, 0, 5}, Vectors::one, kIdentity, &cart.transform());
  scene.physics().autoSyncTransforms = true;  // every query reads the moves first
  cart.transform().SetPosition({0, 0, 2});
  // The crate itself was not touched; its parent's move takes it to z = 7, with its face at 6.5.
  EXPECT_NEAR(Cast({0, 0, 0}, Vectors::forward).distance, 6.5f, 1e-4f);
  cart.transform().SetRotation(Rotations::Euler(0, 90, 0));  // the crate swings to +X
  EXPECT_EQ(scene.FirstHit({0, 0, 0}, Vectors::forward), "");
  // A quarter turn about y takes the local +Z offset of 5 to +X, so the crate stands at (5, 0, 2).
  EXPECT_NEAR(Cast({0, 0, 2}, Vectors::right).distance, 4.5f, 1e-4f);

  GameObject& shelf = world.CreateGameObject("shelf");
  shelf.transform().SetPosition({0, 10, 0});
  box.transform().SetParent(&shelf.transform(), false);  // keeps its local pose under the shelf
  EXPECT_NEAR(Cast({0, 10, 0}, Vectors::forward).distance, 4.5f, 1e-4f);
  // The crate left the cart before this, so destroying the cart must not take the crate along. The
  // step lets the destruction take effect.
  world.Destroy(cart);
  world.Step(1.0 / 60);
  EXPECT_NEAR(Cast({0, 10, 0}, Vectors::forward).distance, 4.5f, 1e-4f);
}

TEST_F(RaycastTest, AColliderBuiltThisFrameIsMetAsShapedNotAsAdded) {
  // A fresh collider joins with its default pose and size; the values set right after count.
  world.Step(1.0 / 60);
  scene.Box("late", {0, 0, 20}, {1, 1, 4});
  // No step follows the building, so the query itself has to take in the new collider's values:
  // half of depth 4 puts its face at 20 - 2 = 18.
  EXPECT_NEAR(Cast({0, 0, 0}, Vectors::forward).distance, 18, 1e-4f);
}

TEST_F(RaycastTest, DisabledInactiveAndDestroyedCollidersAreNotMet) {
  BoxCollider& box = scene.Box("near", {0, 0, 3}, Vectors::one);
  scene.Box("far", {0, 0, 6}, Vectors::one);
  GameObject& parent = world.CreateGameObject("parent");
  box.transform().SetParent(&parent.transform());

  // None of these switches is followed by a step or sync, so each must count for the very next
  // query.
  box.SetEnabled(false);
  EXPECT_EQ(scene.FirstHit({0, 0, 0}, Vectors::forward), "far");
  box.SetEnabled(true);
  EXPECT_EQ(scene.FirstHit({0, 0, 0}, Vectors::forward), "near");
  box.gameObject().SetActive(false);
  EXPECT_EQ(scene.FirstHit({0, 0, 0}, Vectors::forward), "far");
  box.gameObject().SetActive(true);
  // The box itself stays active; an inactive parent is enough to take it out.
  parent.SetActive(false);
  EXPECT_EQ(scene.FirstHit({0, 0, 0}, Vectors::forward), "far");
  parent.SetActive(true);
  EXPECT_EQ(scene.FirstHit({0, 0, 0}, Vectors::forward), "near");
  // This destroys just the collider, not its object. It is checked after a step, and the reference
  // must not be used from here on.
  world.Destroy(box);
  world.Step(1.0 / 60);
  EXPECT_EQ(scene.FirstHit({0, 0, 0}, Vectors::forward), "far");
  EXPECT_EQ(scene.physics().colliderCount(), 1);
}

TEST_F(RaycastTest, ACopiedColliderIsMetWhereTheCopyStands) {
  BoxCollider& box = scene.Box("crate", {0, 0, 5}, {1, 1, 2});
  GameObject& copy = world.Instantiate(box.gameObject(), {0, 0, 3}, kIdentity);
  EXPECT_EQ(scene.FirstHit({0, 0, 0}, Vectors::forward), copy.name());
  // The copy keeps the depth of 2, so its face is at 3 - 1 = 2; the original's would be at 4. The
  // distance tells the two apart whatever name the copy gets.
  EXPECT_NEAR(Cast({0, 0, 0}, Vectors::forward).distance, 2, 1e-4f);
  EXPECT_EQ(scene.physics().colliderCount(), 2);
}

// Each broken collider stands in front of a good one: the ray passes through it, and it
// says so once however often it is read.
TEST_F(RaycastTest, CollidersWithoutVolumeAreNeverMetAndWarnOnce) {
  ::test::LogCapture log;
  // One bad axis is enough to leave no volume, and each broken collider has its own name so that
  // its warnings can be counted. They all stand before z = 10, so any one wrongly met would hide
  // the good box.
  scene.Box("zero box", {0, 0, 1}, {1, 0, 1});
  scene.Box("negative box", {0, 0, 1.5f}, {1, -1, 1});
  scene.Box("NaN box", {0, 0, 2}, {1, kNaN, 1});
  scene.Box("NaN center", {0, 0, 2.5f}, Vectors::one).center = {kNaN, 0, 0};
  scene.Sphere("zero ball", {0, 0, 3}, 0);
  scene.Sphere("negative ball", {0, 0, 3.5f}, -1);
  scene.Capsule("flat capsule", {0, 0, 4}, 0.5f, 0, 1);
  scene.Capsule("thin capsule", {0, 0, 4.5f}, 0, 2, 1);
  // Axes run from 0 to 2, so direction 3 names none although radius and height are fine.
  scene.Capsule("no axis", {0, 0, 5}, 0.5f, 2, 3);
  // Here the size is good and the scale flattens it, so the check has to look at the shape after
  // scaling.
  scene.Box("zero scale", {0, 0, 5.5f}, Vectors::one).transform().SetLocalScale({1, 1, 0});
  scene.Box("good", {0, 0, 10}, Vectors::one);
  // Three frames with a query in each give a repeated warning the chance to show.
  for (int frame = 0; frame < 3; ++frame) {
    world.Step(1.0 / 60);
    EXPECT_EQ(scene.FirstHit({0, 0, 0}, Vectors::forward), "good");
  }
  for (const char* name : {"zero box", "negative box", "NaN box", "NaN center", "zero ball",
                           "negative ball", "flat capsule", "thin capsule", "no axis",
                           "zero scale"}) {
    SCOPED_TRACE(name);
    // The quotes tie the match to the whole name as it is logged, not to a stray piece of text.
    const std::string quoted = fmt::format("'{}'", name);
    int warnings = 0;
    for (const LogLine& line : log.Lines()) {
      // The condition adds 1 for a matching line and 0 otherwise.
      warnings += line.level == LogLevel::Warning && line.text.find(quoted) != std::string::npos;
    }
    EXPECT_EQ(warnings, 1);
  }
}

TEST_F(RaycastTest, AColliderGivenAVolumeLaterIsMetFromThen) {
  BoxCollider& box = scene.Box("flat", {0, 0, 3}, {1, 0, 1});
  world.Step(1.0 / 60);
  EXPECT_EQ(scene.FirstHit({0, 0, 0}, Vectors::forward), "");
  // The collider was turned down on an earlier frame but must not be forgotten: the new size has
  // to be noticed and judged afresh.
  box.size = Vectors::one;
  world.Step(1.0 / 60);
  EXPECT_EQ(scene.FirstHit({0, 0, 0}, Vectors::forward), "flat");
}

TEST_F(RaycastTest, BadQueriesMeetNothing) {
  // The big box ends at z = 50, so the origin at 55 is outside it with the target's face 4.5
  // ahead. A sound query from there would hit, so each miss below is due to the bad value alone.
  scene.Box("box", {0, 0, 0}, {100, 100, 100});
  scene.Box("target", {0, 0, 60}, Vectors::one);
  struct Case {
    const char* what;
    Vector3 origin, direction;
    float maxDistance;
  };
  const float inf = Mathf::Infinity;
  // A direction of 1e-20 squares to 1e-40, below the smallest normal float, so its length can't be
  // relied on. An infinite one gives NaN when divided by its length. NaN compares false with
  // everything, so a plain test for a negative distance would let it through.
  const Case cases[] = {
      {"zero direction", {0, 0, 55}, {0, 0, 0}, inf},
      {"tiny direction", {0, 0, 55}, {0, 0, 1e-20f}, inf},
      {"NaN direction", {0, 0, 55}, {kNaN, 0, 1}, inf},
      {"infinite direction", {0, 0, 55}, {0, 0, inf}, inf},
      {"NaN origin", {kNaN, 0, 55}, Vectors::forward, inf},
      {"infinite origin", {0, 0, -inf}, Vectors::forward, inf},
      {"negative distance", {0, 0, 55}, Vectors::forward, -1},
      {"NaN distance", {0, 0, 55}, Vectors::forward, kNaN},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RaycastHit hit;
    EXPECT_FALSE(scene.physics().Raycast(c.origin, c.direction, hit, c.maxDistance));
    EXPECT_TRUE(scene.physics().RaycastAll(c.origin, c.direction, c.maxDistance).empty());
  }
}

TEST_F(RaycastTest, RaycastAllListsEveryColliderMetNearestFirst) {
  // Added as c, a, b and expected as "abc", so the result has to be sorted by distance and not by
  // order of adding.
  scene.Box("c", {0, 0, 9}, Vectors::one);
  scene.Box("a", {0, 0, 3}, Vectors::one);
  scene.Box("b", {0, 0, 6}, Vectors::one).gameObject().SetLayer(8);
  scene.Box("beyond", {0, 0, 30}, Vectors::one);
  auto names = [](const std::vector<RaycastHit>& hits) {
    std::string joined;
    for (const RaycastHit& hit : hits) joined += hit.gameObject()->name();
    return joined;
  };
  EXPECT_EQ(names(scene.physics().RaycastAll({0, 0, 0}, Vectors::forward, 20)), "abc");
  // Box "b" is on layer 8, "Light", so leaving that layer out drops it from the middle and keeps
  // the order of the rest.
  EXPECT_EQ(names(scene.physics().RaycastAll({0, 0, 0}, Vectors::forward, 20,
                                             ~LayerMask::GetMask("Light"))),
            "ac");
  // With no maximum given, the box at z = 30, cut off by the limit of 20 above, is listed too.
  EXPECT_EQ(names(Physics::RaycastAll(world, {0, 0, 0}, Vectors::forward)), "abcbeyond");
}

TEST_F(RaycastTest, TheFreeFunctionsAskTheWorldsPhysics) {
  scene.Box("box", {0, 0, 3}, Vectors::one);
  RaycastHit hit;
  // The ray's direction is 2 long, yet both the limit of 5 and the reported 2.5 are in world
  // units.
  EXPECT_TRUE(Physics::Raycast(world, Ray({0, 0, 0}, {0, 0, 2}), hit, 5));
  EXPECT_FLOAT_EQ(hit.distance, 2.5f);
  // The same box face at 2.5 lies past a limit of 2; this form answers without filling in a hit.
  EXPECT_FALSE(Physics::Raycast(world, {0, 0, 0}, Vectors::forward, 2.0f));
}

}  // namespace
}  // namespace engine
