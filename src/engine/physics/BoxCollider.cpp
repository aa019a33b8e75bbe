/*
 * Reports the box's kind, center and size as a ColliderGeometry, and adds size to the fields
 * Collider describes.
 */
#include "engine/physics/BoxCollider.h"

namespace engine {

ColliderGeometry BoxCollider::geometry() const {
  ColliderGeometry declared;
  declared.kind = ColliderGeometry::Kind::Box;
  declared.center = center;
  declared.size = size;
  return declared;
}

void BoxCollider::Describe(FieldVisitor& inspector) {
  Collider::Describe(inspector);
  inspector.Field("size", size);
}

}  // namespace engine
