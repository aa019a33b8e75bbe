#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/Ray.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class World;

// Whether a query meets trigger colliders: as the physics world's `queriesHitTriggers`
// says, never, or always.
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

// The game's way into the physics of its world; each call forwards to PhysicsWorld::Of.
namespace Physics {

inline constexpr int AllLayers = -1;
inline constexpr int IgnoreRaycastLayer = 1 << 2;
// Every layer but "Ignore Raycast" (-5).
inline constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;

bool Raycast(World& world, const Vector3& origin, const Vector3& direction, RaycastHit& hit,
             float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers,
             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
bool Raycast(World& world, const Vector3& origin, const Vector3& direction,
             float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers,
             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
bool Raycast(World& world, const Ray& ray, RaycastHit& hit, float maxDistance = Mathf::Infinity,
             int layerMask = DefaultRaycastLayers,
             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
std::vector<RaycastHit> RaycastAll(
    World& world, const Vector3& origin, const Vector3& direction,
    float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers,
    QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
void SyncTransforms(World& world);

}  // namespace Physics

}  // namespace engine
