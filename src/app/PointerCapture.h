#pragma once

#include <functional>

#include "engine/core/Event.h"

namespace engine {
class PlayerPrefs;
class World;
}  // namespace engine

namespace platform {
class MouseRouter;
}

namespace app {

// The desktop's captured pointer. A click on the game view, on no interface element,
// captures the mouse, which then turns the view while the crosshair aims. Anything that
// covers the game lets it go for as long as it is shown: the pause menu (which Esc opens,
// so Esc frees the cursor for the menu and closing the menu captures it again) and a view
// that puts the player's controls away, such as a security camera's. A right click, or
// the window losing its focus, lets it go until the next click on the game view. The look
// settings follow the preferences.
class PointerCapture {
 public:
  // `menuOpen` says when a menu that needs the cursor covers the game; `prefs` may be null
  // (the default settings).
  PointerCapture(engine::World& world, platform::MouseRouter& mouse, std::function<bool()> menuOpen,
                 const engine::PlayerPrefs* prefs);
  ~PointerCapture();
  PointerCapture(const PointerCapture&) = delete;
  PointerCapture& operator=(const PointerCapture&) = delete;

  // Whether the player asked for the capture; it holds while the game view is uncovered.
  bool wanted() const { return wanted_; }

 private:
  void OnInput();
  bool IsGameViewUncovered() const;
  bool ClickedOnGameView() const;

  engine::World& world_;
  platform::MouseRouter& mouse_;
  std::function<bool()> menuOpen_;
  const engine::PlayerPrefs* prefs_;
  engine::SubscriptionToken token_;
  bool wanted_ = false;
  bool held_ = false;  // what this last asked of the mouse
};

}  // namespace app
