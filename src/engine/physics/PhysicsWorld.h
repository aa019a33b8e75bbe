#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/FrameOrder.h"
#include "engine/physics/AabbTree.h"
#include "engine/physics/Physics.h"

namespace engine {

class World;

// The colliders of one world and the queries against them.
//
// Moves are read in batches: at the first query of each frame and of each fixed step, the
// colliders whose transforms count a change of world pose since the last read have their
// world solids brought up to date, so later queries in the same frame or step see the
// scene as it stood then. Three things are read sooner: a collider enabled since the last batch is read at
// every query (one built and shaped in code is met at once), a character controller
// updates its own capsule as it moves, and SyncTransforms reads everything at once. With
// autoSyncTransforms every query reads every collider first: exact, but each query then
// costs time in proportion to the whole scene.
class PhysicsWorld {
 public:
  // A solid collider as the character controller meets it.
  struct Solid {
    const Collider* collider;
    WorldShape shape;
    Aabb bounds;
  };

  explicit PhysicsWorld(World& world);
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  static PhysicsWorld& Of(World& world);

  // Whether queries that leave it to the world meet trigger colliders.
  bool queriesHitTriggers = true;
  bool autoSyncTransforms = false;

  // The nearest collider the ray enters within maxDistance, on a layer of the mask. A
  // collider that holds the origin is not met; a zero or non-finite direction meets
  // nothing.
  bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
               float maxDistance = Mathf::Infinity, int layerMask = Physics::DefaultRaycastLayers,
               QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // Every collider the ray enters, nearest first.
  std::vector<RaycastHit> RaycastAll(
      const Vector3& origin, const Vector3& direction, float maxDistance = Mathf::Infinity,
      int layerMask = Physics::DefaultRaycastLayers,
      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // Reads every collider's transform and declared solid again.
  void SyncTransforms();

  // The solid (non-trigger) colliders whose world boxes overlap `bounds`, on any layer.
  void CollectSolids(const Aabb& bounds, std::vector<Solid>& into);
  // Reads one collider again now: for a mover that knows it moved.
  void Refresh(Collider& collider);
  int colliderCount() const { return colliderCount_; }
  // How many colliders the last read of every collider found moved or reshaped.
  int lastSyncRefreshed() const { return lastSyncRefreshed_; }

  // Called by colliders as they start and stop taking part.
  void Add(Collider& collider);
  void Remove(Collider& collider);

 private:
  struct Proxy {
    Collider* collider = nullptr;  // null for a free slot
    const Transform* transform = nullptr;  // the collider's, read at every batch
    ColliderGeometry geometry;
    std::uint64_t poseVersion = 0;  // the transform's world-pose count, as last read
    WorldShape shape;
    Aabb bounds;  // the shape's
    int leaf = AabbTree::kNull;  // none while the solid has no volume
  };
  struct Candidate {
    int proxy;
    float distance;
    Vector3 normal;
  };

  void PrepareForQuery();
  void RebuildTreeAfterManyArrivals();
  // Whether the proxy had moved or changed its shape.
  bool RefreshProxy(int id);
  void PlaceInTree(Proxy& proxy, int id);
  void WarnNoVolume(Collider& collider);
  bool Accepts(const Proxy& proxy, int layerMask, bool hitTriggers) const;
  bool HitsTriggers(QueryTriggerInteraction triggers) const;
  RaycastHit MakeHit(const Candidate& candidate, const Vector3& origin,
                     const Vector3& direction) const;

  World& world_;
  std::vector<Proxy> proxies_;
  std::vector<int> freeSlots_;
  std::vector<int> fresh_;  // enabled since the last full read
  AabbTree tree_;
  int colliderCount_ = 0;
  int lastSyncRefreshed_ = 0;
  bool stale_ = true;
  FrameHook frameStartHook_;
  FrameHook fixedStepHook_;
};

}  // namespace engine
