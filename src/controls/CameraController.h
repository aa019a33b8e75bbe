#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class Camera;
class GameObject;
class Text;
}  // namespace engine

namespace game {

class CenterItemRaycast;

// Switches between the player's own view and the shop's security cameras. While a
// security camera is shown the aiming is off and the camera panel is up.
class CameraController : public engine::Behaviour {
 public:
  // Position 0 is the player's camera; 1 and up the security cameras, in cycling order.
  std::vector<engine::Ref<engine::Camera>> cameras;
  engine::Ref<engine::GameObject> specialObject;  // shown in the player's view only
  engine::Ref<CenterItemRaycast> centerRaycast;
  // UI
  engine::Ref<engine::GameObject> cameraUIPanel;
  engine::Ref<engine::Text> cameraText;

  void Start() override;

  // From the player's view, the first security camera; else the one after, round to 1.
  void NextCamera();
  // The security camera before; from the first, the last. Offered in the camera view only.
  void PreviousCamera();
  // Back to the player's view. Offered in the camera view only.
  void ExitToPlayerCamera();

  // The position in `cameras` of the view now shown.
  int index() const { return index_; }

  void Describe(engine::FieldVisitor& inspector) override;

 private:
  void UpdateCameraText();
  void ShowSecurityCamera(int position);
  void ShowPlayerView();
  void SetCameraObjectActive(int position, bool active);
  void SetAiming(bool on);
  int lastIndex() const { return int(cameras.size()) - 1; }

  int index_ = 0;
};

}  // namespace game
