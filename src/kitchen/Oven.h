#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Text.h"

namespace game {

class SelectableItem;

// Bakes one pizza at a time: closes its door, lights up, counts down on its label, beeps
// near the end, then opens and shows the baked pizza until the player takes it out. A skip
// button may end the wait at once in exchange for a rewarded ad.
class Oven : public engine::Behaviour {
 public:
  // Its first child is the baked-pizza visual, hidden until baking ends.
  engine::Ref<engine::Transform> pizzaSlot;
  engine::Ref<engine::GameObject> ovenLight;
  float cookTime = 180;  // seconds
  engine::Ref<engine::Text> timerText;
  // The door leaf the oven swings by itself, about its local X axis.
  engine::Ref<engine::Transform> doorTransform;
  float doorOpenAngle = 90;
  float doorAnimDuration = 0.6f;

 private:
  // The pizza put in, or the copy made when taking out.
  engine::Ref<engine::GameObject> pizzaInside_;

 public:
  bool isCooking = false;

 private:
  bool isDoorOpen_ = true;

 public:
  bool PizzaCooked = false;
  // Items that cannot be used while the oven bakes.
  std::vector<engine::Ref<SelectableItem>> OvenRelatedSelectableItems;

 private:
  bool skipCooking_ = false;  // ends the countdown at its next frame
  engine::RoutineHandle cookingCoroutine_;
  bool hasPlayedTimerSound_ = false;
  float remainingTime_ = 0;

 public:

  bool IsSelectable() const { return !isCooking; }
  // Seconds of the bake still to go; 0 when none runs.
  float timeLeft() const { return isCooking ? remainingTime_ : 0; }

  void PlacePizza(engine::GameObject& pizza);
  void TakePizza();
  void OpenDoor();
  void CloseDoor();
  void OvenAccessAble(bool canAcess);
  engine::Routine CookCoroutine();
  void FinishCooking();
  void OnSkipOvenAdClicked();
  void OnAdComplete();
  engine::Routine SkipOvenTime();

  void Describe(engine::FieldVisitor& inspector) override;

 private:
  void SwingDoor(bool open);
  void ShowBakedPizza();
  void ShowTimeLeft();
  void DetachSkipButton();
  void OfferOvenInterstitial();
};

}  // namespace game
