/*
 * Turns finger drags and captured mouse motion into a turn of the body and a tilt of the camera.
 * Update goes through the frame's touches: a new one may claim the look, and from then on only
 * that finger's id turns the view or gives the look up. Both inputs end in RotateCamera, so they
 * share sensitivity and pitch limit. lastPos_ has meaning only while lookFingerId_ holds a finger.
 */
#include "controls/MobileFPSLook.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace game {

void MobileFPSLook::Update() {
  HandleTouchLook();
  HandleCapturedMouse();
}

void MobileFPSLook::HandleTouchLook() {
  for (const engine::Touch& touch : engine::Input::Of(world()).touches()) HandleTouch(touch);
}

void MobileFPSLook::HandleTouch(const engine::Touch& touch) {
  using engine::TouchPhase;
  if (touch.phase == TouchPhase::Began) {
    // While one finger has the look, a second one is ignored; it can take over only by touching
    // down again after the first has lifted.
    if (lookFingerId_ == kNoFinger && IsPointerOverPanel(touch.position) &&
        !IsTakenByInterface(touch.fingerId)) {
      lookFingerId_ = touch.fingerId;
      lastPos_ = touch.position;
      isDragging_ = true;
    }
    return;
  }
  if (touch.fingerId != lookFingerId_) return;
  if (touch.phase == TouchPhase::Moved) {
    // Measured from the last position, not from where the drag began, so each stretch of the way
    // is counted once.
    const engine::Vector2 delta = touch.position - lastPos_;
    lastPos_ = touch.position;
    RotateCamera(delta);
  } else if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
    // A cancelled touch must free the look too, or the id would stay taken and no later finger
    // could claim it.
    lookFingerId_ = kNoFinger;
    isDragging_ = false;
  }
}

void MobileFPSLook::HandleCapturedMouse() {
  const engine::Vector2 motion = engine::Input::Of(world()).lookMotion();
  if (motion != engine::Vector2(0, 0) && IsLookAreaShown()) RotateCamera(motion);
}

bool MobileFPSLook::IsPointerOverPanel(engine::Vector2 screenPos) const {
  return IsLookAreaShown() && engine::RectangleContainsScreenPoint(*lookPanel, screenPos);
}

// A panel that hides the player's controls (a security camera's view) hides the look too.
bool MobileFPSLook::IsLookAreaShown() const { return lookPanel && lookPanel->gameObject().activeInHierarchy(); }

// The interface has had this frame's touches before any update: a finger that landed on a
// panel over the look area (a menu, a button, a slider) is that panel's.
bool MobileFPSLook::IsTakenByInterface(int fingerId) const {
  engine::UiSystem* ui = world().GetService<engine::UiSystem>();
  return ui && ui->eventSystem().IsPointerOverUI(fingerId);
}

void MobileFPSLook::RotateCamera(engine::Vector2 delta) {
  // At 0.2 degrees per pixel, a y motion of 100 takes the pitch from 0 to -20; from -70 it would
  // reach -90 and is held at -75.
  xRotation_ = engine::Mathf::Clamp(xRotation_ - delta.y * sensitivity, -kPitchLimit, kPitchLimit);
  // Sets the whole local rotation from the stored pitch, so any other turn given to this object is
  // overwritten.
  transform().SetLocalRotation(engine::Rotations::AngleAxis(xRotation_, engine::Vectors::right));
  if (player) player->Rotate(engine::Vectors::up, delta.x * sensitivity);
}

void MobileFPSLook::Describe(engine::FieldVisitor& inspector) {
  inspector.Field("sensitivity", sensitivity);
  inspector.Field("player", player);
  inspector.Field("lookPanel", lookPanel);
  inspector.Field("xRotation", xRotation_);
  inspector.Field("lastPos", lastPos_);
  inspector.Field("isDragging", isDragging_);
  inspector.Field("lookFingerId", lookFingerId_);
}

}  // namespace game
