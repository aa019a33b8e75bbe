#pragma once

#include <string>

#include "engine/core/Math.h"

namespace engine {
class Input;
}

namespace platform {

// Where the game controller's reports go, the half of the event pump that needs no device:
// SDL's axes and buttons as the game reads them. The left stick walks, the right stick
// looks, A, B and X are the three action buttons and Start the pause menu. One controller
// plays at a time; the first plugged in is the one.
class GamepadRouter {
 public:
  explicit GamepadRouter(engine::Input& input) : input_(input) {}

  // SDL's axis and button numbers (SDL_CONTROLLER_AXIS_..., SDL_CONTROLLER_BUTTON_...); an
  // axis runs -32768..32767, y down. Others are ignored.
  void AxisMoved(int axis, int value);
  void ButtonChanged(int button, bool down);
  void Plugged(const std::string& name);
  // Mid-game: one warning, everything the controller held is let go and the game goes on.
  void Unplugged();
  bool connected() const { return connected_; }

 private:
  void ReportStick(int stick);

  engine::Input& input_;
  engine::Vector2 sticks_[2]{};  // as SDL has them, y down
  bool connected_ = false;
};

}  // namespace platform
