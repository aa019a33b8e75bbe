#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/Rect.h"

namespace engine {
class World;
}

namespace scenes {
class UncoveredByAds;
}

namespace sdk {
class BannerLayer;
}

namespace app {

// Where the ads must leave the scene's marked panels uncovered: each one's rectangle on
// screen while it shows. The panels are looked for once per scene.
class UncoveredPanels {
 public:
  explicit UncoveredPanels(engine::World& world);
  ~UncoveredPanels();
  UncoveredPanels(const UncoveredPanels&) = delete;
  UncoveredPanels& operator=(const UncoveredPanels&) = delete;

  void AddTo(std::vector<engine::Rect>& places);

 private:
  engine::World& world_;
  std::vector<engine::Ref<scenes::UncoveredByAds>> panels_;
  bool lookedFor_ = false;
  engine::SubscriptionToken sceneToken_ = 0;
};

// The banners and medium rectangles of `banners` keep clear of the shop's action buttons
// and of every marked panel on show, in whichever scene the world holds.
void KeepAdsClearOfThePlayersView(engine::World& world, sdk::BannerLayer& banners);

}  // namespace app
