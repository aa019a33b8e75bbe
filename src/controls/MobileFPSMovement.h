#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class CharacterController;
class Joystick;
}  // namespace engine

namespace game {

// Walks the player's body by the on-screen joystick and lets it fall under gravity. Only
// the falling speed is carried from frame to frame.
class MobileFPSMovement : public engine::Behaviour {
 public:
  float speed = 5;       // world units per second at full deflection
  float gravity = -20;   // units per second squared
  engine::Ref<engine::Joystick> moveJoystick;
  engine::Ref<engine::CharacterController> controller;

  // Drops the falling speed and lets go of the joystick as if its finger had lifted.
  void ResetJoystick();

  void Update() override;
  // A phone that brings the game back may have swallowed the joystick finger's lift.
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;

  void Describe(engine::FieldVisitor& inspector) override;

 private:
  engine::Vector3 velocity_{0, 0, 0};  // only the vertical part is ever non-zero
};

}  // namespace game
