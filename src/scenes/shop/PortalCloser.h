#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {
class OcclusionPortal;
}

namespace scenes::shop {

// On a door or shutter: keeps the room's opening it closes open for the renderer while it
// stands anywhere but where it was shut when the shop was built (swinging, rolling, open).
class PortalCloser : public engine::Behaviour {
 public:
  engine::Ref<engine::OcclusionPortal> portal;

  void Awake() override;
  void LateUpdate() override;
  void Describe(engine::FieldVisitor& inspector) override;

 private:
  bool IsShut() const;

  engine::Vector3 shutPosition_{0, 0, 0};
  engine::Quaternion shutRotation_{1, 0, 0, 0};
  engine::Vector3 shutScale_{1, 1, 1};
};

}  // namespace scenes::shop
