/*
 * Moves the view between the player's camera and the security cameras, with index_ as the record
 * of which one is shown. A switch turns the old security camera's object off, works out the new
 * position and passes it to ShowSecurityCamera or ShowPlayerView, which set aiming, panel, special
 * object and text together. The player's camera is not turned off by any of this. Leaving the
 * camera view can also move the tutorial on.
 */
#include "controls/CameraController.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "game/Services.h"
#include "guidance/TutorialArrow.h"
#include "kitchen/CenterItemRaycast.h"
#include "scene/GamePLayManager.h"

namespace game {
namespace {

constexpr int kPlayerView = 0;
constexpr int kFirstSecurityCamera = 1;
// Leaving the camera view is this step of the tutorial.
constexpr int kTutorialCameraStep = 2;

void SetActiveIfAny(const engine::Ref<engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace

void CameraController::Start() {
  // Starts at 1, so the player's camera object is left as it is.
  for (int position = kFirstSecurityCamera; position <= lastIndex(); ++position) {
    SetCameraObjectActive(position, false);
  }
  ShowPlayerView();
}

void CameraController::NextCamera() {
  int next = kFirstSecurityCamera;
  if (index_ != kPlayerView) {
    SetCameraObjectActive(index_, false);
    next = index_ + 1;
  }
  // With four cameras in the list, positions 0 to 3, the step from 3 gives 4 and comes round to 1,
  // passing over the player's view.
  if (next > lastIndex()) next = kFirstSecurityCamera;
  ShowSecurityCamera(next);
}

void CameraController::PreviousCamera() {
  // From the player's view the player's own camera stays on, as it does for NextCamera.
  if (index_ != kPlayerView) SetCameraObjectActive(index_, false);
  int previous = index_ - 1;
  // The position before 1 is the player's, so 1 goes to the last camera. The player's view gives
  // -1 and goes there too: 3 in a list of four.
  if (index_ == kFirstSecurityCamera || previous < 0) previous = lastIndex();
  ShowSecurityCamera(previous);
}

void CameraController::ExitToPlayerCamera() {
  // Nothing to leave in the player's view; going on would switch off the player's camera.
  if (index_ == kPlayerView) return;
  SetCameraObjectActive(index_, false);
  // Set after the old camera is switched off, which needs the old position, and before
  // ShowPlayerView, whose text is made from the new one.
  index_ = kPlayerView;
  ShowPlayerView();

  GamePLayManager* registry = Services::Registry();
  // Only when the tutorial stands at this very step, so leaving the cameras at another time does
  // not advance it.
  if (registry && registry->tutorialArrow &&
      registry->tutorialArrow->currentIndex == kTutorialCameraStep) {
    registry->tutorialArrow->NextTarget(kTutorialCameraStep);
  }
}

void CameraController::ShowSecurityCamera(int position) {
  // Tested before anything changes. With only the player's camera in the list, NextCamera asks for
  // 1 and PreviousCamera for 0, and neither is a security camera.
  if (lastIndex() < kFirstSecurityCamera) {
    engine::Log::Warning("CameraController: no security camera in the list; staying in the player's view");
    return;
  }
  index_ = position;
  SetCameraObjectActive(index_, true);
  SetAiming(false);
  SetActiveIfAny(specialObject, false);
  SetActiveIfAny(cameraUIPanel, true);
  UpdateCameraText();
}

void CameraController::ShowPlayerView() {
  // Enables the camera component, whereas the security cameras are switched by their whole
  // objects.
  if (!cameras.empty() && cameras[kPlayerView]) cameras[kPlayerView]->SetEnabled(true);
  SetAiming(true);
  SetActiveIfAny(specialObject, true);
  SetActiveIfAny(cameraUIPanel, false);
  UpdateCameraText();
}

void CameraController::UpdateCameraText() {
  if (!cameraText) return;
  cameraText->text = index_ == kPlayerView ? std::string("PLAYER CAMERA")
                                           : "CCTV CAMERA " + std::to_string(index_);
}

void CameraController::SetCameraObjectActive(int position, bool active) {
  // An empty list makes lastIndex() -1, so every position is turned away here. An unset entry is
  // passed over as well.
  if (position < 0 || position > lastIndex() || !cameras[std::size_t(position)]) return;
  cameras[std::size_t(position)]->gameObject().SetActive(active);
}

void CameraController::SetAiming(bool on) {
  if (centerRaycast) centerRaycast->SetEnabled(on);
}

void CameraController::Describe(engine::FieldVisitor& inspector) {
  inspector.Field("cameras", cameras);
  inspector.Field("specialObject", specialObject);
  inspector.Field("centerRaycast", centerRaycast);
  inspector.Field("cameraUIPanel", cameraUIPanel);
  inspector.Field("cameraText", cameraText);
  inspector.Field("index", index_);
}

}  // namespace game
