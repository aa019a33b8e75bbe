/*
 * Packs the capsule's current fields into a new ColliderGeometry on each call, so later edits show
 * in the next one, and describes its own fields after Collider's.
 */
#include "engine/physics/CapsuleCollider.h"

namespace engine {

ColliderGeometry CapsuleCollider::geometry() const {
  ColliderGeometry declared;
  declared.kind = ColliderGeometry::Kind::Capsule;
  declared.center = center;
  declared.radius = radius;
  declared.height = height;
  declared.direction = direction;
  return declared;
}

void CapsuleCollider::Describe(FieldVisitor& inspector) {
  Collider::Describe(inspector);
  inspector.Field("radius", radius);
  inspector.Field("height", height);
  inspector.Field("direction", direction);
}

}  // namespace engine
