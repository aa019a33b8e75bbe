#pragma once

#include "engine/physics/Shapes.h"

namespace engine {

inline float DistanceSquared(const Vector3& a, const Vector3& b) {
  const Vector3 d = a - b;
  return glm::dot(d, d);
}

// The vector scaled to unit length, or the fallback when it is too short to have a
// direction (or not finite).
Vector3 SafeNormalize(const Vector3& v, const Vector3& fallback);

Vector3 ClosestPointOnSegment(const Vector3& point, const Vector3& a, const Vector3& b);

// The nearest pair of points of two shapes' cores, and how far apart they are.
struct ClosestPair {
  Vector3 onFirst;
  Vector3 onSecond;
  float distance;
};

ClosestPair ClosestBetweenSegments(const Vector3& a1, const Vector3& b1, const Vector3& a2,
                                   const Vector3& b2);
// Zero distance when the segment touches or crosses the box.
ClosestPair ClosestBetweenSegmentAndBox(const Vector3& a, const Vector3& b,
                                        const OrientedBox& box);

// How a rounded segment (a capsule, or a sphere) lies against a collider's solid: the gap
// between their surfaces (negative when they overlap) and the unit normal on the
// solid's side that points toward the segment.
struct Separation {
  float gap;
  Vector3 normal;
  Vector3 pointOnShape;  // the solid's point nearest to the segment's core
};

Separation Separate(const RoundedSegment& mover, const WorldShape& shape);

// The outward normal of the box's most upward-facing face that holds the point (a point on
// an edge or corner belongs to several faces); the fallback when it lies on none.
Vector3 MostUpwardFaceNormal(const OrientedBox& box, const Vector3& worldPoint,
                             const Vector3& fallback);

}  // namespace engine
