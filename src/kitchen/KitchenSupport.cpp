/*
 * Wraps the tutorial and sound services for kitchen actions, skipping the call when the service is
 * absent.
 */
#include "kitchen/KitchenSupport.h"

#include "engine/core/Log.h"
#include "game/Services.h"
#include "guidance/TutorialArrow.h"
#include "shell/SoundManager.h"

namespace game::kitchen {

bool TutorialAt(int step) {
  const TutorialArrow* tutorial = Services::Tutorial();
  return tutorial && tutorial->currentIndex == step;
}

bool TutorialInactive() {
  const TutorialArrow* tutorial = Services::Tutorial();
  return tutorial && !tutorial->tutorialActive;
}

void AdvanceTutorialAt(int step) {
  // Either test passing proves the tutorial exists, so the call needs no null check. For step 15
  // with the arrow at 12, an active tutorial is left alone and an inactive one still gets
  // NextTarget(15).
  if (TutorialAt(step) || TutorialInactive()) Services::Tutorial()->NextTarget(step);
}

void AdvanceTutorialAtWithLog(int step) {
  if (!TutorialAt(step) && !TutorialInactive()) return;
  LogTutorialAdvanced();
  Services::Tutorial()->NextTarget(step);
}

void LogTutorialAdvanced() { engine::Log::Info("Tutorial Arrow Advanced"); }

void Refuse() {
  if (SoundManager* sound = Services::Sound()) sound->PlaySFX(GameSounds::notSelected);
}

void Refuse(std::string_view logLine) {
  // The line is logged even when there is no sound manager to play the refusal.
  engine::Log::Info(logLine);
  Refuse();
}

void PlaySoundAt(const SoundClip& clip, const engine::Vector3& position) {
  if (SoundManager* sound = Services::Sound()) sound->PlaySFXAtPosition(clip, position);
}

}  // namespace game::kitchen
