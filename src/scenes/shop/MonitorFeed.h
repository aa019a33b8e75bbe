#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class Camera;
}  // namespace engine

namespace game {
class CameraController;
}  // namespace game

namespace scenes::shop {

// Keeps the security monitor's picture live in the player's view. The security cameras draw
// into the monitor's texture themselves, but only the one shown in the camera view is on;
// back in the player's view this object's own camera (drawing into the same texture) takes
// over from where the camera last shown stands, the first one before any was.
class MonitorFeed : public engine::Behaviour {
 public:
  engine::Ref<game::CameraController> controller;
  engine::Ref<engine::Camera> feedCamera;

  void LateUpdate() override;
  void Describe(engine::FieldVisitor& inspector) override;

  // The position in the controller's cameras of the one the monitor shows.
  int selected() const { return selected_; }

 private:
  void Follow(const engine::Camera& shown);

  int selected_ = 1;
};

}  // namespace scenes::shop
