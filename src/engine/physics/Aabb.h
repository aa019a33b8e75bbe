#pragma once

#include <algorithm>

#include "engine/core/Math.h"

namespace engine {

// An axis-aligned box in world space, the currency of the broad phase.
struct Aabb {
  Vector3 min{0, 0, 0};
  Vector3 max{0, 0, 0};

  static Aabb Around(const Vector3& point, float radius) {
    return {point - Vector3(radius), point + Vector3(radius)};
  }
  static Aabb Union(const Aabb& a, const Aabb& b) {
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
  }

  Aabb Expanded(float margin) const { return {min - Vector3(margin), max + Vector3(margin)}; }
  // Grown along a displacement, so it covers a shape swept by it.
  Aabb Swept(const Vector3& displacement) const {
    return {glm::min(min, min + displacement), glm::max(max, max + displacement)};
  }
  bool Contains(const Aabb& other) const {
    return min.x <= other.min.x && min.y <= other.min.y && min.z <= other.min.z &&
           other.max.x <= max.x && other.max.y <= max.y && other.max.z <= max.z;
  }
  bool Overlaps(const Aabb& other) const {
    return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y &&
           other.min.y <= max.y && min.z <= other.max.z && other.min.z <= max.z;
  }
  // Half the surface area: the cost measure of the tree's insertion heuristic.
  float HalfArea() const {
    const Vector3 extent = max - min;
    return extent.x * extent.y + extent.y * extent.z + extent.z * extent.x;
  }
};

// A ray prepared for many box tests: the reciprocal direction is computed once, with
// zero components replaced by a huge value of the same sign so no 0 * inf appears.
struct RaySlabs {
  Vector3 origin;
  Vector3 inverseDirection;

  RaySlabs(const Vector3& rayOrigin, const Vector3& direction) : origin(rayOrigin) {
    for (int axis = 0; axis < 3; ++axis) {
      const float d = direction[axis];
      inverseDirection[axis] = std::abs(d) > 1e-20f ? 1.0f / d : std::copysign(1e30f, d);
    }
  }

  // The distance at which the ray enters the box, or a negative value when it misses it
  // within [0, maxDistance]. A ray starting inside enters at 0.
  float Enter(const Aabb& box, float maxDistance) const {
    const Vector3 t1 = (box.min - origin) * inverseDirection;
    const Vector3 t2 = (box.max - origin) * inverseDirection;
    const Vector3 near = glm::min(t1, t2);
    const Vector3 far = glm::max(t1, t2);
    const float enter = std::max(std::max(near.x, near.y), std::max(near.z, 0.0f));
    const float exit = std::min(std::min(far.x, far.y), std::min(far.z, maxDistance));
    return enter <= exit ? enter : -1.0f;
  }
};

}  // namespace engine
