/*
 * Turns the solid a collider declares into one in world space. MakeWorldShape takes the scale
 * without its sign, hands it to the builder for the declared kind and drops a result that is not
 * finite. A box stays a box, while spheres and capsules both become a rounded segment, a sphere's
 * with its two ends in one point.
 */
#include "engine/physics/ColliderGeometry.h"

namespace engine {
namespace {

// NaN fails the comparison, infinity the second test.
bool Positive(float value) { return value > 0 && std::isfinite(value); }

bool Positive(const Vector3& v) { return Positive(v.x) && Positive(v.y) && Positive(v.z); }

std::optional<WorldShape> MakeBox(const ColliderGeometry& geometry, const Transform& transform,
                                  const Vector3& scale) {
  const Vector3 halfExtents = geometry.size * scale * 0.5f;
  // The scale has lost its sign by now, so a negative size still shows, and a zero scale shows in
  // the half extents.
  if (!Positive(geometry.size) || !Positive(halfExtents)) return std::nullopt;
  WorldShape shape;
  shape.kind = ShapeKind::Box;
  shape.box = {transform.TransformPoint(geometry.center), transform.rotation(), halfExtents};
  return shape;
}

std::optional<WorldShape> MakeSphere(const ColliderGeometry& geometry,
                                     const Transform& transform, const Vector3& scale) {
  // A sphere stays round under uneven scale, so the largest factor wins: radius 0.5 under scale
  // (1, 3, 2) gives 1.5.
  const float radius = geometry.radius * std::max(scale.x, std::max(scale.y, scale.z));
  if (!Positive(geometry.radius) || !Positive(radius)) return std::nullopt;
  const Vector3 center = transform.TransformPoint(geometry.center);
  WorldShape shape;
  shape.kind = ShapeKind::RoundedSegment;
  shape.segment = {center, center, radius};
  return shape;
}

std::optional<WorldShape> MakeCapsule(const ColliderGeometry& geometry,
                                      const Transform& transform, const Vector3& scale) {
  const int axis = geometry.direction;
  if (axis < 0 || axis > 2) return std::nullopt;
  const float alongScale = scale[axis];
  // For direction 1 (Y) these are axes 2 and 0; the wider one sets the radius.
  const float acrossScale = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
  const float radius = geometry.radius * acrossScale;
  const float height = geometry.height * alongScale;
  if (!Positive(geometry.radius) || !Positive(geometry.height) || !Positive(radius) ||
      !Positive(height)) {
    return std::nullopt;
  }
  Vector3 localAxis{0, 0, 0};
  localAxis[axis] = 1;
  const Vector3 worldAxis = geometry.upright ? Vectors::up : transform.rotation() * localAxis;
  // Height 2 and radius 0.5 leave a half core of 0.5, so each tip lies 1 from the center. Height
  // 0.6 would give -0.2 and is held at 0: a sphere 1 across, taller than declared.
  const float halfCore = std::max(0.0f, height * 0.5f - radius);  // short ones are spheres
  const Vector3 center = transform.TransformPoint(geometry.center);
  WorldShape shape;
  shape.kind = ShapeKind::RoundedSegment;
  shape.segment = {center - worldAxis * halfCore, center + worldAxis * halfCore, radius};
  return shape;
}

bool Finite(const WorldShape& shape) {
  if (shape.kind == ShapeKind::Box) {
    const Quaternion& q = shape.box.rotation;
    return Mathf::IsFinite(shape.box.center) && Mathf::IsFinite(shape.box.halfExtents) &&
           std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
  }
  return Mathf::IsFinite(shape.segment.a) && Mathf::IsFinite(shape.segment.b) &&
         std::isfinite(shape.segment.radius);
}

}  // namespace

std::optional<WorldShape> MakeWorldShape(const ColliderGeometry& geometry,
                                         const Transform& transform) {
  const Vector3 scale = glm::abs(transform.lossyScale());
  std::optional<WorldShape> shape;
  switch (geometry.kind) {
    case ColliderGeometry::Kind::Box: shape = MakeBox(geometry, transform, scale); break;
    case ColliderGeometry::Kind::Sphere: shape = MakeSphere(geometry, transform, scale); break;
    case ColliderGeometry::Kind::Capsule: shape = MakeCapsule(geometry, transform, scale); break;
  }
  // The builders test sizes alone; a center, position or rotation that is not finite is caught
  // here.
  if (!shape || !Mathf::IsFinite(geometry.center) || !Finite(*shape)) return std::nullopt;
  return shape;
}

}  // namespace engine
