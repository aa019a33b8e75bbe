// The actions of the oven: putting a pizza in or taking it out, and swinging its door.
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/Services.h"
#include "kitchen/KitchenSupport.h"
#include "kitchen/Oven.h"
#include "kitchen/Pizza.h"
#include "kitchen/PizzaHolder.h"
#include "kitchen/SelectableItem.h"

namespace game {
namespace {

constexpr int kTutorialOvenInStep = 12;
constexpr int kTutorialOvenOutStep = 13;

}  // namespace

void SelectableItem::PlacePizzaInOven() {
  PizzaHolder* hands = Services::Hands();
  if (!hands) return;
  const bool holdsPizza = hands->HasPizza();
  const Pizza* held = hands->_pizza.Get();
  const bool cooked = oven_ && oven_->PizzaCooked;
  // Something to put in or to take out, and nothing in the hands the oven refuses.
  const bool acceptable = (holdsPizza || cooked) && (!holdsPizza || (held && held->IsReadyForOven()));
  if (!acceptable) {
    kitchen::Refuse();
    return;
  }
  if (!oven_) {
    engine::Log::Warning("Oven script missing on this object!");
    kitchen::Refuse();
    return;
  }

  if (!oven_->PizzaCooked) {
    oven_->PlacePizza(*hands->heldPizza);
    kitchen::AdvanceTutorialAt(kTutorialOvenInStep);
    kitchen::PlaySoundAt(GameSounds::MicrowaveSound, transform().position());
    ShowMyPan(false);
  } else if (!holdsPizza) {
    oven_->TakePizza();
    ShowMyPan(true);
    kitchen::AdvanceTutorialAt(kTutorialOvenOutStep);
  }
  HideButton(taskbutton_);
  engine::Log::Info("Pizza placed in oven!");
}

void SelectableItem::ToggleOven() {
  engine::TweenManager& tweens = world().tweens();
  tweens.KillAll(transform());
  const engine::Vector3 angles{isOpen_ ? 0.0f : openAngle, 0, 0};
  tweens.LocalRotate(transform(), angles, duration_).SetEase(engine::Ease::InOutSine);
  kitchen::PlaySoundAt(GameSounds::MicrowaveOpenClosed, transform().position());
  engine::Log::Info(isOpen_ ? "Oven Closed" : "Oven Opened");
  isOpen_ = !isOpen_;
}

}  // namespace game
