#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace game {

// A pizza object at one stage of its making: a supply dough, a pan's stage visual or the
// copy the player carries. It remembers where it lay so a dough can go back there.
class Pizza : public engine::Behaviour {
 public:
  // Set per object in the scene; the game never changes it.
  enum class pizzaState { None = 0, Dough = 1, Sauce = 2, Cheese = 3, Toppings = 4, Baked = 5 };

  pizzaState state = pizzaState::None;
  engine::Ref<engine::Transform> lastParent;
  engine::Vector3 lastLocalPos{0, 0, 0};
  engine::Vector3 lastLocalRot{0, 0, 0};  // Euler degrees

  // Remembers its place unless a pick-up already did (a copy is picked up as it is made).
  void Start() override;

  void SaveTransform();
  // Back under the remembered parent, at the remembered local pose, at once.
  void RestoreTransform();

  // Put down by the hands and not back in its place yet; a carrier stays so until it is
  // destroyed. Such a pizza cannot be picked up: a dough would take the pan for its home,
  // and a carrier would bake or sell a second time.
  bool isPutDown() const { return putDown_; }
  void MarkPutDown() { putDown_ = true; }

  // A carrier that is neither a supply dough nor below toppings may go into the oven and
  // is refused by making pans.
  bool IsReadyForOven() const { return state > pizzaState::Cheese; }

  void Describe(engine::FieldVisitor& inspector) override;

 private:
  bool remembered_ = false;
  bool putDown_ = false;
};

}  // namespace game
