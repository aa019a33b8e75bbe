/*
 * Gives the ad banners the screen rectangles they must keep clear of. The marked panels are
 * searched for on the first request after a scene load and kept; later requests only read again
 * which of them show, and where.
 */
#include "app/UncoveredPanels.h"

#include <memory>

#include "app/ActionButtonPlaces.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "scenes/UncoveredByAds.h"
#include "sdk/ads/BannerLayer.h"

namespace app {

UncoveredPanels::UncoveredPanels(engine::World& world)
    : world_(world),
      sceneToken_(world.scenes().sceneLoaded.Subscribe([this](engine::Scene&) { lookedFor_ = false; })) {}

UncoveredPanels::~UncoveredPanels() { world_.scenes().sceneLoaded.Unsubscribe(sceneToken_); }

void UncoveredPanels::AddTo(std::vector<engine::Rect>& places) {
  if (!lookedFor_) {
    lookedFor_ = true;
    panels_.clear();
    // Hidden panels are collected too, since one may be shown later without another search.
    for (scenes::UncoveredByAds* panel : world_.FindObjectsOfType<scenes::UncoveredByAds>(true)) {
      panels_.emplace_back(panel);
    }
  }
  for (const engine::Ref<scenes::UncoveredByAds>& panel : panels_) {
    if (!panel || !panel->gameObject().activeInHierarchy()) continue;
    const engine::RectTransform* rect = engine::FindRectTransform(panel->gameObject());
    if (rect && rect->isLaidOut() && !rect->screenRect().IsEmpty()) places.push_back(rect->screenRect());
  }
}

void KeepAdsClearOfThePlayersView(engine::World& world, sdk::BannerLayer& banners) {
  auto& buttons = world.AddService(std::make_unique<ActionButtonPlaces>(world));
  auto& panels = world.AddService(std::make_unique<UncoveredPanels>(world));
  // The callback holds references to services the world owns, so it must not run once the world is
  // gone.
  banners.SetKeepClear([&buttons, &panels](std::vector<engine::Rect>& clear) {
    buttons.AddTo(clear);
    panels.AddTo(clear);
  });
}

}  // namespace app
