#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/Rect.h"

namespace engine {
class RectTransform;
class World;
}  // namespace engine

namespace game {
class ActionButtons;
}

namespace app {

// Where the ads must leave the shop's action buttons uncovered: each button's rectangle on
// screen, the ones switched off included (a button comes on whenever the aim finds an item,
// and an ad must not be in its way then). A scene without the buttons has no such places.
class ActionButtonPlaces {
 public:
  explicit ActionButtonPlaces(engine::World& world);
  ~ActionButtonPlaces();
  ActionButtonPlaces(const ActionButtonPlaces&) = delete;
  ActionButtonPlaces& operator=(const ActionButtonPlaces&) = delete;

  void AddTo(std::vector<engine::Rect>& places);

 private:
  engine::World& world_;
  engine::Ref<game::ActionButtons> buttons_;
  // The buttons are looked for once per scene.
  bool lookedFor_ = false;
  engine::SubscriptionToken sceneToken_ = 0;
};

// Where a rectangle lies on screen: as the last layout placed it, or, for one switched off,
// where its placement puts it inside its parent as laid out. Empty when neither was laid out.
engine::Rect PlacedOnScreen(const engine::RectTransform& rect);

}  // namespace app
