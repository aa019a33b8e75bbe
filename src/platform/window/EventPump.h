#pragma once

#include <functional>

#include "platform/window/GamepadRouter.h"
#include "platform/window/MouseRouter.h"
#include "platform/window/TouchFingers.h"

union SDL_Event;
struct _SDL_GameController;

namespace engine {
class Input;
class World;
}  // namespace engine

namespace platform {

class Window;

// What the window asked of the frame loop since the last poll.
struct WindowRequests {
  bool quit = false;
  bool toggleFullscreen = false;  // F11
  bool screenshot = false;        // F12
  bool toggleOverlay = false;     // F1
};

// Reads SDL's events between frames: the mouse goes through the mouse router (finger 0, or
// the captured pointer's look and clicks), each finger on a touch screen becomes a finger of
// its own, keys the game reads become key reports, and the window's minimise, restore, focus
// and size changes reach the world (application pause and focus, the interface's screen
// size). Losing focus ends the capture. A game controller is opened when it is plugged in
// (or was at the start) and goes through the gamepad router; one unplugged mid-game lets go
// of everything it held and the game goes on. Each event also tells the game which device
// the player last used.
class EventPump {
 public:
  EventPump(Window& window, engine::World& world);
  ~EventPump();
  EventPump(const EventPump&) = delete;
  EventPump& operator=(const EventPump&) = delete;

  WindowRequests Poll();
  // Events the filter takes (the developer overlay's, say) never reach the game; window
  // events, releases and the front end's own keys always do.
  void SetFilter(std::function<bool(const SDL_Event&)> filter) { filter_ = std::move(filter); }
  // The screen the interface lays out on follows the drawable; 0 x 0 while minimised is
  // left alone.
  void SyncScreenSize();
  MouseRouter& mouse() { return mouse_; }

 private:
  static bool IsFrontEndKey(const SDL_Event& event);
  void Handle(const SDL_Event& event, WindowRequests& requests);
  void HandleWindowEvent(const SDL_Event& event);
  void HandleMouse(const SDL_Event& event);
  void HandleTouch(const SDL_Event& event);
  void HandleKey(const SDL_Event& event, WindowRequests& requests);
  void HandleController(const SDL_Event& event);
  void OpenController(int deviceIndex);
  void CloseController();
  void SetPaused(bool paused);
  void SetRelativeMouse(bool captured);

  Window& window_;
  engine::World& world_;
  engine::Input& input_;
  TouchFingers fingers_;
  MouseRouter mouse_;
  GamepadRouter gamepad_;
  _SDL_GameController* controller_ = nullptr;
  bool controllersReady_ = false;
  std::function<bool(const SDL_Event&)> filter_;
  bool paused_ = false;
};

}  // namespace platform
