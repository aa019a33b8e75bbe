/*
 * Carries out one tap on the shop's shutter switch: sound, rolling tween, customers, order object
 * and tutorial, then the flip of the shop flag. Until that last line isShopOpen holds the state
 * before the tap, so false means the shop is opening now. Moving the flip up would reverse the
 * roll, the spawning and the order object.
 */
#include "kitchen/ShutterRoll.h"

#include "customers/NPCSpawner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "game/Services.h"
#include "guidance/TutorialArrow.h"
#include "kitchen/KitchenSupport.h"
#include "scene/GamePLayManager.h"
#include "shell/GameSounds.h"

namespace game {
namespace {

constexpr int kTutorialShutterStep = 1;

void StartSpawning(const GamePLayManager* registry) {
  // A missing spawner is only logged; the shutter still rolls and the shop still opens.
  if (!registry || !registry->spawner) {
    engine::Log::Warning("ShutterRoll: no customer spawner, so no customers will come");
    return;
  }
  NPCSpawner& spawner = *registry->spawner;
  // The routine is started on the spawner, not on the switch that was tapped.
  spawner.StartCoroutine(spawner.SpawnNPCs());
}

void AdvanceTutorial(const GamePLayManager* registry) {
  if (!registry || !registry->tutorialArrow) return;
  TutorialArrow& tutorial = *registry->tutorialArrow;
  // Toggle calls this for closing as well as opening, so the step check keeps taps at other steps
  // from moving the arrow.
  if (tutorial.currentIndex != kTutorialShutterStep) return;
  engine::Log::Info("Tutorial Arrow Advanced");
  tutorial.NextTarget(kTutorialShutterStep);
}

}  // namespace

void ShutterRoll::Toggle(engine::Transform& opener, const engine::Ref<engine::Button>& taskButton,
                         const engine::Ref<engine::GameObject>& shopShutter,
                         const engine::Ref<engine::GameObject>& order, bool& isShopOpen) {
  if (!taskButton) return;
  kitchen::PlaySoundAt(GameSounds::shutter, opener.position());
  engine::TweenManager& tweens = opener.world().tweens();
  tweens.KillAll(opener);
  // Opening rolls the shutter away to nothing; closing brings it down to full height.
  if (shopShutter) {
    tweens.ScaleY(shopShutter->transform(), isShopOpen ? 1.0f : 0.0f, kRollDuration)
        .SetEase(engine::Ease::InOutSine);
  }

  GamePLayManager* registry = Services::Registry();
  if (!isShopOpen) StartSpawning(registry);
  if (order) order->SetActive(!isShopOpen);
  AdvanceTutorial(registry);

  engine::Log::Info(isShopOpen ? "Shop Closed" : "Shop Opened");
  isShopOpen = !isShopOpen;
}

}  // namespace game
