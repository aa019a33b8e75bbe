#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A capsule `height` long end to end along one of the object's axes (`direction`: 0 X,
// 1 Y, 2 Z), of `radius`; one shorter than its width is a ball.
class CapsuleCollider : public Collider {
 public:
  float radius = 0.5f;
  float height = 2.0f;
  int direction = 1;

  ColliderGeometry geometry() const override;
  void Describe(FieldVisitor& inspector) override;
};

}  // namespace engine
