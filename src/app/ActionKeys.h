#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/ControlSettings.h"
#include "engine/core/Event.h"
#include "engine/input/Key.h"
#include "scenes/shop/ShopNames.h"

namespace engine {
class Button;
class World;
}  // namespace engine

namespace app {

// On a keyboard the shop's action buttons have keys: E the task button, F the pick button,
// Space the drop button, unless the player bound others; on a game controller A, B and X.
// A key or button pressed while its button is shown and usable presses it, in the input
// phase like a tap. A left click of the captured mouse presses the one button shown,
// whichever it is: the kitchen offers one action for what the crosshair aims at. Each
// button shown gets a small cap in its corner that names its key, or its controller button
// while the player works the controller, and is hidden while they tap.
class ActionKeys {
 public:
  struct Binding {
    KeyAction action;
    scenes::shop::ActionButton button;
    engine::Key padButton;
    std::string padCap;  // what its cap reads while the controller plays
  };
  static const std::vector<Binding>& Bindings();

  // `blocked` says when the keys are not the game's, as while a menu covers it; `keys`,
  // when given, are the player's (they must outlive this).
  ActionKeys(engine::World& world, std::function<bool()> blocked = {}, const KeyBindings* keys = nullptr);
  ~ActionKeys();
  ActionKeys(const ActionKeys&) = delete;
  ActionKeys& operator=(const ActionKeys&) = delete;

 private:
  void OnInput();
  void ClickTheOneShown(const std::vector<engine::Button*>& shown) const;
  void ShowCap(engine::Button& button, const std::string& words, bool shown);
  engine::Key KeyOf(KeyAction action) const { return keys_ ? keys_->KeyOf(action) : KeyBindings().KeyOf(action); }

  engine::World& world_;
  std::function<bool()> blocked_;
  const KeyBindings* keys_;
  engine::SubscriptionToken token_;
};

}  // namespace app
