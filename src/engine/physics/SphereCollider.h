#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A ball of `radius` around `center`; a scaled object scales it by its largest axis.
class SphereCollider : public Collider {
 public:
  float radius = 0.5f;

  ColliderGeometry geometry() const override;
  void Describe(FieldVisitor& inspector) override;
};

}  // namespace engine
