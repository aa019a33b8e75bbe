#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class RectTransform;
struct Touch;
class Transform;
}  // namespace engine

namespace game {

// Turns the view by a finger dragged across the look area: the body (`player`) turns left
// and right, the camera this sits on tilts up and down. Only a finger that touches down
// inside `lookPanel`, on no interface element that takes pointers, takes the look, and it
// keeps it, wherever it moves, until it lifts. A captured mouse's motion turns the view the
// same way, pixel for pixel, while the look area is shown.
class MobileFPSLook : public engine::Behaviour {
 public:
  static constexpr int kNoFinger = -1;
  static constexpr float kPitchLimit = 75;  // degrees, either way

  // Settings
  float sensitivity = 0.2f;  // degrees per pixel, both axes
  // References
  engine::Ref<engine::Transform> player;
  engine::Ref<engine::RectTransform> lookPanel;

  void Update() override;

  void Describe(engine::FieldVisitor& inspector) override;

 private:
  void HandleTouchLook();
  void HandleTouch(const engine::Touch& touch);
  void HandleCapturedMouse();
  bool IsPointerOverPanel(engine::Vector2 screenPos) const;
  bool IsLookAreaShown() const;
  bool IsTakenByInterface(int fingerId) const;
  void RotateCamera(engine::Vector2 delta);

  float xRotation_ = 0;  // the camera's pitch in degrees
  engine::Vector2 lastPos_{0, 0};
  bool isDragging_ = false;
  int lookFingerId_ = kNoFinger;
};

}  // namespace game
