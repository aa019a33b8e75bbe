#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A box of `size` around `center`, turning and scaling with its object.
class BoxCollider : public Collider {
 public:
  Vector3 size{1, 1, 1};

  ColliderGeometry geometry() const override;
  void Describe(FieldVisitor& inspector) override;
};

}  // namespace engine
