/*
 * Drains SDL's queue once per Poll and turns each event into a report to the game's input, a
 * message to the world or a request handed back to the caller. Handle first offers an event to the
 * filter, then sends it to the handler for its kind. Mouse and touch positions are converted to
 * screen points on the way, and mouse and controller events pass through their routers, which keep
 * the state between events. The pump itself owns the open SDL controller and the paused state.
 */
#include "platform/window/EventPump.h"

#include <SDL2/SDL.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/UiSystem.h"
#include "platform/window/KeyMap.h"
#include "platform/window/ScreenPoint.h"
#include "platform/window/Window.h"

namespace platform {
namespace {

// In window coordinates, which on a high-density display can be fewer than the drawable's pixels;
// HandleMouse needs both sizes to convert between them.
engine::Vector2 WindowSize(SDL_Window* window) {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window, &width, &height);
  return {float(width), float(height)};
}

engine::Vector2 AsVector(DrawableSize size) { return {float(size.width), float(size.height)}; }

}  // namespace

// The finger map asks the input which ids are still reported down through a callback, so input_
// has to be bound before any finger event is handled.
EventPump::EventPump(Window& window, engine::World& world)
    : window_(window),
      world_(world),
      input_(engine::Input::Of(world)),
      fingers_([this](int id) { return input_.IsFingerReportedDown(id); }),
      mouse_(input_),
      gamepad_(input_) {
  // The router decides when the mouse is captured and knows nothing of SDL; this callback carries
  // its decision to the window.
  mouse_.OnCaptureChanged([this](bool captured) { SetRelativeMouse(captured); });
  SyncScreenSize();
  // Controllers already plugged in are announced as added by the first poll.
  controllersReady_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  if (!controllersReady_) {
    engine::Log::Warning(std::string("Game controllers cannot be used: ") + SDL_GetError());
  }
}

// The controller is closed while its subsystem is still up. SDL counts subsystem starts, so only a
// start that succeeded is matched by a quit.
EventPump::~EventPump() {
  if (!controllersReady_) return;
  if (controller_) SDL_GameControllerClose(controller_);
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

// The hidden cursor stays where it was, and the window reports how far the mouse moved.
void EventPump::SetRelativeMouse(bool captured) {
  if (SDL_SetRelativeMouseMode(captured ? SDL_TRUE : SDL_FALSE) != 0) {
    engine::Log::Warning(std::string("The mouse could not be ") + (captured ? "captured: " : "released: ") +
                         SDL_GetError());
  }
}

// The requests start out false on each call and are flags, not counts: two presses of F11 within
// one poll ask for a single toggle.
WindowRequests EventPump::Poll() {
  WindowRequests requests;
  SDL_Event event;
  while (SDL_PollEvent(&event)) Handle(event, requests);
  return requests;
}

void EventPump::SyncScreenSize() {
  const DrawableSize size = window_.drawableSize();
  if (size.IsEmpty()) return;
  engine::UiSystem& ui = engine::UiSystem::Of(world_);
  // One resize can bring both SIZE_CHANGED and RESIZED; the second finds the size already set and
  // does nothing.
  if (ui.screen().width != size.width || ui.screen().height != size.height) {
    ui.SetScreenSize(size.width, size.height);
  }
}

bool EventPump::IsFrontEndKey(const SDL_Event& event) {
  if (event.type != SDL_KEYDOWN && event.type != SDL_KEYUP) return false;
  // A scancode outside the key map gives an empty optional, which equals none of the three keys.
  const auto key = KeyFromScancode(event.key.keysym.scancode);
  return key == engine::Key::F1 || key == engine::Key::F11 || key == engine::Key::F12;
}

void EventPump::Handle(const SDL_Event& event, WindowRequests& requests) {
  // Releases always reach the game, so nothing it saw pressed stays held.
  const bool release = event.type == SDL_KEYUP || event.type == SDL_MOUSEBUTTONUP || event.type == SDL_FINGERUP ||
                       event.type == SDL_CONTROLLERBUTTONUP || event.type == SDL_CONTROLLERDEVICEREMOVED;
  // The filter is still asked about these events, so it can follow them too; its answer just
  // cannot stop them. If it takes W going down, the game misses the press but still hears the
  // release.
  const bool always = event.type == SDL_QUIT || event.type == SDL_WINDOWEVENT || release || IsFrontEndKey(event);
  if (filter_ && filter_(event) && !always) return;
  switch (event.type) {
    case SDL_QUIT: requests.quit = true; break;
    case SDL_WINDOWEVENT: HandleWindowEvent(event); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION: HandleMouse(event); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: HandleTouch(event); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: HandleKey(event, requests); break;
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
    case SDL_CONTROLLERAXISMOTION:
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: HandleController(event); break;
    default: break;
  }
}

void EventPump::HandleWindowEvent(const SDL_Event& event) {
  switch (event.window.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: SetPaused(true); break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_MAXIMIZED: SetPaused(false); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: world_.SendApplicationFocus(true); break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      // The held finger and the capture are let go before the world hears of the lost focus.
      mouse_.FocusLost();
      world_.SendApplicationFocus(false);
      break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESIZED: SyncScreenSize(); break;
    default: break;
  }
}

void EventPump::SetPaused(bool paused) {
  // Several window events mean the same thing, such as RESTORED and SHOWN, so the world is told
  // only when the state really changes.
  if (paused == paused_) return;
  paused_ = paused;
  world_.SendApplicationPause(paused);
}

// SDL's motion and button events both keep the mouse id in the same place, so reading it through
// event.motion serves for either.
void EventPump::HandleMouse(const SDL_Event& event) {
  // Touches come on their own; SDL's copies of them as mouse events are skipped.
  if (event.motion.which == SDL_TOUCH_MOUSEID) return;
  const bool motion = event.type == SDL_MOUSEMOTION;
  if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_RIGHT) {
    mouse_.RightDown();
    return;
  }
  // The right button matters only when pressed, which was handled above; its release and the other
  // buttons end here.
  if (!motion && event.button.button != SDL_BUTTON_LEFT) return;
  const engine::Vector2 at = motion ? engine::Vector2(float(event.motion.x), float(event.motion.y))
                                    : engine::Vector2(float(event.button.x), float(event.button.y));
  const engine::Vector2 point =
      WindowToScreenPoint(at, WindowSize(window_.handle()), AsVector(window_.drawableSize()));
  // The relative movement goes on in SDL's units, without the conversion the position gets.
  if (motion) mouse_.Moved(point, {float(event.motion.xrel), float(event.motion.yrel)});
  else if (event.type == SDL_MOUSEBUTTONDOWN) mouse_.LeftDown(point);
  else mouse_.LeftUp(point);
}

void EventPump::HandleTouch(const SDL_Event& event) {
  const SDL_TouchFingerEvent& touch = event.tfinger;
  // SDL gives touch positions as fractions of the window, so the drawable size alone is enough to
  // convert them.
  const engine::Vector2 point =
      TouchToScreenPoint({touch.x, touch.y}, AsVector(window_.drawableSize()));
  input_.DeviceUsed(engine::InputDevice::Touch);
  if (event.type == SDL_FINGERDOWN) {
    input_.FingerDown(fingers_.Begin(touch.fingerId), point);
  } else if (event.type == SDL_FINGERMOTION) {
    // Movement of a finger the map does not know is dropped, as is its release below.
    if (const auto id = fingers_.Find(touch.fingerId)) input_.FingerMove(*id, point);
  } else if (const auto id = fingers_.End(touch.fingerId)) {
    input_.FingerUp(*id, point);
  }
}

void EventPump::HandleKey(const SDL_Event& event, WindowRequests& requests) {
  // A held key sends repeated KEYDOWN events; without this, holding F11 would keep asking for a
  // toggle.
  if (event.key.repeat) return;
  const auto key = KeyFromScancode(event.key.keysym.scancode);
  if (!key) return;
  const bool down = event.type == SDL_KEYDOWN;
  // A release does not count as using the keyboard, since the player may have moved on to another
  // device by then.
  if (down) input_.DeviceUsed(engine::InputDevice::KeyboardMouse);
  input_.KeyChanged(*key, down);
  if (!down) return;
  if (*key == engine::Key::F11) requests.toggleFullscreen = true;
  if (*key == engine::Key::F12) requests.screenshot = true;
  if (*key == engine::Key::F1) requests.toggleOverlay = true;
}

}  // namespace platform

namespace platform {

// Events of a controller other than the one playing are not the game's.
void EventPump::HandleController(const SDL_Event& event) {
  if (event.type == SDL_CONTROLLERDEVICEADDED) {
    if (!controller_) OpenController(event.cdevice.which);
    return;
  }
  if (!controller_) return;
  // For an added controller cdevice.which is a device index, but for a removed one, and for axis
  // and button events, it is an instance id. Only the latter can be compared with this.
  const SDL_JoystickID playing = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller_));
  switch (event.type) {
    case SDL_CONTROLLERDEVICEREMOVED:
      if (event.cdevice.which == playing) CloseController();
      break;
    case SDL_CONTROLLERAXISMOTION:
      if (event.caxis.which == playing) gamepad_.AxisMoved(event.caxis.axis, event.caxis.value);
      break;
    // Handle passes on five controller event types, so what is left here is a button going down or
    // up.
    default:
      if (event.cbutton.which == playing) {
        gamepad_.ButtonChanged(event.cbutton.button, event.type == SDL_CONTROLLERBUTTONDOWN);
      }
      break;
  }
}

void EventPump::OpenController(int deviceIndex) {
  controller_ = SDL_GameControllerOpen(deviceIndex);
  // A failed open leaves controller_ null, so the next controller announced is tried in its turn.
  if (!controller_) {
    engine::Log::Warning(std::string("A game controller could not be opened: ") + SDL_GetError());
    return;
  }
  // SDL may have no name for the controller, and a null pointer cannot be made into a string.
  const char* name = SDL_GameControllerName(controller_);
  gamepad_.Plugged(name ? name : "unnamed");
}

// Another controller still plugged in takes over at once.
void EventPump::CloseController() {
  SDL_GameControllerClose(controller_);
  controller_ = nullptr;
  // This comes before the search, so that a replacement's Plugged call is the last word on whether
  // a controller is connected.
  gamepad_.Unplugged();
  // The loop ends as soon as one opens; a device that fails to open leaves controller_ null and
  // the next index is tried.
  for (int index = 0; index < SDL_NumJoysticks() && !controller_; ++index) {
    if (SDL_IsGameController(index)) OpenController(index);
  }
}

}  // namespace platform
