/*
 * Sends the mouse down one of two paths: captured, it turns the view and clicks at the aim;
 * otherwise the left button acts as a finger that presses, drags and lifts. Two flags, for the
 * capture and the held finger, decide which.
 */
#include "platform/window/MouseRouter.h"

#include "engine/input/Input.h"

namespace platform {

using engine::Input;
using engine::InputDevice;

// The callback runs only on a real change, after the new state is stored.
void MouseRouter::SetCaptured(bool captured) {
  if (captured == captured_) return;
  captured_ = captured;
  if (captureChanged_) captureChanged_(captured);
}

void MouseRouter::LeftDown(engine::Vector2 point) {
  input_.DeviceUsed(InputDevice::KeyboardMouse);
  if (captured_) {
    input_.AimClick();
  } else if (!fingerDown_) {
    fingerDown_ = true;
    input_.FingerDown(Input::kMouseFinger, point);
  }
}

void MouseRouter::LeftUp(engine::Vector2 point) {
  // A press made while captured put no finger down, and one cancelled by lost focus is already
  // gone.
  if (!fingerDown_) return;
  fingerDown_ = false;
  input_.FingerUp(Input::kMouseFinger, point);
}

void MouseRouter::RightDown() {
  input_.DeviceUsed(InputDevice::KeyboardMouse);
  SetCaptured(false);
}

void MouseRouter::Moved(engine::Vector2 point, engine::Vector2 relative) {
  input_.DeviceUsed(InputDevice::KeyboardMouse);
  if (captured_) {
    input_.LookMoved(LookMotion(relative));
  } else if (fingerDown_) {
    input_.FingerMove(Input::kMouseFinger, point);
  }
}

void MouseRouter::FocusLost() {
  if (fingerDown_) input_.FingerCancel(Input::kMouseFinger);
  fingerDown_ = false;
  SetCaptured(false);
}

// The window's y grows downwards and the screen's upwards: a mouse pushed away looks up,
// as a finger dragged up the look area does, unless inverted.
engine::Vector2 MouseRouter::LookMotion(engine::Vector2 relative) const {
  // At sensitivity 0.5, a movement of (4, -10) becomes (2, 5), or (2, -5) when inverted.
  const float y = lookSettings.invertY ? relative.y : -relative.y;
  return engine::Vector2(relative.x, y) * lookSettings.sensitivity;
}

}  // namespace platform
