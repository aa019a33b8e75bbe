/*
 * Checks rotation conventions, pose composition through parents, re-parenting, and the counter
 * that tells when a world pose has changed. The rotation tests call free functions, while the
 * TransformTest cases build small hierarchies in a fresh World through Make and read poses back
 * from the transforms. Poses are compared with a tolerance, since composed rotations pick up
 * rounding. The last three tests read worldPoseVersion before and after a change, so all setup
 * that moves something has to come before the first reading.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"

namespace engine {
namespace {

// Compares component by component, so a failure names the axis that is off. A NaN component fails
// too, because no difference to NaN is within the tolerance.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(RotationsTest, LeftHandedAxesAndClockwiseAngles) {
  ExpectNear(Rotations::Euler(0, 90, 0) * Vectors::forward, Vectors::right);
  // In a left-handed frame a positive angle turns clockwise when looking from the axis's positive
  // end towards the origin, so a positive pitch lowers the nose.
  ExpectNear(Rotations::Euler(90, 0, 0) * Vectors::forward, -Vectors::up);  // pitch looks down
  ExpectNear(Rotations::Euler(0, 0, 90) * Vectors::right, Vectors::up);
}

TEST(RotationsTest, EulerAppliesZThenXThenY) {
  // The rightmost factor acts on a vector first, so this product rolls about Z, then pitches about
  // X, then yaws about Y. The three angles differ so that a swapped order gives another rotation
  // and fails.
  const Quaternion composed = Rotations::AngleAxis(30, Vectors::up) *
                              Rotations::AngleAxis(20, Vectors::right) *
                              Rotations::AngleAxis(10, Vectors::forward);
  // Compares the angle between the two rotations, not their components, because q and -q describe
  // the same turn.
  EXPECT_NEAR(Rotations::Angle(Rotations::Euler(20, 30, 10), composed), 0, 1e-3f);
}

// Reading back cannot return the triple that was set in every case: angles wrap into one turn (-90
// reads 270, 400 reads 40), and a pitch of 120 reads as 60 with yaw and roll both turned by 180.
// Code that compares stored angles with read ones must allow for this.
TEST(RotationsTest, EulerReadbackLiesInZeroTo360) {
  struct Case {
    Vector3 set, read;
  };
  const Case cases[] = {
      {{0, -90, 0}, {0, 270, 0}},
      {{-30, 0, 0}, {330, 0, 0}},
      {{10, 20, 30}, {10, 20, 30}},
      {{0, 400, 0}, {0, 40, 0}},
      {{120, 0, 0}, {60, 180, 180}},  // pitch beyond 90 reads as an equivalent triple
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.set.x << "," << c.set.y << "," << c.set.z);
    ExpectNear(Rotations::EulerAngles(Rotations::Euler(c.set)), c.read, 2e-3f);
  }
}

TEST(RotationsTest, LookRotationRules) {
  ExpectNear(Rotations::LookRotation(Vectors::right) * Vectors::forward, Vectors::right);
  // Looking along +Z must also leave right where it was, which rules out a hidden roll that the
  // forward check alone would miss.
  ExpectNear(Rotations::LookRotation(Vectors::forward) * Vectors::right, Vectors::right);
  // A zero vector has no direction, so the result is exactly the identity and not a rotation full
  // of NaN.
  EXPECT_EQ(Rotations::LookRotation(Vectors::zero), kIdentity);
  // Along up: the shortest turn from +Z.
  ExpectNear(Rotations::LookRotation(Vectors::up) * Vectors::forward, Vectors::up);
}

class TransformTest : public ::testing::Test {
 protected:
  // The reference belongs to an object owned by world, so it is good for the length of the test.
  // Without a parent the object is a root.
  Transform& Make(const std::string& name, Transform* parent = nullptr) {
    return world.CreateGameObject(name, parent).transform();
  }
  World world;
};

TEST_F(TransformTest, WorldPoseComposesThroughParents) {
  Transform& parent = Make("P");
  parent.SetLocalPosition({1, 0, 0});
  parent.SetLocalEulerAngles({0, 90, 0});
  parent.SetLocalScale({2, 2, 2});
  Transform& child = Make("C", &parent);
  child.SetLocalPosition({0, 0, 1});
  // Scale, then rotation, then offset: (0,0,1) doubles to (0,0,2), the 90 degree yaw swings it to
  // (2,0,0), and the parent's position makes it (3,0,0).
  ExpectNear(child.position(), {3, 0, 0});
  ExpectNear(child.forward(), Vectors::right);
  ExpectNear(parent.InverseTransformPoint(child.position()), {0, 0, 1});
  child.SetPosition({1, 0, -4});
  // The same steps undone: (1,0,-4) less the parent's (1,0,0) is (0,0,-4), turning back by 90
  // degrees gives (4,0,0), and halving gives (2,0,0).
  ExpectNear(child.localPosition(), {2, 0, 0});
}

TEST_F(TransformTest, SetParentKeepsTheWorldPoseOrTheLocalOne) {
  Transform& parent = Make("P");
  parent.SetLocalPosition({5, 0, 0});
  parent.SetLocalEulerAngles({0, 90, 0});
  Transform& kept = Make("Kept");
  kept.SetLocalPosition({1, 2, 3});
  // With the default second argument the world pose stays, so the local pose is recomputed against
  // the new parent.
  kept.SetParent(&parent);
  ExpectNear(kept.position(), {1, 2, 3});
  ExpectNear(kept.eulerAngles(), {0, 0, 0}, 1e-3f);

  Transform& moved = Make("Moved");
  moved.SetLocalPosition({1, 2, 3});
  moved.SetParent(&parent, false);
  ExpectNear(moved.localPosition(), {1, 2, 3});
  // Here the local pose stays and the world pose follows: under a 90 degree yaw (1,2,3) becomes
  // (3,2,-1), and the parent's x of 5 makes it (8,2,-1).
  ExpectNear(moved.position(), {8, 2, -1});
}

TEST_F(TransformTest, SiblingOrderAndFind) {
  Transform& shop = Make("Shop");
  Transform& kitchen = Make("Kitchen", &shop);
  Transform& hall = Make("Hall", &shop);
  Make("Oven", &kitchen);
  Transform& loose = Make("Loose");
  loose.SetParent(&shop);
  EXPECT_EQ(shop.GetChild(2), &loose) << "a re-parented child goes last";
  // The order goes from Kitchen, Hall, Loose to Hall, Kitchen, Loose; the others keep their
  // relative order.
  hall.SetAsFirstSibling();
  EXPECT_EQ(shop.GetChild(0), &hall);
  EXPECT_EQ(shop.GetChild(1), &kitchen);
  EXPECT_EQ(shop.GetChild(3), nullptr);
  ASSERT_NE(world.Find("Shop/Kitchen/Oven"), nullptr);
  EXPECT_EQ(world.Find("Shop/Kitchen/Oven")->Path(), "Shop/Kitchen/Oven");
  // Each part of a path must name a direct child of the part before it. Oven sits under Kitchen,
  // so skipping that level finds nothing.
  EXPECT_EQ(world.Find("Shop/Oven"), nullptr);
  // Oven is Kitchen's own child. Accepting it as parent would cut both off from Shop in a cycle,
  // and any walk up the parents would not end.
  kitchen.SetParent(&kitchen.GetChild(0)->transform());
  EXPECT_EQ(kitchen.parent(), &shop) << "a loop is refused";
}

TEST_F(TransformTest, RotateInSelfAndWorldSpace) {
  Transform& t = Make("T");
  t.SetLocalEulerAngles({0, 90, 0});
  Transform copy = t;  // same pose, to compare both spaces from one start
  // The turn is about the object's own right axis, so its forward, which had been world right,
  // tips down.
  t.Rotate(Vectors::right, 90, Space::Self);
  ExpectNear(t.forward(), -Vectors::up);
  Transform& w = Make("W");
  w.SetLocalEulerAngles({0, 90, 0});
  // About the world's right axis, forward already lies on the axis of the turn and so stays put.
  // That is what tells the two spaces apart.
  w.Rotate(Vectors::right, 90, Space::World);
  ExpectNear(w.forward(), Vectors::right);
  ExpectNear(copy.forward(), Vectors::right);
}

TEST_F(TransformTest, LookAtTurnsForwardToTheTarget) {
  Transform& eye = Make("Eye");
  eye.SetPosition({0, 1, 0});
  eye.LookAt(Vector3(0, 1, -5));
  ExpectNear(eye.forward(), {0, 0, -1});
}

TEST_F(TransformTest, NonFiniteValuesAreIgnored) {
  Transform& t = Make("T");
  t.SetLocalPosition({1, 1, 1});
  t.SetLocalPosition({NAN, 0, 0});
  // A quaternion of all zeros is finite but has no length to normalize by, so it is refused like a
  // NaN.
  t.SetLocalRotation(Quaternion(0, 0, 0, 0));
  ExpectNear(t.localPosition(), {1, 1, 1});
  EXPECT_EQ(t.localRotation(), kIdentity);
  // Together, each part is refused on its own.
  t.SetLocalPositionAndRotation({NAN, 0, 0}, Rotations::Euler(0, 90, 0));
  ExpectNear(t.localPosition(), {1, 1, 1});
  ExpectNear(t.localRotation() * Vectors::forward, Vectors::right);
  t.SetLocalPositionAndRotation({2, 2, 2}, Quaternion(0, 0, 0, 0));
  ExpectNear(t.localPosition(), {2, 2, 2});
  ExpectNear(t.localRotation() * Vectors::forward, Vectors::right);
}

// The world-pose count of a parent, its child and a bystander, before and after one change.
TEST_F(TransformTest, EveryChangeOfPoseCountsForTheTransformAndEverythingBelowIt) {
  struct Case {
    const char* change;
    void (*apply)(Transform& parent, Transform& elsewhere);
  };
  const Case cases[] = {
      {"local position", [](Transform& p, Transform&) { p.SetLocalPosition({1, 2, 3}); }},
      {"world position", [](Transform& p, Transform&) { p.SetPosition({1, 2, 3}); }},
      {"local rotation", [](Transform& p, Transform&) { p.SetLocalEulerAngles({0, 30, 0}); }},
      {"world rotation", [](Transform& p, Transform&) { p.SetRotation(Rotations::Euler(10, 0, 0)); }},
      {"local scale", [](Transform& p, Transform&) { p.SetLocalScale({2, 2, 2}); }},
      {"local position with the rotation kept",
       [](Transform& p, Transform&) { p.SetLocalPositionAndRotation({1, 2, 3}, p.localRotation()); }},
      {"local rotation with the position kept",
       [](Transform& p, Transform&) { p.SetLocalPositionAndRotation(p.localPosition(), Rotations::Euler(0, 30, 0)); }},
      {"local rotation with a position refused",
       [](Transform& p, Transform&) { p.SetLocalPositionAndRotation({NAN, 0, 0}, Rotations::Euler(0, 30, 0)); }},
      {"translate", [](Transform& p, Transform&) { p.Translate({0, 0, 1}); }},
      {"rotate", [](Transform& p, Transform&) { p.Rotate(Vectors::up, 45); }},
      {"look at", [](Transform& p, Transform&) { p.LookAt(Vector3(5, 0, 0)); }},
      {"re-parent keeping the world pose", [](Transform& p, Transform& e) { p.SetParent(&e); }},
      {"re-parent keeping the local pose", [](Transform& p, Transform& e) { p.SetParent(&e, false); }},
      {"to the top", [](Transform& p, Transform& e) {
         // The first SetParent raises the count by itself, so the outer comparison could pass
         // without the move to the top. The inner reading isolates that second step.
         p.SetParent(&e);
         const std::uint64_t before = p.worldPoseVersion();
         p.SetParent(nullptr);
         EXPECT_GT(p.worldPoseVersion(), before);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    // The world is shared by all cases, so objects of equal names pile up in it. The references
    // keep each case on its own four.
    Transform& parent = Make("Parent");
    Transform& child = Make("Child", &parent);
    Transform& grandchild = Make("Grandchild", &child);
    Transform& elsewhere = Make("Elsewhere");
    // Away from the origin, so that taking it as parent while keeping the local pose really moves
    // the parent transform. It is placed before the counts are read.
    elsewhere.SetPosition({0, 0, 9});
    const std::uint64_t parentBefore = parent.worldPoseVersion();
    const std::uint64_t childBefore = child.worldPoseVersion();
    const std::uint64_t grandchildBefore = grandchild.worldPoseVersion();
    const std::uint64_t elsewhereBefore = elsewhere.worldPoseVersion();
    c.apply(parent, elsewhere);
    // Asks for an increase and not for a step of one, so a change may count more than once.
    EXPECT_GT(parent.worldPoseVersion(), parentBefore);
    EXPECT_GT(child.worldPoseVersion(), childBefore);
    EXPECT_GT(grandchild.worldPoseVersion(), grandchildBefore);
    EXPECT_EQ(elsewhere.worldPoseVersion(), elsewhereBefore) << "a parent-to-be has not moved";
  }
}

// The counterpart of the test above: writing a value that is already there, a refused value, a new
// sibling order and the present parent again must all leave the counts equal, or dependants would
// redo work for nothing.
TEST_F(TransformTest, WhatLeavesTheWorldPoseAsItWasCountsNothing) {
  Transform& parent = Make("Parent");
  parent.SetLocalPosition({1, 2, 3});
  parent.SetLocalEulerAngles({0, 30, 0});
  Transform& child = Make("Child", &parent);
  Make("Sibling", &parent);
  const std::uint64_t parentBefore = parent.worldPoseVersion();
  const std::uint64_t childBefore = child.worldPoseVersion();
  parent.SetLocalPosition({1, 2, 3});
  parent.SetLocalRotation(parent.localRotation());
  parent.SetLocalScale({1, 1, 1});
  parent.SetLocalPosition({NAN, 0, 0});
  parent.SetLocalRotation(Quaternion(0, 0, 0, 0));
  parent.SetLocalPositionAndRotation({1, 2, 3}, parent.localRotation());
  parent.SetLocalPositionAndRotation({NAN, 0, 0}, Quaternion(0, 0, 0, 0));
  // Child comes before Sibling, so this is a real reordering and not a call without effect.
  child.SetAsLastSibling();
  child.SetParent(&parent);
  EXPECT_EQ(parent.worldPoseVersion(), parentBefore);
  EXPECT_EQ(child.worldPoseVersion(), childBefore);
}

// Counts travel down the hierarchy and not up, since a child's move leaves its parent's pose
// alone.
TEST_F(TransformTest, ALeafMovingLeavesItsParentsCountAlone) {
  Transform& parent = Make("Parent");
  Transform& child = Make("Child", &parent);
  const std::uint64_t parentBefore = parent.worldPoseVersion();
  child.SetLocalPosition({0, 1, 0});
  EXPECT_EQ(parent.worldPoseVersion(), parentBefore);
}

}  // namespace
}  // namespace engine
