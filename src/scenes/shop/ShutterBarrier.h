#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class Collider;
class Transform;
}  // namespace engine

namespace scenes::shop {

// Keeps the entrance shut to feet while the shutter is down. The shutter rolls up by
// shrinking to nothing, which no collider of its own could follow, so a fixed barrier
// stands in the entrance and is switched with the shutter's height.
class ShutterBarrier : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> shutter;
  engine::Ref<engine::Collider> barrier;
  // Below this much of its height the shutter lets people through.
  float closedFrom = 0.5f;

  void LateUpdate() override;
  void Describe(engine::FieldVisitor& inspector) override;
};

}  // namespace scenes::shop
