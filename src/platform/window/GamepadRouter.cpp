/*
 * Translates controller axes and buttons into the input's stick and key reports. SDL reports one
 * axis at a time, so the latest value of each is stored and a change to either axis sends the
 * whole stick again. Unplugging clears what is stored, so the next controller starts with its
 * sticks at rest.
 */
#include "platform/window/GamepadRouter.h"

#include <SDL2/SDL_gamecontroller.h>

#include <optional>

#include "engine/core/Log.h"
#include "engine/input/Input.h"

namespace platform {
namespace {

// Full travel one way gives exactly 1; the other way, -32768 gives a hair beyond -1.
constexpr float kAxisReach = 32767;

std::optional<engine::Key> KeyOfButton(int button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return engine::Key::PadA;
    case SDL_CONTROLLER_BUTTON_B: return engine::Key::PadB;
    case SDL_CONTROLLER_BUTTON_X: return engine::Key::PadX;
    case SDL_CONTROLLER_BUTTON_START: return engine::Key::PadStart;
    default: return std::nullopt;
  }
}

}  // namespace

void GamepadRouter::AxisMoved(int axis, int value) {
  const float position = float(value) / kAxisReach;
  switch (axis) {
    case SDL_CONTROLLER_AXIS_LEFTX: sticks_[0].x = position; break;
    case SDL_CONTROLLER_AXIS_LEFTY: sticks_[0].y = position; break;
    case SDL_CONTROLLER_AXIS_RIGHTX: sticks_[1].x = position; break;
    case SDL_CONTROLLER_AXIS_RIGHTY: sticks_[1].y = position; break;
    default: return;
  }
  ReportStick(axis == SDL_CONTROLLER_AXIS_LEFTX || axis == SDL_CONTROLLER_AXIS_LEFTY ? 0 : 1);
}

// A resting stick drifts a little; only a real push says the player took the controller up.
void GamepadRouter::ReportStick(int stick) {
  // SDL's y grows downwards and is flipped only here: a stick pushed fully up is stored as -1 and
  // reported as 1.
  const engine::Vector2 position(sticks_[stick].x, -sticks_[stick].y);
  if (glm::length(position) > engine::Input::kStickDeadZone) input_.DeviceUsed(engine::InputDevice::Gamepad);
  input_.StickMoved(stick == 0 ? engine::Stick::Left : engine::Stick::Right, position);
}

void GamepadRouter::ButtonChanged(int button, bool down) {
  const auto key = KeyOfButton(button);
  if (!key) return;
  if (down) input_.DeviceUsed(engine::InputDevice::Gamepad);
  input_.KeyChanged(*key, down);
}

void GamepadRouter::Plugged(const std::string& name) {
  connected_ = true;
  engine::Log::Info("Game controller connected: " + name);
}

void GamepadRouter::Unplugged() {
  // Without a connected controller there is nothing to let go and no warning to give.
  if (!connected_) return;
  connected_ = false;
  sticks_[0] = sticks_[1] = {0, 0};
  input_.PadUnplugged();
  // The last device used must not remain one that is gone; a player already on touch or keyboard
  // is left as they are.
  if (input_.lastDevice() == engine::InputDevice::Gamepad) input_.DeviceUsed(engine::InputDevice::KeyboardMouse);
  engine::Log::Warning("The game controller was unplugged; the game goes on with the keyboard and mouse");
}

}  // namespace platform
