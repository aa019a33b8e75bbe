/*
 * Passes the game's ray queries on to the PhysicsWorld of the given world, which Of creates at the
 * first call. The Raycast overloads all end in the first one, so they share its rules.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {

bool Physics::Raycast(World& world, const Vector3& origin, const Vector3& direction,
                      RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
  // The hit is written only when something is met; after false it keeps what the caller had in it.
  return PhysicsWorld::Of(world).Raycast(origin, direction, hit, maxDistance, layerMask,
                                         triggers);
}

bool Physics::Raycast(World& world, const Vector3& origin, const Vector3& direction,
                      float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
  RaycastHit ignored;
  return Raycast(world, origin, direction, ignored, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(World& world, const Ray& ray, RaycastHit& hit, float maxDistance,
                      int layerMask, QueryTriggerInteraction triggers) {
  return Raycast(world, ray.origin, ray.direction, hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(World& world, const Vector3& origin,
                                            const Vector3& direction, float maxDistance,
                                            int layerMask, QueryTriggerInteraction triggers) {
  return PhysicsWorld::Of(world).RaycastAll(origin, direction, maxDistance, layerMask, triggers);
}

// Reads all colliders again now. Without this, a query may still see an object where it stood
// before it was moved earlier in the same frame.
void Physics::SyncTransforms(World& world) { PhysicsWorld::Of(world).SyncTransforms(); }

}  // namespace engine
