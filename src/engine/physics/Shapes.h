#pragma once

#include "engine/core/Math.h"
#include "engine/physics/Aabb.h"

namespace engine {

// A box in world space: its centre, its turn and half its size along each of its own axes.
struct OrientedBox {
  Vector3 center{0, 0, 0};
  Quaternion rotation{1, 0, 0, 0};
  Vector3 halfExtents{0, 0, 0};

  Vector3 ToLocal(const Vector3& worldPoint) const {
    return glm::inverse(rotation) * (worldPoint - center);
  }
  Vector3 ToWorld(const Vector3& localPoint) const { return center + rotation * localPoint; }
  Aabb Bounds() const;
};

// Every point within `radius` of the segment from a to b: a capsule, or a sphere when the
// two ends meet.
struct RoundedSegment {
  Vector3 a{0, 0, 0};
  Vector3 b{0, 0, 0};
  float radius = 0;

  Aabb Bounds() const {
    return Aabb{glm::min(a, b), glm::max(a, b)}.Expanded(radius);
  }
  RoundedSegment Moved(const Vector3& offset) const { return {a + offset, b + offset, radius}; }
};

enum class ShapeKind { Box, RoundedSegment };

// A collider's solid as the queries see it, in world space.
struct WorldShape {
  ShapeKind kind = ShapeKind::Box;
  OrientedBox box;
  RoundedSegment segment;

  Aabb Bounds() const { return kind == ShapeKind::Box ? box.Bounds() : segment.Bounds(); }
  // The radius by which the shape's core is rounded: zero for a box.
  float rounding() const { return kind == ShapeKind::Box ? 0.0f : segment.radius; }
};

inline Aabb OrientedBox::Bounds() const {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  Vector3 extent{0, 0, 0};
  for (int column = 0; column < 3; ++column) extent += glm::abs(axes[column]) * halfExtents[column];
  return {center - extent, center + extent};
}

}  // namespace engine
