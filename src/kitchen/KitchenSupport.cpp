#include "kitchen/KitchenSupport.h"

#include "ads/AdsManager.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "guidance/TutorialArrow.h"
#include "kitchen/PizzaHolder.h"
#include "progress/PlayerPreferenceManager.h"
#include "scene/GamePLayManager.h"
#include "shell/SoundManager.h"

namespace game::kitchen {

GamePLayManager* Registry() { return GamePLayManager::instance.Get(); }

TutorialArrow* Tutorial() {
  GamePLayManager* registry = Registry();
  return registry ? registry->tutorialArrow.Get() : nullptr;
}

PizzaHolder* Hands() { return PizzaHolder::instance.Get(); }

AdsManager* Ads() { return AdsManager::Instance.Get(); }

PlayerPreferenceManager* Preferences(engine::World& world) {
  return world.GetService<PlayerPreferenceManager>();
}

bool TutorialAt(int step) {
  const TutorialArrow* tutorial = Tutorial();
  return tutorial && tutorial->currentIndex == step;
}

bool TutorialInactive() {
  const TutorialArrow* tutorial = Tutorial();
  return tutorial && !tutorial->tutorialActive;
}

void AdvanceTutorialAt(int step) {
  if (TutorialAt(step) || TutorialInactive()) Tutorial()->NextTarget(step);
}

void AdvanceTutorialAtWithLog(int step) {
  if (!TutorialAt(step) && !TutorialInactive()) return;
  LogTutorialAdvanced();
  Tutorial()->NextTarget(step);
}

void LogTutorialAdvanced() { engine::Log::Info("Tutorial Arrow Advanced"); }

void Refuse() {
  if (SoundManager::Instance) SoundManager::Instance->PlaySFX(GameSounds::notSelected);
}

void Refuse(std::string_view logLine) {
  engine::Log::Info(logLine);
  Refuse();
}

void PlaySoundAt(const SoundClip& clip, const engine::Vector3& position) {
  if (SoundManager::Instance) SoundManager::Instance->PlaySFXAtPosition(clip, position);
}

}  // namespace game::kitchen
