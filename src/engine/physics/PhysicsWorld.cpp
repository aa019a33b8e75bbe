/*
 * Keeps a record of every collider that joined and answers ray and region queries from these
 * records. Add gives a collider a slot in proxies_, and PlaceInTree files its world solid in a
 * bounding-box tree under the slot's number. Moves are not noticed as they happen: the frame and
 * fixed-step hooks mark the world stale, and the next query reads all colliders again before it
 * walks the tree. Slots are reused after Remove, so a slot number is good only while its collider
 * takes part.
 */
#include "engine/physics/PhysicsWorld.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/ComponentType.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RayIntersection.h"

namespace engine {
namespace {

// The unit direction of a query, or nothing when the query can meet nothing.
std::optional<Vector3> QueryDirection(const Vector3& origin, const Vector3& direction,
                                      float maxDistance) {
  // Written as a negated >= so that a NaN distance is refused too; an infinite one passes.
  if (!Mathf::IsFinite(origin) || !(maxDistance >= 0)) return std::nullopt;
  const float length = glm::length(direction);
  if (!(length > 1e-12f) || !std::isfinite(length)) return std::nullopt;
  return direction / length;
}

}  // namespace

// Moves made since the last read are read again at the next query.
PhysicsWorld::PhysicsWorld(World& world)
    : world_(world),
      frameStartHook_(world, FrameSystem::PhysicsFrameStart, [this] { stale_ = true; }),
      fixedStepHook_(world, FrameSystem::PhysicsFixedStep, [this] { stale_ = true; }) {}

PhysicsWorld::~PhysicsWorld() {
  for (Proxy& proxy : proxies_) {
    // A collider that outlives this world must not keep its slot number: Add would take it for a
    // member already, and Remove would index another world's slots with it.
    if (proxy.collider) proxy.collider->proxy_ = -1;
  }
}

PhysicsWorld& PhysicsWorld::Of(World& world) {
  if (auto* physics = world.GetService<PhysicsWorld>()) return *physics;
  return world.AddService(std::make_unique<PhysicsWorld>(world));
}

// ---- Colliders coming and going ------------------------------------------------------

void PhysicsWorld::Add(Collider& collider) {
  // A second Add changes nothing, which keeps each collider to one slot.
  if (collider.proxy_ >= 0) return;
  int id;
  if (freeSlots_.empty()) {
    id = int(proxies_.size());
    proxies_.emplace_back();
  } else {
    id = freeSlots_.back();
    freeSlots_.pop_back();
  }
  // Taken only after the vector has grown, since growing may move the proxies.
  Proxy& proxy = proxies_[std::size_t(id)];
  proxy = Proxy{};
  proxy.collider = &collider;
  proxy.transform = &collider.transform();
  proxy.geometry = collider.geometry();
  proxy.poseVersion = proxy.transform->worldPoseVersion();
  collider.proxy_ = id;
  ++colliderCount_;
  PlaceInTree(proxy, id);
  // Its fields may still be set after it was enabled, so the next query reads it again even when
  // the world is not stale.
  fresh_.push_back(id);
}

void PhysicsWorld::Remove(Collider& collider) {
  const int id = collider.proxy_;
  if (id < 0) return;
  Proxy& proxy = proxies_[std::size_t(id)];
  // A collider without volume holds a slot but no leaf.
  if (proxy.leaf != AabbTree::kNull) tree_.Remove(proxy.leaf);
  // Clears the collider pointer, by which the loops over proxies_ tell a free slot from a used
  // one.
  proxy = Proxy{};
  collider.proxy_ = -1;
  freeSlots_.push_back(id);
  --colliderCount_;
}

// Reads one collider again at once, without waiting for a query; one that takes no part is left
// alone.
void PhysicsWorld::Refresh(Collider& collider) {
  if (collider.proxy_ >= 0) RefreshProxy(collider.proxy_);
}

// ---- Reading moves ---------------------------------------------------------------------

void PhysicsWorld::SyncTransforms() {
  lastSyncRefreshed_ = 0;
  for (int id = 0; id < int(proxies_.size()); ++id) {
    // Counts only the colliders whose pose or geometry had changed.
    if (proxies_[std::size_t(id)].collider && RefreshProxy(id)) ++lastSyncRefreshed_;
  }
  fresh_.clear();
  stale_ = false;
  RebuildTreeAfterManyArrivals();
}

// A tree grown one leaf at a time is a poor one: once many colliders have arrived (a scene
// was built), it is built again from scratch.
void PhysicsWorld::RebuildTreeAfterManyArrivals() {
  // With 40 leaves the limit is 32 inserts, with 200 it is 100, so small trees are not rebuilt for
  // every few arrivals.
  if (tree_.insertsSinceRebuild() >= std::max(32, tree_.leafCount() / 2)) tree_.Rebuild();
}

void PhysicsWorld::PrepareForQuery() {
  // Either condition costs a pass over all slots; with autoSyncTransforms set, every query that
  // gets this far pays it.
  if (stale_ || autoSyncTransforms) {
    SyncTransforms();
    return;
  }
  // A slot freed since may hold another fresh collider by now: reading it is harmless.
  for (int id : fresh_) {
    if (proxies_[std::size_t(id)].collider) RefreshProxy(id);
  }
  RebuildTreeAfterManyArrivals();
}

bool PhysicsWorld::RefreshProxy(int id) {
  Proxy& proxy = proxies_[std::size_t(id)];
  const ColliderGeometry declared = proxy.collider->geometry();
  const std::uint64_t poseVersion = proxy.transform->worldPoseVersion();
  // Both tests are needed: the geometry is in the object's own frame and does not show a move, and
  // the pose version does not show a changed radius or size. When neither differs, the tree is
  // left untouched.
  if (poseVersion == proxy.poseVersion && declared == proxy.geometry) return false;
  proxy.poseVersion = poseVersion;
  proxy.geometry = declared;
  PlaceInTree(proxy, id);
  return true;
}

// Puts the proxy's solid into the tree where it now is, or takes it out while it has no volume.
void PhysicsWorld::PlaceInTree(Proxy& proxy, int id) {
  const std::optional<WorldShape> shape =
      MakeWorldShape(proxy.geometry, *proxy.transform);
  if (!shape) {
    if (proxy.leaf != AabbTree::kNull) tree_.Remove(proxy.leaf);
    // Marks the proxy as out of the tree, so that Remove does not take the leaf out twice and a
    // solid that regains volume is inserted anew.
    proxy.leaf = AabbTree::kNull;
    WarnNoVolume(*proxy.collider);
    return;
  }
  proxy.shape = *shape;
  proxy.bounds = shape->Bounds();
  if (proxy.leaf == AabbTree::kNull) {
    proxy.leaf = tree_.Insert(proxy.bounds, id);
  } else {
    tree_.Move(proxy.leaf, proxy.bounds);
  }
}

void PhysicsWorld::WarnNoVolume(Collider& collider) {
  // One warning per collider, even if it regains its volume and loses it again; otherwise each
  // change of a flat collider would log.
  if (collider.warnedNoVolume_) return;
  collider.warnedNoVolume_ = true;
  Log::Warning(fmt::format(
      "{} of '{}' has no volume (a zero, negative or non-finite size or scale): nothing meets it",
      collider.type().name, collider.gameObject().Path()));
}

// ---- Queries ---------------------------------------------------------------------------

bool PhysicsWorld::HitsTriggers(QueryTriggerInteraction triggers) const {
  switch (triggers) {
    case QueryTriggerInteraction::Ignore: return false;
    case QueryTriggerInteraction::Collide: return true;
    case QueryTriggerInteraction::UseGlobal: break;
  }
  return queriesHitTriggers;
}

bool PhysicsWorld::Accepts(const Proxy& proxy, int layerMask, bool hitTriggers) const {
  const Collider& collider = *proxy.collider;
  // Trigger state and layer are read from the live collider, not from the proxy, so a change to
  // either counts at the next query without a refresh.
  return (hitTriggers || !collider.isTrigger) &&
         LayerMask::Contains(layerMask, collider.gameObject().layer());
}

RaycastHit PhysicsWorld::MakeHit(const Candidate& candidate, const Vector3& origin,
                                 const Vector3& direction) const {
  RaycastHit hit;
  hit.collider = proxies_[std::size_t(candidate.proxy)].collider;
  hit.distance = candidate.distance;
  // Holds only for a unit direction, which is why callers pass the one from QueryDirection.
  hit.point = origin + direction * candidate.distance;
  hit.normal = candidate.normal;
  return hit;
}

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                           float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
  const std::optional<Vector3> unit = QueryDirection(origin, direction, maxDistance);
  if (!unit) return false;
  PrepareForQuery();
  const bool hitTriggers = HitsTriggers(triggers);
  std::optional<Candidate> best;
  // The callback returns how far the walk still has to look. A hit at 5 returns 5, so a solid at 8
  // can no longer win; a rejected solid returns the reach unchanged.
  tree_.RayCast(origin, *unit, maxDistance, [&](int id, float nearest) {
    const Proxy& proxy = proxies_[std::size_t(id)];
    if (!Accepts(proxy, layerMask, hitTriggers)) return nearest;
    const std::optional<RayIntersection> met = IntersectRay(proxy.shape, origin, *unit, nearest);
    // The comparison waits for a first hit, so that one lying exactly at maxDistance still counts.
    // Of two hits at the same distance, the one found first stays.
    if (!met || (best && met->distance >= nearest)) return nearest;
    best = Candidate{id, met->distance, met->normal};
    return met->distance;
  });
  if (!best) return false;
  hit = MakeHit(*best, origin, *unit);
  return true;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Vector3& origin, const Vector3& direction,
                                                 float maxDistance, int layerMask,
                                                 QueryTriggerInteraction triggers) {
  std::vector<RaycastHit> hits;
  const std::optional<Vector3> unit = QueryDirection(origin, direction, maxDistance);
  if (!unit) return hits;
  PrepareForQuery();
  const bool hitTriggers = HitsTriggers(triggers);
  std::vector<Candidate> found;
  tree_.RayCast(origin, *unit, maxDistance, [&](int id, float nearest) {
    const Proxy& proxy = proxies_[std::size_t(id)];
    if (!Accepts(proxy, layerMask, hitTriggers)) return nearest;
    // Tested against the full distance, and each collider adds at most one hit.
    if (auto met = IntersectRay(proxy.shape, origin, *unit, maxDistance)) {
      found.push_back({id, met->distance, met->normal});
    }
    return nearest;  // every hit counts, so the walk never narrows
  });
  // The tree yields hits in no useful order, so they are sorted nearest first; equal distances
  // keep no set order.
  std::sort(found.begin(), found.end(),
            [](const Candidate& a, const Candidate& b) { return a.distance < b.distance; });
  hits.reserve(found.size());
  for (const Candidate& candidate : found) hits.push_back(MakeHit(candidate, origin, *unit));
  return hits;
}

void PhysicsWorld::CollectSolids(const Aabb& bounds, std::vector<Solid>& into) {
  // Cleared first, so the caller can reuse one vector from call to call without old solids staying
  // in it.
  into.clear();
  PrepareForQuery();
  // Only bounds are compared here: a solid whose box reaches the region is collected even if its
  // shape does not, so the caller must test the shapes.
  tree_.Query(bounds, [&](int id) {
    const Proxy& proxy = proxies_[std::size_t(id)];
    if (!proxy.collider->isTrigger) into.push_back({proxy.collider, proxy.shape, proxy.bounds});
  });
}

}  // namespace engine
