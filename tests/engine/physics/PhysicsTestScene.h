/*
 * Gives the physics tests a short way to fill a world with colliders and ask what a ray meets. The
 * builders create an object, add its collider and return it by reference, so a test can go on to
 * change it. Queries go to the physics of that same world, and FirstHit turns the answer into a
 * name that is easy to compare.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"

namespace engine::test {

// The tolerance holds for each axis by itself, and a NaN in any of them fails. All three are
// checked even if the first is off.
inline void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Builds colliders in a world the way a scene would: the component first, then its values.
class PhysicsTestScene {
 public:
  // Only a reference is kept, so the world must outlive the scene. The scene owns no objects: a
  // temporary one can build a box that stays in the world.
  explicit PhysicsTestScene(World& world) : world_(world) {}

  BoxCollider& Box(const std::string& name, const Vector3& position, const Vector3& size,
                   const Quaternion& rotation = kIdentity, Transform* parent = nullptr) {
    GameObject& object = world_.CreateGameObject(name, parent);
    // The collider joins before its pose and size are set, so physics must pick up the values
    // written after this line.
    BoxCollider& box = object.AddComponent<BoxCollider>();
    object.transform().SetPosition(position);
    object.transform().SetRotation(rotation);
    box.size = size;
    return box;
  }

  SphereCollider& Sphere(const std::string& name, const Vector3& position, float radius) {
    GameObject& object = world_.CreateGameObject(name);
    SphereCollider& sphere = object.AddComponent<SphereCollider>();
    object.transform().SetPosition(position);
    sphere.radius = radius;
    return sphere;
  }

  // The direction is the axis of the capsule's length: 0 for x, 1 for y, 2 for z.
  CapsuleCollider& Capsule(const std::string& name, const Vector3& position, float radius,
                           float height, int direction) {
    GameObject& object = world_.CreateGameObject(name);
    CapsuleCollider& capsule = object.AddComponent<CapsuleCollider>();
    object.transform().SetPosition(position);
    capsule.radius = radius;
    capsule.height = height;
    capsule.direction = direction;
    return capsule;
  }

  PhysicsWorld& physics() { return PhysicsWorld::Of(world_); }

  // The name of what the ray meets first, or "" for nothing.
  std::string FirstHit(const Vector3& origin, const Vector3& direction,
                       float maxDistance = Mathf::Infinity,
                       int layerMask = Physics::DefaultRaycastLayers,
                       QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) {
    RaycastHit hit;
    // The hit is read only after a reported meeting. The default mask leaves out layer 2, so
    // objects there need an explicit mask to be found.
    if (!physics().Raycast(origin, direction, hit, maxDistance, layerMask, triggers)) return "";
    return hit.gameObject()->name();
  }

 private:
  World& world_;
};

}  // namespace engine::test
