#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/input/Key.h"
#include "scenes/shop/ShopNames.h"

namespace engine {
class Button;
class World;
}  // namespace engine

namespace app {

// On a keyboard the shop's action buttons have keys: E the task button, F the pick button,
// Space the drop button. A key pressed while its button is shown and usable presses it, in
// the input phase like a tap. A left click of the captured mouse presses the one button
// shown, whichever it is: the kitchen offers one action for what the crosshair aims at.
// Each button shown gets a small cap in its corner that names its key, seen while the
// player works the game with keys and mouse and hidden while they tap.
class ActionKeys {
 public:
  struct Binding {
    engine::Key key;
    scenes::shop::ActionButton button;
    std::string cap;  // what its key cap reads
  };
  static const std::vector<Binding>& Bindings();

  // `blocked` says when the keys are not the game's, as while a menu covers it.
  ActionKeys(engine::World& world, std::function<bool()> blocked = {});
  ~ActionKeys();
  ActionKeys(const ActionKeys&) = delete;
  ActionKeys& operator=(const ActionKeys&) = delete;

 private:
  void OnInput();
  void ClickTheOneShown(const std::vector<engine::Button*>& shown) const;

  engine::World& world_;
  std::function<bool()> blocked_;
  engine::SubscriptionToken token_;
};

}  // namespace app
