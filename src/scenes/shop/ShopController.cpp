/*
 * Creates the object that carries the shop's game manager and hands it the buttons, panels,
 * countdown, spawner and canvas already gathered in ShopParts, then records the manager and its
 * root object in that same struct.
 */
#include "controls/ActionButtons.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/core/World.h"
#include "customers/NPCSpawner.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "guidance/TutorialArrow.h"
#include "kitchen/CenterItemRaycast.h"
#include "scene/GamePLayManager.h"
#include "scenes/shop/ShopBuild.h"
#include "scenes/shop/ShopOrderPanels.h"

namespace scenes::shop {

void BuildController(ShopParts& parts) {
  engine::ObjectBuilder builder(parts.world, "GamePLayManager");
  auto& controller = builder.object().AddComponent<game::GamePLayManager>();
  controller.taskButton = parts.taskButton;
  controller.pickButton = parts.pickButton;
  controller.dropButton = parts.dropButton;
  controller.myPan = parts.myPan;
  controller.tutorialArrow = parts.tutorialArrow;
  controller.timerText = parts.adCountdownText;
  controller.timerParent = parts.adCountdown;
  controller.adIcon = parts.adIcon;
  // BuildCustomers sets this pointer once it has made the spawner, so it has to run before this
  // function; otherwise the manager gets whatever the field held until then.
  controller.spawner = parts.spawner;
  controller.canvas = parts.canvas;
  // The interface is the game view shown when ads are removed; the shop has no camera of
  // the cut scene's own to hide.
  controller.gamePlay = parts.canvas;
  controller.removeAdsPanel = parts.offerPanel;
  controller.CutScene = parts.cutScene;
  controller.SkipOvenTimeButton = parts.skipOvenButton;
  WireOrderPanels(parts, controller);
  // The action buttons may be absent, and then the aim is not passed on.
  if (parts.actionButtons) parts.actionButtons->aim = parts.aim;
  parts.controller = &controller;
  parts.roots.push_back(&builder.object());
}

}  // namespace scenes::shop
