/*
 * Turns a door about its local y axis and passes the tap on to the tutorial, the sound and the
 * log. The caller's isOpen keeps its value from before the tap until the last statement; the
 * target angle, the tutorial test and the log text all depend on that.
 */
#include "kitchen/DoorSwing.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "game/Services.h"
#include "guidance/TutorialArrow.h"
#include "kitchen/KitchenSupport.h"
#include "shell/GameSounds.h"

namespace game {
namespace {

constexpr int kTutorialDoorStep = 0;

}  // namespace

void DoorSwing::Toggle(engine::Transform& door, bool& isOpen, float openAngle, float duration) {
  engine::TweenManager& tweens = door.world().tweens();
  // Two rotation tweens would fight over the door; with the old one killed, the new one starts
  // from the angle reached.
  tweens.KillAll(door);
  // With openAngle 90, a shut door heads for 90 and an open one for 0.
  const engine::Vector3 swingTo{0, isOpen ? 0 : openAngle, 0};
  tweens.LocalRotate(door, swingTo, duration).SetEase(engine::Ease::InOutSine);

  // The tutorial's first step is done by shutting the door it asked to be opened.
  TutorialArrow* tutorial = Services::Tutorial();
  const bool completesFirstStep =
      isOpen && tutorial && tutorial->currentIndex == kTutorialDoorStep;
  if (completesFirstStep) {
    kitchen::PlaySoundAt(GameSounds::doorOpen, door.position());
    engine::Log::Error("Tutorial Arrow Advanced");
    tutorial->NextTarget(kTutorialDoorStep);
  } else {
    kitchen::PlaySoundAt(GameSounds::doorClosed, door.position());
    if (tutorial) tutorial->arrowOffset = TutorialArrow::kSideOffset;
  }

  engine::Log::Info(isOpen ? "Door Closed" : "Door Opened");
  // Flips at once, not when the swing ends, so a tap midway turns the door back.
  isOpen = !isOpen;
}

}  // namespace game
