/*
 * Checks that the physics world's fast ray queries give the answers of a plain search, and that it
 * rereads only colliders that changed. The fixture fills a room with 400 random colliders, then
 * compares each ray's result with a walk over all of them, before and after many have been
 * altered. The later tests use a few boxes to check that worlds stay separate, that moving a
 * parent refreshes just the boxes beneath it, and that a new parent counts as a move.
 */
#include "engine/physics/PhysicsWorld.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <random>

#include "PhysicsTestScene.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RayIntersection.h"

namespace engine {
namespace {

// A cluttered room of every kind of collider, and rays checked against a plain walk over
// all of them: the broad phase may only make the answer cheaper, never different.
class BroadPhaseTest : public ::testing::Test {
 protected:
  // The members below are ready before this body runs, so it can draw from the generator and build
  // in the scene. The order of draws shapes the room: another draw in between changes everything
  // after it.
  BroadPhaseTest() {
    std::uniform_real_distribution<float> across(-15, 15), up(0, 3), extent(0.1f, 1.5f),
        angle(0, 360);
    for (int i = 0; i < 400; ++i) {
      const Vector3 position{across(random), up(random), across(random)};
      const std::string name = fmt::format("c{}", i);
      Collider* collider;
      switch (i % 3) {
        case 0:
          collider = &scene.Box(name, position, {extent(random), extent(random), extent(random)},
                                Rotations::Euler(angle(random), angle(random), angle(random)));
          break;
        case 1: collider = &scene.Sphere(name, position, extent(random) * 0.5f); break;
        default:
          // Taking i % 5 and then % 3 gives the axes 0, 1, 2, 0, 1 in turn, so capsules lie along
          // all three. Some are shorter than twice their radius, which makes them balls.
          collider = &scene.Capsule(name, position, extent(random) * 0.3f, extent(random) * 2,
                                    i % 5 % 3);
          collider->transform().SetRotation(Rotations::Euler(angle(random), angle(random), 0));
      }
      // Reference doesn't look at this flag, so the two answers agree only while queries count
      // triggers, as they must by default here.
      collider->isTrigger = i % 11 == 0;
      // Multiples of 7 go to layer 8 and other multiples of 13 to layer 2; 91 is both and gets 8.
      // The two masks used by the rays each leave out one of these layers.
      collider->gameObject().SetLayer(i % 7 == 0 ? 8 : i % 13 == 0 ? 2 : 0);
      colliders.push_back(collider);
    }
  }

  // The nearest collider by looking at every one of them.
  std::optional<RaycastHit> Reference(const Vector3& origin, const Vector3& direction,
                                      float maxDistance, int mask) {
    std::optional<RaycastHit> best;
    for (Collider* collider : colliders) {
      if (!collider->isActiveAndEnabled() || !LayerMask::Contains(mask, collider->gameObject().layer())) {
        continue;
      }
      // The shape is built anew from the current transform, so this search can't suffer from stale
      // data, unlike a stored copy in the physics world.
      const std::optional<WorldShape> shape =
          MakeWorldShape(collider->geometry(), collider->transform());
      // A collider without a usable shape can't be met.
      if (!shape) continue;
      const auto met = IntersectRay(*shape, origin, direction, maxDistance);
      // Strictly nearer, so of two at equal distance the first in the list stays.
      if (met && (!best || met->distance < best->distance)) {
        best = RaycastHit{collider, origin + direction * met->distance, met->normal, met->distance};
      }
    }
    return best;
  }

  void ExpectRaysAgreeWithReference() {
    std::uniform_real_distribution<float> unit(-1, 1);
    int hits = 0;
    for (int ray = 0; ray < 300; ++ray) {
      // Origins reach to ±16, just past the colliders' ±15, so some rays start outside the crowd
      // and some in the midst of it.
      const Vector3 origin{unit(random) * 16, 1.5f + unit(random) * 1.5f, unit(random) * 16};
      // The small z offset keeps a draw of three zeros from being normalized, which would give
      // NaN.
      const Vector3 direction =
          glm::normalize(Vector3(unit(random), unit(random) * 0.5f, unit(random)) + Vector3(0, 0, 1e-3f));
      // Unlimited rays are every fourth one and thus use the default mask; odd rays stop at 12 and
      // use the mask without "Light".
      const float maxDistance = ray % 4 == 0 ? Mathf::Infinity : 12.0f;
      const int mask = ray % 2 == 0 ? Physics::DefaultRaycastLayers : ~LayerMask::GetMask("Light");
      RaycastHit hit;
      const bool met = scene.physics().Raycast(origin, direction, hit, maxDistance, mask);
      const std::optional<RaycastHit> expected = Reference(origin, direction, maxDistance, mask);
      // A failure leaves this helper at once, and the hit below is read only if both searches
      // found one.
      ASSERT_EQ(met, expected.has_value()) << "ray " << ray;
      if (!met) continue;
      ++hits;
      EXPECT_NEAR(hit.distance, expected->distance, 1e-4f) << "ray " << ray;
      if (std::abs(hit.distance - expected->distance) > 1e-5f) {
        EXPECT_EQ(hit.collider.Get(), expected->collider.Get()) << "ray " << ray;
      }
    }
    // Without this floor, a room where nearly every ray misses would pass while proving little.
    EXPECT_GT(hits, 60);  // the room is cluttered enough to test something
  }

  // The order matters: the scene takes a reference to the world, so the world has to be built
  // first. The world owns the colliders, and the list only points at them.
  std::mt19937 random{3};
  World world;
  test::PhysicsTestScene scene{world};
  std::vector<Collider*> colliders;
};

TEST_F(BroadPhaseTest, RaysAgreeWithAWalkOverEveryCollider) {
  world.Step(1.0 / 60);
  ExpectRaysAgreeWithReference();
}

TEST_F(BroadPhaseTest, RaysStillAgreeAfterCollidersMoveTurnShrinkAndLeave) {
  world.Step(1.0 / 60);
  ExpectRaysAgreeWithReference();
  std::uniform_real_distribution<float> across(-15, 15), angle(0, 360);
  // The remainders overlap on purpose of coverage: collider 4 is both moved and made inactive, and
  // 21 is turned and disabled. Since i % 6 == 2 implies i % 3 == 2, the uneven scale falls on
  // capsules only, and i % 9 == 3 disables boxes only.
  for (std::size_t i = 0; i < colliders.size(); ++i) {
    Transform& transform = colliders[i]->transform();
    if (i % 4 == 0) transform.SetPosition({across(random), 1, across(random)});
    if (i % 4 == 1) transform.SetRotation(Rotations::Euler(0, angle(random), 0));
    if (i % 6 == 2) transform.SetLocalScale({0.3f, 2, 0.3f});
    if (i % 9 == 3) colliders[i]->SetEnabled(false);
    if (i % 10 == 4) colliders[i]->gameObject().SetActive(false);
  }
  // The reference reads live transforms, so the physics world needs this step to catch up before
  // they are compared.
  world.Step(1.0 / 60);
  ExpectRaysAgreeWithReference();
}

TEST(PhysicsWorldTest, OneWorldsCollidersAreNotAnothers) {
  World first, second;
  // The temporary scene is gone after this line, but its box lives on in the first world.
  test::PhysicsTestScene(first).Box("box", {0, 0, 3}, Vectors::one);
  EXPECT_EQ(test::PhysicsTestScene(first).FirstHit({0, 0, 0}, Vectors::forward), "box");
  EXPECT_EQ(test::PhysicsTestScene(second).FirstHit({0, 0, 0}, Vectors::forward), "");
  EXPECT_EQ(&PhysicsWorld::Of(first), &PhysicsWorld::Of(first));
}

// Two shelves of two boxes each; only one shelf is carried away.
TEST(PhysicsWorldTest, OnlyCollidersUnderAMovedTransformAreReadAgain) {
  World world;
  test::PhysicsTestScene scene(world);
  Transform& carried = world.CreateGameObject("Carried").transform();
  Transform& still = world.CreateGameObject("Still").transform();
  still.SetPosition({0, 0, 10});
  GameObject& holder = world.CreateGameObject("Holder", &carried);
  scene.Box("carriedNear", {-1, 0, 3}, Vectors::one, kIdentity, &holder.transform());
  scene.Box("carriedFar", {1, 0, 3}, Vectors::one, kIdentity, &holder.transform());
  scene.Box("stillNear", {-1, 0, 10}, Vectors::one, kIdentity, &still);
  scene.Box("stillFar", {1, 0, 10}, Vectors::one, kIdentity, &still);
  world.Step(1.0 / 60);
  scene.physics().SyncTransforms();
  // The first sync takes in whatever is still pending; the second then has nothing to read, and
  // its count must be 0.
  scene.physics().SyncTransforms();
  EXPECT_EQ(scene.physics().lastSyncRefreshed(), 0) << "nothing moved since the last read";

  carried.SetPosition({0, 5, 0});
  scene.physics().SyncTransforms();
  EXPECT_EQ(scene.physics().lastSyncRefreshed(), 2) << "the two boxes two levels down";
  EXPECT_EQ(scene.FirstHit({-1, 5, 0}, Vectors::forward), "carriedNear");
  // With the carried shelf gone from y = 0, this ray reaches the shelf behind it, which was not
  // refreshed and must still be in place.
  EXPECT_EQ(scene.FirstHit({-1, 0, 0}, Vectors::forward), "stillNear");

  // Writing the value already held must not mark the boxes below as moved, or the count at the end
  // would be 2.
  still.SetLocalScale({1, 1, 1});  // no change at all
  world.Step(1.0 / 60);
  EXPECT_EQ(scene.FirstHit({1, 0, 0}, Vectors::forward), "stillFar");
  EXPECT_EQ(scene.physics().lastSyncRefreshed(), 0);
}

TEST(PhysicsWorldTest, AColliderCarriedOffByANewParentIsReadAgain) {
  World world;
  test::PhysicsTestScene scene(world);
  Transform& away = world.CreateGameObject("Away").transform();
  away.SetPosition({0, 20, 0});
  BoxCollider& box = scene.Box("box", {0, 0, 3}, Vectors::one);
  world.Step(1.0 / 60);
  EXPECT_EQ(scene.FirstHit({0, 0, 0}, Vectors::forward), "box");
  // Passing false keeps the local pose, so (0, 0, 3) now lies under (0, 20, 0) and the box stands
  // at (0, 20, 3). Only the parent link changes; neither transform is given a new position.
  box.transform().SetParent(&away, false);
  world.Step(1.0 / 60);
  EXPECT_EQ(scene.FirstHit({0, 0, 0}, Vectors::forward), "");
  EXPECT_EQ(scene.FirstHit({0, 20, 0}, Vectors::forward), "box");
}

}  // namespace
}  // namespace engine
