#include "app/PointerCapture.h"

#include "app/ControlSettings.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiSystem.h"
#include "platform/window/MouseRouter.h"
#include "scenes/shop/ShopNames.h"

namespace app {

PointerCapture::PointerCapture(engine::World& world, platform::MouseRouter& mouse, std::function<bool()> menuOpen,
                               const engine::PlayerPrefs* prefs)
    : world_(world),
      mouse_(mouse),
      menuOpen_(std::move(menuOpen)),
      prefs_(prefs),
      token_(world.phase(engine::FramePhase::Input).Subscribe([this] { OnInput(); })) {}

PointerCapture::~PointerCapture() {
  world_.phase(engine::FramePhase::Input).Unsubscribe(token_);
  mouse_.SetCaptured(false);
}

// After the interface has had the frame's pointers, so a click on a panel is known as one.
void PointerCapture::OnInput() {
  if (prefs_) mouse_.lookSettings = ReadLookSettings(*prefs_);
  // The mouse let go by itself: a right click, or the window lost its focus.
  if (held_ && !mouse_.captured()) wanted_ = false;
  const bool uncovered = IsGameViewUncovered();
  if (!wanted_ && uncovered && ClickedOnGameView()) wanted_ = true;
  held_ = wanted_ && uncovered;
  mouse_.SetCaptured(held_);
}

// The look area stands for the game view: it is shown exactly while the player looks
// through their own eyes with the controls on screen.
bool PointerCapture::IsGameViewUncovered() const {
  if (menuOpen_ && menuOpen_()) return false;
  const engine::GameObject* lookArea = world_.Find(scenes::shop::kLookArea);
  return lookArea && lookArea->activeInHierarchy();
}

bool PointerCapture::ClickedOnGameView() const {
  const engine::Touch* mouse = engine::Input::Of(world_).FindTouch(engine::Input::kMouseFinger);
  if (!mouse || mouse->phase != engine::TouchPhase::Began) return false;
  engine::UiSystem* ui = world_.GetService<engine::UiSystem>();
  return !ui || !ui->eventSystem().IsPointerOverUI(engine::Input::kMouseFinger);
}

}  // namespace app
