/*
 * Moves the character controller twice a frame: along the body's own right and forward axes by the
 * joystick, then by the falling speed. Without a controller nothing moves; without a joystick only
 * the fall remains. Coming back from a pause or regaining focus clears both.
 */
#include "controls/MobileFPSMovement.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Joystick.h"
#include "engine/physics/CharacterController.h"

namespace game {
namespace {

// Keeps a grounded body pressed to the floor, so the controller keeps reporting ground.
constexpr float kGroundedFallSpeed = -2;

}  // namespace

void MobileFPSMovement::ResetJoystick() {
  velocity_ = engine::Vectors::zero;
  if (moveJoystick) moveJoystick->Release();
}

void MobileFPSMovement::Update() {
  if (!controller) return;
  const float deltaTime = world().time().deltaTime();
  const float h = moveJoystick ? moveJoystick->Horizontal() : 0;
  const float v = moveJoystick ? moveJoystick->Vertical() : 0;
  const engine::Transform& body = transform();
  controller->Move((body.right() * h + body.forward() * v) * speed * deltaTime);

  // Stops the fall from building up on the ground. Gravity is still added after it: in a frame of
  // 0.02 s, -2 becomes -2.4.
  if (controller->isGrounded() && velocity_.y < 0) velocity_.y = kGroundedFallSpeed;
  velocity_.y += gravity * deltaTime;
  controller->Move(velocity_ * deltaTime);
}

void MobileFPSMovement::OnApplicationPause(bool paused) {
  if (!paused) ResetJoystick();
}

void MobileFPSMovement::OnApplicationFocus(bool focused) {
  if (focused) ResetJoystick();
}

void MobileFPSMovement::Describe(engine::FieldVisitor& inspector) {
  inspector.Field("speed", speed);
  inspector.Field("gravity", gravity);
  inspector.Field("moveJoystick", moveJoystick);
  inspector.Field("controller", controller);
  inspector.Field("velocity", velocity_);
}

}  // namespace game
