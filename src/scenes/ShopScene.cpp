#include "scenes/ShopScene.h"

#include "engine/core/World.h"
#include "scenes/shop/ShopBuild.h"

namespace scenes {

void BuildShopScene(engine::World& world) {
  shop::ShopParts parts(world);
  // Each stage uses what the ones before it made: the player looks through the
  // interface's look area, the monitor switches the player's camera, the tutorial points
  // at the kitchen and the counters, the controller hands everything out.
  shop::BuildServices(parts);
  shop::BuildInterface(parts);
  shop::BuildPlayer(parts);
  shop::BuildRoom(parts);
  shop::BuildKitchen(parts);
  shop::BuildFront(parts);
  shop::BuildCustomers(parts);
  shop::BuildTutorial(parts);
  shop::BuildOpening(parts);
  shop::BuildController(parts);
  // Every object has its values and its references now: wake them all.
  for (engine::GameObject* root : parts.roots) root->SetActive(true);
}

}  // namespace scenes
