#include "engine/physics/RayIntersection.h"

#include "engine/physics/Distance.h"

namespace engine {
namespace {

bool Inside(const OrientedBox& box, const Vector3& localPoint) {
  return std::abs(localPoint.x) < box.halfExtents.x && std::abs(localPoint.y) < box.halfExtents.y &&
         std::abs(localPoint.z) < box.halfExtents.z;
}

// Where the ray enters the sphere, or a negative value; the origin lies outside it.
float EnterSphere(const Vector3& center, float radius, const Vector3& origin,
                  const Vector3& direction) {
  const Vector3 offset = origin - center;
  const float along = glm::dot(direction, offset);
  const float discriminant = along * along - (glm::dot(offset, offset) - radius * radius);
  if (discriminant < 0) return -1.0f;
  return -along - std::sqrt(discriminant);
}

// Where the ray enters the infinite cylinder around a to b, if it does so between the two
// end planes; otherwise a negative value.
float EnterCylinderSide(const RoundedSegment& solid, const Vector3& origin,
                        const Vector3& direction) {
  const Vector3 axis = solid.b - solid.a;
  const Vector3 offset = origin - solid.a;
  const float axisLength2 = glm::dot(axis, axis);
  const float axisAlongRay = glm::dot(axis, direction);
  const float axisAlongOffset = glm::dot(axis, offset);
  const float a = axisLength2 - axisAlongRay * axisAlongRay;
  if (a < 1e-8f * axisLength2) return -1.0f;  // parallel to the axis: only the caps count
  const float b = axisLength2 * glm::dot(offset, direction) - axisAlongOffset * axisAlongRay;
  const float c = axisLength2 * glm::dot(offset, offset) - axisAlongOffset * axisAlongOffset -
                  solid.radius * solid.radius * axisLength2;
  const float discriminant = b * b - a * c;
  if (discriminant < 0) return -1.0f;
  const float t = (-b - std::sqrt(discriminant)) / a;
  const float alongAxis = axisAlongOffset + t * axisAlongRay;
  return alongAxis > 0 && alongAxis < axisLength2 ? t : -1.0f;
}

}  // namespace

std::optional<RayIntersection> IntersectRay(const OrientedBox& box, const Vector3& origin,
                                            const Vector3& direction, float maxDistance) {
  const Vector3 localOrigin = box.ToLocal(origin);
  if (Inside(box, localOrigin)) return std::nullopt;
  const Vector3 localDirection = glm::inverse(box.rotation) * direction;
  float enter = 0, exit = maxDistance;
  int enterAxis = -1;
  for (int axis = 0; axis < 3; ++axis) {
    const float h = box.halfExtents[axis], o = localOrigin[axis], d = localDirection[axis];
    if (std::abs(d) < 1e-12f) {
      if (std::abs(o) > h) return std::nullopt;
      continue;
    }
    float near = (-h - o) / d, far = (h - o) / d;
    if (near > far) std::swap(near, far);
    if (near >= enter) {
      enter = near;
      enterAxis = axis;
    }
    exit = std::min(exit, far);
    if (enter > exit) return std::nullopt;
  }
  if (enterAxis < 0) return std::nullopt;  // the ray runs along a face without entering
  Vector3 localNormal{0, 0, 0};
  localNormal[enterAxis] = localDirection[enterAxis] > 0 ? -1.0f : 1.0f;
  return RayIntersection{enter, box.rotation * localNormal};
}

std::optional<RayIntersection> IntersectRay(const RoundedSegment& solid, const Vector3& origin,
                                            const Vector3& direction, float maxDistance) {
  const float radius2 = solid.radius * solid.radius;
  if (DistanceSquared(origin, ClosestPointOnSegment(origin, solid.a, solid.b)) < radius2) {
    return std::nullopt;
  }
  // The solid is the union of the side of the cylinder and the two end spheres, so the ray
  // enters it where it first enters any of the three.
  float best = -1.0f;
  for (float t : {EnterCylinderSide(solid, origin, direction),
                  EnterSphere(solid.a, solid.radius, origin, direction),
                  EnterSphere(solid.b, solid.radius, origin, direction)}) {
    if (t >= 0 && (best < 0 || t < best)) best = t;
  }
  if (best < 0 || best > maxDistance) return std::nullopt;
  const Vector3 point = origin + direction * best;
  const Vector3 outward = point - ClosestPointOnSegment(point, solid.a, solid.b);
  return RayIntersection{best, SafeNormalize(outward, -direction)};
}

std::optional<RayIntersection> IntersectRay(const WorldShape& shape, const Vector3& origin,
                                            const Vector3& direction, float maxDistance) {
  return shape.kind == ShapeKind::Box ? IntersectRay(shape.box, origin, direction, maxDistance)
                                      : IntersectRay(shape.segment, origin, direction, maxDistance);
}

}  // namespace engine
