#pragma once

#include <functional>

#include "engine/core/Math.h"

namespace engine {
class Input;
}

namespace platform {

// How the captured mouse turns the view.
struct MouseLookSettings {
  float sensitivity = 1;  // look pixels per pixel of mouse motion
  bool invertY = false;   // the mouse pushed away looks down
};

// Where the mouse's reports go, the SDL-free half of the event pump. While the pointer is
// free the left button is the game's finger 0 (the interface's pointer, a drag on the look
// area). While it is captured the cursor is hidden and stays put: the motion turns the view
// and a left press clicks what the crosshair aims at; a right press ends the capture, so the
// cursor can reach the buttons on screen. A press held when the capture starts still lifts
// its finger, so nothing stays down.
class MouseRouter {
 public:
  explicit MouseRouter(engine::Input& input) : input_(input) {}

  // Told each time the capture starts or ends, so the window can hide the cursor.
  void OnCaptureChanged(std::function<void(bool captured)> handler) { captureChanged_ = std::move(handler); }
  bool captured() const { return captured_; }
  void SetCaptured(bool captured);

  MouseLookSettings lookSettings;

  // Points are screen pixels from the lower left; `relative` is the motion as the window
  // reports it, y down.
  void LeftDown(engine::Vector2 point);
  void LeftUp(engine::Vector2 point);
  void RightDown();
  void Moved(engine::Vector2 point, engine::Vector2 relative);
  // A button held while the window loses focus would never see its lift; the capture ends.
  void FocusLost();

 private:
  engine::Vector2 LookMotion(engine::Vector2 relative) const;

  engine::Input& input_;
  std::function<void(bool)> captureChanged_;
  bool captured_ = false;
  bool fingerDown_ = false;
};

}  // namespace platform
