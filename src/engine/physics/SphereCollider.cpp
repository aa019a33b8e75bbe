/*
 * Declares the ball unscaled, copying the fields as they stand at each call, and lists radius
 * after the base's fields.
 */
#include "engine/physics/SphereCollider.h"

namespace engine {

ColliderGeometry SphereCollider::geometry() const {
  ColliderGeometry declared;
  declared.kind = ColliderGeometry::Kind::Sphere;
  declared.center = center;
  declared.radius = radius;
  return declared;
}

void SphereCollider::Describe(FieldVisitor& inspector) {
  Collider::Describe(inspector);
  inspector.Field("radius", radius);
}

}  // namespace engine
